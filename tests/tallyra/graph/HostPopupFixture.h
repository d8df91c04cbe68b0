#pragma once

#include "../../sondrel/control/PopupMenuDriver.h"
#include "PlotHostFixture.h"

#include <QImage>
#include <QPoint>

#include <PlotBoxes.h>
#include <functional>
#include <map>
#include <string>

// The folder of the samples shipped beside the programs, and a sample's path in it.
QString samplesFolder();
QString samplePath(const QString& fileName);
// The names of the trace samples in it; the antenna list belongs to the antenna editor.
QStringList traceSamples();

// A place of the control that a user presses: a holder's background, a graph box, the panel.
using ControlPlace = picturebox::PictureBoxModel& (*)(sondrel::PlotBoxes&);

// The place of the box named by its member, as a table of cases names it: at<&PlotBoxes::CDMABox>.
template<picturebox::PictureBoxModel sondrel::PlotBoxes::*Box>
picturebox::PictureBoxModel& at(sondrel::PlotBoxes& boxes)
{
    return boxes.*Box;
}

// What a right press opened: the menu's name ("" for none) and its items as shown.
struct OpenedPopup
{
    QString menu;
    std::map<std::string, ShownItem> items;
};

// The program's host windows opened from the shipped samples through File > Open, pressed on as
// a user presses: through the main window, so that what stands over a place takes the press.
class HostPopupTest : public PlotHostTest
{
protected:
    // The sample opened in its window; nullptr when no host window showed it.
    PlotHostWindow* openSample(const QString& fileName);
    // The sample's bytes as Edit leaves them, checksummed again as the control writes a file,
    // saved under the name in the test's folder and opened; nullptr when no host window showed it.
    PlotHostWindow* openEdited(
        const QString& fileName, const QString& savedAs, const std::function<void(QByteArray&)>& edit);

    // Right press and release on the place of the window's control; act runs on the menu the
    // press opened, which is closed afterwards if act left it open.
    OpenedPopup rightPress(
        PlotHostWindow& host, ControlPlace place, const std::function<void(QMenu&)>& act = {});
    // Right press, then a click on the named item of the menu it opened, as the user picks it.
    OpenedPopup pick(PlotHostWindow& host, ControlPlace place, const QString& item);
    // A save as the user takes it: "File > Save", "File > Save As", "toolbar Save",
    // "File > Export > text", or the popup item "Save to File" or "Save Trace to File" opened on
    // the place.
    void save(PlotHostWindow& host, const QString& road, ControlPlace place);

    // The main window as the user sees it, with the open menus over it.
    QImage screenWithMenus() const;
    // Saves the picture under the name in the artifacts folder.
    static bool keep(const QImage& picture, const QString& name);
};

// A point of the widget where none of its visible children lies, in the widget's coordinates.
QPoint backgroundPoint(const QWidget& widget);

// The texts the box was last drawn with.
QStringList drawnTexts(const picturebox::PictureBoxModel& box);

#include "APIDeclares.h"
#include "FileNotSaved.h"
#include "InputBox.h"
#include "MessageBox.h"
#include "Plot.h"
#include "PlotPopupMenus.h"
#include "ShownParameterLines.h"
#include "dlgParams.h"

#include <QClipboard>
#include <QCursor>
#include <QGuiApplication>

#include <array>

namespace sondrel {
namespace plotpopupcommands {

constexpr int MarkerCount = 6;
constexpr int ClearAllItem = 7;

} // namespace plotpopupcommands

void Plot::ShowPopupMenu(const MarkerSet* Markers, bool Visible)
{
    popupMenus_->prepare(core_.state(), Markers, Visible);
    popupMenus_->menuPopUpHeader.exec(QCursor::pos());
}

void Plot::SetEvDOMenuChecks(int Button)
{
    constexpr int RightButton = 2;
    if (Button == RightButton)
        popupMenus_->setEvdoChecks(core_.state());
}

void Plot::menuAutoScale_Click()
{
    core_.state().Auto_Scale_Y = !core_.state().Auto_Scale_Y;
    core_.RedrawTrace();
    Refresh();
}

void Plot::menuUndoZoom_Click()
{
    core_.state().Zoom_Mode = false;
    core_.RedrawTrace();
    Refresh();
}

void Plot::menuSubTitle_Click()
{
    const std::optional<QString> answer = ui::InputBox(
        QStringLiteral("Enter a subtitle for this plot."), QStringLiteral("Sub-title Entry"), TraceName());
    if (answer && !answer->isEmpty()) {
        setTraceName(*answer);
        Refresh();
    }
}

void Plot::menuTraceInfo_Click()
{
    dlgParams::shared().showLines(ShownParameterLines(core_.state().lstParameters), *this);
}

bool Plot::hasTraceToSave() const
{
    if (core_.state().Trace_Mode >= 0)
        return true;
    // An empty or refused trace would be written as a trace of no kind with no points.
    ui::MsgBox(QStringLiteral("There is no trace to save."), ui::vbOKOnly + ui::vbExclamation,
        QStringLiteral("File Save"));
    return false;
}

void Plot::menuSave2File_Click()
{
    // The trace takes the path of the file written, so that the next save writes that file; the
    // subtitle stays the record's reference name. A cancelled or failed save leaves the name.
    QString name = core_.state().Trace_Name;
    if (saveFromPopup(name))
        core_.state().Trace_Name = name;
}

void Plot::menuPMSaveTrace_Click()
{
    QString name;
    saveFromPopup(name);
}

bool Plot::saveFromPopup(QString& name)
{
    if (SaveTrace(name))
        return true;
    // An empty name: the user cancelled the save dialog, nothing to tell.
    if (!name.isEmpty())
        savemessage::Say_File_Not_Saved(name);
    return false;
}

void Plot::menuClipboardCopy_Click()
{
    Refresh();
    APIDeclares::Wait_ms(0);
    Copy2Clipboard();
}

void Plot::menuGPSCoords_Click()
{
    const QString location = GPSLocation();
    QString message = location;
    if (!location.contains(QStringLiteral("N/A"))) {
        if (QClipboard* clipboard = QGuiApplication::clipboard()) {
            clipboard->clear();
            clipboard->setText(location);
        }
        message += QStringLiteral("\r\n\r\n(copied to clipboard)");
    }
    ui::MsgBox(message, ui::vbInformation, QStringLiteral("GPS Position"));
}

void Plot::menuMarkers_Click(int Index)
{
    using namespace plotpopupcommands;
    if (Index < 0 || Index >= int(popupMenus_->menuMarkers.size()))
        return;
    std::array<bool, MarkerCount> wasOn {};
    for (int i = 0; i < MarkerCount; ++i)
        wasOn[std::size_t(i)] = core_.MarkerState(qint16(i));
    core_.SetMarkerState(qint16(Index), !PlotPopupMenus::checkMark(popupMenus_->menuMarkers[Index]));
    // Clear All raises no event of the control's own; the host still hears of each marker it
    // switched off, so that its buttons show what the screen shows.
    if (Index == ClearAllItem) {
        for (int i = 0; i < MarkerCount; ++i) {
            if (wasOn[std::size_t(i)] && !core_.MarkerState(qint16(i)))
                emit MarkerChanged(i, false);
        }
    }
    Refresh();
}

} // namespace sondrel

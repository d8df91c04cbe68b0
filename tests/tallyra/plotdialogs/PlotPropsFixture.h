#pragma once

#include "../graph/InteractionFixture.h"

#include <QAction>

#include <frmGraphProp.h>
#include <frmLimit.h>
#include <frmNewPESmith.h>
#include <functional>

class QAbstractButton;
class QComboBox;
class QLineEdit;

// The main window with the plot-properties openers connected, graph and Smith windows on
// traces of known points, and a user who opens the dialogs from the menus.
class PlotPropsTest : public InteractionTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A trace of 101 points from 1000 MHz in steps of 10 MHz, opened in a graph window.
    frmNewPEGraph* openSweep(qint16 mode, const std::function<double(int)>& y, qint16 domain = 0);
    // A return-loss sweep whose header the caller filled beforehand.
    frmNewPEGraph* openReturnLoss();
    // A Smith window on a sweep of 41 points.
    frmNewPESmith* openSmith();

    // Right click on the window's chart, then the popup entry; the action runs while the
    // dialog is shown, which is cancelled afterwards when still open.
    void fromPopup(frmNewPEGraph* window, QAction* entry, const std::function<void(frmGraphProp&)>& action);
    // The popup shown over the active window (as a Smith chart's right click does), then the entry.
    void fromShownPopup(QAction* entry, const std::function<void(frmGraphProp&)>& action);
    // View > Plot Properties.
    void fromView(const std::function<void(frmGraphProp&)>& action);
    // "&Edit" clicked on the dialog; the action runs on the editor while it is shown.
    static void editSegments(frmGraphProp& dialog, const std::function<void(frmLimit&)>& action);

public:
    // The user's ways with the controls: a click on a tab, a button, a typed text, a list pick.
    static void showTab(frmGraphProp& dialog, int tab);
    static void click(QAbstractButton* button);
    static void typeInto(QLineEdit* box, const QString& text);
    static void pick(QComboBox* list, const QString& item);
    static QStringList itemsOf(const QComboBox* list);

protected:
    // The texts of the message boxes shown since the test began.
    QStringList messageTexts() const;

private:
    void whileShown(const std::function<void()>& open, const std::function<void(frmGraphProp&)>& action);
};

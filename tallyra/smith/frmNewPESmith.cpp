/*
 * Runs the Smith window from construction to close: it lays out the chart, refreshes the toolbars
 * on activation and settles unsaved changes before it goes. Tag holds the window's pool slot
 * number, which closing uses to release the slot. App_Closing is shared with the rest of the
 * program: -1 means the program is closing, and a refused close sets it back to 0.
 */
#include "frmNewPESmith.h"

#include "frmSmithVal.h"

#include <QCloseEvent>
#include <QKeyEvent>

#include <App_Main.h>
#include <GraphCloseQuestion.h>
#include <MessageBox.h>
#include <ProgramSettings.h>
#include <RequestValues.h>
#include <ShellState.h>
#include <SmithGlobals.h>
#include <StatusPanels.h>
#include <Twips.h>
#include <WindowPools.h>
#include <algorithm>
#include <frmMain.h>

namespace smithwindow {

constexpr int DesignWidthTwips = 6600;
constexpr int DesignHeightTwips = 6270;
constexpr int ChartWidthTwips = 5415;
constexpr int ChartHeightTwips = 4215;
constexpr int ChartWidthMargin = 140;
constexpr int ChartHeightMargin = 385;

void emptyReadout()
{
    if (Status_Readout_Panel)
        Status_Readout_Panel->clear();
}

// A new Smith window forgets every marker's peak or valley request.
void clearSearchRequests()
{
    // The requests are shared by the Smith windows, so opening one clears them for those already
    // open too.
    Smith_Peak_Request.fill(0);
    Smith_Valley_Request.fill(0);
    frmMain* main = App_Main::MainWindow();
    if (!main)
        return;
    for (std::size_t n = 1; n <= 6; ++n) {
        main->menus().mnuMpeak[n]->setChecked(false);
        main->menus().mnuMValley[n]->setChecked(false);
    }
}

} // namespace smithwindow

frmNewPESmith::frmNewPESmith(QWidget* parent)
    : ChartTraceWindow(WindowKind::NewPESmith, parent)
{
    setObjectName(QStringLiteral("frmNewPESmith"));
    // Qt holds back the resize event of a hidden widget, so resizeEvent does not run here, while
    // Pesmith is still null.
    resize(
        ui::twipsToPixels(smithwindow::DesignWidthTwips), ui::twipsToPixels(smithwindow::DesignHeightTwips));
    Pesmith = new chart::SmithChartWidget(this);
    Pesmith->setObjectName(QStringLiteral("Pesmith"));
    Pesmith->setGeometryInTwips(QRectF(0, 0, smithwindow::ChartWidthTwips, smithwindow::ChartHeightTwips));
    Connect_Chart_Events();
    smithwindow::clearSearchRequests();
}

frmNewPESmith::~frmNewPESmith() = default;

// Gives 1 until a drag has passed over a Smith chart, then one less than the public count: a count
// of 3 gives 2.
qint16 frmNewPESmith::get_num_traces()
{
    if (Smith_Drag_Over_Flag != 1)
        return 1;
    return Public_Trace_Header[0].TraceCount - 1;
}

bool frmNewPESmith::undo_overlay()
{
    // The overlays' slots are not cleared; they just fall outside the count.
    store_->Local_Trace_Header[0].TraceCount = 1;
    return Display_Graph_Now(1);
}

void frmNewPESmith::Form_Activate()
{
    App_Main::Pool(WindowKind::NewPESmith).Pool_Unused = 0;
    if (App_Closing == -1)
        return;
    if (frmMain* main = App_Main::MainWindow())
        main->toolbars().setText1Visible(false);
    update();
    Update_Toolbar();
}

void frmNewPESmith::resizeEvent(QResizeEvent* event)
{
    TraceWindow::resizeEvent(event);
    const QSizeF outer
        = outerSizeInTwips(QSizeF(smithwindow::ChartWidthMargin, smithwindow::ChartHeightMargin));
    // An outer size of 6600 by 6270 twips gives a chart of 6460 by 5885. A result of zero or less
    // keeps the old width or height.
    const double width = outer.width() - smithwindow::ChartWidthMargin;
    const double height = outer.height() - smithwindow::ChartHeightMargin;
    QRectF chartTwips = Pesmith->geometryInTwips();
    chartTwips.moveTopLeft(QPointF(0, 0));
    if (width > 0)
        chartTwips.setWidth(width);
    if (height > 0)
        chartTwips.setHeight(height);
    Pesmith->setGeometryInTwips(chartTwips);
}

void frmNewPESmith::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        outerWindow()->close();
        return;
    }
    TraceWindow::keyPressEvent(event);
}

CloseAnswer frmNewPESmith::askBeforeClose()
{
    prepareToClose(*this);
    const DocState* state = docState();
    if (Unsaved_Prompt == 0 || !state || state->Modified == 0)
        return CloseAnswer::Close;
    const int answer = ui::MsgBox(
        QStringLiteral("The contents have changed since the last save.\r\nDo you want to save the changes?"),
        ui::vbYesNoCancel + ui::vbExclamation, windowTitle());
    // The save runs only on Yes, and the window then closes only if the save answers Close.
    // Cancel, or a save that answers otherwise, keeps the window and calls off closing the
    // program.
    if (answer == ui::vbNo || (answer == ui::vbYes && saveBeforeClose(*this) == CloseAnswer::Close))
        return CloseAnswer::Close;
    App_Closing = 0;
    return CloseAnswer::Keep;
}

void frmNewPESmith::closeEvent(QCloseEvent* event)
{
    // Nothing is released before this test, as a kept window goes on using its slot.
    if (takeCloseAnswer() == CloseAnswer::Keep) {
        event->ignore();
        return;
    }
    // A closing main window resets its toolbars itself.
    if (App_Closing != -1) {
        if (frmMain* main = App_Main::MainWindow())
            main->disable_all_toolbar2_buttons();
        smithwindow::emptyReadout();
    }
    // The dialog finds its window by slot number, so it is closed before the slot is free for
    // another window.
    frmSmithVal::closeIfFollowing(Tag.toInt());
    App_Main::Pool(WindowKind::NewPESmith).releaseSlot(Tag);
    event->accept();
}

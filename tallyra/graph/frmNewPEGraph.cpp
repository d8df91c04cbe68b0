#include "frmNewPEGraph.h"

#include "GraphCloseQuestion.h"
#include "GraphDefaults.h"
#include "GraphExport.h"
#include "GraphToolbar.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMdiSubWindow>

#include <App_Main.h>
#include <ChartRenderer.h>
#include <ChildWindowLayout.h>
#include <ProgramSettings.h>
#include <ShellState.h>
#include <StatusPanels.h>
#include <Twips.h>
#include <WindowPools.h>
#include <frmMain.h>

namespace {

constexpr int DesignWidthTwips = 7410;
constexpr int DesignHeightTwips = 6270;
constexpr int MinimumHeightTwips = 1920;

void emptyReadout()
{
    if (Status_Readout_Panel)
        Status_Readout_Panel->clear();
}

} // namespace

frmNewPEGraph::frmNewPEGraph(QWidget* parent)
    : ChartTraceWindow(WindowKind::NewPEGraph, parent)
{
    setObjectName(QStringLiteral("frmNewPEGraph"));
    setAutoFillBackground(true);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
    setPalette(grey);
    resize(ui::twipsToPixels(DesignWidthTwips), ui::twipsToPixels(DesignHeightTwips));

    Pegraph = new chart::ChartWidget(this);
    Pegraph->setObjectName(QStringLiteral("Pegraph"));
    connect(Pegraph, &chart::ChartWidget::focusEntered, this, [this] { Chart_Has_Focus = true; });
    connect(Pegraph, &chart::ChartWidget::focusLeft, this, [this] { Chart_LostFocus(); });
    Connect_Chart_Mouse();
}

frmNewPEGraph::~frmNewPEGraph() = default;

qint16 frmNewPEGraph::get_num_traces()
{
    return store_->Local_Trace_Header[0].TraceCount;
}

bool frmNewPEGraph::undo_overlay()
{
    store_->Local_Trace_Header[0].TraceCount = 1;
    return Display_Graph_Now(1);
}

bool frmNewPEGraph::Copy_Graph_To_Clipboard(qint16 Clipboard_format)
{
    return copyGraphToClipboard(*store_, Pegraph->model(), Clipboard_format);
}

bool frmNewPEGraph::renderChart(QPainter& painter, const QRectF& rect)
{
    chart::ChartRenderer(Pegraph->model()).render(painter, rect);
    return true;
}

bool frmNewPEGraph::Export_Graph_To_File(qint16 File_format, const QString& infilename)
{
    return exportGraphToFile(*store_, Pegraph->model(), File_format, infilename);
}

bool frmNewPEGraph::Update_Toolbar()
{
    frmMain* main = App_Main::MainWindow();
    if (!main)
        return false;
    updateGraphToolbar(main->toolbars(), store_->Local_Trace_Header[0], Public_Trace_Header[0]);
    return true;
}

bool frmNewPEGraph::set_limit_status(qint16 the_status, double the_value)
{
    // The plot-properties dialog keeps its working copy of this window's trace in element 0 of
    // the public store: while that copy has its segmented line on, only the segmented states
    // may be set here.
    TraceHeader& own = store_->Local_Trace_Header[0];
    if (the_status == LIMIT_SEGMENTED_ON || the_status == LIMIT_SEGMENTED_OFF
        || Public_Trace_Header[0].LimitStatus != LIMIT_SEGMENTED_ON)
        own.LimitStatus = the_status;
    own.LimitValue = the_value;
    return Display_Graph_Now(1);
}

qint16 frmNewPEGraph::get_limit_status()
{
    return store_->Local_Trace_Header[0].LimitStatus;
}

double frmNewPEGraph::get_limit_value()
{
    return store_->Local_Trace_Header[0].LimitValue;
}

void frmNewPEGraph::Form_Activate()
{
    App_Main::Pool(WindowKind::NewPEGraph).Pool_Unused = 0;
    frmMain* main = App_Main::MainWindow();
    if (main)
        main->toolbars().setText1Visible(false);
    Chart_Has_Focus = true;
    if (App_Closing == -1)
        return;
    if (main) {
        for (int n = 1; n <= 6; ++n) {
            main->menus().mnuMpeak[static_cast<std::size_t>(n)]->setChecked(false);
            main->menus().mnuMValley[static_cast<std::size_t>(n)]->setChecked(false);
        }
    }
    update();
    graphZoomed_ = false;
    if (main)
        main->toolbars().lblMouseFunc->setEnabled(true);
    Set_Mouse_Mode(Pegraph->model(), Right_Mouse_Func);
    Update_Toolbar();
}

void frmNewPEGraph::resizeEvent(QResizeEvent* event)
{
    TraceWindow::resizeEvent(event);
    // The chart stands 10 twips in from the left and leaves 160 by 480 twips of the outer size
    // to the frame; maximised, it reaches the right and bottom edges of the client area.
    const QSizeF outer = outerSizeInTwips(QSizeF(150, 480));
    const double outerWidth = outer.width();
    const double outerHeight = outer.height();
    QRectF chartTwips = Pegraph->geometryInTwips();
    chartTwips.moveTopLeft(QPointF(10, 0));
    if (outerWidth > 160)
        chartTwips.setWidth(outerWidth - 160);
    if (outerHeight > 420)
        chartTwips.setHeight(outerHeight - 480);
    Pegraph->setGeometryInTwips(chartTwips);
    // A tiled window keeps its share of the area: grown back to its least height it would cover
    // its neighbour or run out of the area, and its chart leaves out what the smaller size cannot
    // hold.
    QWidget* frame = outerWindow();
    const bool keepsTile = frame->property(childlayout::KeepsTileProperty).toBool() && !frame->isMaximized();
    if (outerHeight < MinimumHeightTwips && !keepsTile) {
        frame->resize(frame->width(), ui::twipsToPixels(MinimumHeightTwips));
        setEnabled(false);
        repaint();
        setEnabled(true);
    }
}

void frmNewPEGraph::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        outerWindow()->close();
        return;
    }
    TraceWindow::keyPressEvent(event);
}

void frmNewPEGraph::focusOutEvent(QFocusEvent* event)
{
    Chart_Has_Focus = false;
    TraceWindow::focusOutEvent(event);
}

CloseAnswer frmNewPEGraph::askBeforeClose()
{
    return askToSaveChanges(*this, docState());
}

void frmNewPEGraph::closeEvent(QCloseEvent* event)
{
    const CloseAnswer answer = takeCloseAnswer();
    if (answer == CloseAnswer::Keep) {
        event->ignore();
        return;
    }
    // A closing main window resets its toolbars itself.
    if (answer == CloseAnswer::Close && App_Closing != -1) {
        if (frmMain* main = App_Main::MainWindow())
            main->disable_all_toolbar2_buttons();
        emptyReadout();
    }
    App_Main::Pool(WindowKind::NewPEGraph).releaseSlot(Tag);
    event->accept();
}

void frmNewPEGraph::Chart_LostFocus()
{
    Chart_Has_Focus = false;
    emptyReadout();
}

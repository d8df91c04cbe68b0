#include "PagePlacement.h"
#include "frmPrintDial.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

#include <App_Main.h>
#include <CurrentPrinter.h>
#include <PrintJob.h>
#include <TraceWindow.h>
#include <WindowPools.h>
#include <frmMain.h>

namespace printrun {

// The windows that host the trace-view control, in the order their pictures print.
constexpr std::array<WindowKind, 9> PictureKinds {WindowKind::NewPECDMA, WindowKind::EvDOGraph,
    WindowKind::GSMGraph, WindowKind::E1T1Graph, WindowKind::NewPowerMeter, WindowKind::SpectroGraph,
    WindowKind::CSGraph, WindowKind::iDenGraph, WindowKind::iDenGPSGraph};

// Pictures start at the left edge, a GSM window's 5 % across.
constexpr qint32 ListLeft = 0;
constexpr qint32 GsmListLeft = 5;

// The windows of a pool that are in use, in slot order.
QList<TraceWindow*> openWindows(WindowKind kind)
{
    WindowPool& pool = App_Main::Pool(kind);
    QList<TraceWindow*> windows;
    for (int slot = 1; slot <= pool.count(); ++slot) {
        TraceWindow* window = pool.existingForm(slot);
        if (pool.States(slot)->Free == 0 && window)
            windows.append(window);
    }
    return windows;
}

QList<TraceWindow*> chartWindows()
{
    return openWindows(WindowKind::NewPEGraph) + openWindows(WindowKind::NewPESmith);
}

// Brings a window to the front of the main window's children and lets it repaint, so that its
// picture shows it finished and uncovered.
void bringToFront(TraceWindow& window)
{
    frmMain* main = App_Main::MainWindow();
    if (auto* frame = qobject_cast<QMdiSubWindow*>(window.parentWidget()); frame && main)
        main->mdiArea()->setActiveSubWindow(frame);
    window.raise();
    QCoreApplication::processEvents();
}

// The run brings each picture's window to the front: the window the user had active comes back
// when it ends.
class ActiveWindowKept
{
public:
    explicit ActiveWindowKept(frmMain* main)
        : area_(main ? main->mdiArea() : nullptr)
        , active_(area_ ? area_->activeSubWindow() : nullptr)
    {
    }
    ~ActiveWindowKept()
    {
        if (area_ && active_ && area_->activeSubWindow() != active_)
            area_->setActiveSubWindow(active_);
    }
    ActiveWindowKept(const ActiveWindowKept&) = delete;
    ActiveWindowKept& operator=(const ActiveWindowKept&) = delete;

private:
    QPointer<QMdiArea> area_;
    QPointer<QMdiSubWindow> active_;
};

// Starts the pictures where the charts ended: pixels turned into percent, rounded up.
qint32 percentDown(qint32 pixels, int height)
{
    return pixels <= 0 ? 0 : qint32((qint64(pixels) * 100 + height - 1) / height);
}

} // namespace printrun

void frmPrintDial::printPlots()
{
    frmMain* main = App_Main::MainWindow();
    TraceWindow* active = main ? main->ActiveForm() : nullptr;
    const qint16 activeKind = active ? active->get_graph_control_type() : 0;
    const bool activeChart = activeKind == GCT_GRAPH || activeKind == GCT_SMITH;
    // A trace-view window prints its single plot as a job of its own.
    if (SinglePlot && active && !activeChart) {
        if (!active->PrintTrace(HScale, VScale, 0, 10))
            Show_Print_Failure();
        return;
    }

    const printrun::ActiveWindowKept keptActive(main);
    ui::PrintJob job(ui::currentPrinter());
    PagePlacement place(job, VScale);
    const bool ownPage = MultiPerPage == 0;
    place.FirstPage = true;

    if (SinglePlot) {
        if (active) {
            qint32 top = 0;
            place.PrintScaledPEGraphControl(*active, HScale, VScale, top, true);
        }
    } else if (CurrentStyle == 4) {
        place.QuadCount = 0;
        for (TraceWindow* window : printrun::chartWindows())
            place.Print4PEGraph(*window);
        place.CellLayout = true;
        bool pageStarted = false;
        for (WindowKind kind : printrun::PictureKinds) {
            for (TraceWindow* window : printrun::openWindows(kind)) {
                if (!pageStarted) {
                    place.NextLeft = 10;
                    place.NextTop = 10;
                    place.startNewPage();
                    pageStarted = true;
                }
                printrun::bringToFront(*window);
                const QPixmap picture = window->TracePicture();
                if (picture.isNull())
                    continue;
                place.PrintPictureInCell(
                    picture, HScale, VScale, place.NextLeft, place.NextTop, window->windowTitle());
                place.AdvancePrintPosition(place.NextTop, place.NextLeft);
            }
        }
    } else {
        place.NextTop = 0;
        for (TraceWindow* window : printrun::chartWindows())
            place.PrintScaledPEGraphControl(*window, HScale, VScale, place.NextTop, ownPage);
        const int height = job.printableSize().height();
        bool started = false;
        for (WindowKind kind : printrun::PictureKinds) {
            for (TraceWindow* window : printrun::openWindows(kind)) {
                if (!started) {
                    place.NextTop = printrun::percentDown(place.NextTop, height);
                    started = true;
                }
                printrun::bringToFront(*window);
                const QPixmap picture = window->TracePicture();
                if (picture.isNull())
                    continue;
                if (place.NextTop > 100 - VScale) {
                    place.startNewPage();
                    place.NextTop = 0;
                }
                const qint32 left = kind == WindowKind::GSMGraph ? printrun::GsmListLeft : printrun::ListLeft;
                place.PrintPictureInCell(picture, HScale, VScale, left, place.NextTop, window->windowTitle());
                qint32 listMode = -1;
                place.AdvancePrintPosition(place.NextTop, listMode);
            }
        }
    }
    if (!job.end())
        Show_Print_Failure();
}

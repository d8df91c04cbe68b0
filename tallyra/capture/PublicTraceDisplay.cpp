/*
 * Opens a window for the trace already held in the public store. The window class is chosen from
 * the header and capture globals first; a plain graph then goes to the graph window factory, and
 * the other kinds take a slot in their pool, get a caption and receive the trace. Element 0 of the
 * store and Current_Plot_Capture must still describe this trace during the call, since captions
 * and names are read from them.
 */
#include "PublicTraceDisplay.h"

#include "CaptureGlobals.h"
#include "PublicWindowClass.h"
#include "TraceViewHost.h"

#include <APIDeclares.h>
#include <App_Main.h>
#include <GraphWindowFactory.h>
#include <RequestValues.h>
#include <TraceStore.h>
#include <frmMain.h>
#include <frmNewPEGraph.h>

namespace KorvCapture {

namespace {

const QString CurrentTraceName = QStringLiteral("Current");

// The current-plot capture runs from its command until its end; a trace it delivers is the
// instrument's current trace, also when a retry brought it.
bool isCurrentTrace()
{
    return Current_Plot_Capture != CURRENT_NONE;
}

void showInMainWindow(TraceWindow* window)
{
    if (frmMain* main = App_Main::MainWindow())
        main->showChild(window);
    else
        window->show();
}

void markUnsaved(WindowKind kind, qint16 slot)
{
    if (DocState* state = App_Main::Pool(kind).States(slot))
        state->Modified = -1;
}

// The factory picks the slot, so it is read back from the window's Tag to mark the right document
// as modified.
void openGraphWindow(const QString& caption)
{
    const QString subTitle = Public_Trace_Header[0].SubTitle;
    frmNewPEGraph* window = App_Main::ShowNewGraphWindow(TraceSlots, 0);
    if (!window)
        return;
    window->setWindowTitle(subTitle.isEmpty() ? caption : subTitle);
    markUnsaved(WindowKind::NewPEGraph, window->Tag.toShort());
}

// Only numbers set TraceNum: a name whose last two characters hold none leaves it unset.
void selectSweepOfName(TraceViewHost& host, const QString& name)
{
    bool isNumber = false;
    // "Sweep 12" gives 12 and "Sweep 7" gives 7, as the blank is trimmed; "A5" is no number, and
    // "P105" gives 5.
    const int sweep = name.right(2).trimmed().toInt(&isNumber);
    if (isNumber)
        host.setTraceNum(static_cast<qint16>(sweep));
}

QString controlCaption(CaptionRule rule, const QString& name)
{
    // The subtitle is used even when empty; unlike the plain graph, there is no fallback to the
    // caller's caption.
    if (rule != CaptionRule::SubtitleAndName && isCurrentTrace())
        return CurrentTraceName;
    return rule == CaptionRule::Spectrogram ? name : Public_Trace_Header[0].SubTitle;
}

void handToControl(TraceViewHost& host, CaptionRule rule, QByteArray& payload, const QString& name)
{
    const bool current = rule != CaptionRule::SubtitleAndName && isCurrentTrace();
    host.setTraceName(current ? CurrentTraceName : name);
    // The current trace goes by the name "Current", which carries no sweep number. Name and sweep
    // are both set before DisplayTraceB so that they are in place when the payload is displayed.
    if (rule == CaptionRule::Spectrogram && !current)
        selectSweepOfName(host, name);
    host.DisplayTraceB(payload);
}

void openPoolWindow(
    const PublicWindowClass& choice, const QString& caption, QByteArray& payload, const QString& name)
{
    WindowPool& pool = App_Main::Pool(choice.kind);
    const qint16 slot = pool.allocate();
    if (choice.kind == WindowKind::iDenGraph)
        APIDeclares::Wait_ms(40);
    TraceWindow* window = pool.Forms(slot);
    if (!window)
        return;
    window->Tag = QString::number(slot);
    const bool smith = choice.data == TraceHandOver::SmithCopies;
    window->setWindowTitle(smith ? caption : controlCaption(choice.caption, name));
    markUnsaved(choice.kind, slot);

    // A Smith chart is filled from the public store, both traces before the one redraw. Other
    // windows get the raw payload if they are a TraceViewHost; one that is not still opens with
    // its caption but receives no data.
    if (smith) {
        for (qint16 trace = 0; trace < 2; ++trace) {
            window->Copy_Trace_Header_From_Public(trace, trace);
            window->Copy_Trace_Data_From_Public(trace, trace);
        }
        window->Display_Graph_Now(0);
    } else if (auto* host = dynamic_cast<TraceViewHost*>(window)) {
        handToControl(*host, choice.caption, payload, name);
    }
    showInMainWindow(window);
}

} // namespace

void Display_Public_Trace(const QString& caption, qint16 kind, QByteArray& payload, const QString& name)
{
    // The substitute name matters only to pool windows; the plain graph takes neither name nor
    // payload.
    const QString traceName = name.isEmpty() ? caption : name;
    const PublicWindowClass choice = Choose_Public_Window_Class(
        kind, Public_Trace_Header[0].MeasMode, Captured_Trace_Mode, Spectrogram_Flag);

    if (choice.data == TraceHandOver::GraphCopies)
        openGraphWindow(caption);
    else
        openPoolWindow(choice, caption, payload, traceName);
}

} // namespace KorvCapture

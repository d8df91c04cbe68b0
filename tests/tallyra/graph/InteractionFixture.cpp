/*
 * Sets up graph windows with known traces and sends mouse events to their charts for the
 * interaction tests. A test normally loads a trace into public element 0, opens a window on it and
 * then fixes the scale. The mouse helpers turn graph coordinates into pixels through that scale,
 * so it has to be set before they are used.
 */
#include "InteractionFixture.h"

#include <QTest>

#include <CaptureGlobals.h>
#include <ChartProperties.h>
#include <DialogValues.h>
#include <GraphGlobals.h>
#include <GraphWindowFactory.h>
#include <ProgramSettings.h>
#include <RequestValues.h>

void InteractionTest::SetUp()
{
    // The base fixture runs first, so the values below are the ones a test starts with. They are
    // globals and would otherwise carry over from the previous test.
    GraphWindowTest::SetUp();
    Right_Mouse_Func = 1;
    Limit_Value_Source = 1.0;
    Units_Combo_Touched = 0;
    Displayed_Limit_Value = 0;
    Limit_Line_Shown = 0;
    Fresh_Trace_Flag = 0;
    Overlay_Drop_Flag = 0;
    Redraw_Reset_Flag = 0;
    Impedance_Ohms = 0;
}

void InteractionTest::TearDown()
{
    Right_Mouse_Func = 1;
    Impedance_Ohms = 0;
    GraphWindowTest::TearDown();
}

void InteractionTest::loadTrace(
    qint16 mode, int n, double x0, double dx, const std::function<double(int)>& y, qint16 domain)
{
    TraceHeader& current = Public_Trace_Header[0];
    current.MeasMode = mode;
    current.MeasDomain = domain;
    current.NumPoints = static_cast<qint16>(n);
    current.TraceCount = 1;
    current.StartFrequency = x0;
    // n points have n - 1 gaps: 101 points from 1000 in steps of 10 stop at 2000.
    current.StopFrequency = x0 + dx * (n - 1);
    // The whole row is written, with zeros from n on, so a shorter trace keeps no points of a
    // longer one loaded before it. y is called only for i below n.
    for (int i = 0; i < TracePoints; ++i) {
        Public_Trace_Freq[0][i] = i < n ? x0 + dx * i : 0;
        Public_Trace_Mag[0][i] = i < n ? y(i) : 0;
    }
}

frmNewPEGraph* InteractionTest::openTrace(qint16 mode, qint16 domain)
{
    Public_Trace_Header[0].MeasMode = mode;
    Public_Trace_Header[0].MeasDomain = domain;
    // A test may open a window without loadTrace; the count is then raised to one trace, while a
    // larger count is kept.
    if (Public_Trace_Header[0].TraceCount < 1)
        Public_Trace_Header[0].TraceCount = 1;
    frmNewPEGraph* window = App_Main::ShowNewGraphWindow(1);
    if (!window)
        return nullptr;
    // The offscreen screen is 800 x 600: the whole chart stays on it.
    main_->setGeometry(0, 0, 800, 600);
    // When the window sits inside a parent frame, the frame is what gets sized and raised.
    QWidget* frame = window->parentWidget() ? window->parentWidget() : window;
    frame->setGeometry(0, 0, 760, 480);
    frame->raise();
    window->Pegraph->setFocus();
    window->Chart_Has_Focus = true;
    return window;
}

frmNewPEGraph* InteractionTest::openReturnLossTrace(const std::function<double(int)>& y)
{
    loadTrace(0, 101, 1000, 10, y);
    frmNewPEGraph* window = openTrace(0);
    if (window)
        setScale(window, 1000, 2000, -40, 0);
    return window;
}

void InteractionTest::setScale(frmNewPEGraph* window, double x0, double x1, double y0, double y1)
{
    chart::ChartModel& chart = window->Pegraph->model();
    chart.put(chart::Zoomed, false);
    chart.put(chart::XScaleMode, 3);
    chart.put(chart::XAxisMinimum, x0);
    chart.put(chart::XAxisMaximum, x1);
    chart.put(chart::YScaleMode, 3);
    chart.put(chart::ManualMinY, y0);
    chart.put(chart::ManualMaxY, y1);
}

QPoint InteractionTest::pixelOf(frmNewPEGraph* window, double x, double y)
{
    // toPoint rounds to whole pixels, so the mouse can land up to half a pixel away from the
    // requested value.
    return window->Pegraph->graphToPixel(QPointF(x, y)).toPoint();
}

void InteractionTest::moveTo(frmNewPEGraph* window, double x, double y)
{
    QTest::mouseMove(window->Pegraph, pixelOf(window, x, y));
}

void InteractionTest::press(frmNewPEGraph* window, Qt::MouseButton button, double x, double y)
{
    QTest::mousePress(window->Pegraph, button, Qt::NoModifier, pixelOf(window, x, y));
}

void InteractionTest::release(frmNewPEGraph* window, Qt::MouseButton button, double x, double y)
{
    QTest::mouseRelease(window->Pegraph, button, Qt::NoModifier, pixelOf(window, x, y));
}

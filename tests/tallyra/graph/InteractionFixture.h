#pragma once

#include "GraphWindowFixture.h"

#include <QPoint>

#include <functional>

// Graph windows with a trace of known points on a chart of known scale, and the mouse of a
// user on that chart.
class InteractionTest : public GraphWindowTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Fills public element 0 with n points: x from x0 in steps of dx, y(i).
    static void loadTrace(
        qint16 mode, int n, double x0, double dx, const std::function<double(int)>& y, qint16 domain = 0);
    // Opens a window on public element 0, sized so the chart has room, with the chart's focus.
    frmNewPEGraph* openTrace(qint16 mode, qint16 domain = 0);
    // A window on a return-loss trace of 101 points, 1000 to 2000 MHz, with values y(i), on a
    // scale of -40 .. 0 dB.
    frmNewPEGraph* openReturnLossTrace(const std::function<double(int)>& y);
    // A manual scale on the window's chart, as a composition leaves it.
    static void setScale(frmNewPEGraph* window, double x0, double x1, double y0, double y1);

    static QPoint pixelOf(frmNewPEGraph* window, double x, double y);
    static void moveTo(frmNewPEGraph* window, double x, double y);
    static void press(frmNewPEGraph* window, Qt::MouseButton button, double x, double y);
    static void release(frmNewPEGraph* window, Qt::MouseButton button, double x, double y);
};

/*
 * Turns percentages of the job's printable area into rectangles and decides when a new page
 * starts. Three schemes keep separate positions: stacked charts use the caller's v_pos,
 * quarter-page charts use QuadCount, and pictures use either NextTop or the caller's top and left.
 * The chart methods advance only after a successful draw; for pictures the caller calls
 * AdvancePrintPosition itself.
 */
#include "PagePlacement.h"

#include <PrintJob.h>
#include <TraceWindow.h>
#include <algorithm>

namespace pageplacement {

// Pixels between charts, down the page and across the quarters.
constexpr int ChartGap = 50;
// Where the second cell of a 2 x 2 page begins, across and down, in percent.
constexpr int SecondCell = 55;

int percentOf(int percent, int pixels)
{
    return qRound(percent / 100.0 * pixels);
}

} // namespace pageplacement

PagePlacement::PagePlacement(ui::PrintJob& job, qint16 vScale)
    : VScale(vScale)
    , job_(job)
{
}

void PagePlacement::startNewPage()
{
    job_.newPage();
}

bool PagePlacement::drawChartAt(TraceWindow& chart, int x, int y, int width, int height)
{
    return job_.drawChart(
        [&chart](QPainter& painter, const QRectF& rect) { return chart.renderChart(painter, rect); },
        QRectF(x, y, width, height), chart.windowTitle());
}

bool PagePlacement::PrintScaledPEGraphControl(
    TraceWindow& chart, qint16 x_scale, qint16 y_scale, qint32& v_pos, bool reset_page)
{
    const QSize area = job_.printableSize();
    const int w = pageplacement::percentOf(x_scale, area.width());
    const int h = pageplacement::percentOf(y_scale, area.height());
    if (reset_page) {
        // The first chart takes the page already there, so the job does not begin with a blank
        // one.
        if (FirstPage)
            FirstPage = false;
        else
            startNewPage();
        // On an area 1000 pixels high at 45 percent, charts land at 0 and 500 (450 plus the gap);
        // the third would start at 1000 and moves to a new page.
        v_pos = 0;
    } else if (v_pos + h >= area.height()) {
        v_pos = 0;
        startNewPage();
    }
    // A failed draw leaves v_pos at this place for the next chart, though a page break made above
    // stays.
    if (!drawChartAt(chart, 0, v_pos, w, h))
        return false;
    v_pos += h + pageplacement::ChartGap;
    return true;
}

bool PagePlacement::Print4PEGraph(TraceWindow& chart)
{
    const QSize area = job_.printableSize();
    const int w = pageplacement::percentOf(48, area.width());
    const int h = pageplacement::percentOf(48, area.height());
    if (QuadCount < 0)
        QuadCount = 0;
    // The break waits for a fifth chart, so four charts leave no blank page behind them.
    if (QuadCount >= 4) {
        startNewPage();
        QuadCount = 0;
    }
    // Counts 0 to 3 run top left, top right, bottom left, bottom right: the odd ones go right, 2
    // and 3 go down.
    const int x = QuadCount % 2 == 1 ? w + pageplacement::ChartGap : 0;
    const int y = QuadCount >= 2 ? h + pageplacement::ChartGap : 0;
    if (!drawChartAt(chart, x, y, w, h))
        return false;
    ++QuadCount;
    return true;
}

bool PagePlacement::PrintPictureInCell(
    const QPixmap& picture, qint16 x_scale, qint16 y_scale, qint32 x_pos, qint32 y_pos, const QString& item)
{
    const QSize area = job_.printableSize();
    const float W = float(area.width());
    const float H = float(area.height());
    const float x = x_pos / 100.0f * W;
    const float y = y_pos / 100.0f * H;
    // The box stays on the page, and in a 2 x 2 page out of the next cell.
    float right = std::min(x + x_scale / 100.0f * W, W);
    float bottom = std::min(y + y_scale / 100.0f * H, H);
    // A picture at 0 percent and 60 wide is cut back to end at 55, where the next cell begins; one
    // already at 55 is bounded only by the page edge.
    if (CellLayout) {
        if (x_pos < pageplacement::SecondCell)
            right = std::min(right, pageplacement::SecondCell / 100.0f * W);
        if (y_pos < pageplacement::SecondCell)
            bottom = std::min(bottom, pageplacement::SecondCell / 100.0f * H);
    }
    const QRectF box(x, y, right - x, bottom - y);
    job_.paintPicture(picture, ui::fitPictureInBox(picture.size(), box), item);
    return true;
}

void PagePlacement::AdvancePrintPosition(qint32& top, qint32& left)
{
    // List mode moves NextTop and leaves top and left untouched. With VScale 30 the tops are 0, 30
    // and 60; 90 exceeds 70, so a new page starts at 0.
    if (left < 0) {
        NextTop += VScale;
        if (NextTop > 100 - VScale) {
            startNewPage();
            NextTop = 0;
        }
        return;
    }
    // From (top 0, left 0) the cells follow as (0, 55), (55, 0), (55, 55), then a new page at (0,
    // 0). The test value 50 only tells the first cell from the second.
    if (left < 50) {
        left = pageplacement::SecondCell;
    } else if (top < 50) {
        top = pageplacement::SecondCell;
        left = 0;
    } else {
        startNewPage();
        top = 0;
        left = 0;
    }
}

#pragma once

#include <QPixmap>
#include <QString>
#include <QtGlobal>

class TraceWindow;

namespace ui {
class PrintJob;
}

// Places one plot at a time on the pages of a print job: charts scaled and stacked down the
// page or in the quarters of a 2 x 2 page, pictures in boxes. Positions are device pixels for
// charts and percent of the printable area for pictures; the fields describe the run.
class PagePlacement
{
public:
    PagePlacement(ui::PrintJob& job, qint16 vScale);

    bool FirstPage = true;
    qint16 QuadCount = 0;
    qint32 NextTop = 0;
    qint32 NextLeft = 0;
    qint16 VScale;
    // Pictures go into the cells of a 2 x 2 page: a box ends where the next cell begins.
    bool CellLayout = false;

    // A chart of x_scale by y_scale percent at the left edge, v_pos pixels down (advanced past
    // it); reset_page gives it a page of its own. False when the window drew no chart.
    bool PrintScaledPEGraphControl(
        TraceWindow& chart, qint16 x_scale, qint16 y_scale, qint32& v_pos, bool reset_page);
    // A chart in the next quarter of a 2 x 2 page.
    bool Print4PEGraph(TraceWindow& chart);
    // A picture in a box of x_scale by y_scale percent at x_pos, y_pos percent, its proportions kept; the
    // item names it in the job's log.
    bool PrintPictureInCell(const QPixmap& picture, qint16 x_scale, qint16 y_scale, qint32 x_pos,
        qint32 y_pos, const QString& item = {});
    // The place of the next picture: down the page in list mode (left below 0), else through the
    // four cells of a 2 x 2 page.
    void AdvancePrintPosition(qint32& top, qint32& left);

    void startNewPage();

private:
    bool drawChartAt(TraceWindow& chart, int x, int y, int width, int height);

    ui::PrintJob& job_;
};

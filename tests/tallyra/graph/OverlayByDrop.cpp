/*
 * Replays a chart drop without a real drag: a click on the source, then an enter and a drop event
 * sent straight to the centre of the target.
 */
#include "OverlayByDrop.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTest>

#include <ChartDrag.h>
#include <ChartWidget.h>
#include <ProgramSettings.h>
#include <frmNewPEGraph.h>

void dropChartOnto(frmNewPEGraph& source, frmNewPEGraph& target)
{
    Right_Mouse_Func = Right_Mouse_Marker_Limit_Zoom;
    QTest::mouseClick(source.Pegraph, Qt::LeftButton, {}, QPoint(2, 2));
    // Both events hold just a raw pointer to this data, so it must outlive them.
    const auto data = chart::makeChartDragData(source.Tag);
    const QPoint at = target.Pegraph->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target.Pegraph, &enter);
    QDropEvent drop(QPointF(at), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target.Pegraph, &drop);
}

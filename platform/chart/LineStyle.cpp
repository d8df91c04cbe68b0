/*
 * Turns a line type into a pen: the dashed and dotted types keep width 1 and change the style, the
 * heavier solid ones keep the style and change the width.
 */
#include "LineStyle.h"

#include "ChartProperties.h"

namespace chart {

QPen linePen(int lineType, const QColor& color)
{
    QPen pen(color, 1.0, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin);
    switch (lineType) {
    case LineTextOnly:
        return QPen(Qt::NoPen);
    case LineDash:
        pen.setStyle(Qt::DashLine);
        break;
    case LineDot:
        pen.setStyle(Qt::DotLine);
        break;
    case LineDashDot:
        pen.setStyle(Qt::DashDotLine);
        break;
    case LineDashDotDot:
        pen.setStyle(Qt::DashDotDotLine);
        break;
    case LineNormal:
        pen.setWidthF(2.0);
        break;
    case LineMediumSolid:
        pen.setWidthF(3.0);
        break;
    case LineThick:
        pen.setWidthF(4.0);
        break;
    // A code without a case of its own gets the solid pen of width 1.
    default:
        break;
    }
    return pen;
}

} // namespace chart

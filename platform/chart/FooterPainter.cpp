#include "FooterPainter.h"

#include "ChartColor.h"
#include "ChartLayout.h"
#include "ChartModel.h"
#include "ChartProperties.h"
#include "LineStyle.h"

#include <QPainter>

namespace chart {
namespace {

constexpr double SampleWidth = 24.0;
constexpr double Gap = 6.0;

} // namespace

void paintLegend(QPainter& painter, const ChartModel& model, const ChartLayout& layout)
{
    const auto& types = model.entries(LegendAnnotationType);
    const auto& colors = model.entries(LegendAnnotationColor);
    const double rowHeight = layout.rowHeight();
    const double left = layout.plot().left();
    painter.setFont(layout.fonts().text);
    for (int row = 0; row < layout.legendRows().size(); ++row) {
        const double top = layout.legendTop() + row * rowHeight;
        const QColor color = colorFromBgr(colors.value(row, 0).toInt());
        const int type = types.value(row, 0).toInt();
        if (type >= LegendLineTypeBase) {
            painter.setPen(linePen(type - LegendLineTypeBase, color));
            painter.drawLine(
                QPointF(left, top + rowHeight / 2.0), QPointF(left + SampleWidth, top + rowHeight / 2.0));
        }
        painter.setPen(color);
        painter.drawText(QRectF(left + SampleWidth + Gap, top, layout.area().right() - left, rowHeight),
            Qt::AlignLeft | Qt::AlignVCenter, layout.legendRows().at(row));
    }
}

void paintSettingLines(QPainter& painter, const ChartLayout& layout)
{
    paintColumnRows(painter, layout.settingTexts());
}

void paintColumnRows(QPainter& painter, const QList<RowText>& texts)
{
    painter.setFont(ChartFonts::standard().text);
    painter.setPen(Qt::black);
    for (const RowText& text : texts)
        painter.drawText(text.rect, text.alignment | Qt::AlignVCenter | Qt::TextDontClip, text.shown);
}

} // namespace chart

/*
 * Draws the legend and the setting lines at the places and in the fonts the layout has worked out,
 * so nothing is measured here.
 */
#include "FooterPainter.h"

#include "ChartColor.h"
#include "ChartLayout.h"
#include "ChartModel.h"
#include "ChartProperties.h"
#include "LineStyle.h"

#include <QPainter>

namespace chart {

void paintLegend(QPainter& painter, const ChartModel& model, const ChartLayout& layout)
{
    // Types and colors are looked up by the row's index in the layout's texts, so both must count
    // rows alike; a missing entry reads as 0.
    const auto& types = model.entries(LegendAnnotationType);
    const auto& colors = model.entries(LegendAnnotationColor);
    const QList<RowText> texts = layout.legendTexts();
    painter.setFont(layout.fonts().text);
    for (int row = 0; row < texts.size(); ++row) {
        const QRectF& rect = texts.at(row).rect;
        const QColor color = colorFromBgr(colors.value(row, 0).toInt());
        const int type = types.value(row, 0).toInt();
        // A type below the base gets its text without a line sample.
        if (type >= LegendLineTypeBase) {
            painter.setPen(linePen(type - LegendLineTypeBase, color));
            // The sample ends one gap before the text: with the text at 100, a gap of 5 and a
            // width of 20 it runs from 75 to 95.
            const double sampleRight = rect.left() - layout.legendSampleGap();
            painter.drawLine(QPointF(sampleRight - layout.legendSampleWidth(), rect.center().y()),
                QPointF(sampleRight, rect.center().y()));
        }
        painter.setPen(color);
        painter.drawText(rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, texts.at(row).shown);
    }
}

void paintSettingLines(QPainter& painter, const ChartLayout& layout)
{
    paintColumnRows(painter, layout.settingTexts(), layout.fonts().text);
}

void paintColumnRows(QPainter& painter, const QList<RowText>& texts, const QFont& font)
{
    painter.setFont(font);
    painter.setPen(Qt::black);
    for (const RowText& text : texts)
        painter.drawText(text.rect, text.alignment | Qt::AlignVCenter | Qt::TextDontClip, text.shown);
}

} // namespace chart

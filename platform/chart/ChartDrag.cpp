#include "ChartDrag.h"

#include <QDropEvent>
#include <QMimeData>

namespace chart {

std::unique_ptr<QMimeData> makeChartDragData(const QString& sourceTag)
{
    auto data = std::make_unique<QMimeData>();
    data->setData(QString::fromLatin1(ChartDragMimeType), sourceTag.toUtf8());
    return data;
}

std::optional<QString> chartDragTag(const QMimeData* data)
{
    const QString type = QString::fromLatin1(ChartDragMimeType);
    if (!data || !data->hasFormat(type))
        return std::nullopt;
    return QString::fromUtf8(data->data(type));
}

std::optional<QString> acceptChartDrag(QDropEvent* event)
{
    const auto tag = chartDragTag(event->mimeData());
    if (tag)
        event->acceptProposedAction();
    else
        event->ignore();
    return tag;
}

} // namespace chart

/*
 * Carries a chart's Tag from one widget to another by drag and drop. runChartDrag packs the Tag as
 * UTF-8 bytes together with a pointer to the dragged widget and hands both to a QDrag. The
 * receiving side reads the bytes through acceptChartDrag and the widget through chartDragSource.
 */
#include "ChartDrag.h"

#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QPointer>
#include <QWidget>

namespace chart {

namespace {

class ChartDragData : public QMimeData
{
public:
    explicit ChartDragData(QWidget* source)
        : source_(source)
    {
    }
    QWidget* source() const { return source_; }

private:
    // QPointer turns null when the widget is destroyed, so source() gives nullptr rather than a
    // dangling pointer.
    QPointer<QWidget> source_;
};

void setDragPointers(QDrag& drag, const QPixmap& icon)
{
    // The ignore cursor is what shows over places that refuse the drop, so the picture stays there
    // too.
    for (const Qt::DropAction action : {Qt::CopyAction, Qt::IgnoreAction})
        drag.setDragCursor(icon, action);
}

} // namespace

std::unique_ptr<QMimeData> makeChartDragData(const QString& sourceTag, QWidget* source)
{
    auto data = std::make_unique<ChartDragData>(source);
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

QWidget* chartDragSource(const QMimeData* data)
{
    // The cast also yields null for null data.
    const auto* chartData = dynamic_cast<const ChartDragData*>(data);
    return chartData ? chartData->source() : nullptr;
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

Qt::DropAction runChartDrag(QWidget* source, const QString& sourceTag, const QPixmap& icon)
{
    auto* drag = new QDrag(source);
    // QDrag takes ownership of the data, and Qt deletes the drag itself afterwards.
    drag->setMimeData(makeChartDragData(sourceTag, source).release());
    if (!icon.isNull())
        setDragPointers(*drag, icon);
    return drag->exec(Qt::CopyAction);
}

void showChartDragIcon(QWidget* source, const QPixmap& icon)
{
    if (icon.isNull())
        return;
    // runChartDrag makes the drag a child of the source, which is how it is found here.
    for (QDrag* drag : source->findChildren<QDrag*>(Qt::FindDirectChildrenOnly))
        setDragPointers(*drag, icon);
}

} // namespace chart

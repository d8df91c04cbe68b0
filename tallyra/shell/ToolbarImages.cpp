#include "ToolbarImages.h"

#include <QFont>
#include <QPainter>
#include <QPixmap>

qint16 Limit_Button_Image = 0;
std::array<qint16, 7> Marker_Button_Images {};
qint16 Overlay_Button_Image = 0;
qint16 Save_Button_Image = 0;
qint16 Copy_Button_Image = 0;
qint16 DTF_Button_Image = 0;
qint16 Smith_Button_Image = 0;
qint16 PlotProp_Button_Image = 0;
qint16 PlotInfo_Button_Image = 0;
qint16 Print_Button_Image = 0;
qint16 GoDatabase_Button_Image = 0;

namespace {

QIcon drawGlyph(const QString& glyph, ToolbarImageList::Look look)
{
    constexpr int Size = 24;
    QPixmap picture(Size, Size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor face(40, 90, 160);
    QColor ink(Qt::white);
    if (look == ToolbarImageList::Look::Greyed) {
        face = QColor(200, 200, 200);
        ink = QColor(130, 130, 130);
    } else if (look == ToolbarImageList::Look::Pressed) {
        face = QColor(200, 60, 40);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(face);
    painter.drawRoundedRect(QRectF(1, 1, Size - 2, Size - 2), 4, 4);
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(glyph.size() > 2 ? 8 : 11);
    painter.setFont(font);
    painter.setPen(ink);
    painter.drawText(QRect(0, 0, Size, Size), Qt::AlignCenter, glyph);
    return QIcon(picture);
}

} // namespace

int ToolbarImageList::addRun(const QString& glyph, const QList<Look>& run)
{
    const int first = count() + 1;
    for (Look look : run)
        images_.append(drawGlyph(glyph, look));
    return first;
}

QIcon ToolbarImageList::image(int index) const
{
    if (index < 1 || index > count())
        return {};
    return images_[index - 1];
}

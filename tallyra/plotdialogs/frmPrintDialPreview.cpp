/*
 * Paints the print dialog's page preview and draws the pictures for its style buttons. The widget
 * works out no layout itself: frmPrintDial fills the shapes and their visibility in twips and
 * calls refresh, and paintEvent converts them to pixels. printStylePicture is independent of the
 * widget and works directly in pixels.
 */
#include "frmPrintDialPreview.h"

#include <QPainter>
#include <QPixmap>

#include <Twips.h>

namespace printpreview {

// Background colour of the box, &H00E0FFFF.
const QColor Background(0xFF, 0xFF, 0xE0);

QRectF pixelsOf(const QRectF& twips)
{
    return {twips.x() / ui::TwipsPerPixel, twips.y() / ui::TwipsPerPixel, twips.width() / ui::TwipsPerPixel,
        twips.height() / ui::TwipsPerPixel};
}

} // namespace printpreview

frmPrintDialPreview::frmPrintDialPreview(QWidget* parent)
    : QWidget(parent)
{
    setObjectName("Picture1");
    // DrawPrintPreview places its page rectangles for exactly this box, so the two sizes must
    // change together.
    setFixedSize(ui::twipsSize(2055, 2175));
    // Taking the focus lets the dialog's keyPressEvent print when Enter is pressed here.
    setFocusPolicy(Qt::StrongFocus);
}

void frmPrintDialPreview::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), printpreview::Background);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    painter.drawRect(printpreview::pixelsOf(Shape1));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    for (std::size_t i = 0; i < plotShapes.size(); ++i) {
        if (plotShapeVisible[i])
            painter.drawRect(printpreview::pixelsOf(plotShapes[i]));
    }
}

QIcon printStylePicture(int style)
{
    QPixmap picture(24, 30);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(1.5, 0.5, 21, 28));
    painter.setBrush(QColor(0x40, 0x70, 0xC0));
    painter.setPen(Qt::NoPen);
    const QRectF inner(4, 3, 16, 23);
    auto stack = [&](int count) {
        // One pixel separates neighbours: three plots are (23 - 2) / 3 = 7 high, at 3, 11 and 19.
        const double height = (inner.height() - (count - 1)) / count;
        for (int i = 0; i < count; ++i)
            painter.drawRect(QRectF(inner.left(), inner.top() + i * (height + 1), inner.width(), height));
    };
    switch (style) {
    case 0:
        painter.drawRect(inner);
        break;
    case 1:
    case 2:
    case 3:
        stack(style + 1);
        break;
    case 4:
        // i % 2 picks the column, at 4 or 12.5, and i / 2 the row, at 3 or 15.
        for (int i = 0; i < 4; ++i)
            painter.drawRect(QRectF(inner.left() + (i % 2) * 8.5, inner.top() + (i / 2) * 12, 7.5, 11));
        break;
    default:
        painter.drawRect(QRectF(inner.left(), inner.top(), 10, 13));
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(inner.left(), inner.top(), 15, 20));
        break;
    }
    return QIcon(picture);
}

/*
 * Draws the toolbar pictures with painter commands. picture() makes one pixmap per scale and hands
 * its painter to draw(), which picks the shapes by key; page() and transfer() supply parts that
 * several pictures share. They all work in the same unscaled coordinates, and pen and brush carry
 * over from one step to the next, so the order of calls matters.
 */
#include "FrameGlyphs.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <ToolbarImageList.h>

namespace frameglyphs {

namespace glyphdrawing {

const QColor Ink(40, 40, 40);
const QColor Paper(250, 250, 250);
const QColor Accent(40, 110, 190);

void page(QPainter& p, const QRectF& r)
{
    // A sheet with its top right corner cut off by 5 units; the two lines at the end draw the
    // fold. The outline uses the caller's pen, and the brush is left on Paper.
    QPainterPath sheet;
    sheet.moveTo(r.topLeft());
    sheet.lineTo(r.right() - 5, r.top());
    sheet.lineTo(r.right(), r.top() + 5);
    sheet.lineTo(r.bottomRight());
    sheet.lineTo(r.bottomLeft());
    sheet.closeSubpath();
    p.setBrush(Paper);
    p.drawPath(sheet);
    p.drawLine(QPointF(r.right() - 5, r.top()), QPointF(r.right() - 5, r.top() + 5));
    p.drawLine(QPointF(r.right() - 5, r.top() + 5), QPointF(r.right(), r.top() + 5));
}

// A handheld instrument with its screen, and an arrow between it and a list.
void transfer(QPainter& p, bool up)
{
    p.setBrush(QColor(200, 200, 200));
    p.drawRoundedRect(QRectF(13.5, 2.5, 9, 19), 2, 2);
    p.setBrush(Accent);
    p.drawRect(QRectF(15.5, 4.5, 5, 5));
    page(p, QRectF(1.5, 8.5, 8, 13));
    // Set only after page(), which would otherwise draw its outline with this thick pen.
    p.setPen(QPen(Accent, 2));
    const qreal y = 6;
    p.drawLine(QPointF(up ? 5 : 11, y), QPointF(up ? 11 : 5, y));
    QPainterPath head;
    // Up, the tip lies at x 12, just short of the instrument's edge at 13.5; down, it lies at x 4,
    // above the list.
    if (up) {
        head.moveTo(12, y);
        head.lineTo(9, y - 3);
        head.lineTo(9, y + 3);
    } else {
        head.moveTo(4, y);
        head.lineTo(7, y - 3);
        head.lineTo(7, y + 3);
    }
    head.closeSubpath();
    p.setBrush(Accent);
    p.setPen(Qt::NoPen);
    p.drawPath(head);
}

void draw(QPainter& p, const QString& key)
{
    // Half coordinates centre a pen 1 unit wide on whole pixels: an edge at 5.5 covers 5 to 6 and
    // stays sharp. An unknown key matches no branch and leaves the picture empty.
    p.setPen(QPen(Ink, 1));
    if (key == QLatin1String("New")) {
        page(p, QRectF(5.5, 2.5, 13, 19));
    } else if (key == QLatin1String("Open")) {
        p.setBrush(QColor(235, 190, 80));
        p.drawRect(QRectF(2.5, 6.5, 19, 14));
        p.drawRect(QRectF(2.5, 4.5, 8, 2));
    } else if (key == QLatin1String("Save")) {
        p.setBrush(Accent);
        p.drawRect(QRectF(3.5, 3.5, 17, 17));
        p.setBrush(Paper);
        p.drawRect(QRectF(6.5, 3.5, 11, 7));
        p.drawRect(QRectF(7.5, 14.5, 9, 6));
    } else if (key == QLatin1String("Cut")) {
        p.setPen(QPen(Ink, 1.5));
        p.drawLine(QPointF(8, 3), QPointF(15, 15));
        p.drawLine(QPointF(16, 3), QPointF(9, 15));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Accent, 2));
        p.drawEllipse(QRectF(4, 15, 6, 6));
        p.drawEllipse(QRectF(14, 15, 6, 6));
    } else if (key == QLatin1String("Copy")) {
        page(p, QRectF(3.5, 2.5, 11, 14));
        // This sheet is filled, so it hides the part of the first one that it overlaps.
        page(p, QRectF(9.5, 7.5, 11, 14));
    } else if (key == QLatin1String("Paste")) {
        p.setBrush(QColor(180, 130, 70));
        p.drawRect(QRectF(3.5, 4.5, 14, 17));
        p.setBrush(QColor(200, 200, 200));
        p.drawRect(QRectF(7.5, 2.5, 6, 4));
        page(p, QRectF(10.5, 9.5, 10, 12));
    } else if (key == QLatin1String("Add")) {
        page(p, QRectF(3.5, 2.5, 13, 19));
        p.setPen(QPen(QColor(30, 140, 60), 3));
        p.drawLine(QPointF(17, 11), QPointF(17, 21));
        p.drawLine(QPointF(12, 16), QPointF(22, 16));
    } else if (key == QLatin1String("Print")) {
        page(p, QRectF(6.5, 2.5, 11, 8));
        p.setBrush(QColor(200, 200, 200));
        p.drawRoundedRect(QRectF(2.5, 9.5, 19, 9), 2, 2);
        page(p, QRectF(6.5, 15.5, 11, 6));
        p.setBrush(QColor(30, 140, 60));
        p.drawRect(QRectF(17.5, 11.5, 2, 1));
    } else if (key == QLatin1String("Calculator")) {
        p.setBrush(QColor(200, 200, 200));
        p.drawRoundedRect(QRectF(4.5, 1.5, 15, 21), 2, 2);
        p.setBrush(QColor(170, 210, 170));
        p.drawRect(QRectF(6.5, 3.5, 11, 5));
        p.setBrush(Accent);
        p.setPen(Qt::NoPen);
        // Keys 3 wide at a step of 4 leave gaps of 1: the columns start at 6.5, 10.5 and 14.5, and
        // the last ends at 17.5, flush with the display.
        for (int row = 0; row < 3; ++row) {
            for (int col = 0; col < 3; ++col)
                p.drawRect(QRectF(6.5 + 4 * col, 10.5 + 4 * row, 3, 3));
        }
    } else if (key == QLatin1String("Upload") || key == QLatin1String("Query")) {
        transfer(p, key == QLatin1String("Upload"));
    }
}

} // namespace glyphdrawing

QIcon picture(const QString& key)
{
    QIcon icon;
    for (int scale : {1, 2}) {
        const int edge = ToolbarImageList::Edge * scale;
        QPixmap pixmap(edge, edge);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        // Scaling the painter lets the same coordinates serve both sizes, redrawn rather than
        // enlarged.
        painter.scale(scale, scale);
        glyphdrawing::draw(painter, key);
        // The painter must let go of the pixmap before the icon takes it.
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace frameglyphs

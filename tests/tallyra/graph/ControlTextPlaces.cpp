/*
 * Works out where the texts of a plot's picture boxes lie, in the plot's pixels, and finds the
 * first that is cut off or run into. The places come from the boxes' recorded primitives and
 * labels, not from a rendered picture. controlTextPlaces turns user coordinates into box pixels,
 * moves them by the box's origin and notes later fills; firstCut and firstCovered then only
 * compare rectangles.
 */
#include "ControlTextPlaces.h"

#include <QFontMetricsF>

#include <PictureBox.h>
#include <Plot.h>

namespace {

using picturebox::PictureBox;
using picturebox::PictureBoxLabel;
using picturebox::PictureBoxModel;
using picturebox::Primitive;

// A point of the box's user scale at drawing time in the box widget's pixels.
QPointF pixelOf(const PictureBoxModel& model, const QRectF& scale, QPointF user)
{
    // On a box 100 pixels wide with a scale from 0 to 200, user x 50 gives pixel 25. A negative
    // scale height works too: with top 10 and height -10, user y 10 falls on pixel 0 and y 0 on
    // the bottom edge. A scale of no extent gives 0 instead of a division by zero.
    const QSize size = model.pixelSize();
    const double x = scale.width() == 0.0 ? 0.0 : (user.x() - scale.left()) * size.width() / scale.width();
    const double y = scale.height() == 0.0 ? 0.0 : (user.y() - scale.top()) * size.height() / scale.height();
    return {x, y};
}

QRectF scaleNow(const PictureBoxModel& model)
{
    // Labels are placed by the scale the box has now, while each primitive brings the scale it was
    // drawn with.
    return {model.scaleLeft(), model.scaleTop(), model.scaleWidth(), model.scaleHeight()};
}

// Estimates a caption's rectangle from its trimmed width and its alignment. For a label from 10 to
// 110 and a caption 40 wide, the left edge is 10, 70 or 40 for left, right or centre. The width is
// not held to the label's, so a long caption sticks out and can be found as cut; the height is at
// most the font's ascent.
QRectF labelInk(const PictureBoxModel& model, const PictureBoxLabel& label)
{
    const QRectF scale = scaleNow(model);
    const QRectF place(
        pixelOf(model, scale, label.place().topLeft()), pixelOf(model, scale, label.place().bottomRight()));
    const QFont font = label.font().toQFont();
    const double width = QFontMetricsF(font).horizontalAdvance(label.caption().trimmed());
    double left = place.left();
    if (label.alignment() == picturebox::LabelAlignment::Right)
        left = place.right() - width;
    else if (label.alignment() == picturebox::LabelAlignment::Center)
        left = place.center().x() - width / 2;
    return QRectF(left, place.top(), width, std::min(place.height(), QFontMetricsF(font).ascent()));
}

// The part of the widget that its ancestors up to its window let through, in the control's pixels:
// a control wider than its window's area shows only that area.
QRectF shownPart(const QWidget* widget, const QWidget* control)
{
    // Widgets have different origins, so all rectangles are intersected in global pixels and only
    // the result is moved to the control's origin.
    QRectF shown(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    for (const QWidget* up = widget->parentWidget(); up; up = up->parentWidget())
        shown &= QRectF(up->mapToGlobal(QPoint(0, 0)), up->size());
    return shown.translated(-QPointF(control->mapToGlobal(QPoint(0, 0))));
}

} // namespace

QList<ControlTextPlace> controlTextPlaces(const sondrel::Plot& plot)
{
    QList<ControlTextPlace> found;
    for (const PictureBox* widget : plot.findChildren<PictureBox*>()) {
        // Visibility is asked relative to the plot, so a box counts even while the plot itself is
        // not on screen.
        if (!widget->isVisibleTo(&plot) || widget->width() <= 0)
            continue;
        const PictureBoxModel& model = widget->model();
        const QPointF origin = widget->mapTo(&plot, QPoint(0, 0));
        const QRectF shown = shownPart(widget, &plot);
        QList<ControlTextPlace> ofBox;
        for (const Primitive& p : model.primitives()) {
            if (p.kind == Primitive::Kind::FilledBox || (p.kind == Primitive::Kind::Box && p.filled)) {
                const QRectF area
                    = QRectF(pixelOf(model, p.scale, p.from), pixelOf(model, p.scale, p.to)).normalized();
                // Only the texts gathered so far get the fill, because the primitives are walked
                // in order: after text A, a fill and text B, the fill is noted for A but not for
                // B. The corners may come in any order, hence the normalising above.
                for (ControlTextPlace& text : ofBox)
                    text.paintedOver << area.translated(origin);
            }
            if (p.kind != Primitive::Kind::Text || p.text.trimmed().isEmpty())
                continue;
            const QRectF ink
                = textInk(p.text, p.font.toQFont(), pixelOf(model, p.scale, p.from)).translated(origin);
            ofBox.append({{p.text.trimmed(), ink, ink}, shown, model.name(), {}});
        }
        // Labels are added after all primitives, so no fill is ever noted against a label, though
        // it is still compared with the other texts of its box.
        for (const PictureBoxLabel& label : model.labels()) {
            if (!label.visible() || label.caption().trimmed().isEmpty())
                continue;
            const QRectF ink = labelInk(model, label).translated(origin);
            ofBox.append({{label.caption().trimmed(), ink, ink}, shown, model.name(), {}});
        }
        found += ofBox;
    }
    return found;
}

QString firstCut(const QList<ControlTextPlace>& texts)
{
    for (const ControlTextPlace& text : texts) {
        // One pixel of slack on each side absorbs rounding: a text 0.8 pixels outside passes, one
        // 1.5 pixels outside is reported.
        if (!text.shownBox.adjusted(-1, -1, 1, 1).contains(text.place.rect))
            return text.box + QStringLiteral(": ") + text.place.text;
    }
    return {};
}

QString firstCovered(const QList<ControlTextPlace>& texts)
{
    for (qsizetype i = 0; i < texts.size(); ++i) {
        for (const QRectF& over : texts[i].paintedOver) {
            if (inksMeet(over, texts[i].place.rect))
                return texts[i].box + QStringLiteral(": ") + texts[i].place.text
                    + QStringLiteral(" / a filled box");
        }
        // Starting at i + 1 takes each pair once and never a text with itself. Texts are compared
        // only when their box names are equal.
        for (qsizetype j = i + 1; j < texts.size(); ++j) {
            if (texts[j].box == texts[i].box && inksMeet(texts[i].place.rect, texts[j].place.rect))
                return texts[i].box + QStringLiteral(": ") + texts[i].place.text + QStringLiteral(" / ")
                    + texts[j].place.text;
        }
    }
    return {};
}

/*
 * Shows a PictureBoxModel in a Qt widget and turns Qt's mouse and key events into the box's
 * signals. The constructor hangs two listeners on the model: a change re-places and repaints the
 * box, a drawing only asks for a repaint. The destructor takes both off again, so the model must
 * outlive the widget. Mouse positions pass through the model's scale before they are emitted.
 */
#include "PictureBox.h"

#include "InputCodes.h"
#include "PictureBoxRenderer.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace picturebox {
namespace boxwindow {

Qt::CursorShape cursorShape(MousePointer pointer)
{
    switch (pointer) {
    case MousePointer::Cross:
        return Qt::CrossCursor;
    case MousePointer::SizeWE:
        return Qt::SizeHorCursor;
    case MousePointer::Arrow:
        break;
    }
    return Qt::ArrowCursor;
}

} // namespace boxwindow

PictureBox::PictureBox(PictureBoxModel& model, QWidget* parent)
    : QWidget(parent)
    , model_(model)
{
    setObjectName(model.name());
    setFocusPolicy(Qt::ClickFocus);
    // The renderer fills the whole rectangle with the back colour, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    model_.setChangeListener([this] {
        syncGeometry();
        update();
    });
    model_.setDrawListener([this] { repaintLater(); });
    syncGeometry();
}

PictureBox::~PictureBox()
{
    // Both listeners capture this; left in place, the next change of the model would call into a
    // destroyed widget.
    model_.setChangeListener({});
    model_.setDrawListener({});
}

void PictureBox::repaintLater()
{
    // One request until the paint: asking again for every shape drawn costs more than the shape.
    if (repaintPending_)
        return;
    repaintPending_ = true;
    update();
}

void PictureBox::syncGeometry()
{
    const QRect rect = model_.pixelRectInContainer();
    if (geometry() != rect)
        setGeometry(rect);
    // isVisible would be false while the parent is hidden; this asks whether the box shows once
    // its parent does.
    if (isVisibleTo(parentWidget()) != model_.visible())
        setVisible(model_.visible());
    setCursor(boxwindow::cursorShape(model_.mousePointer()));
    // A child's place is in this box's user units, so a new size or scale here moves the child
    // although its own model reports no change.
    for (PictureBox* child : findChildren<PictureBox*>(QString(), Qt::FindDirectChildrenOnly))
        child->syncGeometry();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    // Cleared before painting, so that the next drawing asks for a paint again.
    repaintPending_ = false;
    QPainter painter(this);
    PictureBoxRenderer(model_).render(painter, QRectF(rect()));
}

QPointF PictureBox::userPosition(const QMouseEvent* event) const
{
    return model_.toUser(event->position());
}

void PictureBox::mousePressEvent(QMouseEvent* event)
{
    const QPointF at = userPosition(event);
    emit MouseDown(
        ui::buttonCode(event->button()), ui::shiftCode(event->modifiers()), float(at.x()), float(at.y()));
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt reports the second press of a double click in place of a press.
    releaseEndsDoubleClick_ = true;
    event->accept();
    emit DblClick();
}

void PictureBox::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF at = userPosition(event);
    emit MouseMove(
        ui::buttonsCode(event->buttons()), ui::shiftCode(event->modifiers()), float(at.x()), float(at.y()));
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event)
{
    const QPointF at = userPosition(event);
    emit MouseUp(
        ui::buttonCode(event->button()), ui::shiftCode(event->modifiers()), float(at.x()), float(at.y()));
    // The release after a double click raises MouseUp but no second Click; another release clicks
    // only when it is still inside the box.
    if (releaseEndsDoubleClick_)
        releaseEndsDoubleClick_ = false;
    else if (rect().contains(event->position().toPoint()))
        emit Click();
}

void PictureBox::keyPressEvent(QKeyEvent* event)
{
    event->accept();
    emit KeyDown(ui::keyCode(event->key()), ui::shiftCode(event->modifiers()));
    const QString text = event->text();
    if (!text.isEmpty() && text.at(0).unicode() < 256)
        emit KeyPress(text.at(0).unicode());
}

void PictureBox::keyReleaseEvent(QKeyEvent* event)
{
    event->accept();
    // A held key repeats KeyDown, but only its real release raises KeyUp.
    if (!event->isAutoRepeat())
        emit KeyUp(ui::keyCode(event->key()), ui::shiftCode(event->modifiers()));
}

} // namespace picturebox

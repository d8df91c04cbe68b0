/*
 * Keeps the properties of a label and reports each change to its box, whose listener then
 * repaints. Setters that can alter the extent of the text go through fit, which measures an
 * auto-sized label anew before it reports; the others report directly.
 */
#include "PictureBoxLabel.h"

#include "PictureBoxModel.h"

namespace picturebox {

PictureBoxLabel::PictureBoxLabel(PictureBoxModel& box, QString name)
    : box_(box)
    , name_(std::move(name))
{
}

void PictureBoxLabel::setCaption(const QString& caption)
{
    caption_ = caption;
    fit();
}

void PictureBoxLabel::setAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    fit();
}

void PictureBoxLabel::setAlignment(LabelAlignment alignment)
{
    alignment_ = alignment;
    changed();
}

void PictureBoxLabel::setBorderStyle(int style)
{
    borderStyle_ = style;
    changed();
}

void PictureBoxLabel::setForeColor(qint32 color)
{
    foreColor_ = color;
    changed();
}

void PictureBoxLabel::setBackColor(qint32 color)
{
    backColor_ = color;
    changed();
}

void PictureBoxLabel::setFontName(const QString& name)
{
    font_.setName(name);
    fit();
}

void PictureBoxLabel::setFontSize(double points)
{
    font_.setSize(points);
    fit();
}

void PictureBoxLabel::setFontBold(bool bold)
{
    font_.setBold(bold);
    fit();
}

void PictureBoxLabel::setVisible(bool visible)
{
    visible_ = visible;
    changed();
}

void PictureBoxLabel::move(double left, double top, double width, double height)
{
    // For an auto-sized label only left and top last, as fit replaces the width and height at
    // once.
    place_ = QRectF(left, top, width, height);
    fit();
}

void PictureBoxLabel::fit()
{
    // Measured in the box's user units at its scale of now; the top left corner stays where it is.
    if (autoSize_)
        place_.setSize(QSizeF(box_.textWidth(caption_, font_), box_.textHeight(caption_, font_)));
    changed();
}

void PictureBoxLabel::changed()
{
    box_.changed();
}

} // namespace picturebox

/*
 * Creates fonts and labels for dialogs laid out in twips.
 */
#include "PlacedLabel.h"

#include "Twips.h"

#include <QPalette>

namespace placedlabel {

QFont designFont(double points, bool bold, const QString& family)
{
    QFont font;
    if (!family.isEmpty())
        font.setFamily(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QLabel* placeLabel(QWidget* parent, const QString& name, const QFont& font, const QColor& colour,
    int leftTwips, int topTwips)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setFont(font);
    QPalette palette = label->palette();
    // QLabel draws plain text in the WindowText colour; the rest of the palette is kept.
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    // Only the position is set; the label is still without text, which is left to the caller.
    label->move(ui::twipsToPixels(leftTwips), ui::twipsToPixels(topTwips));
    return label;
}

} // namespace placedlabel

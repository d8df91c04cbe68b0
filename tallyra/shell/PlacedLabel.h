#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QString>

// Labels of the designed dialogs (about box, splash screen): a font of the design and a label at
// its place in twips.
namespace placedlabel {

// The application's font, or the named family when one is given, at the size and weight.
QFont designFont(double points, bool bold, const QString& family = {});

QLabel* placeLabel(QWidget* parent, const QString& name, const QFont& font, const QColor& colour,
    int leftTwips, int topTwips);

} // namespace placedlabel

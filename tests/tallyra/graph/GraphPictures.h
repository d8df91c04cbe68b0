#pragma once

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

class frmNewPEGraph;

// The window's chart painted as it is now, saved under artifacts/ for people to look at.
QImage savedChartPicture(frmNewPEGraph& window, const QString& file);
// The window's frame resized as a user drags it; once the chart shows, as savedChartPicture.
QImage framedChartPicture(frmNewPEGraph& window, QSize frame, const QString& file);
// Saturated pixels within hueTolerance of the colour's hue: antialiased lines hold few pixels
// of the exact colour.
int pixelsOfHue(const QImage& image, QColor color, int hueTolerance);

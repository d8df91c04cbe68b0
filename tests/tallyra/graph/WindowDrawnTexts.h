#pragma once

#include "TextBaseline.h"

class QWidget;

// Every text a program window draws now, read from the drawing records of its charts, its Smith
// chart and its trace-view control, with the first fault a user would see among them.
struct WindowDrawnTexts
{
    QSize size;
    QList<BaselineText> texts;
    // "<surface>: <text>" of the first text cut at its box or at the edge of what shows it.
    QString cut;
    // "<surface>: <a> / <b>" of the first text another one, or a filled box, prints over.
    QString overlap;

    bool operator==(const WindowDrawnTexts&) const = default;
};

WindowDrawnTexts windowDrawnTexts(const QWidget& window);

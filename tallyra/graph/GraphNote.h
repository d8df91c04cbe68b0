#pragma once

#include <QString>

#include <ChartControl.h>

// The red note near the top of the graph (graph annotation 120), one twenty-fifth of the y
// range below the top of the manual y scale.
void Place_Red_Graph_Note(chart::ChartControl& chart, const QString& text);

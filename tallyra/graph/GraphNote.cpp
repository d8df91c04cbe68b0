/*
 * Places the note by the y scale read back from the chart, so the manual scale has to be set
 * before.
 */
#include "GraphNote.h"

#include <ChartProperties.h>

namespace {

constexpr int NoteAnnotation = 120;
constexpr int NoteColourRed = 255;
constexpr int NoteTextSize = 200;

} // namespace

void Place_Red_Graph_Note(chart::ChartControl& chart, const QString& text)
{
    const double top = chart.get(chart::ManualMaxY).toDouble();
    const double bottom = chart.get(chart::ManualMinY).toDouble();
    // On a scale from -50 to 0 this gives 0 - 50 / 25 = -2.
    chart.put(chart::GraphAnnotationY, NoteAnnotation, top - (top - bottom) / 25);
    chart.put(chart::GraphAnnotationColor, NoteAnnotation, NoteColourRed);
    chart.put(chart::AnnotationTextSize, NoteTextSize);
    chart.put(chart::GraphAnnotationText, NoteAnnotation, text);
}

#pragma once

#include "GraphWindowFixture.h"

#include <QLocale>

#include <ChartModel.h>
#include <ChartProperties.h>
#include <GraphTraceStore.h>
#include <gtest/gtest.h>
#include <memory>

// The program-wide values the marker code reads, at their start values, and the C locale.
void resetMarkerGlobals();

// A family-12 return-loss trace in dB of 201 points from 1500 to 2500 MHz (x = 1500 + 5p), its
// values -10 - p / 100; points 40 and 60 read -18.25 and -9.5.
void fillReturnLoss(GraphTraceStore& store);
// An evenly spaced trace of n points in slot 0: x = start + step * p, y = value.
void fillTrace(GraphTraceStore& store, int n, double start, double step, double value = -20);
// Switches marker n on at point.
void markerOnAt(TraceHeader& header, int n, int point, int deltaRef = 0);

// Graph windows in the main window, with the marker code's globals reset around each test.
class MarkerWindowTest : public GraphWindowTest
{
protected:
    void SetUp() override;
    void TearDown() override;
};

// A chart model and a store of ten slots, with the globals reset; the store is large, so it
// lives on the heap.
class MarkerChartTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    TraceHeader& own() { return store->Local_Trace_Header[0]; }
    QString legend(int slot) const { return chart.get(chart::LegendAnnotationText, slot).toString(); }
    double linePosition(int slot) const { return chart.get(chart::VertLineAnnotation, slot).toDouble(); }
    QString lineText(int slot) const { return chart.get(chart::VertLineAnnotationText, slot).toString(); }
    bool runPass(qint16 dontDrawNow = 0);

    chart::ChartModel chart;
    std::unique_ptr<GraphTraceStore> store = std::make_unique<GraphTraceStore>();
    std::vector<int> markersOff;
};

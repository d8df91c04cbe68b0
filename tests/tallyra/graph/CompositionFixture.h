#pragma once

#include "GraphWindowFixture.h"

#include <ChartModel.h>
#include <set>
#include <vector>

// A chart that logs every put it takes and refuses every put while refuseAll is set.
class RecordingChart : public chart::ChartModel
{
public:
    struct Put
    {
        int property;
        int i;
        int j;
        QVariant value;
    };

    std::vector<Put> log;
    bool refuseAll = false;

    bool putAt(int property, int i, int j, const QVariant& value) override;
    QVariant getAt(int property, int i, int j) const override;

    bool wasPut(int property, int i = 0) const;
    // The last value put to the property at index i; invalid when none was.
    QVariant lastPut(int property, int i = 0) const;
};

// Graph windows composed from traces typed into the public store, with the program-wide values
// a composition reads at their start values.
class CompositionTest : public GraphWindowTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Public element slot: a sweep of mode from start to stop with the given point values.
    TraceHeader& putTrace(
        int slot, qint16 mode, qint16 family, double start, double stop, const std::vector<double>& values);
    // A window for public elements 0 .. traces - 1, composed by its creator.
    frmNewPEGraph* openTraces(int traces);
};

// n values evenly from first to last.
std::vector<double> ramp(double first, double last, int n);

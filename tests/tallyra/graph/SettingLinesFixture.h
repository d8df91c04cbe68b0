#pragma once

#include "GraphWindowFixture.h"

#include <QLocale>
#include <QStringList>

#include <ChartControl.h>
#include <TraceHeader.h>

// What a composition wrote into the places the setting-line steps own.
struct ComposedGraph
{
    // The setting-line entries from line 0 on, up to the first line left empty.
    QStringList lines;
    // The texts of margin lines 1 to 20 (element 0 is line 1).
    QStringList margin;
    // Graph annotation 120, the red note.
    QString note;
};

// Forwards every call to the window's chart and keeps, for margin lines 1 to 20, the first text
// other than "" put during a composition: the margin block's own, before the window's margin
// step completes the column.
class MarginTextRecorder : public chart::ChartControl
{
public:
    explicit MarginTextRecorder(chart::ChartControl& chart)
        : chart_(chart)
    {
    }

    bool putAt(int property, int i, int j, const QVariant& value) override;
    QVariant getAt(int property, int i, int j) const override { return chart_.getAt(property, i, j); }
    bool clearArray(int property) override { return chart_.clearArray(property); }
    bool copyPicture(int width, int height) override { return chart_.copyPicture(width, height); }
    bool writePicture(int width, int height, const QString& path) override
    {
        return chart_.writePicture(width, height, path);
    }

    QStringList firstTexts;

private:
    chart::ChartControl& chart_;
};

// A spectrum trace of family 19, model VQ2000, serial 7, firmware 1.6: 800 to 900 MHz in dBm,
// RBW 100 kHz, VBW 30 kHz, 10 dB fixed attenuation, every footer option off and every optional
// setting absent (no standard, channel, trace math, cell standard, GPS or measurement).
TraceHeader spectrumHeader();
// A return-loss trace of family 19, model VQ2000, serial 7, in the frequency domain, with the
// same defaults; date 12/14/2026, time 08:11:01.
TraceHeader cableHeader();

// Graph windows composed from a header in the real window on its chart model, with the program's
// values reset to those of a fresh start and the C locale.
class SettingLinesTest : public GraphWindowTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Opens a graph window for the header (as public element 0, its points running from low to
    // high) and returns what its composition wrote.
    ComposedGraph compose(const TraceHeader& header, double low = -60, double high = -20);
    // Composes the open window again, as every redraw does.
    ComposedGraph recompose();
    ComposedGraph composed() const;
    // Opens a window for the header and composes it again while recording what the margin
    // block put on margin lines 1 to 20.
    QStringList marginBlockTexts(const TraceHeader& header);
    TraceHeader& own() { return window_->traces().Local_Trace_Header[0]; }

    frmNewPEGraph* window_ = nullptr;

private:
    QLocale previousLocale_;
};

/*
 * Draws graph windows with six markers each, then checks both the chart's annotation properties
 * and the coloured pixels of a picture. Each test fills its own trace store, sets the marker
 * points in the first header and passes the store to a helper that copies it to the public slots
 * and asks for the window. Traces and markers must therefore be complete before that call. The
 * property checks pin the labels, and the pixel counts show that the lines were painted.
 */
#include "GraphPictures.h"
#include "MarkerFixtures.h"

#include <ChartProperties.h>
#include <GraphWindowFactory.h>
#include <TraceStore.h>
#include <cmath>

namespace {

class MarkerScreenshots : public MarkerWindowTest
{
protected:
    frmNewPEGraph* open(const GraphTraceStore& store)
    {
        // The count in slot 0's header decides how many slots are copied, so that header must be
        // filled first. Copying comes before the window call because that call receives only the
        // count, not the store.
        for (int slot = 0; slot < store.Local_Trace_Header[0].TraceCount; ++slot) {
            store.copyHeaderToPublic(slot, slot);
            store.copyDataToPublic(slot, slot);
        }
        return App_Main::ShowNewGraphWindow(store.Local_Trace_Header[0].TraceCount);
    }

    static QImage shoot(frmNewPEGraph* window, const QString& file)
    {
        return framedChartPicture(*window, QSize(1000, 720), file);
    }
    static int pixelsOf(const QImage& image, QColor color) { return pixelsOfHue(image, color, 12); }
};

TEST_F(MarkerScreenshots, SixMarkersOnAReturnLossTrace)
{
    auto store = std::make_unique<GraphTraceStore>();
    fillReturnLoss(*store);
    TraceHeader& h = store->Local_Trace_Header[0];
    h.MainTitle = QStringLiteral("Return Loss");
    h.XAxisTitle = QStringLiteral("Frequency (MHz)");
    h.ScaleMax = 0;
    h.ScaleMin = -40;
    for (int p = 0; p < 201; ++p)
        store->Local_Trace_Mag[0][p] = -16 + 7 * std::sin(p / 14.0) - 3 * std::cos(p / 5.0);
    // These points are set after the loop, which would overwrite them; the -18.25 at point 40 is
    // the level the M2 label must show.
    store->Local_Trace_Mag[0][40] = -18.25;
    store->Local_Trace_Mag[0][60] = -9.5;
    const int points[] = {0, 40, 60, 100, 150, 200};
    for (int n = 1; n <= 6; ++n)
        markerOnAt(h, n, points[n - 1], n == 4 ? 1 : 0);

    frmNewPEGraph* window = open(*store);
    ASSERT_NE(window, nullptr);
    const QImage image = shoot(window, QStringLiteral("markers-return-loss.png"));

    const chart::ChartModel& chart = window->Pegraph->model();
    for (int slot = 0; slot < 6; ++slot) {
        EXPECT_EQ(
            chart.get(chart::VertLineAnnotationText, slot).toString(), QStringLiteral("M%1").arg(slot + 1));
        // The chart keeps blue in the high byte, so 0xFF0000 is the same blue that the picture
        // check writes as QColor(0, 0, 255).
        EXPECT_EQ(chart.get(chart::VertLineAnnotationColor, slot).toInt(), 0xFF0000);
    }
    EXPECT_EQ(
        chart.get(chart::LegendAnnotationText, 1).toString(), QStringLiteral("M2: -18.25 dB @ 1700.00 MHz"));
    // Marker 4 sits at point 100 and marker 1 at point 0; at 5 MHz a point that is 500.0 MHz. Only
    // the two ends of the text are compared, which leaves the level difference of the computed
    // curve open.
    const QString delta = chart.get(chart::LegendAnnotationText, 3).toString();
    EXPECT_TRUE(
        delta.startsWith(QStringLiteral("M4 - M1: ")) && delta.endsWith(QStringLiteral(" dB , 500.0 MHz")))
        << delta.toStdString();
    EXPECT_GT(pixelsOf(image, QColor(0, 0, 255)), 300) << "six blue marker lines";
}

TEST_F(MarkerScreenshots, MarkersAndReferenceLinesOnASpectrumTrace)
{
    auto store = std::make_unique<GraphTraceStore>();
    const char* names[] = {"Sector A", "Sector B", "Sector C"};
    for (int slot = 0; slot < 3; ++slot) {
        TraceHeader& h = store->Local_Trace_Header[slot];
        h.InstrumentFamily = 23;
        h.MeasMode = 9;
        h.NumPoints = 401;
        h.StartFrequency = 1930;
        h.StopFrequency = 1990;
        h.FreqMultiplierToHz = 1e6f;
        h.YUnits = QStringLiteral("dBm");
        h.MeasUnit = QStringLiteral("dBm");
        h.XUnit = QStringLiteral("MHz");
        h.FreqUnit = QStringLiteral("MHz");
        h.MainTitle = QStringLiteral("Spectrum Analyzer");
        h.SubTitle = QString::fromLatin1(names[slot]);
        h.ScaleMax = -10;
        h.ScaleMin = -110;
        h.RBW = 0.1;
        h.VBW = 0.1;
        h.FirmwareVersion = QStringLiteral("3.20");
        h.SaStatusFlag = 1;
        h.TraceCount = 3;
        h.AcprOn = -1;
        h.ChanPwrOn = -1;
        h.MainChanBW = 4;
        h.AdjChanBW = 4;
        h.ChanSpacing = 14;
        h.IntegrationBW = 12;
        h.CenterFrequency = 1960;
        h.CenterDisplayFreq = 1960;
        h.TriggerType = 2.0;
        h.VideoTriggerLevel = 230000;
        for (int p = 0; p < 401; ++p) {
            const double x = 1930 + 0.15 * p;
            store->Local_Trace_Freq[slot][p] = x;
            // A rippling floor around -92 carries two peaks, at 1960 and 1952.05 MHz. Both shrink
            // with the slot, the main one adding 50, 42 and 34 dB, so the three traces stay apart.
            store->Local_Trace_Mag[slot][p] = -92 + 4 * std::sin(p * 1.7 + slot)
                + (50 - 8 * slot) * std::exp(-std::pow((x - 1960) / 0.7, 2))
                + (20 - 4 * slot) * std::exp(-std::pow((x - 1952.05) / 0.5, 2));
        }
    }
    TraceHeader& own = store->Local_Trace_Header[0];
    // Point 200 is 1930 + 0.15 * 200 = 1960 MHz and point 147 is 1952.05 MHz, the centres of the
    // two peaks, so M2 as the difference marker compares one peak with the other.
    const int points[] = {200, 147, 27, 53, 347, 373};
    for (int n = 1; n <= 6; ++n)
        markerOnAt(own, n, points[n - 1], n == 2 ? 1 : 0);

    frmNewPEGraph* window = open(*store);
    ASSERT_NE(window, nullptr);
    const QImage image = shoot(window, QStringLiteral("markers-spectrum.png"));

    const chart::ChartModel& chart = window->Pegraph->model();
    EXPECT_TRUE(chart.get(chart::LegendAnnotationText, 1).toString().startsWith(QStringLiteral("M2 - M1: ")));
    EXPECT_TRUE(chart.get(chart::LegendAnnotationText, 1).toString().contains(QStringLiteral(" dB , ")));
    // -40 lies inside the -110 to -10 scale, so the line is on screen and its teal pixels can be
    // counted below.
    EXPECT_EQ(chart.get(chart::HorzLineAnnotation, 10).toDouble(), -40);
    EXPECT_EQ(chart.get(chart::HorzLineAnnotationText, 10).toString(), QStringLiteral("Video Trig."));
    EXPECT_FALSE(chart.get(chart::VertLineAnnotationText, 26).toString().isEmpty());
    EXPECT_FALSE(chart.get(chart::VertLineAnnotationText, 32).toString().isEmpty());
    EXPECT_EQ(chart.get(chart::HorzLineAnnotationText, 13).toString(),
        QStringLiteral("|LSector C") + QString(14, ' '));
    EXPECT_GT(pixelsOf(image, QColor(0, 0, 255)), 300) << "blue marker lines";
    EXPECT_GT(pixelsOf(image, QColor(0, 128, 128)), 50) << "the teal video trigger line";
}

} // namespace

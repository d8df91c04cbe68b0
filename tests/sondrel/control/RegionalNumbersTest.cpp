/*
 * Checks that numbers drawn or listed by the plot control carry the decimal separator of the
 * locale in force. Each case pairs a screen with a locale: the locale is set, a plot host is built
 * and exposed, the screen's sample record is displayed, and a small function collects the strings
 * that the screen shows. Those strings are reduced to the set of decimal marks in them, which must
 * hold the locale's separator and nothing else.
 */
#include "RegionalNumbers.h"

#include "PictureBox.h"
#include "PlotCore.h"
#include "PlotHost.h"
#include "PlotTraces.h"

#include <QTest>

#include <functional>
#include <gtest/gtest.h>

namespace {

using picturebox::PictureBoxModel;
using picturebox::Primitive;
using regionalnumbers::LocaleCase;

QStringList textsOf(const PictureBoxModel& box)
{
    QStringList texts;
    for (const Primitive& p : box.primitives()) {
        if (p.kind == Primitive::Kind::Text)
            texts << p.text;
    }
    return texts;
}

// The summary without the header lines, which show the record's own texts ("3.20").
QStringList summaryOf(sondrel::PlotCore& core)
{
    QStringList lines = core.TraceInfo().split(QStringLiteral("\r\n"));
    lines.removeIf([](const QString& line) { return line.startsWith(u"Firmware version:"); });
    return lines;
}

// The caption that follows the pointer while the left button is held on an empty spot.
QStringList pointerCaption(PlotHost& host)
{
    sondrel::Plot& plot = *host.plot;
    PictureBoxModel& box = plot.core().boxes().VNABox;
    QWidget* window = plot.window(box);
    // The spot is given in the box's own units and turned into window pixels, which the mouse
    // events need.
    const QPoint at = box.toPixels(QPointF(830.25, -30.5)).toPoint();
    QTest::mousePress(window, Qt::LeftButton, {}, at);
    QTest::mouseMove(window, at + QPoint(1, 1));
    // Read before the release, because the caption belongs to the held button.
    const QString caption = box.label(QStringLiteral("VNACoords"))->caption();
    QTest::mouseRelease(window, Qt::LeftButton, {}, at);
    return {caption};
}

struct ScreenCase
{
    const char* name;
    // A function and not the bytes, so a record is built when its test runs and not while the
    // static table is set up.
    QByteArray (*record)();
    std::function<QStringList(PlotHost&)> shown;
};

const ScreenCase Screens[] = {
    {"NetworkAnalyser", plottraces::vnaSweep,
        [](PlotHost& host) {
            sondrel::PlotCore& core = host.plot->core();
            return textsOf(core.boxes().VNAHolder) + textsOf(core.boxes().VNABox);
        }},
    {"SpectrumAnalyser", plottraces::spaSweep,
        [](PlotHost& host) {
            sondrel::PlotCore& core = host.plot->core();
            return textsOf(core.boxes().SPAHolder) + textsOf(core.boxes().SPABox);
        }},
    {"TraceSummary", plottraces::vnaSweep, [](PlotHost& host) { return summaryOf(host.plot->core()); }},
    {"PointerLabel", plottraces::vnaSweep, pointerCaption},
    {"CodeMarkerReadouts", plottraces::cdmaRecord,
        [](PlotHost& host) {
            const sondrel::MarkerSet& markers = host.plot->core().state().CDMA_Markers;
            return QStringList(markers.Text.begin(), markers.Text.end());
        }},
};

class RegionalNumbers : public testing::TestWithParam<std::tuple<ScreenCase, LocaleCase>>
{
};

TEST_P(RegionalNumbers, EveryShownNumberUsesTheLocalesSeparator)
{
    const auto& [screen, locale] = GetParam();
    // Set before the host exists, so the plot is built and drawn under this locale; being declared
    // first, it also outlives the host.
    const regionalnumbers::LocaleScope scope(locale.name);
    PlotHost host {QSize(554, 484)};
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host.window));
    ASSERT_TRUE(host.plot->DisplayTraceB(screen.record()));
    const QStringList shown = screen.shown(host);
    // Comparing whole sets also fails a screen that shows no decimal mark, as an empty set differs
    // from {','}.
    EXPECT_EQ(regionalnumbers::decimalMarks(shown), QSet<QChar> {locale.separator})
        << shown.join(u'|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Control, RegionalNumbers,
    testing::Combine(
        testing::ValuesIn(Screens), testing::Values(regionalnumbers::German, regionalnumbers::Plain)),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name)
            + (std::get<1>(info.param).separator == u',' ? "Comma" : "Point");
    });

} // namespace

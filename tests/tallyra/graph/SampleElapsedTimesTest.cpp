#include "HostPopupFixture.h"

#include <Plot.h>

namespace {

// The E1 and T1 samples, made from the sample instruments' records, opened through File > Open.
struct ElapsedCase
{
    const char* sample;
    const char* elapsed;
    // Error-free and available seconds of the quarter-hour test: 4 errored, none unavailable.
    const char* errorFree;
    const char* available;
};

class SampleElapsedTimes : public HostPopupTest, public testing::WithParamInterface<ElapsedCase>
{
};

// The value the parameter table draws right of its label.
QString valueOf(const QStringList& texts, const QString& label)
{
    const qsizetype at = texts.indexOf(label);
    return at < 0 ? QString() : texts.value(at + 1);
}

TEST_P(SampleElapsedTimes, AreTheInstrumentsDaysHoursMinutesAndSeconds)
{
    const ElapsedCase& c = GetParam();
    PlotHostWindow* host = openSample(QString::fromLatin1(c.sample));
    ASSERT_NE(host, nullptr) << ui_.messages().value(0).text.toStdString();
    const sondrel::PlotBoxes& boxes = host->control().core().boxes();
    const QStringList screen = drawnTexts(boxes.E1T1Holder);
    EXPECT_TRUE(screen.contains(QStringLiteral("Time Elapsed: ") + QLatin1String(c.elapsed)))
        << screen.join(u'|').toStdString();
    EXPECT_TRUE(keep(main_->grab().toImage(), QStringLiteral("elapsed-%1.png").arg(c.sample)));
    const QStringList table = drawnTexts(boxes.ParamBox);
    EXPECT_EQ(valueOf(table, QStringLiteral("EFS")), QLatin1String(c.errorFree))
        << table.join(u'|').toStdString();
    EXPECT_EQ(valueOf(table, QStringLiteral("AS")), QLatin1String(c.available))
        << table.join(u'|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Samples, SampleElapsedTimes,
    testing::Values(ElapsedCase {"e1.ET1", "00:00:15:00", "896", "900"},
        ElapsedCase {"t1.ET1", "00:00:15:00", "896", "900"}),
    [](const testing::TestParamInfo<ElapsedCase>& info) {
        return std::string(info.param.sample).substr(0, 2);
    });

} // namespace

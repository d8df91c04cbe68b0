/*
 * Compares the text summary of a trace with text built up line by line. A fixture record is shown
 * through DisplayTraceB, its decoded state may then be adjusted, and TraceInfo must return the
 * common header, the lines of the kind, a blank line and the position. The position is checked
 * only for its form in the summary tests, while the GPS tests compare its exact text for chosen
 * coordinates and for a kind that has none.
 */
#include "PlotCore.h"
#include "PlotTraces.h"
#include "SettingVocabulary.h"
#include "TestSupport.h"
#include "TraceKinds.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using sondrel::PlotCore;
using sondrel::PlotState;

const QString CrLf = QStringLiteral("\r\n");

// The lines before the kind's lines, for a record of the model and the points, shown under no
// trace name, of the type's text.
QString header(const char* type, const char* model, int points)
{
    // Firmware version, date and time are fixed here, so a record used with this header has to
    // carry 3.20, 12/15/2026 and 16:45:00, as zeroRecord does.
    return QStringLiteral("Trace Type:\t") + QLatin1String(type) + CrLf + QStringLiteral("Designator:\t")
        + CrLf + CrLf + QStringLiteral("Model:\t") + QLatin1String(model) + CrLf
        + QStringLiteral("Firmware version:\t3.20") + CrLf + QStringLiteral("Date:\t12/15/2026") + CrLf
        + QStringLiteral("Time:\t16:45:00") + CrLf + CrLf + QStringLiteral("Data points:\t%1").arg(points)
        + CrLf + CrLf;
}

// The position lines that end the text, whatever position they give: their own test reads them.
void expectOnlyPositionLines(const QString& rest)
{
    const QStringList lines = rest.split(CrLf);
    // Latitude, longitude and altitude make the three lines; a UTC time may follow as a fourth. A
    // failed assertion leaves only this helper, and the calling test goes on.
    ASSERT_GE(lines.size(), 3) << rest.toStdString();
    for (const QString& line : lines)
        EXPECT_TRUE(line.startsWith(QLatin1String("GPS ")) || line.startsWith(QLatin1String("UTC Time:\t")))
            << line.toStdString();
}

struct InfoCase
{
    const char* name;
    QByteArray (*record)();
    // May be empty, for a record that already gives the expected lines as it is.
    std::function<void(PlotState&)> adjust;
    const char* type;
    const char* model;
    int points;
    // Without line ends; the test adds one after each line.
    QStringList kindLines;
};

class PlotTraceInfo : public testing::TestWithParam<InfoCase>
{
protected:
    PlotCore core;
};

TEST_P(PlotTraceInfo, SummarisesTheHeaderTheKindsLinesAndThePosition)
{
    const InfoCase& c = GetParam();
    ASSERT_TRUE(core.DisplayTraceB(c.record()));
    // Runs after the record is shown, so that its values are the ones in the state when TraceInfo
    // reads it.
    if (c.adjust)
        c.adjust(core.state());
    QString expected = header(c.type, c.model, c.points);
    for (const QString& line : c.kindLines)
        expected += line + CrLf;
    // The blank line before the position is there even when the kind has no lines of its own, so
    // it then follows the header's blank line directly.
    expected += CrLf;
    const QString info = core.TraceInfo();
    // Compares only the start of the text. It has to be an assertion, because sliced() below
    // requires a text at least as long as the expected part.
    ASSERT_EQ(info.left(expected.size()), expected);
    expectOnlyPositionLines(info.sliced(expected.size()));
}

// The levels of a record of zeros are far below any signal; these give the lines their values.
void evdoLevels(sondrel::EvdoRecord& r)
{
    // The values test the rounding as well: -3.456 prints as -3.46 and -5.004 as -5.00, while the
    // carrier feedthrough has one decimal, so -40.04 prints as -40.0.
    r.PilotMACPowerAverage = -3.456f;
    r.PilotPowerAverage = -4.5f;
    r.DataPowerAverage = -5.004f;
    r.ChannelPowerRMS = 10.0f;
    r.CarrierFeedthrough = -40.04f;
}

void evdoSearchMode4(PlotState& s)
{
    sondrel::EvdoRecord& r = s.EvDO_Record;
    evdoLevels(r);
    // With this search mode, PN Offset and Tau print a word in place of a value; mode 3 in
    // evdoManual prints Manual and the number.
    r.SearchMode = 4;
    // The two modulation values print together as "Manual (8-PSK)". evdoManual leaves both at
    // zero, which prints as "Auto".
    r.DataModulation = 1;
    r.MeasuredDataModulation = 2;
    // Without a centre frequency the error has nothing to be related to, so the ppm figure prints
    // as dashes and only the hertz are given.
    r.CenterFrequency = 0;
    r.FrequencyError = 152.4f;
    // The trigger polarity reads Rising Edge with these flags and Falling Edge with the 16 of
    // evdoManual.
    r.EvDO_Flags = 8 | 1;
    r.RhoPilot = 0.98765f;
}

const QStringList EvdoLines {QStringLiteral("Display Type:\tCDP"),
    QStringLiteral("Trigger Polarity:\tRising Edge"), QStringLiteral("Pilot/MAC Power:\t-3.46 dBm"),
    QStringLiteral("Pilot Power:\t-4.50 dBm"), QStringLiteral("Active Data:\t-5.00 dBm"),
    QStringLiteral("Channel Power (rms):\t10.00 dBm"), QStringLiteral("Frequency Error:\t152 Hz (--- ppm)"),
    QStringLiteral("Data Modulation:\tManual (8-PSK)"), QStringLiteral("PN Offset:\tUntriggererd"),
    QStringLiteral("Tau (us):\tUntriggererd"), QStringLiteral("Rho Pilot:\t0.988"),
    QStringLiteral("Rho Overall 1:\tIdle"), QStringLiteral("Rho Overall 2:\tIdle"),
    QStringLiteral("Overall EVM:\tIdle"), QStringLiteral("Carrier FT:\t-40.0 dB")};

void evdoManual(PlotState& s)
{
    sondrel::EvdoRecord& r = s.EvDO_Record;
    evdoLevels(r);
    r.SearchMode = 3;
    r.CenterFrequency = 1925.0f;
    // Hertz divided by megahertz is parts per million: 385 / 1925 = 0.20 ppm.
    r.FrequencyError = 385.0f;
    r.EvDO_Flags = 16;
    // RhoOverall2 is left at zero and prints as Idle, whereas a zero RhoPilot prints as 0.000.
    r.RhoOverall1 = 0.9f;
    r.EVM = 12.34f;
    // Lies exactly halfway between two printed values and comes out as 1.3.
    r.Tau = 1.25f;
}

const QStringList EvdoManualLines {QStringLiteral("Display Type:\tCDP"),
    QStringLiteral("Trigger Polarity:\tFalling Edge"), QStringLiteral("Pilot/MAC Power:\t-3.46 dBm"),
    QStringLiteral("Pilot Power:\t-4.50 dBm"), QStringLiteral("Active Data:\t-5.00 dBm"),
    QStringLiteral("Channel Power (rms):\t10.00 dBm"), QStringLiteral("Frequency Error:\t385 Hz (0.20 ppm)"),
    QStringLiteral("Data Modulation:\tAuto"), QStringLiteral("PN Offset:\tManual"),
    QStringLiteral("Tau (us):\t1.3"), QStringLiteral("Rho Pilot:\t0.000"),
    QStringLiteral("Rho Overall 1:\t0.900"), QStringLiteral("Rho Overall 2:\tIdle"),
    QStringLiteral("Overall EVM:\t12.3%"), QStringLiteral("Carrier FT:\t-40.0 dB")};

void powerReading(PlotState& s)
{
    // Only the centre and the reading are set. Start, stop and span are expected as 0.000 MHz, so
    // they are not worked out from the centre.
    s.PM_Record.CenterFreq = 850.0f;
    s.PM_Record.Reading = -12.5f;
}

// Kinds without lines of their own; the kind byte alone picks the summary's lines.
QByteArray kindOnly(quint8 kind)
{
    return plottraces::zeroRecord(697, kind).bytes();
}

// The first field becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores. The point count is 128 for the records made by zeroRecord, except for
// kind 57, which gives 0.
INSTANTIATE_TEST_SUITE_P(Kinds, PlotTraceInfo,
    testing::Values(InfoCase {"Vna", plottraces::vnaSweep, {}, "RL Frequency", "SA-1000", 401,
                        {QStringLiteral("Start Frequency:\t800.000 MHz"),
                            QStringLiteral("Stop Frequency:\t1000.000 MHz")}},
        InfoCase {"Spa", plottraces::spaSweep,
            [](PlotState& s) {
                // Centre and span agree with the sweep's own edges: 900 MHz less and plus half of
                // 20 MHz is 890 and 910 MHz.
                s.SPA_Record.CenterFrequency = 900.0f;
                s.SPA_Record.FrequencySpan = 20.0f;
            },
            "Spectrum Analyzer Mode", "SA-1000", 401,
            {QStringLiteral("Start Frequency:\t890.000 MHz"), QStringLiteral("Stop Frequency:\t910.000 MHz"),
                QStringLiteral("Center Frequency:\t900.000 MHz"),
                QStringLiteral("Frequency Span:\t20.000 MHz")}},
        InfoCase {"Gsm", plottraces::gsmRecord, {}, "GSM", "KV-3000", 401,
            {QStringLiteral("Display Type:\tSlot View")}},
        InfoCase {"Cdma", plottraces::cdmaRecord, {}, "CDMA", "KV-3000", 128,
            {QStringLiteral("Display Type:\tCDP Text only"),
                QStringLiteral("Trigger Polarity:\tRising Edge")}},
        InfoCase {
            "EvdoUntriggered", plottraces::evdoRecord, evdoSearchMode4, "EVDO", "KV-3000", 128, EvdoLines},
        InfoCase {"EvdoManual", plottraces::evdoRecord, evdoManual, "EVDO", "KV-3000", 128, EvdoManualLines},
        InfoCase {"T1", plottraces::t1Record,
            [](PlotState& s) {
                // The T1 record has a body of zeros, so the texts of its three lines are supplied
                // here.
                s.E1T1_Record.ClockSource = QStringLiteral("Internal");
                s.E1T1_Record.FramingMode = QStringLiteral("ESF");
                s.E1T1_Record.Pattern = QStringLiteral("QRSS");
            },
            "T1 Tester Mode", "KV-3000", 128,
            {QStringLiteral("Clock Source:\tInternal"), QStringLiteral("Framing Mode:\tESF"),
                QStringLiteral("Pattern:\tQRSS")}},
        InfoCase {"PowerMeter", plottraces::powerMeterRecord, powerReading, "Power Meter Mode", "KV-3000",
            128,
            {QStringLiteral("Start Frequency:\t0.000 MHz"), QStringLiteral("Stop Frequency:\t0.000 MHz"),
                QStringLiteral("Center Frequency:\t850.000 MHz"),
                QStringLiteral("Frequency Span:\t0.000 MHz"), QStringLiteral("Power:\t-12.500 dB")}},
        InfoCase {"ChannelScanner", [] { return kindOnly(57); }, {}, "CS", "KV-3000", 0, {}},
        InfoCase {"PowerMonitor", [] { return kindOnly(65); }, {}, "Power Monitor Mode", "KV-3000", 128, {}},
        InfoCase {"Iden", [] { return kindOnly(147); }, {}, "iDen Mode", "KV-3000", 128, {}},
        InfoCase {"GpsTester", [] { return kindOnly(148); }, {}, "GPS Tester Mode", "KV-3000", 128, {}}),
    [](const testing::TestParamInfo<InfoCase>& info) { return std::string(info.param.name); });

TEST(PlotTraceInfoKinds, ASpectrogramHasNoKindLines)
{
    PlotCore core;
    ASSERT_TRUE(core.DisplayTraceB(plottraces::vnaSweep()));
    // The header's kind and the trace mode are separate fields, so both are changed. Model and
    // point count stay those of the sweep already shown, which is why SA-1000 and 401 are
    // expected.
    core.state().Record_Header.Kind = 87;
    core.state().Trace_Mode = 87;
    const QString expected = header("Spectro Mode", "SA-1000", 401) + CrLf;
    const QString info = core.TraceInfo();
    ASSERT_EQ(info.left(expected.size()), expected);
    expectOnlyPositionLines(info.sliced(expected.size()));
}

struct GpsCase
{
    // Whole degrees times 1000000 plus minutes times 10000, negative for south. The longitude is
    // built the same way, negative for west.
    qint32 latitude;
    qint32 longitude;
    qint16 altitude;
    QString expected;
};

class PlotTraceInfoGps : public testing::TestWithParam<GpsCase>
{
};

TEST_P(PlotTraceInfoGps, FormatsDegreesAndMinutesWithTheHemisphere)
{
    PlotCore core;
    ASSERT_TRUE(core.DisplayTraceB(plottraces::vnaSweep()));
    sondrel::VnaRecord& r = core.state().VNA_Record;
    r.GPSLatitude = GetParam().latitude;
    r.GPSLongitude = GetParam().longitude;
    r.GPSAltitude = GetParam().altitude;
    EXPECT_EQ(core.GPSLocation(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Positions, PlotTraceInfoGps,
    testing::Values(
        GpsCase {-33512340, 151208000, -5,
            QStringLiteral("GPS Latitude:\tS33\u00B0 51.234'\r\nGPS Longitude:\tE151\u00B0 20.800'\r\nGPS "
                           "Altitude:\t-5 m")},
        GpsCase {40123456, -75000000, 120,
            QStringLiteral("GPS Latitude:\tN40\u00B0 12.346'\r\nGPS Longitude:\tW75\u00B0 0.000'\r\nGPS "
                           "Altitude:\t120 m")},
        GpsCase {-1, 151208000, 0,
            QStringLiteral("GPS Latitude:\tS0\u00B0 0.000'\r\nGPS Longitude:\tE151\u00B0 20.800'\r\nGPS "
                           "Altitude:\t0 m")},
        GpsCase {
            -1, -1, 7, QStringLiteral("GPS Longitude:\tN/A\r\nGPS Latitude:\tN/A\r\nGPS Altitude:\tN/A")}));

TEST(PlotTraceInfoKinds, TheFixtureSweepsPositionAndACdmaTracesUtcTime)
{
    PlotCore core;
    ASSERT_TRUE(core.DisplayTraceB(plottraces::vnaSweep()));
    // The fixture stores the altitude as an unsigned 16-bit value, so -5 here shows that it is
    // read back as signed.
    EXPECT_TRUE(core.TraceInfo().endsWith(QStringLiteral("GPS Altitude:\t-5 m")));
    EXPECT_TRUE(core.TraceInfo().contains(QStringLiteral("GPS Latitude:\tS33\u00B0 51.234'\r\n")));

    ASSERT_TRUE(core.DisplayTraceB(plottraces::cdmaRecord()));
    core.state().CDMA_Record.GPSLatitude = -1;
    core.state().CDMA_Record.GPSLongitude = -1;
    EXPECT_FALSE(core.GPSLocation().contains(QStringLiteral("UTC"))) << "no time without a position";
    // The longitude is still -1, so one coordinate other than -1 is enough to bring back the
    // position and, with it, the time.
    core.state().CDMA_Record.GPSLatitude = 1000000;
    EXPECT_TRUE(core.GPSLocation().endsWith(QStringLiteral("\r\nUTC Time:\t16:45:00")));
    EXPECT_TRUE(core.TraceInfo().endsWith(QStringLiteral("\r\nUTC Time:\t16:45:00")));

    // The CDMA record in the state still has its position, so N/A shows that the mode decides
    // whether a position is read.
    core.state().Trace_Mode = 147;
    EXPECT_EQ(
        core.GPSLocation(), QStringLiteral("GPS Longitude:\tN/A\r\nGPS Latitude:\tN/A\r\nGPS Altitude:\tN/A"))
        << "a kind without a position";
}

} // namespace

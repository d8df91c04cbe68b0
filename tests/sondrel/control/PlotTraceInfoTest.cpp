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

QString header(const PlotCore& core, int points)
{
    const PlotState& s = core.state();
    return QStringLiteral("Trace Type:\t") + DecodeMod::ModeToText(s.Record_Header.Kind) + CrLf
        + QStringLiteral("Designator:\t") + s.Trace_Name + CrLf + CrLf + QStringLiteral("Model:\t")
        + s.Record_Header.Model + CrLf + QStringLiteral("Firmware version:\t3.20") + CrLf
        + QStringLiteral("Date:\t12/15/2026") + CrLf + QStringLiteral("Time:\t16:45:00") + CrLf + CrLf
        + QStringLiteral("Data points:\t%1").arg(points) + CrLf + CrLf;
}

struct InfoCase
{
    const char* name;
    QByteArray (*record)();
    std::function<void(PlotState&)> adjust;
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
    if (c.adjust)
        c.adjust(core.state());
    QString kindLines;
    for (const QString& line : c.kindLines)
        kindLines += line + CrLf;
    const QString info = core.TraceInfo();
    EXPECT_EQ(
        info, header(core, core.state().Record_Header.DataPoints) + kindLines + CrLf + core.GPSLocation());
}

// The levels of a record of zeros are far below any signal; these give the lines their values.
void evdoLevels(sondrel::EvdoRecord& r)
{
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
    r.SearchMode = 4;
    r.DataModulation = 1;
    r.MeasuredDataModulation = 2;
    r.CenterFrequency = 0;
    r.FrequencyError = 152.4f;
    r.EvDO_Flags = 8 | 1;
    r.RhoPilot = 0.98765f;
}

const QStringList EvdoLines {QStringLiteral("Display Type:\t") + DecodeMod::EvDODisplayTypeToText(0),
    QStringLiteral("Trigger Polarity:\tRising Edge"), QStringLiteral("Pilot/MAC Power:\t-3.46 dBm"),
    QStringLiteral("Pilot Power:\t-4.50 dBm"), QStringLiteral("Active Data:\t-5.00 dBm"),
    QStringLiteral("Channel Power (rms):\t10.00 dBm"), QStringLiteral("Frequency Error:\t152 Hz (--- ppm)"),
    QStringLiteral("Data Modulation:\tManual (") + DecodeMod::DataModulationToText(2) + u')',
    QStringLiteral("PN Offset:\tUntriggererd"), QStringLiteral("Tau (us):\tUntriggererd"),
    QStringLiteral("Rho Pilot:\t0.988"), QStringLiteral("Rho Overall 1:\tIdle"),
    QStringLiteral("Rho Overall 2:\tIdle"), QStringLiteral("Overall EVM:\tIdle"),
    QStringLiteral("Carrier FT:\t-40.0 dB")};

void evdoManual(PlotState& s)
{
    sondrel::EvdoRecord& r = s.EvDO_Record;
    evdoLevels(r);
    r.SearchMode = 3;
    r.CenterFrequency = 1925.0f;
    r.FrequencyError = 385.0f;
    r.EvDO_Flags = 16;
    r.RhoOverall1 = 0.9f;
    r.EVM = 12.34f;
    r.Tau = 1.25f;
}

const QStringList EvdoManualLines {QStringLiteral("Display Type:\t") + DecodeMod::EvDODisplayTypeToText(0),
    QStringLiteral("Trigger Polarity:\tFalling Edge"), QStringLiteral("Pilot/MAC Power:\t-3.46 dBm"),
    QStringLiteral("Pilot Power:\t-4.50 dBm"), QStringLiteral("Active Data:\t-5.00 dBm"),
    QStringLiteral("Channel Power (rms):\t10.00 dBm"), QStringLiteral("Frequency Error:\t385 Hz (0.20 ppm)"),
    QStringLiteral("Data Modulation:\t") + DecodeMod::DataModulationToText(0),
    QStringLiteral("PN Offset:\tManual"), QStringLiteral("Tau (us):\t1.3"),
    QStringLiteral("Rho Pilot:\t0.000"), QStringLiteral("Rho Overall 1:\t0.900"),
    QStringLiteral("Rho Overall 2:\tIdle"), QStringLiteral("Overall EVM:\t12.3%"),
    QStringLiteral("Carrier FT:\t-40.0 dB")};

void powerReading(PlotState& s)
{
    s.PM_Record.CenterFreq = 850.0f;
    s.PM_Record.Reading = -12.5f;
}

// Kinds without lines of their own; the kind byte alone picks the summary's lines.
QByteArray kindOnly(quint8 kind)
{
    return plottraces::zeroRecord(697, kind).bytes();
}

INSTANTIATE_TEST_SUITE_P(Kinds, PlotTraceInfo,
    testing::Values(InfoCase {"Vna", plottraces::vnaSweep, {},
                        {QStringLiteral("Start Frequency:\t800.000 MHz"),
                            QStringLiteral("Stop Frequency:\t1000.000 MHz")}},
        InfoCase {"Spa", plottraces::spaSweep,
            [](PlotState& s) {
                s.SPA_Record.CenterFrequency = 900.0f;
                s.SPA_Record.FrequencySpan = 20.0f;
            },
            {QStringLiteral("Start Frequency:\t890.000 MHz"), QStringLiteral("Stop Frequency:\t910.000 MHz"),
                QStringLiteral("Center Frequency:\t900.000 MHz"),
                QStringLiteral("Frequency Span:\t20.000 MHz")}},
        InfoCase {"Gsm", plottraces::gsmRecord, {},
            {QStringLiteral("Display Type:\t") + DecodeMod::GSMDisplayTypeToText(2)}},
        InfoCase {"Cdma", plottraces::cdmaRecord, {},
            {QStringLiteral("Display Type:\t") + DecodeMod::CDMADisplayTypeToText(1),
                QStringLiteral("Trigger Polarity:\tRising Edge")}},
        InfoCase {"EvdoUntriggered", plottraces::evdoRecord, evdoSearchMode4, EvdoLines},
        InfoCase {"EvdoManual", plottraces::evdoRecord, evdoManual, EvdoManualLines},
        InfoCase {"T1", plottraces::t1Record,
            [](PlotState& s) {
                s.E1T1_Record.ClockSource = QStringLiteral("Internal");
                s.E1T1_Record.FramingMode = QStringLiteral("ESF");
                s.E1T1_Record.Pattern = QStringLiteral("QRSS");
            },
            {QStringLiteral("Clock Source:\tInternal"), QStringLiteral("Framing Mode:\tESF"),
                QStringLiteral("Pattern:\tQRSS")}},
        InfoCase {"PowerMeter", plottraces::powerMeterRecord, powerReading,
            {QStringLiteral("Start Frequency:\t0.000 MHz"), QStringLiteral("Stop Frequency:\t0.000 MHz"),
                QStringLiteral("Center Frequency:\t850.000 MHz"),
                QStringLiteral("Frequency Span:\t0.000 MHz"), QStringLiteral("Power:\t-12.500 dB")}},
        InfoCase {"ChannelScanner", [] { return kindOnly(57); }, {}, {}},
        InfoCase {"PowerMonitor", [] { return kindOnly(65); }, {}, {}},
        InfoCase {"Iden", [] { return kindOnly(147); }, {}, {}},
        InfoCase {"GpsTester", [] { return kindOnly(148); }, {}, {}}),
    [](const testing::TestParamInfo<InfoCase>& info) { return std::string(info.param.name); });

TEST(PlotTraceInfoKinds, ASpectrogramHasNoKindLines)
{
    PlotCore core;
    ASSERT_TRUE(core.DisplayTraceB(plottraces::vnaSweep()));
    core.state().Record_Header.Kind = 87;
    core.state().Trace_Mode = 87;
    EXPECT_TRUE(
        core.TraceInfo().endsWith(QStringLiteral("Data points:\t401\r\n\r\n\r\n") + core.GPSLocation()));
}

struct GpsCase
{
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
    EXPECT_TRUE(core.TraceInfo().endsWith(QStringLiteral("GPS Altitude:\t-5 m")));
    EXPECT_TRUE(core.TraceInfo().contains(QStringLiteral("GPS Latitude:\tS33\u00B0 51.234'\r\n")));

    ASSERT_TRUE(core.DisplayTraceB(plottraces::cdmaRecord()));
    core.state().CDMA_Record.GPSLatitude = -1;
    core.state().CDMA_Record.GPSLongitude = -1;
    EXPECT_FALSE(core.GPSLocation().contains(QStringLiteral("UTC"))) << "no time without a position";
    core.state().CDMA_Record.GPSLatitude = 1000000;
    EXPECT_TRUE(
        core.GPSLocation().endsWith(QStringLiteral("\r\nUTC Time:\t") + core.state().CDMA_Record.UTCTime));
    EXPECT_FALSE(core.state().CDMA_Record.UTCTime.isEmpty());
    EXPECT_TRUE(core.TraceInfo().endsWith(core.state().CDMA_Record.UTCTime));

    core.state().Trace_Mode = 147;
    EXPECT_EQ(
        core.GPSLocation(), QStringLiteral("GPS Longitude:\tN/A\r\nGPS Latitude:\tN/A\r\nGPS Altitude:\tN/A"))
        << "a kind without a position";
}

} // namespace

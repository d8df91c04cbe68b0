/*
 * Fills the global trace headers and point arrays with fixed, hand-picked values, so tests can
 * write, read and compare known traces. The builders for the round-trip stores run fillCommon
 * first, then lay the channel-power or analyser block over it, then set their own fields. That
 * order matters, because later assignments replace earlier ones. The builders never clear
 * anything, so a caller that needs a known state runs clearStore before filling. Tests reach the
 * builders by name through roundTripStores, while the power-meter store is filled by its own
 * function.
 */
#include "DatFixtures.h"

#include "TraceStore.h"

#include <cmath>

namespace datfixtures {
namespace {

// Gives a reference into the global array, so whatever is assigned through it lands in the store
// at once. The index must not be negative, as the cast would turn it into a huge one.
TraceHeader& header(int trace)
{
    return Public_Trace_Header[static_cast<std::size_t>(trace)];
}

// The fields every normal trace carries, with values that show when one lands elsewhere.
void fillCommon(int trace, qint16 family, qint16 mode, const char* model, const char* firmware, qint16 points)
{
    TraceHeader& h = header(trace);
    // Shifts only start and stop, so each trace gets its own sweep range: trace 1 runs from 800.75
    // to 960.625. Centre and span stay at the figures that fit trace 0.
    const double offset = trace * 0.5;
    // Larger than a signed 32-bit integer can hold (2147483647), so passing the serial number
    // through a signed type would show.
    h.SerialNumber = 4000000000u + static_cast<quint32>(trace);
    h.Model = model;
    h.FirmwareVersion = firmware;
    h.InstrumentFamily = family;
    h.MeasMode = mode;
    h.MeasDomain = 0;
    h.NumPoints = points;
    h.TraceCount = 1;
    h.StartFrequency = 800.25 + offset;
    h.StopFrequency = 960.125 + offset;
    h.CenterFrequency = 880.1875;
    h.FrequencySpan = 159.875;
    h.StartDistance = 1.5;
    h.StopDistance = 30.25;
    h.MinFreqStepSize = 0.0125;
    h.FreqUnit = "MHz";
    h.FreqMultiplierToHz = 1e6F;
    h.DistanceUnit = 1;
    h.YStyle = -1;
    h.ScaleMin = -50.5;
    h.ScaleMax = 10.25;
    h.LimitStatus = 4;
    h.LimitValue = -15.75;
    h.MarkerOn1 = -1;
    h.MarkerOn3 = -1;
    h.MarkerOn6 = -1;
    h.MarkerPoint1 = 1;
    h.MarkerPoint2 = 0;
    // Marker points count from 0, so the last one is points - 1. With 130 points markers 3 and 6
    // sit at 65 and 129; with 2 points both sit at 1. The cast is needed because the arithmetic is
    // done in int.
    h.MarkerPoint3 = static_cast<qint16>(points / 2);
    h.MarkerPoint4 = 0;
    h.MarkerPoint5 = 0;
    h.MarkerPoint6 = static_cast<qint16>(points - 1);
    h.MarkerDeltaRef2 = 1;
    h.MarkerDeltaRef4 = 3;
    h.MainTitle = QStringLiteral("Return Loss");
    // The added 3 and 7 keep the two texts apart: trace 0 becomes "Sector 3 feed" and "Trace 7",
    // so swapped or misnumbered records cannot look alike.
    h.SubTitle = QStringLiteral("Sector %1 feed").arg(trace + 3);
    h.Designator = QStringLiteral("Trace %1").arg(trace + 7);
    h.ShowTimeDate = 1;
    h.StampTime = "12:34:56";
    h.StampDate = "15-Dec-2026";
    h.OperatorName = "J. Smith";
    h.CalStatus = -1;
    h.CalType = 1;
    h.DitherStatus = -1;
    h.DtfType = 1;
    h.DielectricConstant = 1.28;
    h.InsertionLoss = 0.0575;
    h.DtfWindow = 2;
    h.WaveguideCutoffFreq = 3152.5;
    h.WaveguideInsertLoss = 0.125;
    h.DtfCableType = "LMR-400";
    h.DtfWaveguideType = "WR-90";
    h.BiasTeeStatus = 0;
    h.SpareSingle1 = 1.5F;
    h.SpareSingle2 = -2.25F;
    h.PowerOutputStatus = -1;
    h.PowerOutput = -10.5;
    h.RBW = 0.1;
    h.VBW = 0.03;
    h.Attenuation = 10;
    h.ShowCalStatus = 1;
    h.ShowModelSerial = 1;
    h.ShowDtfParameters = 1;
    h.PropVelocity = 0.85;
    // Neighbouring segments differ in every value and odd ones are switched on. Segment 3, for
    // example, is on and runs from 830 at -13.5 to 835 at -15.25, so a shift by one segment is
    // noticed.
    for (int i = 0; i < 10; ++i) {
        LimitSegment& s = h.LimitSegments[static_cast<std::size_t>(i)];
        s.SegmentOn = static_cast<qint16>(i % 2);
        s.StartFreq = 800 + 10 * i;
        s.StartAmp = -10.5 - i;
        s.StopFreq = 805 + 10 * i;
        s.StopAmp = -12.25 - i;
    }
    h.ThickLines = -1;
    h.Detection = 2;
    h.MeasUnit = "dB";

    for (int j = 0; j < points; ++j) {
        // The long fractions need nearly the full precision of a double, so the points also
        // exercise how numbers are turned into text. The point count must fit the arrays, since
        // nothing here checks it.
        Public_Trace_Freq[trace][j] = h.StartFrequency + j * 0.123456789012345;
        Public_Trace_Mag[trace][j] = -20.1234567890123 + std::sin(j * 0.1) * 7.654321;
        Public_Trace_Phase[trace][j] = -179.987654321 + j * 0.5;
    }
}

// The adjacent-channel and channel-power block.
void fillChannelPower(TraceHeader& h)
{
    // The main channel's edges agree with its bandwidth, 871.75 - 870.5 = 1.25. The adjacent width
    // and the spacing are separate figures and are not worked out from the edges.
    h.AcprOn = -1;
    h.MainChanLowEdge = 870.5;
    h.MainChanHighEdge = 871.75;
    h.LowerChanLowEdge = 868.25;
    h.LowerChanHighEdge = 869.5;
    h.UpperChanLowEdge = 872.75;
    h.UpperChanHighEdge = 874.0;
    h.Averaging = 4;
    h.MainChanBW = 1.25;
    h.AdjChanBW = 1.23;
    h.ChanSpacing = 1.98;
    h.MainChanPwr = -33.5;
    h.LowerChanPwr = -61.25;
    h.UpperChanPwr = -60.75;
    h.ChanPwr = -31.125;
    h.ChanPwrDensity = -92.0625;
    h.ChanPwrOn = 0;
    h.IntegrationBW = 1.2288;
    h.PreampOn = 1;
    h.NormalizationOn = 0;
}

// The analyser fields of families 16 to 24.
void fillAnalyser(TraceHeader& h)
{
    // Overlaps with the later lines of some builders, such as the units and linear fields, so it
    // has to run before them.
    h.MaxHold = 1;
    h.MinHold = 0;
    h.TraceMath = 2;
    h.FreqScaleFactor = 1.5;
    h.ImpedanceCode = 11;
    h.ImpedanceLoss = 5.7;
    h.LinearUnitVolts = 0;
    h.TransmissionCal = QStringLiteral("1");
    h.SignalStdName = QStringLiteral("GSM 900-DL");
    h.Channel = 62;
    h.SignalStdIndex = 17;
    h.DynamicAttenuation = 1;
    h.AvgCableLoss = 2.375;
    h.MinSweepTime = 0.005;
    h.VideoTriggerLevel = -40.5;
    h.TriggerType = 2;
    h.TriggerPosition = 25;
    h.CalibrationKind = 3;
    h.ExtRefFreq = 10;
    h.InterferenceBB = -71.5;
    h.CarrierType = QStringLiteral("Broadband");
    h.InterferenceNB = -80.25;
    h.CIMeasurement = 1;
    h.InterferenceWB = -75.125;
    h.LinkedTraceNumber = 1;
    h.CarrierPower = -45.5;
    h.IaCellStandard = 1;
    h.IaFrequency = 935.2;
    h.IaEstimatedBandwidth = 0.2;
    h.SaBiasTee = 1;
    h.OccBwMethod = 1;
    h.OccBwPercent = 99;
    h.OccBwDbc = 26;
    h.FreqRangeA = 3;
    h.FreqRangeB = 7;
    h.MarkerFreq1 = 880.5;
    h.MarkerFreq2 = 890.75;
    h.OccBwOn = 1;
    h.GpsLatitudeDeg = 51;
    h.GpsLongitudeDeg = -1;
    h.GpsAltitude = 123.5;
    h.GpsLatitudeMin = 30.25;
    h.GpsLongitudeMin = 15.5;
    h.SaStatusFlag = 5;
    h.GpsLatitudeRaw = -51301234;
    h.GpsLongitudeRaw = 1155123;
    h.GpsAltitudeRaw = 1235;
    h.FreqMultiplier = 10;
    h.MarkerType = 1;
    h.RefLevelOffset = 3.5;
}

// The units a spectrum trace holds; the reader derives the same from the amplitude unit.
void spectrumUnits(TraceHeader& h, qint16 amplitudeUnit, const char* measUnit)
{
    // Must follow fillCommon, which puts "dB" into MeasUnit.
    h.AmplitudeUnit = amplitudeUnit;
    h.MeasUnit = measUnit;
}

void family11Spectrum()
{
    fillCommon(0, 11, 9, "VK1100", "2.05", 130);
    TraceHeader& h = header(0);
    fillChannelPower(h);
    // These two replace the 0.1 and 0.03 that fillCommon has just set.
    h.RBW = 3;
    h.VBW = 1;
    h.TgFreqOffset = 0.5;
    h.TgType = 96;
    h.TgOutputLevel = -10;
    h.ImpedanceCode = 10;
    h.ImpedanceLoss = 5.7;
    h.RefLevelOffset = 2.5;
    h.SaOptionFlag = 1;
    h.ChanPwrUnit = QStringLiteral("dBm");
    h.ChanPwrDensityUnit = QStringLiteral("dBm/Hz");
    h.InterferenceBB = -70.5;
    h.CarrierType = QStringLiteral("Narrowband FHSS");
    h.LinkedTraceNumber = 1;
    spectrumUnits(h, 1, "dBV");
}

void family12ChannelPower()
{
    fillCommon(0, 12, 10, "VK1200", "1.20", 51);
    TraceHeader& h = header(0);
    fillChannelPower(h);
    h.ICalStatus = -1;
    h.RefLevelOffset = -1.5;
    spectrumUnits(h, 2, "dBm");
}

void family13Distance()
{
    fillCommon(0, 13, 0, "VK1300", "3.01", 257);
    TraceHeader& h = header(0);
    // In this domain the axis title is built from the distances instead of the frequencies: with
    // unit 0 the round trip expects "Distance (1.5 - 30.25 Feet)".
    h.MeasDomain = 1;
    h.DistanceUnit = 0;
}

void family16Rssi()
{
    // Uses as many points as the GPS offset arrays are filled for, so each point has its own pair
    // of offsets.
    fillCommon(0, 16, 59, "VK1600", "4.25", GpsOffsetPoints);
    TraceHeader& h = header(0);
    fillAnalyser(h);
    h.RssiMin = 170000;
    h.RssiMax = 250000;
    h.RssiDuration = 15;
    h.RssiLinkType = 2;
    h.RssiSetting = 3;
    h.MeasUnit = "dBm";
    for (int j = 0; j < GpsOffsetPoints; ++j) {
        // Points of mode 59 travel as magnitude, latitude offset and longitude offset. Frequency
        // and phase are not in the file, so the ramps from fillCommon are zeroed to match what a
        // read gives back.
        Public_Trace_Freq[0][j] = 0;
        Public_Trace_Phase[0][j] = 0;
        Public_GPS_Lat_Offset.at(0, j) = j * 1.25e-6;
        Public_GPS_Lon_Offset.at(0, j) = -j * 2.5e-7;
    }
}

void family17Linear()
{
    fillCommon(0, 17, 9, "VK1700", "2.10", 101);
    TraceHeader& h = header(0);
    fillChannelPower(h);
    fillAnalyser(h);
    // Set after fillAnalyser. Together with the "W" below, it checks that a linear unit from the
    // file survives reading.
    h.LinearDisplay = 1;
    h.LinearUnitVolts = 0;
    spectrumUnits(h, 0, "W");
}

void family19Firmware150()
{
    fillCommon(0, 19, 11, "VK1900", "1.50", 75);
    TraceHeader& h = header(0);
    fillChannelPower(h);
    fillAnalyser(h);
    h.RBW = 5;
    h.ICalStatus = -1;
    spectrumUnits(h, 3, "dBm");
}

void family23Spectrum()
{
    fillCommon(0, 23, 9, "VK2300", "4.30", 201);
    TraceHeader& h = header(0);
    fillChannelPower(h);
    fillAnalyser(h);
    h.ICalStatus = -1;
    spectrumUnits(h, 3, "dBuV");
}

void family30Cable()
{
    fillCommon(0, 30, 1, "VK3000", "1.15", 60);
    TraceHeader& h = header(0);
    h.Smoothing = 3;
    h.AvgCableLoss = 4.125;
    h.CalibrationKind = 2;
    h.CL2PCal = 1;
    // Leaves the unit blank, replacing the "dB" of fillCommon. The reader still has to come up
    // with "VSWR" for the Y axis in mode 1.
    h.MeasUnit = QString();
}

void modelTestTrace()
{
    fillCommon(0, 13, 0, "VK5093E", "1.50", 90);
    TraceHeader& h = header(0);
    fillChannelPower(h);
    h.RBW = 3;
}

void threeTraces()
{
    // Three lengths and three modes in one file, so a reader that carries the count or mode of one
    // trace into the next loses its place. The last trace has the smallest length, 2 points.
    const qint16 modes[3] = {0, 1, 4};
    const qint16 points[3] = {130, 51, 2};
    const char* measUnits[3] = {"dB", "", "mRho"};
    for (int trace = 0; trace < 3; ++trace) {
        fillCommon(trace, 13, modes[trace], "VK1300", "3.01", points[trace]);
        TraceHeader& h = header(trace);
        // fillCommon has just written 1, so the real count goes in afterwards, and into every
        // header.
        h.TraceCount = 3;
        h.MeasUnit = measUnits[trace];
    }
}

} // namespace

// The names are lookup keys: tests search this list by text, and a name that matches no entry
// fills nothing. Rename an entry only together with the tests that ask for it. The list is built
// on the first call and lives until the program ends, so the returned reference stays valid.
const std::vector<FixtureStore>& roundTripStores()
{
    static const std::vector<FixtureStore> stores = {
        {"Family11SpectrumTwoPasses", family11Spectrum},
        {"Family12ChannelPower", family12ChannelPower},
        {"Family13Distance", family13Distance},
        {"Family16Rssi401Points", family16Rssi},
        {"Family17LinearUnit", family17Linear},
        {"Family19Firmware150", family19Firmware150},
        {"Family23Spectrum", family23Spectrum},
        {"Family30Firmware115", family30Cable},
        {"ModelTestFirmware150Rbw3", modelTestTrace},
        {"ThreeTraces", threeTraces},
    };
    return stores;
}

void fillPowerMeterStore()
{
    // Sets header fields only. The point arrays keep what they held, so the reading of 33.125
    // lives in the header alone.
    TraceHeader& h = header(0);
    h.InstrumentFamily = 23;
    h.MeasMode = 64;
    h.Model = "VK2300";
    h.FirmwareVersion = "4.30";
    h.SerialNumber = 12345678;
    h.Designator = QStringLiteral("PM 1");
    h.ShowTimeDate = 1;
    h.StampTime = "08:15:00";
    h.StampDate = "01-Jan-2026";
    h.NumPoints = 1;
    // A single reading has no sweep: start, stop and centre are equal and the span is 0.
    h.StartFrequency = 1800;
    h.StopFrequency = 1800;
    h.CenterFrequency = 1800;
    h.FrequencySpan = 0;
    h.PowerMeterUnit = 1;
    h.PowerOffsetStatus = 1;
    h.PowerOffset = 20.5;
    h.PowerRelativeStatus = 0;
    h.PowerRelative = -3.25;
    h.RmsAveraging = 2;
    h.ExtRefFreq = 10;
    h.SignalStdName = QStringLiteral("DCS 1800-UL");
    h.Channel = 512;
    h.PowerReading = 33.125;
    h.YUnits = QStringLiteral("dBm");
}

void clearStore()
{
    // The order counts: fill overwrites header 0 as well, so the special reset of that header has
    // to come second. Headers are assigned in place, which lets tests keep a reference to one
    // across this call.
    Public_Trace_Header.fill(TraceHeader {});
    App_Main::ResetPublicHeader();
    for (int trace = 0; trace < TraceSlots; ++trace) {
        for (int j = 0; j < TracePoints; ++j) {
            Public_Trace_Freq[trace][j] = 0;
            Public_Trace_Mag[trace][j] = 0;
            Public_Trace_Phase[trace][j] = 0;
        }
    }
    // The GPS offsets are kept apart from the point arrays, so the loops above do not reach them.
    Public_GPS_Lat_Offset.clear();
    Public_GPS_Lon_Offset.clear();
}

} // namespace datfixtures

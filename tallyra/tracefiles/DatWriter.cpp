/*
 * Builds the complete .dat text from the public trace store and saves it in scrambled form.
 * Build_Dat_Text writes the signature and the trace count, then one block a trace; Write_Dat_File
 * converts the result to bytes and stores it, and does so only when the whole text could be built.
 * Records must follow the order in DatTraceReader.cpp, where family, firmware and mode decide
 * which optional records are expected, so a change on one side needs its match on the other.
 * Building also changes the store: it sets a power meter title, fills blank models and firmwares
 * and stamps the program version.
 */
#include "DatWriter.h"

#include "APIDeclares.h"
#include "DatConditions.h"
#include "DatRecords.h"
#include "MessageBox.h"
#include "ProgramInfo.h"
#include "SafeSave.h"
#include "Scramble.h"
#include "TraceStore.h"

#include <stdexcept>

namespace File_IO {
namespace {

using namespace conditions;

// The reverse of the reader's markerOn: the store's -1 goes out as 1. Any other value, a stored 1
// included, goes out as 0.
qint64 onFlag(qint16 value)
{
    return value == -1 ? 1 : 0;
}

// Follows the fixed order of readPowerMeterTrace. The header is not const because its title is
// replaced in the store as well as in the text.
void writePowerMeterBlock(QString& text, TraceHeader& h)
{
    h.MainTitle = QStringLiteral("Power Meter");
    Write_Record(text, {Escape_Field(h.MainTitle)});
    Write_Record(text, {Escape_Field(h.Designator)});
    Write_Record(
        text, {qint64 {h.ShowTimeDate}, Escape_Field(h.StampTime.text()), Escape_Field(h.StampDate.text())});
    // Four values; the reader's fifth receiver, the operator name, therefore ends up empty.
    Write_Record(text,
        {h.Model.text(), h.FirmwareVersion.text(), qint64 {h.SerialNumber}, qint64 {h.InstrumentFamily}});
    Write_Record(text, {qint64 {h.MeasDomain}, qint64 {h.MeasMode}});
    // The point count is recorded, but no point records follow in this block.
    Write_Record(text, {qint64 {1}, qint64 {h.NumPoints}});
    Write_Record(text, {h.StartFrequency, h.StopFrequency});
    Write_Record(text, {h.CenterFrequency, h.FrequencySpan});
    Write_Record(text, {h.PowerMeterUnit, h.PowerOffsetStatus, h.PowerOffset});
    Write_Record(text, {h.PowerRelativeStatus, h.PowerRelative, h.RmsAveraging});
    Write_Record(text, {h.ExtRefFreq, h.SignalStdName, h.Channel});
    // The designator goes out a second time, and this is the copy the reader keeps.
    Write_Record(text, {h.PowerReading, h.YUnits, h.Designator});
}

// Writes the newest layout without version tests, with operator name and six markers, which fits
// the 4.1 signature of normal files.
void writeHeadRecords(QString& text, const TraceHeader& h)
{
    // The reader takes both values and ignores them, but the line must be there to keep the count.
    Write_Record(text, {qint64 {1}, qint64 {1}});
    Write_Record(text, {Escape_Field(h.MainTitle)});
    Write_Record(text, {Escape_Field(h.SubTitle)});
    Write_Record(text, {Escape_Field(h.Designator)});
    Write_Record(
        text, {qint64 {h.ShowTimeDate}, Escape_Field(h.StampTime.text()), Escape_Field(h.StampDate.text())});
    // Model and firmware go out as the store holds them, since writeNormalBlock fills blank ones
    // after this. The reader fills blanks itself before its first firmware test.
    Write_Record(text,
        {Escape_Field(h.Model.text()), Escape_Field(h.FirmwareVersion.text()), qint64 {h.SerialNumber},
            qint64 {h.InstrumentFamily}, Escape_Field(h.OperatorName.text())});
    Write_Record(text, {qint64 {h.MeasDomain}, qint64 {h.MeasMode}});
    Write_Record(text, {qint64 {1}, qint64 {h.NumPoints}});
    Write_Record(text, {h.StartFrequency, h.StopFrequency});
    Write_Record(text, {h.CenterFrequency, h.FrequencySpan});
    Write_Record(text, {h.StartDistance, h.StopDistance});
    Write_Record(text, {h.MinFreqStepSize});
    Write_Record(text, {Escape_Field(h.FreqUnit.trimmed()), qint64 {h.DistanceUnit}});
    Write_Record(text, {onFlag(h.YStyle), h.ScaleMin, h.ScaleMax});
    Write_Record(text, {qint64 {h.LimitStatus}, h.LimitValue});
    Write_Record(text,
        {onFlag(h.MarkerOn1), onFlag(h.MarkerOn2), onFlag(h.MarkerOn3), onFlag(h.MarkerOn4),
            onFlag(h.MarkerOn5), onFlag(h.MarkerOn6)});
    Write_Record(text,
        {qint64 {h.MarkerPoint1}, qint64 {h.MarkerPoint2}, qint64 {h.MarkerPoint3}, qint64 {h.MarkerPoint4},
            qint64 {h.MarkerPoint5}, qint64 {h.MarkerPoint6}});
    Write_Record(text,
        {qint64 {h.MarkerDeltaRef1}, qint64 {h.MarkerDeltaRef2}, qint64 {h.MarkerDeltaRef3},
            qint64 {h.MarkerDeltaRef4}, qint64 {h.MarkerDeltaRef5}, qint64 {h.MarkerDeltaRef6}});
}

// The tests are those of readSpectrumBlock without the version conditions, which a 4.1 file meets
// throughout.
void writeSpectrumRecords(QString& text, const TraceHeader& h)
{
    const qint16 family = h.InstrumentFamily;
    const QString firmware = firmwareText(h);
    if ((isOneOf(family, {11, 12, 17, 19, 22, 23}) && isSpectrumMode(h)) || isAcprModelTrace(h)) {
        Write_Record(text,
            {Truth {h.AcprOn}, h.MainChanLowEdge, h.MainChanHighEdge, h.LowerChanLowEdge,
                h.LowerChanHighEdge});
        Write_Record(text, {h.UpperChanLowEdge, h.UpperChanHighEdge, qint64 {h.Averaging}});
        Write_Record(text, {h.MainChanBW, h.AdjChanBW, h.ChanSpacing, h.MainChanPwr, h.LowerChanPwr});
        // The reader takes the family from this record and uses it for its later tests, so it must
        // equal the one in the head.
        Write_Record(text,
            {h.UpperChanPwr, h.ChanPwr, h.ChanPwrDensity, qint64 {h.InstrumentFamily}, Truth {h.ChanPwrOn},
                h.IntegrationBW});
        Write_Record(text, {qint64 {h.PreampOn}, qint64 {h.NormalizationOn}});
    }
    if (family == 11) {
        Write_Record(text,
            {h.TgFreqOffset, qint64 {h.TgType}, h.TgOutputLevel, qint64 {h.ImpedanceCode}, h.ImpedanceLoss,
                qint64 {h.ShowMeasurements}});
        Write_Record(text, {h.RefLevelOffset});
        Write_Record(text, {qint64 {h.SaOptionFlag}});
        Write_Record(text, {Escape_Field(h.ChanPwrUnit), Escape_Field(h.ChanPwrDensityUnit)});
    }
    // The exact complement of the firmware test in the next group, so a family 19 trace gets one
    // of the two groups and not both. The comparison is by text: "1.6" counts as later than
    // "1.58".
    if (family == 19 && !(firmware > QLatin1String("1.58"))) {
        Write_Record(text,
            {qint64 {h.CalibrationKind}, h.ExtRefFreq, h.SignalStdIndex, h.Channel, h.IaCellStandard,
                h.IaEstimatedBandwidth});
        Write_Record(text,
            {h.AvgCableLoss, h.IaFrequency, h.TriggerType, h.TriggerPosition, h.MinSweepTime,
                h.VideoTriggerLevel});
        Write_Record(text, {Escape_Field(h.SignalStdName)});
        Write_Record(text, {qint64 {h.DynamicAttenuation}, qint64 {h.TraceMath}});
    }
    if (isOneOf(family, {16, 17, 22, 23, 24}) || (family == 19 && firmware > QLatin1String("1.58"))) {
        Write_Record(
            text, {h.MaxHold, h.MinHold, qint64 {h.TraceMath}, h.FreqScaleFactor, qint64 {h.ImpedanceCode}});
        Write_Record(text, {h.ImpedanceLoss, qint64 {h.LinearUnitVolts}, Escape_Field(h.TransmissionCal)});
        Write_Record(text, {Escape_Field(h.SignalStdName), h.Channel});
        Write_Record(text, {h.SignalStdIndex});
        Write_Record(text,
            {qint64 {h.DynamicAttenuation}, h.AvgCableLoss, h.MinSweepTime, h.VideoTriggerLevel,
                h.TriggerType, h.TriggerPosition});
        // TraceMath is repeated from the first record of this group; the reader keeps this second
        // value, so both must agree.
        Write_Record(
            text, {qint64 {h.CalibrationKind}, h.ExtRefFreq, qint64 {h.TraceMath}, qint64 {h.Averaging}});
    }
    if (isOneOf(family, {11, 16, 17, 19, 22, 23, 24})) {
        Write_Record(
            text, {Escape_Field(h.MeasUnit.text()), qint64 {h.LinearUnitVolts}, qint64 {h.LinearDisplay}});
        Write_Record(text,
            {h.InterferenceBB, Escape_Field(h.CarrierType), h.InterferenceNB, h.CIMeasurement,
                h.InterferenceWB, h.LinkedTraceNumber});
        Write_Record(text, {h.CarrierPower, h.IaCellStandard, h.IaFrequency, h.IaEstimatedBandwidth});
        Write_Record(text, {qint64 {h.SaBiasTee}});
        Write_Record(text,
            {qint64 {h.OccBwMethod}, qint64 {h.OccBwPercent}, qint64 {h.OccBwDbc}, h.FreqRangeA,
                h.FreqRangeB});
        Write_Record(text, {h.MarkerFreq1, h.MarkerFreq2, qint64 {h.OccBwOn}});
        Write_Record(text, {h.GpsLatitudeDeg, h.GpsLongitudeDeg, h.GpsAltitude});
        Write_Record(text, {h.GpsLatitudeMin, h.GpsLongitudeMin});
    }
    // No family test: for a 4.1 file the reader expects these two records with any family in RSSI
    // mode.
    if (h.MeasMode == RssiMode) {
        Write_Record(text, {qint64 {h.RssiMin}, qint64 {h.RssiMax}, qint64 {h.RssiDuration}, h.RssiLinkType});
        Write_Record(text,
            {qint64 {h.RssiSetting}, qint64 {h.GpsLatitudeRaw}, qint64 {h.GpsLongitudeRaw},
                qint64 {h.GpsAltitudeRaw}});
    }
    if (family == 22)
        Write_Record(text, {h.RefLevelOffset});
    if (isOneOf(family, {12, 19, 23}))
        Write_Record(text, {h.RefLevelOffset});
}

// Reverses the reader's mapping: -1 becomes 1 and -999 stays. Unlike in biasTeeCode, an unexpected
// value becomes 0.
qint64 calibrationCode(qint16 calStatus)
{
    switch (calStatus) {
    case -1:
        return 1;
    case -999:
        return -999;
    default:
        return 0;
    }
}

// Here an unexpected value becomes -999 and not 0, matching the reader, which turns any code other
// than 0 and 1 into -999.
qint64 biasTeeCode(qint16 biasTeeStatus)
{
    switch (biasTeeStatus) {
    case -1:
        return 1;
    case 0:
        return 0;
    default:
        return -999;
    }
}

void writeSetupRecords(QString& text, const TraceHeader& h)
{
    const qint16 family = h.InstrumentFamily;
    // A trace read from a file holds -1 for dither on, one from the instrument 1.
    const qint64 dither = (h.DitherStatus == 1 || h.DitherStatus == -1) ? 1 : 0;
    // Other families get a plain 0 in this place, because the reader stores the value for these
    // three alone.
    const qint64 iCal = isOneOf(family, {12, 19, 23}) ? onFlag(h.ICalStatus) : 0;
    Write_Record(text, {calibrationCode(h.CalStatus), qint64 {h.CalType}, dither, iCal});
    Write_Record(text, {qint64 {h.DtfType}, h.DielectricConstant, h.InsertionLoss, qint64 {h.DtfWindow}});
    Write_Record(text,
        {h.WaveguideCutoffFreq, h.WaveguideInsertLoss, Escape_Field(h.DtfCableType.text()),
            Escape_Field(h.DtfWaveguideType.text())});
    Write_Record(text, {biasTeeCode(h.BiasTeeStatus), h.SpareSingle1, h.SpareSingle2});
    Write_Record(text, {onFlag(h.PowerOutputStatus), h.PowerOutput});
    // These two values steer the reading: one above 2 makes the reader ask for its second pass,
    // unless the family is 19 or 23.
    Write_Record(text, {h.RBW, h.VBW});
    Write_Record(text, {h.Attenuation});
    // The velocity is added only when the DTF parameters are shown. The reader accepts the shorter
    // record and sets PropVelocity to 0.
    if (h.ShowDtfParameters == 1)
        Write_Record(text,
            {qint64 {h.ShowCalStatus}, qint64 {h.ShowBiasTee}, qint64 {h.ShowModelSerial},
                qint64 {h.ShowDtfParameters}, h.PropVelocity});
    else
        Write_Record(text,
            {qint64 {h.ShowCalStatus}, qint64 {h.ShowBiasTee}, qint64 {h.ShowModelSerial},
                qint64 {h.ShowDtfParameters}});
    if ((isOneOf(family, {11, 12, 19, 23}) && isSpectrumMode(h)) || isAcprModelTrace(h))
        Write_Record(text, {qint64 {h.ShowMeasurements}});
    // The reader takes exactly ten segment records from a 4.1 file, so LimitSegments must keep ten
    // entries.
    for (const LimitSegment& segment : h.LimitSegments)
        Write_Record(text,
            {qint64 {segment.SegmentOn}, segment.StartFreq, segment.StartAmp, segment.StopFreq,
                segment.StopAmp});
}

void writeDisplayRecords(QString& text, const TraceHeader& h)
{
    const qint16 family = h.InstrumentFamily;
    const QString firmware = firmwareText(h);
    Write_Record(text, {qint64 {h.ThickLines}});
    Write_Record(text, {qint64 {h.AntennaFactorOn}});
    // Any value but 0 counts as on in the record below, while the record above carries the field
    // unchanged.
    const qint64 antennaFactor = h.AntennaFactorOn != 0 ? 1 : 0;
    // A name of blanks is left out; the reader then gets the empty text for the missing fourth
    // value.
    if (antennaFactor == 1 && !h.AntennaName.rightTrimmed().isEmpty())
        Write_Record(text,
            {antennaFactor, qint64 {h.Detection}, qint64 {h.AmplitudeUnit},
                Escape_Field(h.AntennaName.text())});
    else
        Write_Record(text, {antennaFactor, qint64 {h.Detection}, qint64 {h.AmplitudeUnit}});
    // Firmware is compared as text here too, so "3.2" passes the test against "3.15".
    if (isOneOf(family, {16, 17, 22, 23, 24}) && firmware >= QLatin1String("3.15"))
        Write_Record(text,
            {qint64 {h.SaStatusFlag}, qint64 {h.GpsLatitudeRaw}, qint64 {h.GpsLongitudeRaw},
                qint64 {h.GpsAltitudeRaw}});
    if (isOneOf(family, {30, 31}) && firmware >= QLatin1String("1.15")) {
        Write_Record(text, {qint64 {h.Smoothing}});
        Write_Record(text, {h.AvgCableLoss, qint64 {h.CalibrationKind}, qint64 {h.CL2PCal}});
    }
    if (isOneOf(family, {16, 17, 23, 24, 25, 26}) && h.FirmwareVersion.text() >= QLatin1String("4.2")) {
        Write_Record(text, {qint64 {h.FreqMultiplier}});
        Write_Record(text, {qint64 {h.MarkerType}});
    }
    // Placeholders that the reader skips as a fixed run of nine. A new display record must not
    // change their number unless the reader changes too.
    for (int i = 0; i < 9; ++i)
        Write_Record(text, {EmptyValue {}});
}

// False when the points do not fit the store: more than 550, or GPS offsets the store does
// not hold.
bool writePoints(QString& text, int trace)
{
    const TraceHeader& h = Public_Trace_Header[static_cast<std::size_t>(trace)];
    if (h.NumPoints > TracePoints)
        return false;
    // The offset arrays are read through at(), whose std::out_of_range is the sign that the store
    // lacks a point; the handler turns it into a plain false.
    try {
        for (int j = 0; j < h.NumPoints; ++j) {
            if (h.MeasMode == RssiMode)
                Write_Record(text,
                    {Public_Trace_Mag[trace][j], Public_GPS_Lat_Offset.at(trace, j),
                        Public_GPS_Lon_Offset.at(trace, j)});
            else
                Write_Record(text,
                    {Public_Trace_Freq[trace][j], Public_Trace_Mag[trace][j], Public_Trace_Phase[trace][j]});
        }
    } catch (const std::out_of_range&) {
        // The points before the missing one are already in text, so the caller must discard it.
        return false;
    }
    return true;
}

bool writeNormalBlock(QString& text, int trace)
{
    TraceHeader& h = Public_Trace_Header[static_cast<std::size_t>(trace)];
    writeHeadRecords(text, h);
    // Must come before the optional records, whose tests look at model and firmware.
    fillBlankModelAndFirmware(h);
    writeSpectrumRecords(text, h);
    writeSetupRecords(text, h);
    writeDisplayRecords(text, h);
    // Stored in the header first, so afterwards the trace in memory carries the same version as
    // the text.
    h.ProgramVersion = programVersion();
    Write_Record(text, {h.ProgramVersion});
    if (!writePoints(text, trace))
        return false;
    // A closing record after the points. The reader's normal trace ends with the last point and
    // does not take this line itself.
    Write_Record(text, {EmptyValue {}});
    return true;
}

} // namespace

// The minor number counts hundredths: major 3 and minor 7 give 3.07, minor 10 gives 3.1. It has to
// stay below 100, or it would run into the major number.
double programVersion()
{
    return App_Main::VersionMajor + App_Main::VersionMinor / 100.0;
}

// Returns -1 when the text is complete and 0 when it is not; after 0, text holds the records
// written up to that point.
qint16 Build_Dat_Text(QString& text)
{
    text.clear();
    const TraceHeader& first = Public_Trace_Header[0];
    // The first trace decides the form of the whole file. A power meter file always has one trace,
    // whatever its header says about the count.
    const bool powerMeterFile = isPowerMeterTrace(first);
    Write_Record(text, {powerMeterFile ? QStringLiteral("GRAPH 9") : QStringLiteral("GRAPH 4.1")});
    const qint16 count = powerMeterFile ? qint16(1) : first.TraceCount;
    Write_Record(text, {qint64 {count}});
    // Guards the loop, which uses the count to index the header store.
    if (count < 1 || count > TraceSlots)
        return 0;
    for (int trace = 0; trace < count; ++trace) {
        TraceHeader& h = Public_Trace_Header[static_cast<std::size_t>(trace)];
        if (isPowerMeterTrace(h))
            writePowerMeterBlock(text, h);
        else if (!writeNormalBlock(text, trace))
            return 0;
    }
    return -1;
}

// Returns 1 when saved, 0 when saving failed and 4 when the text could not be built. Saving
// failures are shown to the user here, while 4 comes back without a message.
qint16 Write_Dat_File(const QString& path)
{
    QString text;
    if (Build_Dat_Text(text) != -1)
        return 4;
    // Scrambling works on the ANSI form of the text, so the conversion comes first.
    if (!files::saveWhole(path, Scramble_Dat_Text(APIDeclares::To_Ansi(text))).saved) {
        ui::MsgBox(QStringLiteral("Error saving file: ") + path);
        return 0;
    }
    return 1;
}

} // namespace File_IO

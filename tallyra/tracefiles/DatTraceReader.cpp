/*
 * Reads one trace block of a .dat text into the public trace store. One read call consumes one
 * line, and values taken earlier (file version, instrument family, firmware, measurement mode)
 * decide which lines are expected next, so a read too many or too few shifts everything behind it.
 * Header fields go straight into Public_Trace_Header, which means a trace that ends early leaves
 * its slot partly filled. A number that does not fit travels as an exception to the two entry
 * functions at the bottom, which turn it into TraceOutcome::Failed. A normal trace can also stop
 * half way with SecondPass, before its points are touched.
 */
#include "DatTraceReader.h"

#include "AxisTexts.h"
#include "DatConditions.h"
#include "FirmwareVersion.h"
#include "MarkerBounds.h"
#include "ProgramSettings.h"
#include "TraceStore.h"

#include <QCoreApplication>

#include <array>

namespace File_IO {
namespace {

using namespace conditions;

// Carries no data, because the entry functions answer each such failure with the same outcome.
struct ReadFailure
{
};

// Reads records of one trace; a value that does not fit its field ends the trace.
class TraceRecords
{
public:
    // Keeps a reference, so the reader must outlive this object and its position moves on for the
    // caller too.
    explicit TraceRecords(RecordReader& reader)
        : reader_(reader)
    {
    }

    template<typename... Receivers> void read(Receivers&&... receivers)
    {
        // A short line is no failure, since receivers without a piece get their empty value. The
        // throw happens for a number too large or malformed for its field.
        if (!reader_.Read_Record(std::forward<Receivers>(receivers)...))
            throw ReadFailure {};
    }
    // For the records whose read failures the format lets pass.
    template<typename... Receivers> void readLeniently(Receivers&&... receivers)
    {
        // The result is dropped: a number that does not fit leaves its field as it was, and
        // reading goes on with the next line.
        reader_.Read_Record(std::forward<Receivers>(receivers)...);
    }
    void skip(int records) { reader_.skip(records); }

    // Takes a whole line for one text, so it suits titles but not a text that shares its record
    // with other values.
    QString unescapedText()
    {
        QString text;
        read(text);
        return Unescape_Field(text);
    }

private:
    RecordReader& reader_;
};

// The file codes a marker that is on as 1, the store as -1. Any other code gives 0.
qint16 markerOn(qint16 value)
{
    return value == 1 ? -1 : 0;
}

// Holds one pass over one trace. records_ and reader_ lead to the same reader and share its
// position; reader_ is kept beside the wrapper for the pastEnd() test.
class NormalTrace
{
public:
    // The header reference is bound here, before anything is read, so trace must already be a
    // valid slot index.
    NormalTrace(RecordReader& reader, const DatReadContext& context, int trace)
        : records_(reader)
        , reader_(reader)
        , context_(context)
        , trace_(trace)
        , h_(Public_Trace_Header[static_cast<std::size_t>(trace)])
    {
    }

    // Runs the stages in file order. The blank model and firmware are filled in between the
    // markers and the spectrum block, because from there on both take part in choosing the
    // records.
    TraceOutcome read()
    {
        // Files up to version 2.5 hold no family in their model record. Without this reset the
        // family of the slot's previous trace would choose the records.
        h_.InstrumentFamily = 0;
        h_.TraceCount = context_.traceCount;
        readHead();
        readMarkers();
        fillBlankModelAndFirmware(h_);
        // Later tests compare the firmware as text, where a leading blank sorts before any digit
        // and would make the firmware look older.
        h_.FirmwareVersion = h_.FirmwareVersion.text().trimmed();
        readSpectrumBlock();
        readSetup();
        // RBW and VBW, the last values of readSetup, decide this, so the test cannot come earlier.
        // The rest of the block stays unread.
        if (startsSecondPass())
            return TraceOutcome::SecondPass;
        readFooter();
        readDisplay();
        records_.read(h_.ProgramVersion);
        if (!readPoints())
            return TraceOutcome::Failed;
        setDatAxisTexts(h_);
        return TraceOutcome::Read;
    }

private:
    // Thresholds are float literals to match the float version: 4.1f is slightly below the double
    // 4.1, so a double threshold would exclude a 4.1 file.
    bool from(float threshold) const { return context_.version >= threshold; }
    // Asked afresh on each call rather than cached, because the channel power records can replace
    // the family.
    qint16 family() const { return h_.InstrumentFamily; }

    void readHead()
    {
        qint16 ignored = 0;
        records_.read(ignored, ignored);
        h_.MainTitle = records_.unescapedText();
        h_.SubTitle = records_.unescapedText();
        h_.Designator = records_.unescapedText();
        QString time;
        QString date;
        records_.read(h_.ShowTimeDate, time, date);
        h_.StampTime = Unescape_Field(time);
        h_.StampDate = Unescape_Field(date);

        h_.OperatorName = QString();
        QString model;
        QString firmware;
        QString operatorName;
        // The test is strictly above 2.5, unlike the one in readMarkers. A 2.5 file therefore has
        // the three-value model record but six markers, and its operator name stays empty.
        if (context_.version > 2.5f)
            records_.read(model, firmware, h_.SerialNumber, h_.InstrumentFamily, operatorName);
        else
            records_.read(model, firmware, h_.SerialNumber);
        h_.Model = Unescape_Field(model);
        h_.FirmwareVersion = Unescape_Field(firmware);
        h_.OperatorName = Unescape_Field(operatorName);

        records_.read(h_.MeasDomain, h_.MeasMode);
        records_.read(ignored, h_.NumPoints);
        records_.read(h_.StartFrequency, h_.StopFrequency);
        // Derived, not read: equal start and stop frequencies, for example 900 and 900, with
        // MeasDomain 0 give -1.
        h_.SingleFrequency = (h_.StartFrequency == h_.StopFrequency && h_.MeasDomain == 0) ? -1 : 0;
        records_.read(h_.CenterFrequency, h_.FrequencySpan);
        records_.read(h_.StartDistance, h_.StopDistance);
        records_.read(h_.MinFreqStepSize);
        QString unit;
        records_.read(unit, h_.DistanceUnit);
        // The first letter alone decides, in either case; any other unit text, also an empty one,
        // counts as MHz. Frequencies stay in the file's unit and the multiplier leads to Hz.
        const bool gigahertz = Unescape_Field(unit).startsWith(QLatin1Char('G'), Qt::CaseInsensitive);
        h_.FreqUnit = gigahertz ? "GHz" : "MHz";
        h_.FreqMultiplierToHz = gigahertz ? 1e9F : 1e6F;
        qint16 autoScale = 0;
        records_.read(autoScale, h_.ScaleMin, h_.ScaleMax);
        h_.YStyle = autoScale == 1 ? -1 : 0;
        qint16 limitCode = 0;
        records_.read(limitCode, h_.LimitValue);
        // From 2.1 on the code is stored as it is. Older files know on and off: 1 becomes 3,
        // anything else 0.
        h_.LimitStatus = from(2.1f) ? limitCode : (limitCode == 1 ? qint16(3) : qint16(0));
    }

    void readMarkers()
    {
        // The flags pass through this array because the file's 1 has to become -1. Points and
        // delta references need no conversion and go directly into the header.
        std::array<qint16, 6> on {};
        if (from(2.5f)) {
            records_.read(on[0], on[1], on[2], on[3], on[4], on[5]);
            records_.read(h_.MarkerPoint1, h_.MarkerPoint2, h_.MarkerPoint3, h_.MarkerPoint4, h_.MarkerPoint5,
                h_.MarkerPoint6);
            records_.read(h_.MarkerDeltaRef1, h_.MarkerDeltaRef2, h_.MarkerDeltaRef3, h_.MarkerDeltaRef4,
                h_.MarkerDeltaRef5, h_.MarkerDeltaRef6);
        } else {
            records_.read(on[0], on[1], on[2], on[3]);
            records_.read(h_.MarkerPoint1, h_.MarkerPoint2, h_.MarkerPoint3, h_.MarkerPoint4);
            records_.read(h_.MarkerDeltaRef1, h_.MarkerDeltaRef2, h_.MarkerDeltaRef3, h_.MarkerDeltaRef4);
        }
        const std::array<qint16*, 6> markers {
            &h_.MarkerOn1, &h_.MarkerOn2, &h_.MarkerOn3, &h_.MarkerOn4, &h_.MarkerOn5, &h_.MarkerOn6};
        // Converts as many flags as the record held; for a four-marker file, markers 5 and 6 are
        // not touched here.
        const std::size_t read = from(2.5f) ? 6 : 4;
        for (std::size_t i = 0; i < read; ++i)
            *markers[i] = markerOn(on[i]);
    }

    bool carriesChannelPower() const
    {
        // Families 17 and 22 join at version 3.19: a spectrum trace of family 17 in a 3.18 file
        // has no such records by this test, in a 3.19 file it has.
        const bool modeTest = isSpectrumMode(h_)
            && (isOneOf(family(), {11, 12, 19, 23}) || (isOneOf(family(), {17, 22}) && from(3.19f)));
        // A 4.1 file was written with the model test in force, so its second pass keeps it.
        const bool modelTestApplies = context_.firstPass || from(4.1f);
        return modeTest || (modelTestApplies && isAcprModelTrace(h_));
    }

    // The groups are optional but their order is fixed. For a 4.1 file the tests must select the
    // same groups as writeSpectrumRecords.
    void readSpectrumBlock()
    {
        if (carriesChannelPower()) {
            records_.read(truth(h_.AcprOn), h_.MainChanLowEdge, h_.MainChanHighEdge, h_.LowerChanLowEdge,
                h_.LowerChanHighEdge);
            records_.read(h_.UpperChanLowEdge, h_.UpperChanHighEdge, h_.Averaging);
            records_.read(h_.MainChanBW, h_.AdjChanBW, h_.ChanSpacing, h_.MainChanPwr, h_.LowerChanPwr);
            // The family comes a second time here and replaces the one from the head, so the tests
            // below work with this value.
            records_.read(h_.UpperChanPwr, h_.ChanPwr, h_.ChanPwrDensity, h_.InstrumentFamily,
                truth(h_.ChanPwrOn), h_.IntegrationBW);
            if (from(2.7f))
                records_.read(h_.PreampOn, h_.NormalizationOn);
        }
        if (family() == 11 && from(3.0f)) {
            records_.read(h_.TgFreqOffset, h_.TgType, h_.TgOutputLevel, h_.ImpedanceCode, h_.ImpedanceLoss,
                h_.ShowMeasurements);
            records_.read(h_.RefLevelOffset);
            if (from(3.02f))
                records_.read(h_.SaOptionFlag);
            if (from(3.04f)) {
                QString unit;
                QString densityUnit;
                records_.read(unit, densityUnit);
                h_.ChanPwrUnit = Unescape_Field(unit);
                h_.ChanPwrDensityUnit = Unescape_Field(densityUnit);
            }
        }
        // Compared as text, character by character, not as a number: "1.6" is above "1.58", while
        // "1.10" is below it.
        const QString firmware = firmwareText(h_);
        if (from(3.05f) && family() == 19 && firmware <= QLatin1String("1.58")) {
            records_.read(h_.CalibrationKind, h_.ExtRefFreq, h_.SignalStdIndex, h_.Channel, h_.IaCellStandard,
                h_.IaEstimatedBandwidth);
            records_.read(h_.AvgCableLoss, h_.IaFrequency, h_.TriggerType, h_.TriggerPosition,
                h_.MinSweepTime, h_.VideoTriggerLevel);
            h_.SignalStdName = records_.unescapedText();
            if (from(3.08f))
                records_.read(h_.DynamicAttenuation, h_.TraceMath);
        }
        if (from(3.09f)
            && ((family() == 19 && firmware > QLatin1String("1.58"))
                || isOneOf(family(), {16, 17, 22, 23, 24}))) {
            records_.read(h_.MaxHold, h_.MinHold, h_.TraceMath, h_.FreqScaleFactor, h_.ImpedanceCode);
            QString transmissionCal;
            records_.read(h_.ImpedanceLoss, h_.LinearUnitVolts, transmissionCal);
            h_.TransmissionCal = Unescape_Field(transmissionCal);
            if (from(3.11f)) {
                QString name;
                records_.read(name, h_.Channel);
                h_.SignalStdName = Unescape_Field(name);
            }
            if (from(3.12f))
                records_.read(h_.SignalStdIndex);
            if (from(3.16f)) {
                records_.read(h_.DynamicAttenuation, h_.AvgCableLoss, h_.MinSweepTime, h_.VideoTriggerLevel,
                    h_.TriggerType, h_.TriggerPosition);
                // TraceMath was already read at the start of this group; the value here is the one
                // that stays. Averaging likewise replaces the value from the channel power
                // records.
                records_.read(h_.CalibrationKind, h_.ExtRefFreq, h_.TraceMath, h_.Averaging);
            }
        }
        // Family 11 has the block from 3.13 on, the other families at any version; inside, each
        // record after the first has its own version test.
        if ((family() == 11 && from(3.13f)) || isOneOf(family(), {16, 17, 19, 22, 23, 24}))
            readAnalyserBlock();
        if (from(3.3f) && h_.MeasMode == RssiMode && (isOneOf(family(), {17, 22, 23}) || from(4.1f))) {
            records_.read(h_.RssiMin, h_.RssiMax, h_.RssiDuration, h_.RssiLinkType);
            records_.read(h_.RssiSetting, h_.GpsLatitudeRaw, h_.GpsLongitudeRaw, h_.GpsAltitudeRaw);
        }
        // The families of this test and the next do not overlap, so at most one of them takes a
        // line. Family 11 has read its offset further up.
        if (family() == 22 && from(3.4f))
            records_.read(h_.RefLevelOffset);
        if (isOneOf(family(), {12, 19, 23}) && from(3.03f))
            records_.read(h_.RefLevelOffset);
    }

    void readAnalyserBlock()
    {
        QString measUnit;
        records_.read(measUnit, h_.LinearUnitVolts, h_.LinearDisplay);
        h_.MeasUnit = Unescape_Field(measUnit);
        if (from(3.14f)) {
            QString carrierType;
            records_.read(h_.InterferenceBB, carrierType, h_.InterferenceNB, h_.CIMeasurement,
                h_.InterferenceWB, h_.LinkedTraceNumber);
            h_.CarrierType = Unescape_Field(carrierType);
        }
        // Reduces the field to 1 or 0. It stands outside the version test so that a value left in
        // the slot is also reduced for files before 3.14.
        if (h_.LinkedTraceNumber != 1)
            h_.LinkedTraceNumber = 0;
        if (from(3.15f))
            records_.read(h_.CarrierPower, h_.IaCellStandard, h_.IaFrequency, h_.IaEstimatedBandwidth);
        if (from(3.17f))
            records_.read(h_.SaBiasTee);
        if (from(3.18f)) {
            records_.read(h_.OccBwMethod, h_.OccBwPercent, h_.OccBwDbc, h_.FreqRangeA, h_.FreqRangeB);
            records_.read(h_.MarkerFreq1, h_.MarkerFreq2, h_.OccBwOn);
        }
        if (from(3.21f)) {
            records_.read(h_.GpsLatitudeDeg, h_.GpsLongitudeDeg, h_.GpsAltitude);
            records_.read(h_.GpsLatitudeMin, h_.GpsLongitudeMin);
        }
        // Replaces what family 11 read earlier with the program's own setting. readFooter may
        // still put the file's value over it.
        h_.ShowMeasurements = Footer_ACPR_Status;
    }

    void readSetup()
    {
        qint16 calibration = 0;
        qint16 dither = 0;
        qint16 iCal = 0;
        if (from(2.9f))
            records_.read(calibration, h_.CalType, dither, iCal);
        else
            records_.read(calibration, h_.CalType, dither);
        // The file's 1 becomes -1, while 0 and -999 are kept. Any other code leaves CalStatus as
        // it was.
        if (calibration == 1)
            h_.CalStatus = -1;
        else if (calibration == 0 || calibration == -999)
            h_.CalStatus = calibration;
        h_.DitherStatus = dither == 1 ? -1 : 0;
        if (from(2.9f) && isOneOf(family(), {12, 19, 23}))
            h_.ICalStatus = iCal == 1 ? -1 : 0;

        records_.read(h_.DtfType, h_.DielectricConstant, h_.InsertionLoss, h_.DtfWindow);
        QString cable;
        QString waveguide;
        records_.read(h_.WaveguideCutoffFreq, h_.WaveguideInsertLoss, cable, waveguide);
        h_.DtfCableType = Unescape_Field(cable);
        h_.DtfWaveguideType = Unescape_Field(waveguide);
        qint16 biasTee = 0;
        records_.read(biasTee, h_.SpareSingle1, h_.SpareSingle2);
        // Three states: 1 becomes -1, 0 stays 0, and any other code becomes -999.
        h_.BiasTeeStatus = biasTee == 1 ? -1 : (biasTee == 0 ? 0 : -999);
        qint16 powerOutput = 0;
        records_.read(powerOutput, h_.PowerOutput);
        h_.PowerOutputStatus = powerOutput == 1 ? -1 : 0;
        records_.read(h_.RBW, h_.VBW);
    }

    // An RBW of 3, say, asks for the second pass, except in families 19 and 23. The firstPass
    // condition keeps the second pass from asking again.
    bool startsSecondPass() const
    {
        return context_.firstPass && (h_.RBW > 2 || h_.VBW > 2) && !isOneOf(family(), {19, 23});
    }

    void readFooter()
    {
        records_.read(h_.Attenuation);
        // The fifth value exists from 2.4 on. The writer leaves it out when ShowDtfParameters is
        // not 1, and PropVelocity then reads as 0.
        if (from(2.4f))
            records_.readLeniently(
                h_.ShowCalStatus, h_.ShowBiasTee, h_.ShowModelSerial, h_.ShowDtfParameters, h_.PropVelocity);
        else
            records_.readLeniently(
                h_.ShowCalStatus, h_.ShowBiasTee, h_.ShowModelSerial, h_.ShowDtfParameters);
        const bool modeTest = isOneOf(family(), {11, 12, 19, 23}) && isSpectrumMode(h_);
        // The three trailing blanks belong to the comparison; a model text without them does not
        // match.
        const bool modelTest = firmware::leadingNumber(h_.FirmwareVersion) >= 1.41
            && h_.Model.text() == QLatin1String("VK5093E   ");
        if (modeTest || modelTest)
            records_.readLeniently(h_.ShowMeasurements);
        // Version 2.3 and later have ten segments, 2.1 and 2.2 five. Earlier files have nine other
        // lines in this place, which are skipped to stay in step.
        const int segments = from(2.3f) ? 10 : (from(2.1f) ? 5 : 0);
        if (segments == 0)
            records_.skip(9);
        for (int i = 0; i < segments; ++i) {
            LimitSegment& s = h_.LimitSegments[static_cast<std::size_t>(i)];
            records_.read(s.SegmentOn, s.StartFreq, s.StartAmp, s.StopFreq, s.StopAmp);
        }
    }

    // Each version branch must use up exactly the lines before the program version record, which
    // read() takes next. That is why the early returns skip a fixed number of lines.
    void readDisplay()
    {
        qint16 ignored = 0;
        if (!from(2.2f)) {
            records_.skip(4);
            return;
        }
        records_.read(h_.ThickLines);
        if (!from(2.3f)) {
            records_.skip(3);
            return;
        }
        if (!from(2.4f)) {
            records_.read(ignored, h_.Detection, h_.AmplitudeUnit);
            records_.skip(9);
            return;
        }
        if (from(2.7f))
            records_.read(h_.AntennaFactorOn);
        QString antennaName;
        if (from(2.7f) && h_.AntennaFactorOn == 1) {
            records_.read(ignored, h_.Detection, h_.AmplitudeUnit, antennaName);
            h_.AntennaName = Unescape_Field(antennaName);
        } else if (!from(2.7f) && h_.AntennaFactorOn == 1) {
            records_.read(ignored, h_.Detection, h_.AmplitudeUnit, antennaName, h_.AntennaFactorOn);
            h_.AntennaName = Unescape_Field(antennaName);
        } else {
            records_.read(ignored, h_.Detection, h_.AmplitudeUnit);
        }
        const QString firmware = firmwareText(h_);
        if (from(3.5f) && isOneOf(family(), {16, 17, 22, 23, 24}) && firmware >= QLatin1String("3.15"))
            records_.read(h_.SaStatusFlag, h_.GpsLatitudeRaw, h_.GpsLongitudeRaw, h_.GpsAltitudeRaw);
        const bool cableTrace = isOneOf(family(), {30, 31}) && firmware >= QLatin1String("1.15");
        if (from(3.5f) && cableTrace)
            records_.read(h_.Smoothing);
        if (from(3.8f) && cableTrace)
            records_.read(h_.AvgCableLoss, h_.CalibrationKind, h_.CL2PCal);
        // Tests the header's own firmware text, as writeDisplayRecords does; both sides must use
        // the same source or the lines get out of step.
        const bool laterAnalyser = isOneOf(family(), {16, 17, 23, 24, 25, 26})
            && h_.FirmwareVersion.text() >= QLatin1String("4.2");
        if (from(3.9f) && laterAnalyser)
            records_.read(h_.FreqMultiplier);
        if (from(4.1f) && laterAnalyser)
            records_.read(h_.MarkerType);
        // The writer puts nine empty records here.
        records_.skip(9);
    }

    bool readPoints()
    {
        // Checked before the loop because the count comes from the file and the loop indexes the
        // store's arrays with it.
        if (h_.NumPoints < 0 || h_.NumPoints > TracePoints)
            return false;
        const bool rssi = from(3.3f) && h_.MeasMode == RssiMode;
        // The GPS offsets go into row 0, so an RSSI trace is accepted in the first slot alone and
        // is held to the smaller limit of the offset arrays.
        if (rssi && (trace_ != 0 || h_.NumPoints > GpsOffsetPoints))
            return false;
        for (int j = 0; j < h_.NumPoints; ++j) {
            if (rssi)
                records_.read(Public_Trace_Mag[trace_][j], Public_GPS_Lat_Offset.at(0, j),
                    Public_GPS_Lon_Offset.at(0, j));
            else
                records_.read(
                    Public_Trace_Freq[trace_][j], Public_Trace_Mag[trace_][j], Public_Trace_Phase[trace_][j]);
        }
        // Reading past the last line yields empty values instead of a failure, so a cut-off file
        // shows up here and not in the loop.
        if (reader_.pastEnd())
            return false;
        // Event handlers can run at this point, before the marker points are clamped and the axis
        // texts set.
        QCoreApplication::processEvents();
        clampMarkerPoints(h_);
        return true;
    }

    TraceRecords records_;
    RecordReader& reader_;
    const DatReadContext& context_;
    int trace_;
    TraceHeader& h_;
};

} // namespace

// Catches ReadFailure and nothing else; other exceptions pass on to the caller.
TraceOutcome readNormalTrace(RecordReader& reader, const DatReadContext& context, int trace)
{
    try {
        return NormalTrace(reader, context, trace).read();
    } catch (const ReadFailure&) {
        return TraceOutcome::Failed;
    }
}

// A fixed sequence without version tests. The designator comes twice, and the value from the last
// record stays.
TraceOutcome readPowerMeterTrace(RecordReader& reader, int trace)
{
    TraceHeader& h = Public_Trace_Header[static_cast<std::size_t>(trace)];
    TraceRecords records(reader);
    try {
        qint16 ignored = 0;
        records.read(h.MainTitle);
        records.read(h.Designator);
        QString time;
        QString date;
        records.read(h.ShowTimeDate, time, date);
        h.StampTime = Unescape_Field(time);
        h.StampDate = Unescape_Field(date);
        h.OperatorName = QString();
        records.read(h.Model, h.FirmwareVersion, h.SerialNumber, h.InstrumentFamily, h.OperatorName);
        records.read(h.MeasDomain, h.MeasMode);
        records.read(ignored, h.NumPoints);
        records.read(h.StartFrequency, h.StopFrequency);
        records.read(h.CenterFrequency, h.FrequencySpan);
        records.read(h.PowerMeterUnit, h.PowerOffsetStatus, h.PowerOffset);
        records.read(h.PowerRelativeStatus, h.PowerRelative, h.RmsAveraging);
        records.read(h.ExtRefFreq, h.SignalStdName, h.Channel);
        records.read(h.PowerReading, h.YUnits, h.Designator);
    } catch (const ReadFailure&) {
        return TraceOutcome::Failed;
    }
    // No point records are read here, so the count is refused only when negative.
    if (reader.pastEnd() || h.NumPoints < 0)
        return TraceOutcome::Failed;
    clampMarkerPoints(h);
    return TraceOutcome::Read;
}

} // namespace File_IO

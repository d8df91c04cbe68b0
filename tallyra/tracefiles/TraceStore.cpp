/*
 * Defines the global arrays through which traces are handed over, and guards and resets part of
 * them. A trace is spread over parallel arrays: the slot picks the header and the rows of
 * frequency, magnitude and phase, and the point index is shared by these rows. GPS offsets stand
 * outside this scheme, with one row for slot 0 behind a checked accessor.
 */
#include "TraceStore.h"

#include <stdexcept>

std::array<TraceHeader, TraceSlots> Public_Trace_Header;
// Plain arrays without a bounds check: the caller keeps the slot within 0 to 9 and the point
// within 0 to 549.
double Public_Trace_Freq[TraceSlots][TracePoints] = {};
double Public_Trace_Mag[TraceSlots][TracePoints] = {};
double Public_Trace_Phase[TraceSlots][TracePoints] = {};
// Shorter than a trace row: points 401 to 549 of slot 0 have no offset.
GpsOffsetArray Public_GPS_Lat_Offset;
GpsOffsetArray Public_GPS_Lon_Offset;

namespace {

// Both at() overloads call this before they convert the index; a point of -1 would otherwise
// become a huge unsigned number. Trace 0 with point 400 passes, point 401 or trace 1 throws.
void checkGpsIndex(int trace, int point)
{
    if (!GpsOffsetArray::contains(trace, point))
        throw std::out_of_range("GPS offsets exist for trace 0, points 0 to 400 only");
}

} // namespace

double& GpsOffsetArray::at(int trace, int point)
{
    checkGpsIndex(trace, point);
    // The trace number plays no part in the index, since the check lets only 0 through.
    return values_[static_cast<std::size_t>(point)];
}

double GpsOffsetArray::at(int trace, int point) const
{
    checkGpsIndex(trace, point);
    return values_[static_cast<std::size_t>(point)];
}

namespace App_Main {

// Works field by field, so a field added to TraceHeader keeps the previous trace's value until it
// is reset here as well.
void ResetPublicHeader()
{
    TraceHeader& h = Public_Trace_Header[0];
    h.SerialNumber = 0;
    h.NumPoints = 0;
    h.MeasDomain = 0;
    h.MeasMode = 0;

    h.Model = QString();
    h.FirmwareVersion = QString();
    h.FileName = QString();
    h.StampTime = QString();
    h.StampDate = QString();
    h.DtfCableType = QString();
    h.DtfWaveguideType = QString();
    h.AntennaName = QString();
    // The units start as the text "0", not as an empty string, so a test for emptiness does not
    // detect a fresh header.
    h.FreqUnit = "0";
    h.XUnit = "0";
    h.MeasUnit = "MeterR";
    h.Designator.clear();
    h.XAxisTitle.clear();
    h.YUnits.clear();
    h.MainTitle.clear();
    h.SubTitle.clear();
    h.ChanPwrUnit = QStringLiteral("0");
    h.ChanPwrDensityUnit = QStringLiteral("0");

    h.StartFrequency = 0;
    h.StopFrequency = 0;
    h.MinFreqStepSize = 0;
    h.ReservedDouble1 = 0;
    h.ScaleMin = 0;
    h.ScaleMax = 0;
    h.YStyle = 0;
    h.CapturedSpecialKind = 0;
    h.CapturedTraceMode = 0;
    h.LimitValue = 0;
    h.LimitStatus = 0;
    h.CalStatus = 0;
    h.ICalStatus = 0;
    h.CalType = 0;

    // The list holds pointers of one type, so a field whose type is not exactly qint16 stops the
    // build here instead of being converted.
    for (qint16* value : {&h.MarkerPoint1, &h.MarkerPoint2, &h.MarkerPoint3, &h.MarkerPoint4, &h.MarkerPoint5,
             &h.MarkerPoint6, &h.MarkerOn1, &h.MarkerOn2, &h.MarkerOn3, &h.MarkerOn4, &h.MarkerOn5,
             &h.MarkerOn6, &h.MarkerDeltaRef1, &h.MarkerDeltaRef2, &h.MarkerDeltaRef3, &h.MarkerDeltaRef4,
             &h.MarkerDeltaRef5, &h.MarkerDeltaRef6})
        *value = 0;
    for (double* value : {&h.MarkerFreq1, &h.MarkerFreq2, &h.MarkerFreq3, &h.MarkerFreq4, &h.MarkerFreq5,
             &h.MarkerFreq6, &h.MarkerValue1, &h.MarkerValue2, &h.MarkerValue3, &h.MarkerValue4,
             &h.MarkerValue5, &h.MarkerValue6})
        *value = 0;
    // The decoders set these bits only when the instrument reports the option, so a stale bit
    // would pass to the next trace.
    h.Option10BFlag1 = 0;
    h.Option10BFlag2 = 0;

    h.SaOptionFlag = 0;
    h.DtfType = 0;
    h.StartDistance = 0;
    h.StopDistance = 0;
    h.DielectricConstant = 0;
    h.InsertionLoss = 0;
    h.WaveguideCutoffFreq = 0;
    h.WaveguideInsertLoss = 0;
    h.DistanceUnit = 0;
    h.DtfWindow = 0;

    h.SingleFrequency = 0;
    h.FreqMultiplierToHz = 0;
    h.DitherStatus = 0;
    h.PowerOutputStatus = 0;
    h.BiasTeeStatus = 0;
    // These three start at -999, so a test for zero does not recognise their reset state.
    h.PowerOutput = -999.0;
    h.SpareSingle1 = -999.0F;
    h.SpareSingle2 = -999.0F;

    h.CenterFrequency = 0;
    h.FrequencySpan = 0;
    h.VBW = 0;
    h.RBW = 0;
    h.Attenuation = 0;

    h.AntennaFactorOn = 0;
    h.Detection = 0;
    h.AmplitudeUnit = 0;
    h.ReservedInteger5 = 0;
    h.TraceCount = 0;
    h.ThickLines = 0;
    h.ReservedIntegers6.fill(0);

    for (qint16* value :
        {&h.ShowCalStatus, &h.ShowBiasTee, &h.ShowModelSerial, &h.ShowTimeDate, &h.ShowMeasurements,
            &h.ShowOverlayIndicator, &h.ShowImpedance, &h.ReservedInteger7, &h.ShowDtfParameters})
        *value = 0;

    // Each segment is replaced as a whole, so no part of an old limit line survives.
    h.LimitSegments.fill(LimitSegment {});

    h.ChanPwrDensityRaw = 0;
    h.ChanPwrOn = 0;
    h.AcprOn = 0;
    for (double* value : {&h.MainChanLowEdge, &h.MainChanHighEdge, &h.LowerChanLowEdge, &h.LowerChanHighEdge,
             &h.UpperChanLowEdge, &h.UpperChanHighEdge, &h.MainChanBW, &h.AdjChanBW, &h.ChanSpacing,
             &h.MainChanPwr, &h.LowerChanPwr, &h.UpperChanPwr, &h.ChanPwr, &h.ChanPwrDensity})
        *value = 0;
}

} // namespace App_Main

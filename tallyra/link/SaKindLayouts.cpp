/*
 * Fills the field positions for the RSSI, power meter, HIPM and E1T1 records, which share the
 * spectrum record's header but have bodies of their own. Each setter resets the layout, writes the
 * shared header positions and then its own one-column table. All but the RSSI setter first test
 * family and firmware, and return false when the instrument is outside the group. What the layout
 * then holds differs: the power meter and E1T1 setters leave a spectrum layout in it, the HIPM
 * setter an empty one.
 */
#include "LayoutFamilies.h"
#include "LayoutTable.h"
#include "SaLayoutShared.h"
#include "SaTraceLayout.h"

namespace {

using SA = SA_Trace_Layout;

// clang-format off
constexpr LayoutRow<SA, 1> rssiFields[] = {
    {&SA::Pos_CenterFreq,      { 57}},
    {&SA::Pos_RefLevel,        { 61}},
    {&SA::Pos_ScalePerDiv,     { 65}},
    {&SA::Pos_RBW,             { 69}},
    {&SA::Pos_VBW,             { 73}},
    {&SA::Pos_RefLevelOffset,  { 78}},
    {&SA::Pos_ExtRefFreq,      { 82}},
    {&SA::Pos_SignalStdIndex,  { 83}},
    {&SA::Pos_Channel,         { 85}},
    {&SA::Pos_RssiMin,         { 87}},
    {&SA::Pos_RssiMax,         { 91}},
    {&SA::Pos_RssiDuration,    { 95}},
    {&SA::Pos_RssiSetting,     { 99}},
    {&SA::Pos_GpsLatitude,     {103}},
    {&SA::Pos_GpsLongitude,    {107}},
    {&SA::Pos_GpsAltitude,     {111}},
    {&SA::Pos_RssiLinkType,    {113}},
    {&SA::Pos_GpsLatitudeRaw,  {114}},
    {&SA::Pos_GpsLongitudeRaw, {118}},
    {&SA::Pos_GpsAltitudeRaw,  {122}},
    {&SA::Pos_SaStatusByte,    {152}},
    {&SA::Pos_FirstPoint,      {208}},
};

// The distance to the next position shows the room a field has: the offset at 76 has four bytes
// before the status at 80, while the status at 75 has one. There is no row for Pos_FirstPoint, as
// this kind has a single reading, at 151, instead of a run of points.
constexpr LayoutRow<SA, 1> powerMeterFields[] = {
    {&SA::Pos_PowerMeterUnit,      { 58}},
    {&SA::Pos_StartFreq,           { 59}},
    {&SA::Pos_StopFreq,            { 63}},
    {&SA::Pos_CenterFreq,          { 67}},
    {&SA::Pos_FreqSpan,            { 71}},
    {&SA::Pos_PowerOffsetStatus,   { 75}},
    {&SA::Pos_PowerOffset,         { 76}},
    {&SA::Pos_PowerRelativeStatus, { 80}},
    {&SA::Pos_PowerRelative,       { 81}},
    {&SA::Pos_RmsAveraging,        { 85}},
    {&SA::Pos_PowerZeroStatus,     { 86}},
    {&SA::Pos_ExtRefStatus,        { 87}},
    {&SA::Pos_ExtRefFreq,          { 88}},
    {&SA::Pos_SignalStdIndex,      { 92}},
    {&SA::Pos_Channel,             { 94}},
    {&SA::Pos_FreqScaleFactor,     { 96}},
    {&SA::Pos_PowerReading,        {151}},
};

// The reading (61 to 64) covers the bytes at 63 and 64, the relative reference (70 to 73)
// those at 72 and 73: the record is read at these positions as they stand.
constexpr LayoutRow<SA, 1> hipmFields[] = {
    {&SA::Pos_CenterFreq,          { 57}},
    {&SA::Pos_PowerReading,        { 61}},
    {&SA::Mask_MaxHold,            { 63}},
    {&SA::Pos_PowerOffsetStatus,   { 64}},
    {&SA::Pos_PowerOffset,         { 65}},
    {&SA::Pos_PowerRelative,       { 70}},
    {&SA::Pos_PowerRelativeStatus, { 72}},
    {&SA::Pos_HipmSetting1,        { 73}},
    {&SA::Pos_SignalStdIndex,      { 75}},
    {&SA::Pos_PowerZeroStatus,     {101}},
    {&SA::Mask_LimitOn,            {102}},
    {&SA::Pos_HipmSetting2,        {103}},
    {&SA::Pos_HipmSetting3,        {105}},
    {&SA::Pos_HipmSetting4,        {107}},
    {&SA::Pos_HipmSetting5,        {108}},
    {&SA::Pos_GpsLatitude,         {109}},
    {&SA::Pos_GpsLongitude,        {113}},
    {&SA::Pos_GpsAltitude,         {117}},
    {&SA::Pos_HipmStatus,          {119}},
};

// Widths vary along this record: the error counts from 82 on stand four bytes apart, the start
// time at 118 has eight bytes, the stop time at 126 has eleven, and the histogram at 156 has 500
// before the value at 656. Moving one row therefore means checking the room of its neighbours.
constexpr LayoutRow<SA, 1> e1t1Fields[] = {
    {&SA::Pos_E1T1_ReceiveInput,        { 57}},
    {&SA::Pos_E1T1_FramingMode,         { 58}},
    {&SA::Pos_E1T1_LineCoding,          { 59}},
    {&SA::Pos_E1T1_TxLevel,             { 60}},
    {&SA::Pos_E1T1_ClockSource,         { 61}},
    {&SA::Pos_E1T1_ErrorInsertType,     { 62}},
    {&SA::Pos_E1T1_LoopCode,            { 63}},
    {&SA::Pos_E1T1_LoopType,            { 64}},
    {&SA::Pos_E1T1_CRCMethod,           { 65}},
    {&SA::Pos_E1T1_DisplayType,         { 66}},
    {&SA::Pos_E1T1_Impedance,           { 67}},
    {&SA::Pos_E1T1_Pattern,             { 68}},
    {&SA::Pos_E1T1_PatternInvert,       { 69}},
    {&SA::Pos_E1T1_InsertBitError,      { 70}},
    {&SA::Pos_E1T1_InsertBPVError,      { 72}},
    {&SA::Pos_E1T1_InsertFrameError,    { 74}},
    {&SA::Pos_E1T1_MeasurementDuration, { 76}},
    {&SA::Pos_E1T1_HistogramResolution, { 77}},
    {&SA::Pos_E1T1_FrameSyncStatus,     { 78}},
    {&SA::Pos_E1T1_PatternSyncStatus,   { 79}},
    {&SA::Pos_E1T1_CarrierStatus,       { 80}},
    {&SA::Pos_E1T1_RxAlarms,            { 81}},
    {&SA::Pos_E1T1_BPVErrorCount,       { 82}},
    {&SA::Pos_E1T1_CRCErrorCount,       { 86}},
    {&SA::Pos_E1T1_FrameErrorCount,     { 90}},
    {&SA::Pos_E1T1_LOFErrorCount,       { 94}},
    {&SA::Pos_E1T1_EBitErrorCount,      { 98}},
    {&SA::Pos_E1T1_ErroredSeconds,      {102}},
    {&SA::Pos_E1T1_BitCount,            {106}},
    {&SA::Pos_E1T1_BitErrors,           {110}},
    {&SA::Pos_E1T1_UserPattern,         {114}},
    {&SA::Pos_E1T1_StartTime,           {118}},
    {&SA::Pos_E1T1_StopTime,            {126}},
    {&SA::Pos_E1T1_ElapsedTime,         {137}},
    {&SA::Pos_E1T1_BitErrorRate,        {148}},
    {&SA::Pos_E1T1_Histogram,           {156}},
    {&SA::Pos_E1T1_Value16,             {656}},
    {&SA::Pos_E1T1_Value32,             {658}},
};
// clang-format on

} // namespace

namespace KorvCapture {

// No family is tested here, so the caller decides whether an RSSI record is at hand.
void Set_RSSI_Layout(SA_Trace_Layout& layout)
{
    // The reset must come first, because a table writes only its own members: Pos_StartFreq, set
    // to 59 by the power meter table, has no RSSI row and would otherwise survive.
    layout = {};
    sa_layout::writeRecordHeader(layout);
    sa_layout::writeScaleConstants(layout);
    writeColumn(layout, rssiFields, 0);
}

// A false return does not mean an empty layout.
bool Set_PowerMeter_Layout(qint16 family, SA_Trace_Layout& layout, const QString& firmware)
{
    layout = {};
    if (!inPowerMeterGroup(family, firmware)) {
        // The caller can go on reading with this layout, whose points start at 131.
        sa_layout::writeOtherFamiliesSpectrum(layout);
        return false;
    }
    sa_layout::writeRecordHeader(layout);
    sa_layout::writeScaleConstants(layout);
    writeColumn(layout, powerMeterFields, 0);
    return true;
}

// Uses the same group test as the power meter setter, but has no spectrum layout to fall back on.
bool Set_HIPM_Layout(qint16 family, SA_Trace_Layout& layout, const QString& firmware)
{
    layout = {};
    if (!inPowerMeterGroup(family, firmware)) {
        // Even the header positions are unset at this point, so the layout cannot be used to read
        // a record.
        return false;
    }
    sa_layout::writeRecordHeader(layout);
    sa_layout::writeScaleConstants(layout);
    // This table puts 63 into Mask_MaxHold and 102 into Mask_LimitOn. For this kind both are byte
    // positions and not bits, so code that tests them as masks must not be used on it.
    writeColumn(layout, hipmFields, 0);
    return true;
}

// Has a group test of its own, so an instrument can pass here and fail for the power meter, or the
// reverse.
bool Set_E1T1_Layout(qint16 family, SA_Trace_Layout& layout, const QString& firmware)
{
    layout = {};
    if (!inE1T1Group(family, firmware)) {
        sa_layout::writeOtherFamiliesSpectrum(layout);
        return false;
    }
    // The scale constants are left out: this kind has counts, times and settings, and its
    // frequency and level divisors keep their reset values. Only the fallback above sets them.
    sa_layout::writeRecordHeader(layout);
    writeColumn(layout, e1t1Fields, 0);
    return true;
}

} // namespace KorvCapture

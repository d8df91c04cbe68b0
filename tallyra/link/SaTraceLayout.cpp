/*
 * Holds the field positions of the spectrum record for each group of instruments and copies the
 * right set into a layout. Set_SA_Layout resets the layout, turns family and firmware into a
 * variant, and has four tables written: record header, scale constants, positions common to all
 * variants, and the variant's own column. The sa_layout functions lend parts of this to the
 * setters of the other record kinds, so a change to the header or scale tables reaches those kinds
 * too.
 */
#include "SaTraceLayout.h"

#include "LayoutFamilies.h"
#include "LayoutTable.h"
#include "SaLayoutShared.h"

#include <OneOf.h>

// Two separate objects, so filling one for an operation leaves the positions in the other as they
// were.
SA_Trace_Layout SA_Layout;
SA_Trace_Layout Upload_Layout;

namespace {

using SA = SA_Trace_Layout;

// The spectrum variants in the order of the table's columns: A family 10, B family 11, C the
// newer families, D family 19 up to firmware 1.58, E family 12, F the other families.
enum SpectrumVariant : std::size_t
{
    // The values count from 0 and serve as column indexes, so their order must match the A to F
    // heading of spectrumVariants. A new variant needs a value before the count and a new number
    // in every row.
    A,
    B,
    C,
    D,
    E,
    F,
    // Not a variant: its value, 6, is the number of columns in a row.
    SpectrumVariantCount
};

// clang-format off
constexpr LayoutRow<SA, 1> recordHeader[] = {
    {&SA::Pos_Firmware,   {12}},
    {&SA::Pos_TraceMode,  {16}},
    {&SA::Pos_Date,       {21}},
    {&SA::Pos_Time,       {31}},
    {&SA::Pos_Designator, {39}},
    {&SA::Pos_NumPoints,  {55}},
};

// A stored frequency of 2400000000 divided by 1e6 gives 2400 MHz, and a stored level of 45500
// divided by 1000 gives 45.5.
constexpr LayoutRow<SA, 1> scaleConstants[] = {
    {&SA::FreqDivisor,    { 1e6}},
    {&SA::FreqMultiplier, { 1e6}},
    {&SA::LevelDivisor,   {1000}},
};

// Fields at the same place in every spectrum variant, besides the header and scale constants.
constexpr LayoutRow<SA, 1> spectrumCommon[] = {
    {&SA::Pos_StartFreq,    {57}},
    {&SA::Pos_StopFreq,     {61}},
    {&SA::Pos_CenterFreq,   {65}},
    {&SA::Pos_FreqSpan,     {69}},
    {&SA::Pos_MinFreqStep,  {73}},
    {&SA::Pos_RefLevel,     {77}},
    {&SA::Pos_ScalePerDiv,  {81}},
    {&SA::Pos_MarkerPoint1, {85}},
    {&SA::Pos_MarkerPoint2, {87}},
    {&SA::Pos_MarkerPoint3, {89}},
    {&SA::Pos_MarkerPoint4, {91}},
    {&SA::Mask_MarkerOn1,   { 1}},
    {&SA::Mask_MarkerOn2,   { 2}},
    {&SA::Mask_MarkerOn3,   { 4}},
    {&SA::Mask_MarkerOn4,   { 8}},
};

// A 0 means that the variant has no such field. Columns differ in field widths as well as offsets:
// from Pos_OccBwPercent to Pos_OccBwDbc there are four bytes in B (270 to 274) but one in C (270
// to 271), so a column cannot be derived by shifting another. A mask may cover several bits, as 24
// covers 8 and 16, and equal masks in a column belong to different bytes. The PosA_ and PosB_ rows
// count from a start of their own: 1 or 6 would lie before the header's first field at 12.
constexpr LayoutRow<SA, SpectrumVariantCount> spectrumVariants[] = {
    //                                A    B    C    D    E    F
    {&SA::Pos_MarkerPoint5,        {  0,  93,  93,  93,  93,   0}},
    {&SA::Pos_MarkerPoint6,        {  0,  95,  95,  95,  95,   0}},
    {&SA::Pos_LimitValue,          { 93,  97,  97,  97,  97,  93}},
    {&SA::Pos_RBW,                 {257, 261, 261, 261, 261,  97}},
    {&SA::Pos_VBW,                 {261, 265, 265, 265, 265, 101}},
    {&SA::Pos_GpsLatitude,         {  0,   0, 364,   0,   0,   0}},
    {&SA::Pos_GpsLongitude,        {  0,   0, 368,   0,   0,   0}},
    {&SA::Pos_GpsAltitude,         {  0,   0, 372,   0,   0,   0}},
    {&SA::Pos_OccBwMethod,         {265, 269, 269, 269, 269, 105}},
    {&SA::Pos_OccBwPercent,        {266, 270, 270, 270, 270, 106}},
    {&SA::Pos_OccBwDbc,            {270, 274, 271, 274, 274, 110}},
    {&SA::Mask_OccBwOn,            {  0,   0,  64,   0,   0,   0}},
    {&SA::Pos_Attenuation,         {274, 278, 272, 278, 278, 114}},
    {&SA::Pos_AntennaName,         {278, 282, 276, 282, 282,   0}},
    {&SA::Pos_MarkerOnByte,        {294, 315, 292, 298, 298, 118}},
    {&SA::Pos_DeltaByte,           {295, 316, 293, 299, 299, 119}},
    {&SA::Pos_SettingsByte,        {296, 317, 294, 300, 300, 120}},
    {&SA::Pos_LimitByte1,          {297, 318, 295, 301, 301,   0}},
    {&SA::Pos_LimitByte2,          {298, 319, 296, 302, 302,   0}},
    {&SA::Pos_LimitByte3,          {299, 320, 297, 303, 303,   0}},
    {&SA::Pos_AveragingByteAlt,    {  0, 321, 298, 304,   0,   0}},
    {&SA::Pos_FunctionByte,        {  0, 322, 331, 330,   0,   0}},
    {&SA::Pos_CiByte,              {  0, 326, 346,   0,   0,   0}},
    {&SA::Pos_FirstPoint,          {311, 351, 432, 401, 339, 131}},
    {&SA::Mask_MarkerOn5,          {  0,  16,  16,  16,  16,   0}},
    {&SA::Mask_MarkerOn6,          {  0,  32,  32,  32,  32,   0}},
    {&SA::Mask_Delta2,             {  1,   1,   2,   1,   1,   1}},
    {&SA::Mask_Delta3,             {  2,   2,   4,   2,   2,   2}},
    {&SA::Mask_Delta4,             {  4,   4,   8,   4,   4,   4}},
    {&SA::Pos_MarkerType,          {  0,   0, 363,   0,   0,   0}},
    {&SA::Mask_LimitOn,            {  4,   4,   4,   4,   4,   1}},
    {&SA::Mask_LimitSegmented,     {  1,   1,   1,   1,   1,   0}},
    {&SA::Mask_TransmissionCal,    {  0,   0,  16,   0,   0,   0}},
    {&SA::Mask_SaBiasTee,          {  0,   0,  32,   0,   0,   0}},
    {&SA::Mask_MaxHold,            {  0,   0,   4,   0,   0,   0}},
    {&SA::Mask_MinHold,            {  0,   0,   8,   0,   0,   0}},
    {&SA::Mask_TraceMath,          {  0,   0,   3,   3,   0,   0}},
    {&SA::Mask_Detection,          {  6,   6,   6,   6,   6,   0}},
    {&SA::Mask_AmplitudeUnit,      { 24,  24,  24,  24,  24,   0}},
    {&SA::Mask_AntennaFactor,      {  1,   1,   1,   1,   1,   0}},
    {&SA::Pos_RefLevelOffset,      {  0, 298, 299, 305, 305, 294}},
    {&SA::Pos_ExtRefFreq,          {  0,   0, 303, 309,   0,   0}},
    {&SA::Pos_SignalStdIndex,      {  0,   0, 304, 310,   0,   0}},
    {&SA::Pos_Channel,             {  0,   0, 306, 312,   0,   0}},
    {&SA::Pos_CellStandard,        {  0,   0, 308, 314,   0,   0}},
    {&SA::Pos_EstimatedBW,         {  0,   0, 309, 315,   0,   0}},
    {&SA::Pos_IaFrequency,         {  0,   0, 313, 319,   0,   0}},
    {&SA::Pos_TriggerType,         {  0,   0, 321, 327,   0,   0}},
    {&SA::Pos_TriggerPosition,     {  0,   0, 322, 328,   0,   0}},
    {&SA::Pos_MinSweepTime,        {  0,   0, 323, 329,   0,   0}},
    {&SA::Pos_VideoTriggerLevel,   {  0,   0, 327, 333,   0,   0}},
    {&SA::Pos_Impedance,           {  0, 302, 332,   0,   0, 298}},
    {&SA::Pos_ImpedanceLoss,       {  0, 303, 333,   0,   0, 299}},
    {&SA::Pos_TgFreqOffset,        {  0, 307,   0,   0,   0, 303}},
    {&SA::Pos_TgOutputLevel,       {  0, 311,   0,   0,   0, 307}},
    {&SA::Pos_FreqScaleFactor,     {  0,   0, 335,   0,   0,   0}},
    {&SA::Pos_FreqRangeA,          {  0,   0, 337,   0,   0,   0}},
    {&SA::Pos_FreqRangeB,          {  0,   0, 341,   0,   0,   0}},
    {&SA::Pos_LinkedTrace,         {  0, 325, 345,   0,   0,   0}},
    {&SA::Mask_CiOn,               {  0,   1,   1,   0,   0,   0}},
    {&SA::Mask_CarrierType,        {  0,  14,  14,   0,   0,   0}},
    {&SA::Pos_CarrierPower,        {  0, 327, 347,   0,   0,   0}},
    {&SA::Pos_InterferenceWB,      {  0, 331, 351,   0,   0,   0}},
    {&SA::Pos_InterferenceBB,      {  0, 335, 355,   0,   0,   0}},
    {&SA::Pos_SignalStdLink,       {  0,   0, 374,   0,   0,   0}},
    {&SA::Pos_SaStatusByte,        {  0,   0, 399,   0,   0,   0}},
    {&SA::PosA_Settings1,          {  1,   1,   1,   1,   1,   0}},
    {&SA::PosA_Settings2,          {  2,   2,   2,   2,   2,   0}},
    {&SA::PosA_Settings3,          {  6,   6,   6,   6,   6,   0}},
    {&SA::PosA_Settings4,          { 10,  10,  10,  10,  10,   0}},
    {&SA::PosA_Settings5,          { 14,  14,  14,  14,  14,   0}},
    {&SA::Mask_LinearDisplay,      {  0,   8, 128,   0,   0,   0}},
    {&SA::Mask_LinearUnit,         {  0,  16,  24,   0,   0,   0}},
    {&SA::Mask_Preamp,             {  0,   1,  32,  32,   0,   0}},
    {&SA::Mask_Normalization,      {  0,   2, 128,   0,   0,   0}},
    {&SA::Mask_SaOption,           {  0,   4,   0,   0,   0,   0}},
    {&SA::Mask_DynamicAttenuation, {  0,   0,  64,  64,   0,   0}},
    {&SA::PosB_IntegrationBW,      {  6,   6,   6,   6,   6,   0}},
    {&SA::PosB_ChanPwr,            { 14,  14,  14,  14,  14,   0}},
    {&SA::Mask_ChanPwrOn,          { 32,  32,  32,  32,  32,   0}},
    {&SA::PosB_ChanPwrDensity,     { 18,  18,  18,  18,  18,   0}},
    {&SA::PosA_MainChanBW,         {  6,   6,   6,   6,   6,   0}},
    {&SA::PosA_AdjChanBW,          { 10,  10,  10,  10,  10,   0}},
    {&SA::PosA_ChanSpacing,        { 14,  14,  14,  14,  14,   0}},
    {&SA::PosA_MainChanPwr,        { 18,  18,  18,  18,  18,   0}},
    {&SA::PosA_LowerChanPwr,       { 22,  22,  22,  22,  22,   0}},
    {&SA::PosA_UpperChanPwr,       { 26,  26,  26,  26,  26,   0}},
    {&SA::Mask_AcprOn,             { 64,  64,  64,  64,  64,   0}},
    {&SA::Pos_AveragingByte,       {300,   0, 298, 304, 304,   0}},
    {&SA::Mask_Averaging,          {127, 127, 127, 127, 127,   0}},
};
// clang-format on

SpectrumVariant spectrumVariant(int family, const QString& firmware)
{
    if (family == 10) {
        return A;
    }
    if (family == 11) {
        return B;
    }
    // Family 19 is divided by firmware. This test has to stand before the plain one for 19 below,
    // which would otherwise take the newer firmware as well and look for the points at 401 instead
    // of 432.
    if (isOneOf(family, {16, 17, 22, 23, 24, 25, 26})
        || (family == 19 && family19HasNewerLayouts(firmware))) {
        return C;
    }
    // Only the older firmware of family 19 gets this far.
    if (family == 19) {
        return D;
    }
    if (family == 12) {
        return E;
    }
    // Any number not named above ends here without an error, 0 included. A family added to the
    // program but not to these tests would be read with the points at 131.
    return F;
}

// Adds to the layout without resetting it, so callers must hand over one that is already reset;
// otherwise members named in none of the four tables keep their old values.
void writeSpectrum(SA_Trace_Layout& layout, SpectrumVariant variant)
{
    sa_layout::writeRecordHeader(layout);
    sa_layout::writeScaleConstants(layout);
    // This table has one column, so the index is 0 whatever the variant. It shares no member with
    // the variant table, so neither write replaces the other's values.
    writeColumn(layout, spectrumCommon, 0);
    // The variant is used directly as the index: C is 2 and gives Pos_FirstPoint 432 and Pos_RBW
    // 261, while A is 0 and gives 311 and 257.
    writeColumn(layout, spectrumVariants, variant);
}

} // namespace

namespace sa_layout {

// The header runs up to the point count at 55, and the body tables of all kinds start at 57 or
// later. A header field therefore cannot grow without running into them.
void writeRecordHeader(SA_Trace_Layout& layout)
{
    writeColumn(layout, recordHeader, 0);
}

void writeScaleConstants(SA_Trace_Layout& layout)
{
    writeColumn(layout, scaleConstants, 0);
    // Set apart from the table because it is text and not a number. It has to agree with
    // FreqDivisor: another divisor needs another unit name.
    layout.FreqUnitName = QStringLiteral("MHz");
}

// Looks at no family, so even one with a column of its own gets column F here. It serves as the
// fallback of the power meter and E1T1 setters, which reset the layout before the call.
void writeOtherFamiliesSpectrum(SA_Trace_Layout& layout)
{
    writeSpectrum(layout, F);
}

} // namespace sa_layout

namespace KorvCapture {

// Unlike most setters of the other kinds it reports nothing back, since every family ends in some
// column.
void Set_SA_Layout(qint16 family, SA_Trace_Layout& layout, const QString& firmware)
{
    // Clears what a record of another kind left behind, such as the E1T1 positions, which no
    // spectrum table names and so would not overwrite.
    layout = {};
    // The firmware matters for family 19 only; for the others the family alone picks the column.
    writeSpectrum(layout, spectrumVariant(family, firmware));
}

} // namespace KorvCapture

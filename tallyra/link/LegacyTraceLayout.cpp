/*
 * Fills the layout of a legacy trace record from the family's text. legacyVariant turns the text
 * into a column index, and Set_Legacy_Layout resets the record, copies that column and adds the
 * unit name. There is no failure result, because any unknown text falls back to the last column.
 * The enumerators, table columns and unit names must keep the same order.
 */
#include "LegacyTraceLayout.h"

#include "LayoutTable.h"

#include <array>

Legacy_Trace_Layout Legacy_Layout;

namespace legacy_layout {

using LT = Legacy_Trace_Layout;

// The variants in the order of the table's columns: A families "0" and "1", B family "3",
// C family "4", D any other family text.
enum LegacyVariant : std::size_t
{
    // Markers 3 and 4 have positions 61 and 63 in this column, the same as the limit value and the
    // start distance. Their zero masks, not their positions, are what mark them as absent.
    A,
    // The only column with waveguide fields, delta masks and a GHz scale; its points begin at 109,
    // against 85 for A and 93 for C and D.
    B,
    C,
    // Holds the same numbers and unit as C, so family "2" is laid out just like family "4". A
    // change meant for both has to be made in both columns.
    D,
    LegacyVariantCount
};

// clang-format off
constexpr LayoutRow<LT, LegacyVariantCount> legacyTable[] = {
    //                                A       B       C       D
    {&LT::Pos_DomainByte,       {    40,     40,     40,     40}},
    {&LT::Pos_StartFreq,        {    41,     41,     41,     41}},
    {&LT::Pos_StopFreq,         {    45,     45,     45,     45}},
    {&LT::Pos_MinFreqStep,      {    49,     49,     49,     49}},
    {&LT::Pos_ScaleMin,         {    53,     53,     53,     53}},
    {&LT::Pos_ScaleMax,         {    55,     55,     55,     55}},
    {&LT::Pos_MarkerPoint1,     {    57,     57,     57,     57}},
    {&LT::Pos_MarkerPoint2,     {    59,     59,     59,     59}},
    {&LT::Pos_LimitValue,       {    61,     65,     65,     65}},
    {&LT::Pos_StartDistance,    {    63,     67,     67,     67}},
    {&LT::Pos_StopDistance,     {    67,     71,     71,     71}},
    {&LT::Pos_DistMarkerPoint1, {    71,     75,     75,     75}},
    {&LT::Pos_DistMarkerPoint2, {    73,     77,     77,     77}},
    {&LT::Pos_PropVelocity,     {    75,     83,     83,     83}},
    {&LT::Pos_InsertionLoss,    {    79,     87,     87,     87}},
    {&LT::Pos_StatusByte,       {    83,    103,     91,     91}},
    {&LT::Pos_ModeByte,         {    84,    104,     92,     92}},
    {&LT::Pos_ModeByteAlt,      {     0,    105,      0,      0}},
    {&LT::Pos_FirstPoint,       {    85,    109,     93,     93}},
    {&LT::Mask_LimitOn,         {     1,      1,      1,      1}},
    {&LT::Mask_MarkerOn1,       {     2,      2,      2,      2}},
    {&LT::Mask_MarkerOn2,       {     4,      4,      4,      4}},
    {&LT::Mask_MarkerOn3,       {     0,      8,      8,      8}},
    {&LT::Mask_MarkerOn4,       {     0,     16,     16,     16}},
    {&LT::Mask_Delta2,          {     0,      1,      0,      0}},
    {&LT::Mask_Delta3,          {     0,      2,      0,      0}},
    {&LT::Mask_Delta4,          {     0,      4,      0,      0}},
    {&LT::Mask_CalOn,           {     8,     32,     32,     32}},
    {&LT::Mask_ReturnLoss,      {    16,     16,     16,     16}},
    {&LT::Mask_Metres,          {    32,     64,     64,     64}},
    {&LT::Pos_MarkerPoint3,     {    61,     61,     61,     61}},
    {&LT::Pos_MarkerPoint4,     {    63,     63,     63,     63}},
    {&LT::Pos_DistMarkerPoint3, {     0,     79,     79,     79}},
    {&LT::Pos_DistMarkerPoint4, {     0,     81,     81,     81}},
    {&LT::Pos_WaveguideCutoff,  {     0,     95,      0,      0}},
    {&LT::Pos_WaveguideLoss,    {     0,     99,      0,      0}},
    {&LT::Pos_Time,             {    16,     16,     16,     16}},
    {&LT::Pos_Date,             {    24,     24,     24,     24}},
    {&LT::Mask_Waveguide,       {     0,    128,      0,      0}},
    {&LT::Mask_Dither,          {   128,    128,    128,    128}},
    {&LT::ScaleDivisor,         {  1000,   1000,    100,    100}},
    {&LT::FreqDivisor,          {   1e6,    1e6,    1e6,    1e6}},
    {&LT::LossDivisor,          {100000, 100000, 100000, 100000}},
    {&LT::DielectricDivisor,    {100000, 100000, 100000, 100000}},
    {&LT::DistanceDivisor,      {100000, 100000, 100000, 100000}},
    {&LT::FreqMultiplier,       {   1e6,    1e9,    1e6,    1e6}},
};
// clang-format on

constexpr std::array<const char*, LegacyVariantCount> legacyFreqUnitNames {"MHz", "GHz", "MHz", "MHz"};

// The match is on exact text: "3" gives B, but "03", " 3" or an empty text gives D. Bytes2_To_Text
// yields decimal text without leading zeros, which fits this.
LegacyVariant legacyVariant(const QString& familyText)
{
    if (familyText == QLatin1String("0") || familyText == QLatin1String("1")) {
        return A;
    }
    if (familyText == QLatin1String("3")) {
        return B;
    }
    if (familyText == QLatin1String("4")) {
        return C;
    }
    return D;
}

} // namespace legacy_layout

namespace KorvCapture {

// The family text alone picks the column; the Family member already in the layout is kept but not
// consulted.
void Set_Legacy_Layout(const QString& family_text, Legacy_Trace_Layout& layout)
{
    // The new record is complete before it is assigned, so reading the old one inside the
    // initializer works. The three identity members survive, and the others go back to their
    // defaults, so no position from an earlier family lingers.
    layout
        = Legacy_Trace_Layout {.Family = layout.Family, .Model = layout.Model, .Firmware = layout.Firmware};
    const legacy_layout::LegacyVariant variant = legacy_layout::legacyVariant(family_text);
    writeColumn(layout, legacy_layout::legacyTable, variant);
    // The table rows hold only numbers, so the name is looked up with the same index. It has to
    // match FreqMultiplier: 1e9 goes with GHz for B, and 1e6 with MHz elsewhere.
    layout.FreqUnitName = QString::fromLatin1(legacy_layout::legacyFreqUnitNames[variant]);
}

} // namespace KorvCapture

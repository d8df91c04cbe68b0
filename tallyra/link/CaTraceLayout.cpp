/*
 * Turns an instrument family, a trace mode and a firmware text into the byte positions, masks and
 * scale constants of one trace record. The choice takes two steps: caChoice narrows family and
 * firmware to at most four variants, then caVariant lets the trace mode pick one of them or none.
 * Set_CA_Layout copies the picked variant's table column into a zeroed record and reports whether
 * there was one. Enumerators, table columns and unit names are tied together by index alone, so
 * they must change together.
 */
#include "CaTraceLayout.h"

#include "LayoutFamilies.h"
#include "LayoutTable.h"

#include <OneOf.h>
#include <array>
#include <optional>

// Holds zeros and an empty unit name until Set_CA_Layout fills it, the same state that a failed
// call leaves behind.
CA_Trace_Layout CA_Layout;
// Separate from CA_Layout because one family can need two columns: for family 6, mode 0 gives LO
// with points from 127, while mode 32 gives LD with points from 102.
CA_Trace_Layout TG_Layout;

namespace {

using CA = CA_Trace_Layout;

// The variants in the order of the table's columns: L7 family 7, L13 family 13, L14 families
// 14 and 15, LN the newer families, LNW the newer waveguide families, L19 family 19 up to
// firmware 1.58, L12 family 12, LO the other families, LD pairs of family and trace mode
// without a variant of their own.
enum CaVariant : std::size_t
{
    // Each value is a column index, from L7 = 0 to LD = 8. A new variant needs an entry at the
    // same place in every table row and in caFreqUnitNames. A list left one short still compiles,
    // and its last column then becomes 0, or a null name.
    L7,
    L13,
    L14,
    LN,
    LNW,
    L19,
    L12,
    LO,
    // This column keeps the frequency, scale and limit segment positions but has 0 for the
    // distance fields, so a record read with it yields no distance data.
    LD,
    // Sizes the table rows and the name array, so it has to stay last.
    CaVariantCount
};

// clang-format off
constexpr LayoutRow<CA, CaVariantCount> caTable[] = {
    //                            L7   L13   L14    LN   LNW   L19   L12    LO    LD
    {&CA::Pos_Firmware,        {  12,   12,   12,   12,   12,   12,   12,   12,   12}},
    {&CA::Pos_TraceMode,       {  16,   16,   16,   16,   16,   16,   16,   16,   16}},
    {&CA::Pos_Time,            {  31,   31,   31,   31,   31,   31,   31,   31,   31}},
    {&CA::Pos_Date,            {  21,   21,   21,   21,   21,   21,   21,   21,   21}},
    {&CA::Pos_Designator,      {  39,   39,   39,   39,   39,   39,   39,   39,   39}},
    {&CA::Pos_NumPoints,       {  55,   55,   55,   55,   55,   55,   55,   55,   55}},
    {&CA::Pos_StartFreq,       {  57,   57,   57,   57,   57,   57,   57,   57,   57}},
    {&CA::Pos_StopFreq,        {  61,   61,   61,   61,   61,   61,   61,   61,   61}},
    {&CA::Pos_MinFreqStep,     {  65,   65,   65,   65,   65,   65,   65,   65,   65}},
    {&CA::Pos_ScaleMax,        {  69,   69,   69,   69,   69,   69,   69,   69,   69}},
    {&CA::Pos_ScaleMin,        {  73,   73,   73,   73,   73,   73,   73,   73,   73}},
    {&CA::Pos_MarkerPoint1,    {  77,   77,   77,   77,   77,   77,   77,   77,   77}},
    {&CA::Pos_MarkerPoint2,    {  79,   79,   79,   79,   79,   79,   79,   79,   79}},
    {&CA::Pos_MarkerPoint3,    {  81,   81,   81,   81,   81,   81,   81,   81,   81}},
    {&CA::Pos_MarkerPoint4,    {  83,   83,   83,   83,   83,   83,   83,   83,   83}},
    {&CA::Pos_MarkerPoint5,    {   0,   85,   85,   85,   85,   85,   85,    0,    0}},
    {&CA::Pos_MarkerPoint6,    {   0,   87,   87,   87,   87,   87,   87,    0,    0}},
    {&CA::Pos_LimitSegments,   {  85,   93,   93,   93,   93,   93,   93,   85,   85}},
    {&CA::Pos_LimitValue,      {   0,   89,   89,   89,   89,   89,   89,    0,    0}},
    {&CA::Pos_StartDistance,   { 155,  163,  163,  163,  163,  163,  163,   89,    0}},
    {&CA::Pos_StopDistance,    { 159,  167,  167,  167,  167,  167,  167,   93,    0}},
    {&CA::Pos_DtfMarkerPoint1, { 163,  171,  171,  171,  171,  171,  171,   97,    0}},
    {&CA::Pos_DtfMarkerPoint2, { 165,  173,  173,  173,  173,  173,  173,   99,    0}},
    {&CA::Pos_DtfMarkerPoint3, { 167,  175,  175,  175,  175,  175,  175,  101,    0}},
    {&CA::Pos_DtfMarkerPoint4, { 169,  177,  177,  177,  177,  177,  177,  103,    0}},
    {&CA::Pos_DtfMarkerPoint5, {   0,  179,  179,  179,  179,  179,  179,    0,    0}},
    {&CA::Pos_DtfMarkerPoint6, {   0,  181,  181,  181,  181,  181,  181,    0,    0}},
    {&CA::Pos_PropVelocity,    { 171,  183,  183,  183,  183,  183,  183,  105,    0}},
    {&CA::Pos_SignalStdIndex,  {   0,    0,    0,  200,  200,    0,    0,    0,    0}},
    {&CA::Pos_SignalStdName,   {   0,    0,    0,  213,  213,    0,    0,    0,    0}},
    {&CA::Pos_InsertionLoss,   { 175,  187,  187,  187,  187,  187,  187,  109,    0}},
    {&CA::Pos_AvgCableLoss,    {   0,    0,    0,  191,  191,  191,    0,    0,    0}},
    {&CA::Pos_MarkerOnByte,    { 179,  191,  191,  195,  195,  195,  191,  113,   89}},
    {&CA::Pos_DeltaByte,       { 180,  192,  192,  196,  196,  196,  192,  114,   90}},
    {&CA::Pos_SettingsByte,    { 181,  193,  193,  197,  197,  197,  193,  115,   91}},
    {&CA::Pos_DtfWindowByte,   { 182,  194,  194,  198,  198,  198,  194,  116,    0}},
    {&CA::Pos_CalKindByte,     {   0,    0,    0,  199,  199,  199,    0,    0,    0}},
    {&CA::Pos_GpsLatitude,     {   0,    0,    0,  202,  202,    0,    0,    0,    0}},
    {&CA::Pos_GpsLongitude,    {   0,    0,    0,  206,  206,    0,    0,    0,    0}},
    {&CA::Pos_GpsAltitude,     {   0,    0,    0,  210,  210,    0,    0,    0,    0}},
    {&CA::Pos_Smoothing,       {   0,    0,    0,  220,  220,    0,    0,    0,    0}},
    {&CA::Pos_FreqMultiplier,  {   0,    0,    0,  268,  268,    0,    0,    0,    0}},
    {&CA::Mask_MaxHold,        {   0,    0,    4,    0,    0,    0,    0,    0,    0}},
    {&CA::Pos_FirstPoint,      { 193,  229,  229,  325,  325,  229,  229,  127,  102}},
    {&CA::Mask_MarkerOn1,      {   1,    1,    1,    1,    1,    1,    1,    1,    1}},
    {&CA::Mask_MarkerOn2,      {   2,    2,    2,    2,    2,    2,    2,    2,    2}},
    {&CA::Mask_MarkerOn3,      {   4,    4,    4,    4,    4,    4,    4,    4,    4}},
    {&CA::Mask_MarkerOn4,      {   8,    8,    8,    8,    8,    8,    8,    8,    8}},
    {&CA::Mask_MarkerOn5,      {   0,   16,   16,   16,   16,   16,   16,    0,    0}},
    {&CA::Mask_MarkerOn6,      {   0,   32,   32,   32,   32,   32,   32,    0,    0}},
    {&CA::Mask_Delta2,         {   1,    1,    1,    2,    2,    1,    1,    1,    1}},
    {&CA::Mask_Delta3,         {   2,    2,    2,    4,    4,    2,    2,    2,    2}},
    {&CA::Mask_Delta4,         {   4,    4,    4,    8,    8,    4,    4,    4,    4}},
    {&CA::Mask_Delta5,         {   0,    8,    8,    0,    0,    0,    0,    0,    0}},
    {&CA::Mask_Delta6,         {   0,   16,   16,    0,    0,    0,    0,    0,    0}},
    {&CA::Mask_LimitOn,        {   1,    1,    1,    1,    1,    1,    1,    1,    1}},
    {&CA::Mask_LimitSegmented, {   0,   64,   64,   64,   64,   64,   64,    0,    0}},
    {&CA::Mask_CalOn,          {  16,   32,   32,   32,   32,   32,   32,   16,   16}},
    {&CA::Mask_Waveguide,      {   0,    0,   16,   16,   16,    0,    0,    0,    0}},
    {&CA::Mask_ICalOn,         {   0,    0,    0,   16,   16,   16,   16,    0,    0}},
    {&CA::Mask_Metres,         {  64,  128,  128,  128,  128,  128,  128,   64,    0}},
    {&CA::Mask_DtfWindow,      {   3,    3,    3,    3,    3,    3,    3,    3,    0}},
    {&CA::Pos_WaveguideCutoff, {   0,    0,    0,    0,  216,    0,    0,    0,    0}},
    {&CA::Pos_WaveguideLoss,   {   0,    0,    0,    0,  212,    0,    0,    0,    0}},
    {&CA::Mask_CW,             {   2,    2,    2,    2,    2,    2,    2,    2,    0}},
    {&CA::Mask_TraceMath,      {   0,    0,    0,    4,    4,    4,    0,    0,    0}},
    {&CA::Mask_CL2PCal,        {   0,    0,    0,    8,    8,    0,    0,    0,    0}},
    {&CA::Mask_PowerHigh,      {   8,    8,    0,    0,    0,    0,    0,    0,    0}},
    {&CA::Mask_BiasTee,        {   4,    4,    0,    0,    0,    0,    0,    0,    0}},
    {&CA::Mask_Option10B1,     {   0,   64,    0,    0,    0,    0,    0,    0,    0}},
    {&CA::Mask_Option10B2,     {   0,  128,    0,    0,    0,    0,    0,    0,    0}},
    {&CA::FreqDivisor,         { 1e6,  1e6,  1e6,  1e6,  1e6,  1e6,  1e6,  1e6,  1e6}},
    {&CA::FreqMultiplier,      { 1e6,  1e6,  1e9,  1e6,  1e9,  1e6,  1e6,  1e6,  1e6}},
    {&CA::LevelDivisor,        {1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000}},
    {&CA::VswrDivisor,         {1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000}},
};
// clang-format on

constexpr std::array<const char*, CaVariantCount> caFreqUnitNames {
    "MHz", "MHz", "GHz", "MHz", "GHz", "MHz", "MHz", "MHz", "MHz"};

// A family's variants for trace modes 0, 1, 2, 16 and 17, for 66, for 32 and for any other
// mode; nothing where the family's records have no trace of that mode.
struct CaChoice
{
    // caChoice fills these by position, so their order is part of its return statements.
    std::optional<CaVariant> reflection, twoPortCableLoss, transmission, other;
};

// The tests run from the particular to the general, and the reflection and other variants are set
// in every result; only the middle two can be missing.
CaChoice caChoice(int family, const QString& firmware)
{
    // Here, and for families 13, 14 and 15, one column serves every mode, so mode 32 finds a
    // layout too.
    if (family == 7) {
        return {L7, L7, L7, L7};
    }
    if (family == 14 || family == 15) {
        return {L14, L14, L14, L14};
    }
    if (family == 13) {
        return {L13, L13, L13, L13};
    }
    // Has to come before the plain test for family 19 below. Firmware 1.60 gives LN here, with
    // points from 325; firmware 1.58 falls through to L19, with points from 229.
    if (isOneOf(family, {16, 17, 23, 24, 25, 26}) || (family == 19 && family19HasNewerLayouts(firmware))) {
        return {LN, LN, std::nullopt, LD};
    }
    // LNW differs from LN only in its two waveguide positions and its frequency scale, 1e9 with
    // GHz instead of 1e6 with MHz.
    if (family == 30 || family == 31) {
        return {LNW, LNW, std::nullopt, LD};
    }
    if (family == 19) {
        return {L19, LD, std::nullopt, LD};
    }
    if (family == 12) {
        return {L12, LD, std::nullopt, LD};
    }
    // Takes any family not named above, so an unknown code gets a layout instead of a failure.
    return {LO, LD, LD, LD};
}

// For family 12, mode 0 gives L12, mode 66 gives LD, mode 32 gives nothing, and a mode outside the
// lists, such as 5, gives LD.
std::optional<CaVariant> caVariant(int family, int traceMode, const QString& firmware)
{
    const CaChoice choice = caChoice(family, firmware);
    if (isOneOf(traceMode, {0, 1, 2, 16, 17})) {
        return choice.reflection;
    }
    if (traceMode == 66) {
        return choice.twoPortCableLoss;
    }
    if (traceMode == 32) {
        return choice.transmission;
    }
    return choice.other;
}

} // namespace

namespace KorvCapture {

bool Set_CA_Layout(qint16 family, CA_Trace_Layout& layout, qint16 trace_mode, const QString& firmware)
{
    // Clearing comes before the choice, so a call that finds no variant also wipes what an earlier
    // call filled in.
    layout = {};
    // The test asks whether a variant is present, not whether it is nonzero: L7 has the value 0
    // and must still pass.
    if (const auto variant = caVariant(family, trace_mode, firmware)) {
        writeColumn(layout, caTable, *variant);
        // The unit name is set apart from the table because the rows hold only numbers. It has to
        // agree with the column's FreqMultiplier, as GHz does with 1e9 for L14.
        layout.FreqUnitName = QString::fromLatin1(caFreqUnitNames[*variant]);
    }
    // Every column has a nonzero first point position, so 0 here means that no variant was chosen.
    return layout.Pos_FirstPoint != 0;
}

} // namespace KorvCapture

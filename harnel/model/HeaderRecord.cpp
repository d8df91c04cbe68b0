/*
 * Splits a plot's header text into lines, holds the rule for each line and converts between line
 * texts and values. HeaderLines cuts the buffer up once; the rule at the same index in lineTable
 * says how that line is read and written. A line the buffer does not reach comes out as nullopt,
 * which the readings turn into 0. The strict readings follow the user's number format and raise
 * errors, while leadingNumber takes what stands at the start of the line. The text functions go
 * the other way, from value to text.
 */
#include "HeaderRecord.h"

#include "HarnelError.h"
#include "Numbers.h"
#include "RecordVersion.h"

#include <array>
#include <cmath>
#include <limits>

namespace harnel::record {
namespace header_lines {

// Line positions are counted in 16-bit integers, so a line feed that far in cannot be found.
constexpr qsizetype FirstUncountedPosition = 32767;

using RecordVersions::V1_0;
using RecordVersions::V1_1;
using RecordVersions::V1_2;
using RecordVersions::V1_3;
using RecordVersions::V2_0;

constexpr Holder P = Holder::PlotsColumn;
constexpr Holder M = Holder::Marker;
constexpr Holder N = Holder::NotKept;
constexpr Reading AsIs = Reading::AsIs;
constexpr Reading Int = Reading::StrictInteger;
constexpr Reading Sng = Reading::StrictSingle;
constexpr Reading Lead = Reading::LeadingNumber;
constexpr Reading ByCol = Reading::ByColumn;
constexpr Form FInt = Form::Integer;
constexpr Form FSng = Form::Single;
constexpr Form FTxt = Form::Text;

constexpr std::array<LineRule, WrittenLineCount> Table {{
    {0, P, "Header", AsIs, FTxt, V1_0, ""},
    {1, P, "MainTitle", AsIs, FTxt, V1_0, ""},
    {2, P, "SubTitle", AsIs, FTxt, V1_0, ""},
    {3, P, "YLabel", AsIs, FTxt, V1_0, ""},
    {4, P, "XLabel", AsIs, FTxt, V1_0, ""},
    {5, P, "ThickLines", Int, FInt, V1_0, ""},
    {6, P, "YStyle", Int, FInt, V1_0, ""},
    {7, P, "ScaleMin", Sng, FSng, V1_0, ""},
    {8, P, "ScaleMax", Sng, FSng, V1_0, ""},
    {9, P, "YTicks", Lead, FInt, V1_0, ""},
    {10, P, "FontFamily", Lead, FInt, V1_0, ""},
    {11, P, "LimitOn", Lead, FInt, V1_0, ""},
    {12, P, "LimitValue", Sng, FSng, V1_0, ""},
    {13, M, "Status", Lead, FInt, V1_0, "", 1},
    {14, M, "Status", Lead, FInt, V1_0, "", 2},
    {15, M, "Status", Lead, FInt, V1_0, "", 3},
    {16, M, "Status", Lead, FInt, V1_0, "", 4},
    {17, M, "ArrayPoint", Lead, FInt, V1_0, "", 1},
    {18, M, "ArrayPoint", Lead, FInt, V1_0, "", 2},
    {19, M, "ArrayPoint", Lead, FInt, V1_0, "", 3},
    {20, M, "ArrayPoint", Lead, FInt, V1_0, "", 4},
    {21, M, "Frequency", Sng, FSng, V1_0, "", 1},
    {22, M, "Frequency", Sng, FSng, V1_0, "", 2},
    {23, M, "Frequency", Sng, FSng, V1_0, "", 3},
    {24, M, "Frequency", Sng, FSng, V1_0, "", 4},
    {25, P, "Model", AsIs, FTxt, V2_0, ""},
    {26, P, "SerialNumber", AsIs, FTxt, V2_0, ""},
    {27, N, "", AsIs, FTxt, V1_0, ""},
    {28, N, "", AsIs, FTxt, V1_0, ""},
    {29, P, "DataType", Int, FInt, V1_0, ""},
    {30, P, "DMReadout", Reading::Zero, FInt, V1_0, ""},
    {31, P, "XUnit", AsIs, FTxt, V1_0, ""},
    {32, P, "MeasUnit", AsIs, FTxt, V1_0, ""},
    {33, P, "MeasMode", Int, FInt, V1_0, ""},
    {34, P, "PlotType", Int, FInt, V1_0, ""},
    {35, P, "NumPoints", Int, FInt, V1_0, ""},
    {36, M, "DeltaStatus", Lead, FSng, V1_0, "", 1},
    {37, M, "DeltaStatus", Lead, FSng, V1_0, "", 2},
    {38, M, "DeltaStatus", Lead, FSng, V1_0, "", 3},
    {39, M, "DeltaStatus", Lead, FSng, V1_0, "", 4},
    {40, P, "Version", AsIs, FTxt, V1_0, ""},
    {41, M, "Point", Lead, FInt, V1_0, "", 1},
    {42, M, "Point", Lead, FInt, V1_0, "", 2},
    {43, M, "Point", Lead, FInt, V1_0, "", 3},
    {44, M, "Point", Lead, FInt, V1_0, "", 4},
    {45, P, "DistanceMarker1Point", Lead, FInt, V1_0, ""},
    {46, P, "DistanceMarker2Point", Lead, FInt, V1_0, ""},
    {47, P, "DistanceMarker3Point", Lead, FInt, V1_0, ""},
    {48, P, "DistanceMarker4Point", Lead, FInt, V1_0, ""},
    {49, P, "StartDistance", Sng, FSng, V1_0, ""},
    {50, P, "StopDistance", Sng, FSng, V1_0, ""},
    {51, P, "DielectricConstant", Sng, FSng, V1_0, ""},
    {52, P, "InsertionLoss", Sng, FSng, V1_0, ""},
    {53, P, "StartFrequency", Sng, FSng, V1_0, ""},
    {54, P, "StopFrequency", Sng, FSng, V1_0, ""},
    {55, P, "Description", AsIs, FTxt, V1_0, ""},
    {56, P, "TraceCount", ByCol, FInt, V1_0, ""},
    {57, P, "FreqMultiplierToHz", ByCol, FSng, V1_1, "1000000"},
    {58, P, "StampTime", AsIs, FTxt, V1_1, ""},
    {59, P, "StampDate", AsIs, FTxt, V1_1, ""},
    {60, P, "Designator", AsIs, FTxt, V1_1, ""},
    {61, P, "CalType", Int, FInt, V1_1, "0"},
    {62, P, "CalStatus", Int, FInt, V1_1, "-999"},
    {63, P, "DtfType", Int, FInt, V1_1, "0"},
    {64, P, "WaveguideCutoffFreq", Sng, FSng, V1_1, "N/A"},
    {65, P, "WaveguideInsertLoss", Sng, FSng, V1_1, "0"},
    {66, P, "DtfWindow", Int, FInt, V1_1, "0"},
    {67, P, "DtfCableType", AsIs, FTxt, V1_1, "N/A"},
    {68, P, "DtfWaveguideType", AsIs, FTxt, V1_1, "N/A"},
    {69, P, "DitherStatus", Int, FInt, V1_2, "-999"},
    {70, P, "BiasTeeStatus", Int, FInt, V1_3, "-999"},
    {71, P, "PowerOutputStatus", Int, FInt, V1_3, "-999"},
    {72, P, "PowerOutput", Sng, FSng, V1_3, "-30"},
}};

// The whole line as a number of the user's format; type mismatch when it is none.
double strictNumber(const QString& line)
{
    // Only the form of the text is judged here, with error 13; the callers check the range and
    // raise error 6.
    const std::optional<double> number = text::parseLocaleNumber(line);
    if (!number)
        throw Error(ErrorNumber::TypeMismatch);
    return *number;
}

} // namespace header_lines

HeaderLines::HeaderLines(const QString& buffer)
{
    qsizetype start = 0;
    while (true) {
        const qsizetype feed = buffer.indexOf(QLatin1Char('\n'), start);
        // Tested before a line is stored: 75 feeds make 76 lines and pass, while a 76th feed
        // raises error 9 even if nothing follows it.
        if (lines_.size() == MaxLineCount)
            throw Error(ErrorNumber::SubscriptOutOfRange);
        if (feed < 0) {
            lines_.append(buffer.mid(start));
            return;
        }
        // feed counts from 0, so a feed at index 32765 passes and one at 32766 raises error 6.
        // Only feeds are tested; a last line may run on past that point.
        if (feed + 1 >= header_lines::FirstUncountedPosition)
            throw Error(ErrorNumber::Overflow);
        lines_.append(buffer.mid(start, feed - start));
        start = feed + 1;
    }
}

std::optional<QString> HeaderLines::line(int index) const
{
    // Keeps a missing line apart from an empty one: the readings give 0 for the first, but the
    // strict ones still parse the second.
    if (index < 0 || index >= lines_.size())
        return std::nullopt;
    return lines_[index];
}

std::span<const LineRule> lineTable()
{
    // The span refers to static data and stays valid for the whole run.
    return header_lines::Table;
}

qint16 strictInteger(const std::optional<QString>& line)
{
    if (!line)
        return 0;
    const double number = header_lines::strictNumber(*line);
    // Rounding comes before the range check. In the default rounding mode halves go to the even
    // neighbour: 2.5 gives 2 and 3.5 gives 4. So 32767.4 still fits, while 32767.5 becomes 32768
    // and overflows.
    const double rounded = std::nearbyint(number);
    // The negated form also catches NaN, which fails every comparison. The check must precede the
    // cast, which is undefined for a value outside the range.
    if (!(rounded >= std::numeric_limits<qint16>::min() && rounded <= std::numeric_limits<qint16>::max()))
        throw Error(ErrorNumber::Overflow);
    return static_cast<qint16>(rounded);
}

float strictSingle(const std::optional<QString>& line)
{
    if (!line)
        return 0;
    const double number = header_lines::strictNumber(*line);
    // 1e39 raises error 6, as does NaN. A number too small for a single, such as 1e-60, passes and
    // becomes 0.
    if (!(std::abs(number) <= std::numeric_limits<float>::max()))
        throw Error(ErrorNumber::Overflow);
    return static_cast<float>(number);
}

double leadingNumber(const std::optional<QString>& line)
{
    return line ? text::val(*line) : 0;
}

QString integerText(qint64 value)
{
    // Plain digits without grouping in any locale: 1234567 gives "1234567".
    return QString::number(value);
}

QString singleText(float value)
{
    return text::toLocaleSeparator(text::generalSingleText(value));
}

QString threeDecimalText(double value)
{
    // One digit is kept before the separator and three after it: 0.5 gives "0.500" where the
    // separator is a point.
    return text::formatLocalePicture(value, u"##0.000");
}

QString plotKey(qint32 plotNumber)
{
    // 7 gives " 7" and -3 gives "-3". Collection keys compare exactly, so a lookup with "7" misses
    // the plot filed under " 7".
    return plotNumber < 0 ? QString::number(plotNumber) : QLatin1Char(' ') + QString::number(plotNumber);
}

} // namespace harnel::record

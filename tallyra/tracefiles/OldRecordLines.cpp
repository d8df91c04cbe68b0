/*
 * Turns the numbered lines of an old record into a trace header. LineReader converts single lines
 * and remembers a bad number instead of stopping, so the whole header is filled in one pass and
 * the failure is reported at the end. The mode and domain are worked out from three codes after
 * the plain fields, and the unit texts are then chosen from that mode and domain. Lines added by
 * later record versions are read only when the version has them.
 */
#include "OldRecordLines.h"

#include <Numbers.h>
#include <RecordVersion.h>
#include <cmath>
#include <optional>

namespace Database {

namespace old_record_lines {

using harnel::RecordVersions::V1_1;
using harnel::RecordVersions::V1_2;
using harnel::RecordVersions::V1_3;

constexpr qint16 SmithChartMode = 3;
constexpr qint16 DistanceDomain = 1;

// Reads the numbered lines, remembering whether any number line was not a number.
class LineReader
{
public:
    explicit LineReader(const QStringList& lines)
        : lines_(lines)
    {
    }

    // The index is not checked. The caller must supply a list that reaches index 56 below version
    // 1.1, 67 from 1.1, 69 from 1.2 and 72 from 1.3.
    const QString& text(int line) const { return lines_[line]; }

    double number(int line)
    {
        const QString& text = lines_[line];
        if (text.trimmed().isEmpty())
            return 0;
        const std::optional<double> value = text::parseLocaleNumber(text);
        if (!value) {
            // The flag is never cleared again, so one bad line marks the whole record, while
            // reading goes on with 0 in its place.
            failed_ = true;
            return 0;
        }
        return *value;
    }

    qint16 whole(int line)
    {
        const double value = number(line);
        // The finite test is needed for NaN, which compares false with any limit. The limit is the
        // same on both sides, so -32768 is refused as well.
        if (!std::isfinite(value) || std::abs(value) > 32767) {
            failed_ = true;
            return 0;
        }
        return static_cast<qint16>(text::roundHalfEven(value));
    }

    // Just the value 1 counts as set; a stored -1 reads as not set, although the header itself
    // uses -1 for on.
    bool readsOne(int line) { return whole(line) == 1; }

    bool failed() const { return failed_; }

private:
    // Held by reference, so the list must outlive the reader.
    const QStringList& lines_;
    bool failed_ = false;
};

// The plot type wins over the domain code: with plotType 1 the other two codes are ignored. A data
// type that the chosen domain does not know becomes 0. For example, dataType 6 stays 6 in the
// frequency domain but turns into 0 when domainCode is 2.
void applyMode(TraceHeader& header, qint16 plotType, qint16 domainCode, qint16 dataType)
{
    if (plotType == 1) {
        header.MeasMode = SmithChartMode;
        header.MeasDomain = 0;
    } else if (domainCode == 2) {
        header.MeasDomain = DistanceDomain;
        header.MeasMode = dataType == 0 || dataType == 1 || dataType == 4 ? dataType : 0;
    } else {
        header.MeasDomain = 0;
        const bool known = dataType == 0 || dataType == 1 || dataType == 4 || dataType == 6 || dataType == 7;
        header.MeasMode = known ? dataType : 0;
    }
}

void applyDistanceUnits(TraceHeader& header, const QString& unitText)
{
    // Any text that does not begin with F or f, an empty one included, means meters.
    const bool feet = unitText.startsWith(QLatin1Char('F'), Qt::CaseInsensitive);
    const QString unitName = feet ? QStringLiteral("Feet") : QStringLiteral("Meters");
    const QString shortUnit = feet ? QStringLiteral("ft") : QStringLiteral("m");
    // Distance mode 4 leaves here with its unit fields and axis title as they were.
    if (header.MeasMode != 0 && header.MeasMode != 1)
        return;
    header.YUnits = header.MeasMode == 0 ? QStringLiteral("dB") : QStringLiteral("VSWR");
    header.MeasUnit = header.MeasMode == 0 ? QStringLiteral("dB") : QString();
    header.XAxisTitle = QStringLiteral("Distance (") + unitName + QLatin1Char(')');
    header.XUnit = shortUnit;
}

void applyFrequencyUnits(TraceHeader& header, const QString& unitText)
{
    // A text beginning with % names no unit, so the subtitle decides: with GHz in it the unit is
    // GHz. Otherwise a leading G or g means GHz, and whatever is left means MHz.
    const bool giga = unitText.startsWith(QLatin1Char('%'))
        ? header.SubTitle.contains(QLatin1String("GHz"))
        : unitText.startsWith(QLatin1Char('G'), Qt::CaseInsensitive);
    const QString unit = giga ? QStringLiteral("GHz") : QStringLiteral("MHz");
    header.FreqMultiplierToHz = giga ? 1e9f : 1e6f;
    QString yUnits;
    QString measUnit;
    switch (header.MeasMode) {
    case 0:
    case 6:
    case 7:
        yUnits = measUnit = QStringLiteral("dB");
        break;
    case 1:
        yUnits = QStringLiteral("VSWR");
        break;
    // A Smith chart has empty y units but still gets the frequency axis title and x unit below.
    case SmithChartMode:
        break;
    case 4:
        yUnits = QStringLiteral("milliRho");
        measUnit = QStringLiteral("mRho");
        break;
    // applyMode gives only 0, 1, 3, 4, 6 or 7 in this domain, so a header that comes from it does
    // not end here.
    default:
        return;
    }
    header.YUnits = yUnits;
    header.MeasUnit = measUnit;
    header.XAxisTitle = QStringLiteral("Frequency (") + unit + QLatin1Char(')');
    header.XUnit = unit;
}

} // namespace old_record_lines

bool Read_Old_Header_Lines(const QStringList& lines, float version, TraceHeader& header)
{
    old_record_lines::LineReader line(lines);
    // The header's switches are stored as -1 for on and 0 for off.
    const auto onOff = [&line](int n) { return static_cast<qint16>(line.readsOne(n) ? -1 : 0); };
    header.MainTitle = line.text(1);
    header.SubTitle = line.text(2);
    header.ThickLines = line.readsOne(5) ? 1 : 0;
    header.ScaleMin = line.number(7);
    header.ScaleMax = line.number(8);
    header.LimitStatus = line.readsOne(11) ? 3 : 0;
    header.LimitValue = line.number(12);
    header.MarkerOn1 = onOff(13);
    header.MarkerOn2 = onOff(14);
    header.MarkerOn3 = onOff(15);
    header.MarkerOn4 = onOff(16);
    header.MarkerPoint1 = line.whole(17);
    header.MarkerPoint2 = line.whole(18);
    header.MarkerPoint3 = line.whole(19);
    header.MarkerPoint4 = line.whole(20);
    // The data type, unit text, domain code and plot type stay in locals because the mode and
    // units depend on several of them together.
    const qint16 dataType = line.whole(29);
    const QString unitText = line.text(31);
    const qint16 domainCode = line.whole(33);
    const qint16 plotType = line.whole(34);
    header.NumPoints = line.whole(35);
    header.MarkerDeltaRef1 = line.whole(36);
    header.MarkerDeltaRef2 = line.whole(37);
    header.MarkerDeltaRef3 = line.whole(38);
    header.MarkerDeltaRef4 = line.whole(39);
    header.StartDistance = line.number(49);
    header.StopDistance = line.number(50);
    header.StartFrequency = line.number(53);
    header.StopFrequency = line.number(54);
    // Read without the LineReader's number check, so odd text in this line does not make the
    // record fail.
    header.TraceCount = static_cast<qint16>(text::roundHalfEven(text::val(line.text(56))));

    // The conditions also keep the reader from indexing lines that a shorter, older record does
    // not have. Where a default is -999, it stands for a value the record never held.
    const bool since11 = version >= old_record_lines::V1_1;
    header.DielectricConstant = since11 ? line.number(51) : -999;
    header.InsertionLoss = since11 ? line.number(52) : -999;
    header.StampTime = since11 ? line.text(58) : QString();
    header.StampDate = since11 ? line.text(59) : QString();
    header.Designator = since11 ? line.text(60) : QString();
    header.CalType = since11 ? line.whole(61) : 0;
    header.CalStatus = since11 ? line.whole(62) : -999;
    header.DtfType = since11 ? line.whole(63) : 0;
    header.WaveguideCutoffFreq = since11 ? line.number(64) : 0;
    header.WaveguideInsertLoss = since11 ? line.number(65) : 0;
    header.DtfWindow = since11 ? line.whole(66) : -999;
    header.DtfCableType = since11 ? line.text(67) : QStringLiteral("Custom");
    header.DitherStatus = version >= old_record_lines::V1_2 ? onOff(69) : 0;
    const bool since13 = version >= old_record_lines::V1_3;
    header.BiasTeeStatus = since13 ? onOff(70) : -999;
    header.PowerOutputStatus = since13 ? onOff(71) : -999;
    header.PowerOutput = since13 ? line.number(72) : -30.0;

    // Must run before the unit functions, which read MeasDomain and MeasMode; the frequency one
    // also reads the SubTitle set above.
    old_record_lines::applyMode(header, plotType, domainCode, dataType);
    if (header.MeasDomain == old_record_lines::DistanceDomain)
        old_record_lines::applyDistanceUnits(header, unitText);
    else
        old_record_lines::applyFrequencyUnits(header, unitText);
    // Even on false the header has been filled, with 0 standing in for each number that could not
    // be read.
    return !line.failed();
}

} // namespace Database

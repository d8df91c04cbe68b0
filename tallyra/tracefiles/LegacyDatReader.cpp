/*
 * Parses the older text format in one forward pass and fills public header 0 and the public point
 * arrays. LegacyText holds the reading position, which lines and single items share, so the reads
 * must follow the file's order exactly. The leading values are kept in locals; the later lines go
 * straight into the header, then come the points, and the header fields that depend on them are
 * set last. Any step can throw LegacyFailure, which Read_Old_Dat_Bytes turns into 0.
 */
#include "LegacyDatReader.h"

#include "AxisTexts.h"
#include "Codepage.h"
#include "DatRecords.h"
#include "MarkerBounds.h"
#include "Numbers.h"
#include "TextSplitters.h"
#include "TraceStore.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace File_IO {
namespace {

constexpr int ListPlaces = 20;
// Stands in for a point count of 0 in the file.
constexpr qint16 DefaultPointCount = 111;

struct LegacyFailure
{
};

// Rounds down rather than to the nearest, so 2.9 gives 2 and -0.5 gives -1. A result that does not
// fit 16 bits fails the whole file.
qint16 wholeNumber(double value)
{
    const double whole = std::floor(value);
    if (whole < std::numeric_limits<qint16>::min() || whole > std::numeric_limits<qint16>::max())
        throw LegacyFailure {};
    return static_cast<qint16>(whole);
}

// Walks the file's text as lines and as comma-separated items.
class LegacyText
{
public:
    // Only a reference to the text is kept, so the string must outlive this object.
    explicit LegacyText(const QString& text)
        : text_(text)
    {
    }

    bool atEnd() const { return position_ >= text_.size(); }

    // Returns the rest of the current line without its LF or CR LF. Asking for a line past the end
    // throws, which is how a file that stops too early is refused.
    QString line()
    {
        if (atEnd())
            throw LegacyFailure {};
        qsizetype end = text_.indexOf(QLatin1Char('\n'), position_);
        if (end < 0)
            end = text_.size();
        QString line = text_.mid(position_, end - position_);
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        // After a last line without LF this lies one past the size, which is why atEnd tests with
        // >= and isBlank checks its bound.
        position_ = end + 1;
        return line;
    }

    // A quoted item may contain commas and keeps its inner blanks; without a closing quote it runs
    // to the end of the text. An unquoted one ends at a comma or line end and is trimmed.
    QString textItem()
    {
        skipBlanks();
        if (atEnd())
            throw LegacyFailure {};
        QString item;
        if (text_.at(position_) == QLatin1Char('"')) {
            const qsizetype close = text_.indexOf(QLatin1Char('"'), position_ + 1);
            const qsizetype end = close < 0 ? text_.size() : close;
            item = text_.mid(position_ + 1, end - position_ - 1);
            position_ = end + 1;
        } else {
            item = takeUntilDelimiter(false);
        }
        consumeDelimiter();
        return item;
    }

    // Blanks end a number too, so "5 7" gives 5 and then 7. Halves round to the even neighbour:
    // 2.5 gives 2 and 3.5 gives 4. Text that is no number, or a value beyond 16 bits, fails the
    // file.
    qint16 integerItem()
    {
        skipBlanks();
        if (atEnd())
            throw LegacyFailure {};
        const std::optional<double> number = numberOfText(takeUntilDelimiter(true));
        consumeDelimiter();
        if (!number)
            throw LegacyFailure {};
        const qint64 rounded = text::roundHalfEven(*number);
        if (rounded < std::numeric_limits<qint16>::min() || rounded > std::numeric_limits<qint16>::max())
            throw LegacyFailure {};
        return static_cast<qint16>(rounded);
    }

private:
    bool isBlank(qsizetype at) const
    {
        return at < text_.size() && (text_.at(at) == QLatin1Char(' ') || text_.at(at) == QLatin1Char('\t'));
    }
    void skipBlanks()
    {
        while (isBlank(position_))
            ++position_;
    }
    // Reads the current character unchecked, so callers must test atEnd first.
    bool atDelimiter(bool number) const
    {
        const QChar c = text_.at(position_);
        return c == QLatin1Char(',') || c == QLatin1Char('\r') || c == QLatin1Char('\n')
            || (number && isBlank(position_));
    }
    QString takeUntilDelimiter(bool number)
    {
        const qsizetype start = position_;
        while (!atEnd() && !atDelimiter(number))
            ++position_;
        return text_.mid(start, position_ - start).trimmed();
    }
    // The comma or line end after an item belongs to it.
    void consumeDelimiter()
    {
        skipBlanks();
        if (atEnd())
            return;
        if (text_.at(position_) == QLatin1Char(',')) {
            ++position_;
        } else if (text_.at(position_) == QLatin1Char('\r')) {
            // CR LF counts as one line end; taking only the CR would leave an empty line for the
            // next line() call.
            ++position_;
            if (!atEnd() && text_.at(position_) == QLatin1Char('\n'))
                ++position_;
        } else if (text_.at(position_) == QLatin1Char('\n')) {
            ++position_;
        }
    }

    const QString& text_;
    qsizetype position_ = 0;
};

// The value passes through single precision before it is widened, so 0.1 comes back as about
// 0.100000001.
double lineNumber(const QString& line)
{
    const std::optional<float> number = singleOfText(line);
    if (!number)
        throw LegacyFailure {};
    return *number;
}

bool isOn(const QString& piece)
{
    return piece.trimmed().compare(QLatin1String("ON"), Qt::CaseInsensitive) == 0;
}

// Takes the state from the line itself, then from "Cal ON" or "Cal OFF" in the sub-title, and
// otherwise leaves -999 for unknown. On is -1 for CalStatus but 1 for DitherStatus, which is read
// only when there are exactly 7 pieces.
void readCalibrationLine(TraceHeader& h, const QStringList& parts, const QString& subTitle)
{
    if (parts.size() <= 5) {
        h.CalType = 0;
        h.CalStatus = -999;
        h.DitherStatus = -999;
        return;
    }
    h.CalType = part(parts, 1).startsWith(QLatin1Char('W'), Qt::CaseInsensitive) ? 1 : 0;
    const QString state = part(parts, 3).trimmed();
    if (isOn(state))
        h.CalStatus = -1;
    else if (state.compare(QLatin1String("OFF"), Qt::CaseInsensitive) == 0)
        h.CalStatus = 0;
    else if (subTitle.contains(QLatin1String("Cal ON"), Qt::CaseInsensitive))
        h.CalStatus = -1;
    else if (subTitle.contains(QLatin1String("Cal OFF"), Qt::CaseInsensitive))
        h.CalStatus = 0;
    else
        h.CalStatus = -999;
    h.DitherStatus = parts.size() == 7 ? (isOn(part(parts, 5)) ? 1 : 0) : -999;
}

// Only the first character counts, and only as a capital; an empty piece takes the default.
qint16 dtfWindowCode(const QString& piece)
{
    switch (piece.isEmpty() ? 0 : piece.at(0).unicode()) {
    case 'N':
        return 1;
    case 'L':
        return 2;
    case 'M':
        return 3;
    default:
        return 0;
    }
}

// The defaults go in before the piece count is tested, so a line of another length leaves no
// values from an earlier trace. Afterwards only the cable or the waveguide fields are filled, and
// the other group keeps its "N/A" and -999.
void readDtfLine(TraceHeader& h, const QStringList& parts)
{
    const QString notApplicable = QStringLiteral("N/A");
    h.DtfCableType = notApplicable;
    h.DtfWaveguideType = notApplicable;
    h.DielectricConstant = -999;
    h.InsertionLoss = -999;
    h.WaveguideCutoffFreq = -999;
    h.WaveguideInsertLoss = -999;
    h.DtfType = 0;
    h.DtfWindow = 0;
    if (parts.size() != 11)
        return;
    // An unreadable number becomes 0 here, not the -999 that marks a value as not applicable.
    const auto single
        = [&parts](int n) { return static_cast<double>(singleOfText(part(parts, n)).value_or(0)); };
    h.DtfType = part(parts, 1).startsWith(QLatin1Char('W'), Qt::CaseInsensitive) ? 1 : 0;
    if (h.DtfType == 1) {
        h.DtfWaveguideType = part(parts, 3);
        h.WaveguideCutoffFreq = single(5);
        h.WaveguideInsertLoss = single(7);
    } else {
        h.DtfCableType = part(parts, 3);
        h.DielectricConstant = single(5);
        h.InsertionLoss = single(7);
    }
    h.DtfWindow = dtfWindowCode(part(parts, 9));
}

// All or nothing: unless there are exactly 7 pieces, time, date and designator are all emptied.
void readStampLine(TraceHeader& h, const QStringList& parts)
{
    const bool complete = parts.size() == 7;
    h.StampTime = complete ? part(parts, 1) : QString();
    h.StampDate = complete ? part(parts, 3) : QString();
    h.Designator = complete ? part(parts, 5) : QString();
}

void readBiasLine(TraceHeader& h, const QStringList& parts)
{
    if (parts.size() != 7) {
        h.BiasTeeStatus = -999;
        h.PowerOutputStatus = 0;
        h.PowerOutput = -30;
        return;
    }
    // Unlike isOn, these comparisons respect case: "On" gives -999 for the bias tee and 0 for the
    // output status.
    const QString biasTee = part(parts, 1).trimmed();
    h.BiasTeeStatus = biasTee == QLatin1String("ON") ? -1 : (biasTee == QLatin1String("OFF") ? 0 : -999);
    h.PowerOutputStatus = part(parts, 3).trimmed() == QLatin1String("ON") ? -1 : 0;
    h.PowerOutput = singleOfText(part(parts, 5)).value_or(0);
}

// A column that is not a number counts as 0, whereas a bad number among the leading values fails
// the file.
double pointValue(const QStringList& parts, int n)
{
    return numberOfText(part(parts, n)).value_or(0);
}

// Reads the point lines to the end of the text; returns the number of point positions and sets
// the trace count.
int readPoints(LegacyText& file, qint16& traceCount)
{
    QString first = file.line();
    // The first point line decides the delimiter for all the lines after it.
    const QString delimiter = first.contains(QLatin1Char(',')) ? QStringLiteral(",") : QStringLiteral(" ");
    QStringList parts = Split_Text(first.trimmed(), delimiter, ListPlaces);
    // One x column plus two columns per trace: 3 pieces give 1 trace and 5 give 2. A 4-piece line
    // gives 1.5, which rounds to 2; the clamp keeps short lines at 1.
    traceCount = static_cast<qint16>(std::clamp<qint64>(text::roundHalfEven((parts.size() - 1) / 2.0), 1, 2));
    for (int trace = 0; trace < traceCount; ++trace) {
        std::fill(std::begin(Public_Trace_Freq[trace]), std::end(Public_Trace_Freq[trace]), 0.0);
        std::fill(std::begin(Public_Trace_Mag[trace]), std::end(Public_Trace_Mag[trace]), 0.0);
        std::fill(std::begin(Public_Trace_Phase[trace]), std::end(Public_Trace_Phase[trace]), 0.0);
    }
    int point = 0;
    for (;;) {
        Public_Trace_Freq[0][point] = pointValue(parts, 1);
        Public_Trace_Mag[0][point] = pointValue(parts, 2);
        Public_Trace_Phase[0][point] = pointValue(parts, 3);
        if (traceCount == 2) {
            // Both traces share the x column; only magnitude and phase have columns of their own.
            Public_Trace_Freq[1][point] = Public_Trace_Freq[0][point];
            Public_Trace_Mag[1][point] = pointValue(parts, 4);
            Public_Trace_Phase[1][point] = pointValue(parts, 5);
        }
        // A blank line is a point position that stores nothing: its zeros stay.
        do {
            if (file.atEnd())
                return point + 1;
            // The index is tested before anything is stored there, so a file with more than
            // TracePoints positions fails instead of writing past the limit.
            if (++point >= TracePoints)
                throw LegacyFailure {};
            parts = Split_Text(file.line().trimmed(), delimiter, ListPlaces);
        } while (parts.isEmpty());
    }
}

struct Titles
{
    QString main;
    QString sub;
    QString xTitle;
    QString yUnits;
    QString delimiter;
};

// Drops the first and last character, the quotes in the expected form; a line shorter than 3 has
// nothing between them.
QString withoutEnds(const QString& line)
{
    return line.size() >= 3 ? line.mid(1, line.size() - 2) : QString();
}

// Line A alone decides the form of both lines. If it contains "," between quotes, each line
// carries two texts; otherwise each is a single title, and the axis texts are derived: unit "MHz"
// outside the distance domain gives "Frequency (MHz)".
Titles readTitles(const QString& lineA, const QString& lineB, qint16 domainCode, qint16 measurementCode,
    const QString& xUnit)
{
    Titles titles;
    if (lineA.size() >= 4 && lineA.contains(QLatin1String("\",\""))) {
        titles.delimiter = QStringLiteral("\"");
        const QStringList b = Split_Text(lineB, titles.delimiter, ListPlaces);
        const QStringList a = Split_Text(lineA, titles.delimiter, ListPlaces);
        titles.sub = part(b, 2);
        titles.xTitle = part(b, 4);
        titles.main = part(a, 2);
        titles.yUnits = part(a, 4);
        return titles;
    }
    titles.main = withoutEnds(lineA);
    titles.sub = withoutEnds(lineB);
    titles.xTitle = (domainCode == 2 ? QStringLiteral("Distance (") : QStringLiteral("Frequency ("))
        + xUnit.trimmed() + QLatin1Char(')');
    titles.yUnits = measurementCode == 1 ? QStringLiteral("VSWR") : QStringLiteral("dB");
    return titles;
}

// Needs mode, domain and the start and stop values already in the header, because the title is
// built from the range.
void setLegacyAxisTexts(TraceHeader& h, const QString& xUnit)
{
    const QString unit = xUnit.trimmed();
    const bool distance = h.MeasDomain == 1;
    const QString range = distance ? rangeText(h.StartDistance, h.StopDistance, DistancePicture, unit)
                                   : rangeText(h.StartFrequency, h.StopFrequency, FrequencyPicture, unit);
    const QString title = (distance ? QStringLiteral("Distance (") : QStringLiteral("Frequency (")) + range
        + QLatin1Char(')');
    switch (h.MeasMode) {
    case 0:
    case 6:
    case 7:
        h.XAxisTitle = title;
        h.XUnit = unit;
        h.MeasUnit = "dB";
        break;
    case 1:
    case 3:
        h.XAxisTitle = title;
        h.XUnit = unit;
        h.MeasUnit = QString();
        break;
    case 4:
        // Distance mode 4 only loses its x unit; its axis title and measuring unit stay as they
        // were.
        if (distance) {
            h.XUnit = QString();
        } else {
            h.XAxisTitle = title;
            h.XUnit = unit;
            h.MeasUnit = "mRho";
        }
        break;
    default:
        break;
    }
}

// The Smith flag overrides both codes. The file's domain code 2 becomes MeasDomain 1, and a
// measurement code the domain does not offer falls back to mode 0: code 6 is kept for frequency
// but gives 0 for distance.
void setModeAndDomain(TraceHeader& h, qint16 code, qint16 domainCode, qint16 smithFlag)
{
    if (smithFlag == 1) {
        h.MeasDomain = 0;
        h.MeasMode = 3;
    } else if (domainCode == 2) {
        h.MeasDomain = 1;
        h.MeasMode = (code == 1 || code == 4) ? code : qint16(0);
    } else {
        h.MeasDomain = 0;
        h.MeasMode = (code == 1 || code == 4 || code == 6 || code == 7) ? code : qint16(0);
    }
}

// Turns a position into an index: 5 gives 4, while 0 gives -1, or 0 when zeroIsFirst is set. The
// lower bound of -1 also keeps -32768 - 1 from leaving the 16-bit range.
qint16 markerPoint(float value, bool zeroIsFirst)
{
    // Positions count from 1; the result is clamped into the points afterwards.
    const int whole = wholeNumber(value);
    return static_cast<qint16>(std::max((zeroIsFirst && whole == 0 ? 1 : whole) - 1, -1));
}

void readLegacyText(const QString& content)
{
    TraceHeader& h = Public_Trace_Header[0];
    LegacyText file(content);
    if (file.line().trimmed().toUpper() != QLatin1String("\"GRAPH\""))
        throw LegacyFailure {};
    const QString lineA = file.line();
    const QString lineB = file.line();
    const qint16 thickLines = file.integerItem() == 1 ? -1 : 0;
    // Items without a target still have to be read, as they move the position to the next value.
    file.integerItem();
    const double scaleMin = lineNumber(file.line());
    const double scaleMax = lineNumber(file.line());
    file.integerItem();
    file.integerItem();
    const bool limitOn = file.integerItem() != 0;
    const double limitValue = lineNumber(file.line());
    const std::array<float, 6> markerOn = Read_Six_Numbers(file.line());
    const std::array<float, 6> markerPoints = Read_Six_Numbers(file.line());
    const std::array<float, 6> markerX = Read_Six_Numbers(file.line());
    const std::array<float, 6> markerY = Read_Six_Numbers(file.line());
    const qint16 measurementCode = wholeNumber(Split_Number_Pair(file.line()).first);
    const QString xUnit = file.textItem();
    const QString yUnit = file.textItem();
    const qint16 domainCode = file.integerItem();
    const qint16 smithFlag = file.integerItem();
    const qint16 pointsEntry = file.integerItem();
    const std::array<float, 6> deltaRefs = Read_Six_Numbers(file.line());
    file.line();
    // Up to here all values are in locals, so a file refused by this test has not changed header 0
    // or the points.
    if (pointsEntry < 0 || pointsEntry > TracePoints)
        throw LegacyFailure {};

    const Titles titles = readTitles(lineA, lineB, domainCode, measurementCode, xUnit);
    // The titles must be split first: they supply the delimiter for these lines and the sub-title
    // that the calibration state may fall back on.
    readCalibrationLine(h, Split_Text(file.line(), titles.delimiter, ListPlaces), titles.sub);
    readDtfLine(h, Split_Text(file.line(), titles.delimiter, ListPlaces));
    readStampLine(h, Split_Text(file.line(), titles.delimiter, ListPlaces));
    const QString biasLine = file.line();
    readBiasLine(h, Split_Text(biasLine, titles.delimiter, ListPlaces));
    // One more line stands before the points unless "5.30" follows the bias line's first
    // character. Taking it for a point line would spoil the delimiter and trace count.
    if (biasLine.mid(1, 4) != QLatin1String("5.30"))
        file.line();

    qint16 traceCount = 1;
    const int positions = readPoints(file, traceCount);

    const qint16 declared = pointsEntry == 0 ? DefaultPointCount : pointsEntry;
    // Never below 1, since readPoints returns at least 1 and a declared 0 becomes 111; that keeps
    // the index NumPoints - 1 below valid. With 111 declared and 100 positions read, the count is
    // 100.
    h.NumPoints = static_cast<qint16>(std::min<int>(declared, positions));
    setModeAndDomain(h, measurementCode, domainCode, smithFlag);
    h.TraceCount = traceCount;
    // Any unit that does not start with G gets the MHz factor, distance units included.
    h.FreqMultiplierToHz = xUnit.startsWith(QLatin1Char('G'), Qt::CaseInsensitive) ? 1e9F : 1e6F;
    h.FreqUnit = xUnit.trimmed();
    // Survives only for mode 4 in the distance domain; setLegacyAxisTexts replaces it in the other
    // modes.
    h.MeasUnit = yUnit;
    // The range comes from the stored points, so it can be set only after readPoints, and the
    // branch needs the domain from setModeAndDomain.
    const double startX = Public_Trace_Freq[0][0];
    const double stopX = Public_Trace_Freq[0][h.NumPoints - 1];
    if (h.MeasDomain == 1) {
        h.StartDistance = startX;
        h.StopDistance = stopX;
        h.StartFrequency = 0;
        h.StopFrequency = 0;
        h.SingleFrequency = 0;
    } else {
        h.StartFrequency = startX;
        h.StopFrequency = stopX;
        // Equal ends mean that the sweep stands on one frequency, flagged as -1.
        h.SingleFrequency = startX == stopX ? -1 : 0;
    }
    h.ScaleMin = scaleMin;
    h.ScaleMax = scaleMax;
    h.LimitValue = limitValue;
    h.LimitStatus = limitOn ? 3 : 0;
    h.ICalStatus = 0;

    // These tables let one loop reach the numbered marker fields by index; their order must match
    // the six numbers on each marker line.
    const std::array<qint16*, 6> on {
        &h.MarkerOn1, &h.MarkerOn2, &h.MarkerOn3, &h.MarkerOn4, &h.MarkerOn5, &h.MarkerOn6};
    const std::array<qint16*, 6> points {
        &h.MarkerPoint1, &h.MarkerPoint2, &h.MarkerPoint3, &h.MarkerPoint4, &h.MarkerPoint5, &h.MarkerPoint6};
    const std::array<double*, 6> xs {
        &h.MarkerFreq1, &h.MarkerFreq2, &h.MarkerFreq3, &h.MarkerFreq4, &h.MarkerFreq5, &h.MarkerFreq6};
    const std::array<double*, 6> ys {
        &h.MarkerValue1, &h.MarkerValue2, &h.MarkerValue3, &h.MarkerValue4, &h.MarkerValue5, &h.MarkerValue6};
    const std::array<qint16*, 6> refs {&h.MarkerDeltaRef1, &h.MarkerDeltaRef2, &h.MarkerDeltaRef3,
        &h.MarkerDeltaRef4, &h.MarkerDeltaRef5, &h.MarkerDeltaRef6};
    for (std::size_t i = 0; i < 6; ++i) {
        *on[i] = wholeNumber(markerOn[i]) == 1 ? -1 : 0;
        // Markers past the first two sit on the first point when the file gives 0.
        *points[i] = markerPoint(markerPoints[i], i >= 2);
        *xs[i] = markerX[i];
        *ys[i] = markerY[i];
        *refs[i] = wholeNumber(deltaRefs[i]);
    }
    clampMarkerPoints(h);
    h.ThickLines = thickLines;

    setLegacyAxisTexts(h, xUnit);
    h.MainTitle = Unescape_Field(titles.main);
    h.SubTitle = Unescape_Field(titles.sub);
    // The title with the range, built just above, remains only when the file's own x title is the
    // bare text MHz. Any other title replaces it.
    if (titles.xTitle != QLatin1String("MHz"))
        h.XAxisTitle = titles.xTitle;
    h.YUnits = titles.yUnits;
    // Copied last so that the second trace gets the finished header; the two then differ only in
    // their points.
    if (traceCount == 2)
        Public_Trace_Header[1] = h;
}

} // namespace

qint16 Read_Old_Dat_Bytes(const QByteArray& bytes)
{
    // Only LegacyFailure is turned into 0; other exceptions pass on to the caller.
    try {
        readLegacyText(text::fromCp1252(bytes));
    } catch (const LegacyFailure&) {
        return 0;
    }
    return 1;
}

qint16 Read_Old_Dat_File(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray bytes = file.readAll();
    // readAll returns whatever it got before an error, so without this test a partly read file
    // could be taken for a complete one.
    if (file.error() != QFileDevice::NoError)
        return 0;
    return Read_Old_Dat_Bytes(bytes);
}

} // namespace File_IO

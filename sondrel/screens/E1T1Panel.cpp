/*
 * Fills the parameter box with two tables for an E1 or T1 tester record: error counts above, test
 * settings below. DrawE1T1Panel clears the box and passes the record from the control's state to
 * drawCounts and drawSettings, which only read it. Two of the counts are derived from the elapsed
 * time, so that text is first parsed into seconds. E1 differs in its CRC row, which holds a second
 * count, and in two settings that read N/A.
 */
#include "CellNumberText.h"
#include "CellularColours.h"
#include "E1T1Screens.h"
#include "E1T1Vocabulary.h"
#include "PlotCore.h"
#include "ScreenTexts.h"

#include <QStringList>

#include <initializer_list>
#include <limits>
#include <optional>

namespace sondrel {
namespace e1t1panel {

using namespace cellularcolours;

constexpr float TextSize = 12;
constexpr qint32 E1Kind = 112;
constexpr qint64 SecondsPerDay = 86400;

// Whole numbers separated by colons, each within its limit; nullopt for anything else.
std::optional<qint64> clockSeconds(
    const QString& text, std::initializer_list<qint64> weights, std::initializer_list<qint64> limits)
{
    // The number of parts must equal the number of weights, which lets a caller try one field
    // against several layouts. An empty text splits into one empty part and fails here, as each
    // layout used has at least two.
    const QStringList parts = text.trimmed().split(u':');
    if (parts.size() != qsizetype(weights.size()))
        return std::nullopt;
    qint64 seconds = 0;
    auto weight = weights.begin();
    auto limit = limits.begin();
    for (const QString& part : parts) {
        bool ok = false;
        const qint64 value = part.trimmed().toLongLong(&ok);
        // Limits are exclusive: with a limit of 60, 59 passes and 60 rejects the whole text.
        if (!ok || value < 0 || value >= *limit)
            return std::nullopt;
        // Weight and limit advance together, so both lists need the same length and order.
        // "1:02:03:04" with the day weights gives 86400 + 7200 + 180 + 4 = 93784.
        seconds += value * *weight++;
        ++limit;
    }
    return seconds;
}

// The seconds a test has run: the instrument writes days before the time ("dd:hh:mm:ss"),
// older files a time of day from the field's fourth character on; nullopt when the field
// reads neither way.
std::optional<qint64> elapsedSeconds(const QString& field)
{
    constexpr qint64 Unlimited = std::numeric_limits<qint64>::max();
    if (const auto withDays = clockSeconds(field, {SecondsPerDay, 3600, 60, 1}, {Unlimited, 24, 60, 60}))
        return withDays;
    // A field of three characters or fewer leaves an empty string here, and both layouts below
    // then fail.
    const QString timeOfDay = field.mid(3);
    if (const auto full = clockSeconds(timeOfDay, {3600, 60, 1}, {24, 60, 60}))
        return full;
    // Hours and minutes alone also count: "12:34" after the cut gives 43200 + 2040 = 45240.
    return clockSeconds(timeOfDay, {3600, 60}, {24, 60});
}

QString countText(qint64 value)
{
    return LocalePicture(double(value), u"#0");
}

void printRow(PlotCore& core, const char* label, qint32 labelX, qint32 y, const QString& value)
{
    core.PrintParamText(QLatin1String(label), labelX, y, TextSize, 1, 0, -1);
    core.PrintParamText(value, 336, y, TextSize, -1, 0, -1);
}

void drawCrcRow(PlotCore& core, const E1T1_Record& r)
{
    // For E1 the value cell is split at X 220: the CRC figure moves from 336 to 188 and the E Bits
    // figure takes its place. The divider runs from 90 to 110, the height of the table's fifth
    // row.
    if (core.state().Trace_Mode != E1Kind) {
        printRow(core, "CRC", 30, 92, countText(r.CRCErrorCount));
        return;
    }
    core.PrintParamText(QStringLiteral("CRC"), 30, 92, TextSize, 1, 0, -1);
    core.PrintParamText(countText(r.CRCErrorCount), 188, 92, TextSize, -1, 0, -1);
    core.boxes().ParamBox.line(220, 90, 220, 110, Black);
    core.PrintParamText(QStringLiteral("E"), 235, 92, TextSize, 1, 0, -1);
    core.PrintParamText(QStringLiteral("Bits"), 260, 92, TextSize, 1, 0, -1);
    core.PrintParamText(countText(r.EBitErrorCount), 336, 92, TextSize, -1, 0, -1);
}

void drawCounts(PlotCore& core, const E1T1_Record& r)
{
    PlotCore::DrawParamTable(10, 10, 11, 20, 160, 0, 0, LabelCyan, ValueYellow, core.boxes().ParamBox);
    // Without an elapsed time there is nothing to count from: both figures are 0.
    const bool blank = r.ElapsedTime.trimmed().isEmpty();
    const std::optional<qint64> elapsed = elapsedSeconds(r.ElapsedTime);
    // With 93784 seconds elapsed and 4 lost the result is 93780. A field that holds text but
    // cannot be read gives dashes, so that no false figure appears.
    const auto sinceStart = [&](qint64 lost) {
        if (blank)
            return countText(0);
        return elapsed ? countText(*elapsed - lost) : QStringLiteral("---");
    };
    // Texts sit 2 below the row tops of a table that starts at 10 with rows of 20. A further row
    // must keep that step and raise the row count passed above.
    printRow(core, "Frame Bits", 52, 12, countText(r.FrameErrorCount));
    printRow(core, "Bit Errors", 46, 32, countText(r.BitErrors));
    printRow(core, "BER", 30, 52, text::shownCellText(r.BitErrorRate));
    printRow(core, "BPV", 30, 72, countText(r.BPVErrorCount));
    drawCrcRow(core, r);
    printRow(core, "Errored Sec", 56, 112, countText(r.ErroredSeconds));
    printRow(core, "EFS", 30, 132, sinceStart(r.ErroredSeconds));
    printRow(core, "SES", 30, 152, countText(r.SeverelyErroredSeconds));
    printRow(core, "UAS", 30, 172, countText(r.UnavailableSeconds));
    printRow(core, "AS", 24, 192, sinceStart(r.UnavailableSeconds));
    printRow(core, "DGRM", 38, 212, countText(r.DegradedMinutes));
}

void drawSettings(PlotCore& core, const E1T1_Record& r)
{
    PlotCore::DrawParamTable(10, 248, 8, 28, 160, 0, 0, LabelCyan, ValueYellow, core.boxes().ParamBox);
    const bool e1 = core.state().Record_Header.Kind == E1Kind;
    const QString na = QStringLiteral("N/A");
    const struct
    {
        const char* label;
        QString value;
    } rows[] = {
        {"Framing", r.FramingMode},
        {"Tx Level", e1 ? na : r.TxLevel},
        {"Rx Config", r.ReceiveInput},
        {"Clock Src", r.ClockSource},
        {"Pattern", r.Pattern},
        {"Error Ins", r.ErrorInsertType},
        {"Line Code", r.LineCoding},
        {"Loop Code",
            e1 ? na : DecodeMod::LoopCodeToText(r.LoopCode) + u' ' + DecodeMod::LoopTypeToText(r.LoopType)},
    };
    // The step equals the row height of 28 passed to the table, so the eighth row is printed at
    // 446.
    qint32 y = 250;
    for (const auto& row : rows) {
        core.PrintParamText(QLatin1String(row.label), 14, y, TextSize, 0, 0, -1);
        core.PrintParamText(row.value, 338, y, TextSize, -1, 0, -1);
        y += 28;
    }
}

} // namespace e1t1panel

void DrawE1T1Panel(PlotCore& Core)
{
    using namespace e1t1panel;
    picturebox::PictureBoxModel& box = Core.boxes().ParamBox;
    const E1T1_Record& record = Core.state().E1T1_Record;
    // Both tables share this box, so it is cleared once here and not in the functions that draw
    // them.
    box.cls();
    box.setVisible(true);
    drawCounts(Core, record);
    drawSettings(Core, record);
    box.setVisible(true);
}

} // namespace sondrel

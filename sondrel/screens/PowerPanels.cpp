/*
 * Fills the parameter box for three kinds of power trace from the records in the control's state.
 * Each panel clears the box, draws empty table grids and prints labels and values over them. Grid
 * and texts are separate calls tied together only by the top passed to both, so the two numbers
 * must be changed together. The rows for the record header and the GPS position are shared by all
 * three panels.
 */
#include "CellularColours.h"
#include "Numbers.h"
#include "PlotCore.h"
#include "PowerScreens.h"
#include "ScreenTexts.h"
#include "SettingVocabulary.h"

#include <initializer_list>

namespace sondrel {
namespace powerpanels {

using namespace cellularcolours;

constexpr float RowSize = 16;
// The grid and the printed rows both step by this height. The table tops in the panels are fixed
// numbers worked out from it, so they have to be adjusted along with it.
constexpr qint32 RowHeight = 28;
constexpr qint32 LabelColumnEnd = 186;
// A value that ends at X 336 and is held to 150 units reaches back to 336 - 150 = 186, where the
// label column ends.
constexpr qint32 Narrow = 150;
constexpr qint32 NoLimit = 0;

struct Row
{
    QString label;
    QString value;
    qint32 widthLimit;
};

void drawTable(PlotCore& core, qint32 left, qint32 top, qint32 rows)
{
    PlotCore::DrawParamTable(
        left, top, rows, RowHeight, LabelColumnEnd, 0, 0, LabelCyan, ValueYellow, core.boxes().ParamBox);
}

void printLabel(PlotCore& core, const QString& label, qint32 y)
{
    core.PrintParamText(label, 14, y, RowSize, 0, 0, -1);
}

// The value ends at X 336, so a longer text grows to the left, towards its label.
void printValue(PlotCore& core, const Row& row, qint32 y)
{
    core.PrintParamText(row.value, 336, y, RowSize, -1, row.widthLimit, -1);
}

// Rows whose texts stand 4 units below the tops of rows from Top, 28 apart.
void printRows(PlotCore& core, qint32 top, std::initializer_list<Row> rows)
{
    // With a top of 8 the texts stand at 12, 40, 68 and so on, the tenth at 8 + 4 + 9 x 28 = 264.
    qint32 y = top + 4;
    for (const Row& row : rows) {
        printLabel(core, row.label, y);
        printValue(core, row, y);
        y += RowHeight;
    }
}

// The model is an argument because the monitor's panel passes it trimmed and the others as stored;
// date and time come straight from the header.
void printHeaderRows(PlotCore& core, qint32 top, const QString& model, qint32 widthLimit)
{
    const PlotRecordHeader& header = core.state().Record_Header;
    printRows(core, top,
        {{QStringLiteral("Model:"), model, widthLimit},
            {QStringLiteral("Measure Date:"), header.Date, widthLimit},
            {QStringLiteral("Measure Time:"), header.Time, widthLimit}});
}

// Its own table of three rows under Top: latitude, longitude and altitude.
void drawGpsRows(PlotCore& core, qint32 left, qint32 top, const GpsPositionTexts& position)
{
    drawTable(core, left, top, 3);
    printRows(core, top,
        {{QStringLiteral("GPS-Latitude:"), position.Latitude, NoLimit},
            {QStringLiteral("GPS-Longitude:"), position.Longitude, NoLimit},
            {QStringLiteral("GPS-Altitude:"), position.Altitude, NoLimit}});
}

// Splits on the same unit value as the monitor's screen: 1 means the dB display, anything else
// watts, so the panel and the screen name the same kind of reading.
QString monitorUnits(const PM_Record& r)
{
    const bool relative = StatusIsOn(r.PowerRelativeStatus);
    if (r.MeterUnit == 1)
        return relative ? QStringLiteral("dB") : QStringLiteral("dBm");
    return relative ? QStringLiteral("%") : QStringLiteral("Watts");
}

QString monitorOffset(const PM_Record& r)
{
    if (!StatusIsOn(r.PowerOffsetStatus))
        return r.PowerOffsetStatus;
    // An offset of 1.5 with the status "ON" reads "1.5dB(ON)", with the user's decimal separator.
    // Any other status has already been returned alone, without the number.
    return text::toLocaleSeparator(text::singleText(r.PowerOffset)) + QStringLiteral("dB(")
        + r.PowerOffsetStatus + u')';
}

} // namespace powerpanels

void DrawPMETPanel(PlotCore& Core)
{
    using namespace powerpanels;
    picturebox::PictureBoxModel& box = Core.boxes().ParamBox;
    const PM_Record& r = Core.state().PM_Record;
    box.cls();
    // Ten rows of 28 from Y 8 end at 288, just above the header table at 294. Its three rows end
    // at 378, just above the GPS table at 386.
    drawTable(Core, 10, 8, 10);
    printRows(Core, 8,
        {{QStringLiteral("Center Freq:"), LocalePicture(r.CenterFreq, u"#0.00 MHz"), Narrow},
            {QStringLiteral("Freq. Span:"), LocalePicture(r.FreqSpan, u"#0.00 MHz"), Narrow},
            {QStringLiteral("Start Freq:"), LocalePicture(r.StartFrequency, u"#0.00 MHz"), Narrow},
            {QStringLiteral("Stop Freq:"), LocalePicture(r.StopFrequency, u"#0.00 MHz"), Narrow},
            {QStringLiteral("Power Rel. Ref:"), LocalePicture(r.PowerRelative, u"#0.00 dB"), Narrow},
            {QStringLiteral("Power Offset:"), LocalePicture(r.PowerOffset, u"#0.00 dB"), Narrow},
            {QStringLiteral("RMS Averaging:"), r.AveragingLevel, Narrow},
            {QStringLiteral("Signal Std:"), r.SignalStandard, Narrow},
            {QStringLiteral("Uplink/Downlink:"), r.SignalStandardLinkType, Narrow},
            {QStringLiteral("Channel:"), DecodeMod::ChannelToText(r.ChannelSelection), Narrow}});
    drawTable(Core, 10, 294, 3);
    printHeaderRows(Core, 294, Core.state().Record_Header.Model, NoLimit);
    // In this panel latitude 0 with longitude 0 is a real position; only -1 in both reads as
    // absent.
    drawGpsRows(
        Core, 10, 386, GpsPosition(r.GPSLatitude, r.GPSLongitude, r.GPSAltitude, GpsAbsence::BothMinusOne));
    box.setVisible(true);
}

void DrawPMONPanel(PlotCore& Core)
{
    using namespace powerpanels;
    picturebox::PictureBoxModel& box = Core.boxes().ParamBox;
    const PM_Record& r = Core.state().PM_Record;
    box.cls();
    box.setVisible(true);
    Core.PrintParamText(QStringLiteral("Power Monitor"), 90, 30, 20, 0, 0, -1);
    // One grid of seven rows serves two calls: the four settings take 100 + 4 x 28 = 212, which is
    // where the three header rows begin.
    drawTable(Core, 12, 100, 7);
    printRows(Core, 100,
        {{QStringLiteral("Units :"), monitorUnits(r), Narrow},
            {QStringLiteral("Relative: "), r.PowerRelativeStatus, Narrow},
            {QStringLiteral("Offset: "), monitorOffset(r), Narrow},
            {QStringLiteral("Zero Adj:"), r.PowerZeroStatus, Narrow}});
    printHeaderRows(Core, 212, Core.state().Record_Header.Model.trimmed(), Narrow);
    drawGpsRows(
        Core, 10, 356, GpsPosition(r.GPSLatitude, r.GPSLongitude, r.GPSAltitude, GpsAbsence::BothMinusOne));
    box.setVisible(true);
}

void DrawHIPMPanel(PlotCore& Core)
{
    using namespace powerpanels;
    picturebox::PictureBoxModel& box = Core.boxes().ParamBox;
    const HIPM_Record& r = Core.state().HIPM_Record;
    // Worked out ahead of the drawing because the UTC row needs it too. Unlike in the other two
    // panels, 0 in both coordinates also counts as absent here.
    const GpsPositionTexts position
        = GpsPosition(r.GPSLatitude, r.GPSLongitude, r.GPSAltitude, GpsAbsence::BothMinusOneOrZero);
    // GpsPosition sets all three texts to "N/A" together, so testing one is enough; a real
    // latitude has a digit after its letter and cannot match.
    const bool absent = position.Latitude == QLatin1String("N/A");
    box.cls();
    drawTable(Core, 10, 8, 10);
    // Nine rows for a grid of ten; the last is filled by the UTC time below. MaxHold and
    // PowerZeroStatus are texts: a numeric one goes through its picture, any other is shown as it
    // stands.
    printRows(Core, 8,
        {{QStringLiteral("Center Freq:"), LocalePicture(r.CenterFreq, u"#0.00 MHz"), Narrow},
            {QStringLiteral("MaxHold:"), PictureOfText(r.MaxHold, u"0"), Narrow},
            {QStringLiteral("Upper Limit:"), LocalePicture(r.UpperLimit, u"#0.00 dBm"), Narrow},
            {QStringLiteral("Lower limit:"), LocalePicture(r.LowerLimit, u"#0.00 dBm"), Narrow},
            {QStringLiteral("Power Offset:"),
                r.PowerOffsetStatus == QLatin1String("OFF") ? QStringLiteral("OFF")
                                                            : LocalePicture(r.PowerOffset, u"#0.00 dB"),
                Narrow},
            {QStringLiteral("Zero Adj:"), PictureOfText(r.PowerZeroStatus, u"#0.00"), Narrow},
            {QStringLiteral("Limits:"), r.LimitStatusMask, Narrow},
            {QStringLiteral("Signal Std:"), r.SignalStandard, Narrow},
            {QStringLiteral("Averages:"), r.RANValue, Narrow}});
    drawTable(Core, 10, 294, 3);
    printHeaderRows(Core, 294, Core.state().Record_Header.Model, NoLimit);
    // Y 264 is the text position of the tenth row, 8 + 4 + 9 x 28, so it must move with the
    // table's top or row height.
    printLabel(Core, QStringLiteral("UTC Time:"), 264);
    drawGpsRows(Core, 10, 386, position);
    // The time depends on the position: without one the row shows "N/A", even if the record holds
    // a UTC time.
    printValue(Core, {QString(), absent ? QStringLiteral("N/A") : r.UTCTime, Narrow}, 264);
    box.setVisible(true);
}

} // namespace sondrel

/*
 * Draws the CDMA screen: title, settings and readouts in CDMAHolder, the graph in CDMABox.
 * DrawCDMAScreen tests the signal and measurement status first and may show just those two texts.
 * Otherwise the settings, readouts, graph, markers and, with Show_Params, the parameter panel
 * follow in that order. CDMA_View chooses between RF curves with RF readouts and a code histogram
 * with code readouts. The helpers share the holder's fore colour and the scale set for the graph,
 * so their order matters, and the range drawn is stored as the zoom rectangle.
 */
#include "AnalyserGraph.h"
#include "CellularColours.h"
#include "CellularFrame.h"
#include "CellularScreens.h"
#include "CodeMarkerText.h"
#include "Numbers.h"
#include "PlotCore.h"
#include "RfMath.h"
#include "ScreenTexts.h"
#include "SettingVocabulary.h"
#include "WalshCodes.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace sondrel {
namespace cdmascreen {

using picturebox::PictureBoxModel;
using namespace cellularcolours;

constexpr qint32 TextSize = 10;
constexpr qint32 SmallValueSize = 12;
constexpr qint32 LevelNameSize = 9;
constexpr qint32 OverTheAirOption = 0x01;
constexpr float LevelFloor = -30.0f;
// The Walsh codes whose levels the over-the-air readouts give relative to the pilot (code 0).
constexpr int SyncCode = 32;
constexpr int PagingCode = 1;
constexpr int QuickPagingCode = 80;
constexpr int FirstCountWithQuickPaging = 80;

const QString& untriggered()
{
    static const QString text = QStringLiteral("Untriggered");
    return text;
}

struct Screen
{
    PlotCore& core;
    PictureBoxModel& holder;
    PictureBoxModel& box;
    const CdmaRecord& record;

    void text(const QString& shown, qint32 x, qint32 y, qint32 size = TextSize)
    {
        core.DrawText(holder, shown, x, y, size, false, -1, -1);
    }
};

// The two status texts in red in the graph box, centred on a 100 by 100 scale.
void drawStatusScreen(PlotCore& core, PictureBoxModel& box, const CdmaRecord& r)
{
    constexpr qint32 StatusSize = 14;
    box.setForeColor(Red);
    box.setScale(0, 0, 100, 100);
    const auto centred = [&](const QString& shown, qint32 y, bool framed) {
        // The font has to be set before textWidth measures the string, and the box's scale before
        // both: a text 30 wide on the scale of 100 starts at 35.
        core.SetScaledFont(box, StatusSize, false);
        const qint32 x = qint32(text::roundHalfEven((box.scaleWidth() - box.textWidth(shown)) / 2.0));
        core.DrawText(box, shown, x, y, StatusSize, framed, -1, -1);
    };
    centred(r.SignalStatus, 40, true);
    centred(QStringLiteral("Measurement Status: ") + r.MeasurementStatus, 50, false);
}

void drawSettings(Screen& s, CdmaRecord& r)
{
    s.holder.setForeColor(Black);
    // This writes to the stored record, which is why r is not const: an empty calibration status
    // becomes "0" and stays so after the redraw.
    if (r.RefLevelOffsetCalStatus.isEmpty())
        r.RefLevelOffsetCalStatus = QStringLiteral("0");
    const qint32 graphLeft = qint32(text::roundHalfEven(s.box.place().left()));
    s.text(QStringLiteral("Std=") + r.SignalStandard, graphLeft, 20);
    s.text(QStringLiteral("Channel=") + DecodeMod::ChannelToText(r.Channel), 400, 20);
    s.text(QStringLiteral("Center"), 2, 20);
    s.text(LocalePicture(r.CenterFrequency, u"#0.000") + QStringLiteral("MHz"), 2, 40);
    // The division is held in thousandths of a dB: 10000 is shown as 10 dB/Div.
    s.text(LocalePicture(r.ScaleDivision / 1000.0, u"#0 dB/Div"), 2, 60);
    s.text(QStringLiteral("Pwr Offset"), 2, 200);
    s.text(CalibrationStatusValue(r.RefLevelOffsetCalStatus) == 1 ? QStringLiteral("Cable")
                                                                  : LocalePicture(r.PowerOffset, u"#0.0 dB"),
        12, 216);
    s.text(QStringLiteral("PN Increment"), 2, 260);
    s.text(QString::number(r.PNIncrement), 12, 276);
    s.text(QStringLiteral("PN Search"), 2, 292);
    s.text(r.SearchMode, 12, 308);
    s.text(QStringLiteral("Trig ") + DecodeMod::TriggerEdgeToText(r.StatusByte1), 2, 328);
}

// A power in dBm, or in the watt unit that suits it.
struct ShownPower
{
    float value;
    QString unit;
};

// Value and unit come from the same DbmToWatts call, so a label built from the unit fits its
// number. Pilot and channel powers are converted separately, and their units may differ.
ShownPower shownPower(float dbm, quint8 displayUnits)
{
    if (displayUnits == 0)
        return {dbm, QStringLiteral("dBm")};
    ShownPower shown {0.0f, QString()};
    shown.value = DecodeMod::DbmToWatts(dbm, shown.unit);
    return shown;
}

// A red bar from Left to its end; an end that is not a number draws nothing.
void drawLevelBar(PictureBoxModel& holder, double left, double end, qint32 y)
{
    if (std::isfinite(end))
        holder.filledBox(left, y, end, y + 14, Red);
}

// The sync, paging and quick-paging levels relative to the pilot, rows from FirstRow 18 apart.
void drawRelativeLevels(Screen& s, qint32 firstRow)
{
    const std::array<float, CdmaCodes>& power = s.record.CDPPower;
    struct Row
    {
        const char* name;
        float level;
    };
    // The difference of two dB values is the ratio to the pilot: sync at -20 with the pilot at -8
    // gives -12.
    const std::array<Row, 3> rows {{{"Sync", power[SyncCode] - power[0]},
        {"Page", power[PagingCode] - power[0]}, {"Q Page", power[QuickPagingCode] - power[0]}}};
    const float strongest = std::max({rows[0].level, rows[1].level, rows[2].level});
    // At or below the floor the bars have no scale; their values are still shown.
    const bool scaled = strongest > LevelFloor;
    // The strongest level ends at X 490 and -30 dB falls on the bar's start at 430. With a
    // strongest of -5, one dB is 60 / 25 = 2.4 wide, so -15 ends at 490 - 24 = 466. The quotient
    // has no meaning when scaled is false, and no bar uses it then.
    const double unitsPerDb = 60.0 / (double(strongest) - LevelFloor);
    const int shownRows = s.core.state().Record_Header.DataPoints >= FirstCountWithQuickPaging ? 3 : 2;
    for (int n = 0; n < shownRows; ++n) {
        const qint32 y = firstRow + 18 * n;
        // This holds the printed number at the floor as well as the bar: -45 reads -30.0.
        const float level = std::max(rows[n].level, LevelFloor);
        s.text(QLatin1String(rows[n].name), 382, y, LevelNameSize);
        s.text(QStringLiteral("\u0394"), 372, y, LevelNameSize);
        if (scaled)
            drawLevelBar(s.holder, 430, 490 + unitsPerDb * (double(level) - strongest), y);
        s.text(LocalePicture(level, u"#0.0"), 500, y, SmallValueSize);
    }
}

// The first three pilot-scan entries in the cell from X 372, Y 424.
void drawPilotScan(Screen& s)
{
    const CdmaRecord& r = s.record;
    const float strongest = std::max({r.PilotScanPower[0], r.PilotScanPower[1], r.PilotScanPower[2]});
    const bool scaled = strongest > LevelFloor;
    // The same scheme over 70 units, from 420 to 490: with a strongest of -10, one dB is 3.5 wide
    // and -20 ends at 455.
    const double unitsPerDb = 70.0 / (double(strongest) - LevelFloor);
    for (int k = 0; k < 3; ++k) {
        const qint32 y = 424 + 18 * k;
        s.text(r.SearchMode != untriggered() ? LocalePicture(r.PilotScanPN[k], u"#0") : QStringLiteral("N/A"),
            372, y, SmallValueSize);
    }
    for (int k = 0; k < 3; ++k) {
        const float level = std::max(r.PilotScanPower[k], LevelFloor);
        if (scaled)
            drawLevelBar(s.holder, 420, 490 + unitsPerDb * (double(level) - strongest), 424 + 18 * k);
    }
    // Unlike the relative levels, these powers are printed as stored: -35 has its bar held at -30
    // dB but reads -35.00.
    for (int k = 0; k < 3; ++k)
        s.text(LocalePicture(r.PilotScanPower[k], u"#0.00"), 500, 424 + 18 * k, SmallValueSize);
}

// The labels are written in the black that drawSettings left in the holder; the change to blue
// then applies to the values. Channel power appears twice, in dBm and as watts.
void drawRfReadouts(Screen& s, float channelDbm)
{
    const CdmaRecord& r = s.record;
    constexpr qint32 ValueSize = 24;
    s.text(QStringLiteral("Ch Power (dBm)"), 6, 364);
    s.text(QStringLiteral("Ch Power (rms)"), 6, 424);
    s.text(QStringLiteral("Freq Error (Hz)"), 190, 364);
    s.text(QStringLiteral("Freq Error (ppm)"), 190, 424);
    s.text(QStringLiteral("Meas Occ Bw (kHz)"), 372, 364);
    s.text(QStringLiteral("Noise Floor (dB)"), 372, 424);
    s.holder.setForeColor(Blue);
    s.text(LocalePicture(channelDbm, u"#0.00"), 6, 380, ValueSize);
    s.text(DecodeMod::DbmToWattText(channelDbm), 6, 440, ValueSize);
    s.text(LocalePicture(r.FrequencyError, u"#0"), 190, 380, ValueSize);
    s.text(PpmText(r.FrequencyError, r.CenterFrequency), 190, 440, ValueSize);
    s.text(LocalePicture(r.OccupiedBandwidth, u"#0"), 372, 380, ValueSize);
    s.text(LocalePicture(r.NoiseFloor, u"#0.00"), 372, 440, ValueSize);
}

// Fills the six cells for the histogram views. In the over-the-air view the relative levels take
// the upper right cell. Otherwise the frequency error stands there, and the content of the lower
// right cell depends on the option bit and on Show_Params.
void drawCodeReadouts(Screen& s, const ShownPower& pilot, const ShownPower& channel, bool overTheAirView)
{
    const CdmaRecord& r = s.record;
    constexpr qint32 ValueSize = 30;
    s.text(QStringLiteral("Pilot Power (") + pilot.unit + u')', 6, 364);
    s.text(QStringLiteral("Ch Power RMS (") + channel.unit + u')', 190, 364);
    if (overTheAirView) {
        s.text(QStringLiteral("Noise Floor (dB)"), 6, 424);
        s.text(QStringLiteral("Pilot Dominance(dB)"), 190, 424);
        s.text(QStringLiteral("Multipath Pwr (dB)"), 372, 424);
    } else {
        s.text(QStringLiteral("Rho"), 6, 424);
        s.text(QStringLiteral("Noise Floor (dB)"), 190, 424);
        s.text(QStringLiteral("Freq Error (Hz)"), 372, 364);
    }
    s.holder.setForeColor(Blue);
    s.text(LocalePicture(pilot.value, u"#0.00"), 6, 380, ValueSize);
    s.text(LocalePicture(channel.value, u"#0.00"), 190, 380, ValueSize);
    if (overTheAirView) {
        s.text(LocalePicture(r.NoiseFloor, u"#0.00"), 6, 440, ValueSize);
        s.text(LocalePicture(r.PilotDominance, u"#0.00"), 190, 440, ValueSize);
        s.text(LocalePicture(r.MultipathPower, u"#0.00"), 372, 440, ValueSize);
        drawRelativeLevels(s, 364);
        return;
    }
    s.text(LocalePicture(r.MeasuredRho, u"#0.000"), 6, 440, ValueSize);
    s.text(LocalePicture(r.NoiseFloor, u"#0.00"), 190, 440, ValueSize);
    s.text(LocalePicture(r.FrequencyError, u"#0"), 372, 380, ValueSize);
    const bool overTheAirOption = (r.StatusByte3 & OverTheAirOption) != 0;
    // With Show_Params off, the pilot scan is shown here. With it on, the panel has its own
    // pilot-scan table, and this cell takes the relative levels instead.
    if (overTheAirOption && !s.core.state().Show_Params) {
        drawPilotScan(s);
    } else if (overTheAirOption) {
        drawRelativeLevels(s, 424);
    } else {
        s.holder.setForeColor(Black);
        s.text(QStringLiteral("PN Offset (x64 chip)"), 372, 424);
        s.text(LocalePicture(r.PNOffset, u"#0"), 372, 454, 16);
    }
}

void drawReadouts(Screen& s)
{
    const CdmaRecord& r = s.record;
    // The offset is in dB, so it has to be added before the conversion to watts, where a plain sum
    // would no longer be right.
    const float pilotDbm = r.PeakPowerRMS + r.PowerOffset;
    const float channelDbm = r.ChannelPowerRMS + r.PowerOffset;
    // With marker values on, the readouts are left out and drawMarkers draws the marker values
    // later. The line width goes back to 1 so that later lines in the holder do not come out
    // thick.
    if (s.core.state().Marker_Values_On) {
        s.holder.setDrawWidth(2);
        s.holder.line(0, 360, 600, 360, Black);
        s.holder.setDrawWidth(1);
        return;
    }
    DrawReadoutArea(s.holder);
    const qint16 view = s.core.state().CDMA_View;
    if (view == CdmaRfView)
        drawRfReadouts(s, channelDbm);
    else
        drawCodeReadouts(
            s, shownPower(pilotDbm, r.DisplayUnits), shownPower(channelDbm, r.DisplayUnits), view == 3);
}

// The bars of every slot: each position in the colour of the Walsh code shown there, cleared
// above its level, with a separator where that code starts a channel. A position whose code lies
// past the record's codes has nothing to show and is left out.
void drawHistogram(PlotCore& core, PictureBoxModel& box, const AxisRange& range)
{
    const PlotState& state = core.state();
    // halfBar is half the width of one position, taken from slot 0 and used for the other slots
    // too. For 128 points at X 0 to 127 the scale is 129.54 wide, which gives 0.506, so
    // neighbouring bars just meet.
    const CdmaRecord& r = state.CDMA_Record;
    const double halfBar
        = state.Trace_Slots[0].Count > 0 ? box.scaleWidth() / state.Trace_Slots[0].Count / 2.0 : 0.0;
    for (const TraceSlot& slot : state.Trace_Slots) {
        const int count = std::min<int>({slot.Count, int(slot.X.size()), int(slot.Y.size())});
        if (count < 2)
            continue;
        for (int i = 0; i < count; ++i) {
            // The index i is a position along the axis. The level is read by position, but the
            // channel type and the code flag are read by the code mapped to it.
            const qint32 code = MapWalshCode(state.CDMA_Bit_Reverse, state.Record_Header.DataPoints, i);
            const double x = slot.X[i];
            const double y = slot.Y[i];
            if (code < 0 || code >= CdmaCodes || !std::isfinite(x) || !std::isfinite(y))
                continue;
            // The colour fills up to the level and black covers the rest to the top. The separator
            // is drawn last because both fills would hide it.
            box.filledBox(x - halfBar, range.YMin, x + halfBar, y,
                DecodeMod::CodeChannelToColor(r.CDPChannelType[code]));
            box.filledBox(x - halfBar, y, x + halfBar, range.YMax, Black);
            if (r.CDPCodeFlag[code] == 0)
                box.line(x - halfBar, range.YMin, x - halfBar, range.YMax, Black);
        }
    }
}

// The texts are rebuilt before either drawing call, since both take CDMA_Markers. The two switches
// are independent: one governs the markers in the graph, the other their values.
void drawMarkers(PlotCore& core, PictureBoxModel& box)
{
    PlotState& state = core.state();
    for (int n = 0; n < CodeMarkers; ++n)
        state.CDMA_Markers.Text[n] = CDMAMarkerText(state, n);
    if (state.CDMA_CDP_View)
        core.DrawMarkers(box, state.CDMA_Markers);
    if (state.Marker_Values_On)
        core.DrawMarkerValues(state.CDMA_Markers);
}

// The graph in the range drawn, which becomes the zoom rectangle; false when the range is
// empty across and nothing could be drawn.
bool drawGraph(PlotCore& core, PictureBoxModel& box)
{
    PlotState& state = core.state();
    const AxisRange range = ChooseGraphRange(core);
    if (range.XMin == range.XMax)
        return false;
    const double across = double(range.XMax) - range.XMin;
    // This leaves a margin of one percent on both sides: 0 to 127 gives a scale from -1.27 to
    // 128.27. The zoom rectangle below takes the range without that margin.
    const double left = range.XMin - across * 0.01;
    box.setScale(left, range.YMax, left + across * 1.02, range.YMin);
    state.Zoom_Y1 = range.YMin;
    state.Zoom_Y2 = range.YMax;
    state.Zoom_X1 = range.XMin;
    state.Zoom_X2 = range.XMax;
    if (state.CDMA_View == CdmaRfView) {
        std::array<qint32, SlotCount> yellow;
        yellow.fill(Yellow);
        DrawSlotCurves(state, box, yellow);
    } else {
        drawHistogram(core, box, range);
    }
    // The grid comes after the histogram, whose filled boxes would cover it.
    DrawGridRows(range.YMin, range.YMax, state.Rubber_Band_Color, box);
    box.setDrawStyle(picturebox::DrawStyle::Solid);
    return true;
}

} // namespace cdmascreen

// drawSettings has to run before drawReadouts, whose labels rely on its black. The readouts can
// leave the holder in blue, so black is set again after them.
void DrawCDMAScreen(PlotCore& Core)
{
    using namespace cdmascreen;
    PictureBoxModel& holder = Core.boxes().CDMAHolder;
    PictureBoxModel& box = Core.boxes().CDMABox;
    CdmaRecord& record = Core.state().CDMA_Record;
    StartAnalyserScreen(holder, box);
    box.setDrawStyle(picturebox::DrawStyle::Solid);

    // A signal status counts from 1 upwards, while a measurement status counts whenever it is not
    // 0, negative values included.
    if (DecodeMod::TextToSignalStatus(record.SignalStatus) > 0
        || DecodeMod::TextToMeasStatus(record.MeasurementStatus) != 0) {
        drawStatusScreen(Core, box, record);
        // Nothing of the measurement is shown, not even an earlier trace's panel.
        Core.boxes().ParamBox.setVisible(false);
        return;
    }

    DrawCellularTitle(Core, holder, box, QStringLiteral("CDMA"));
    Screen screen {Core, holder, box, record};
    drawSettings(screen, record);
    drawReadouts(screen);
    holder.setForeColor(Black);
    Core.SetScaledFont(holder, TextSize, false);

    if (!drawGraph(Core, box))
        return;
    drawMarkers(Core, box);
    if (Core.state().Show_Params)
        DrawCDMAPanel(Core);
    holder.setAutoRedraw(false);
    box.setAutoRedraw(false);
}

} // namespace sondrel

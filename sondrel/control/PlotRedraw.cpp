/*
 * Turns the trace mode held in the control's state into what is on screen: one pass sets the
 * visibility of the holder boxes, then a table lookup runs the routine that draws the mode's
 * screen. The display follows Trace_Mode, while the short type name is taken from the record
 * header's Kind, so both fields have to describe the same trace. Slot resizing sits beside them
 * and keeps a curve's point count and its two arrays in step.
 */
#include "AnalyserScreens.h"
#include "CellularScreens.h"
#include "ChannelScanScreens.h"
#include "E1T1Screens.h"
#include "EvdoScreens.h"
#include "IdenScreens.h"
#include "PlotCore.h"
#include "PowerScreens.h"
#include "WaterfallScreens.h"

#include <initializer_list>
#include <vector>

namespace sondrel {
namespace plotredraw {

using ScreenRoutine = void (*)(PlotCore&);

// The screen routine of each kind. Kinds without a row show their holder and draw nothing.
struct ScreenRow
{
    qint16 kind;
    ScreenRoutine draw;
};
// The rows are built once, on the first call; a new kind needs a row here and its mode in a
// visibility line of RedrawTrace.
const std::vector<ScreenRow>& screenTable()
{
    static const std::vector<ScreenRow> rows {
        {0, DrawVNAScreen},
        {1, DrawVNAScreen},
        {2, DrawVNAScreen},
        {7, DrawVNAScreen},
        {16, DrawVNAScreen},
        {17, DrawVNAScreen},
        {48, DrawSPAScreen},
        {57, DrawCSScreen},
        {64, DrawPMETScreen},
        {65, DrawPMONScreen},
        {67, DrawHIPMScreen},
        {87, DrawSpectroScreen},
        {89, DrawSpectroTextScreen},
        {96, DrawE1T1Screen},
        {112, DrawE1T1Screen},
        {144, DrawCDMAScreen},
        {145, DrawGSMScreen},
        {146, DrawEvDOScreen},
        {147, DrawiDENScreen},
        {148, DrawGPSTesterScreen},
    };
    return rows;
}

bool isOneOf(qint16 mode, std::initializer_list<qint16> kinds)
{
    for (qint16 kind : kinds) {
        if (kind == mode)
            return true;
    }
    return false;
}

} // namespace plotredraw

void PlotCore::RedrawTrace()
{
    using plotredraw::isOneOf;
    const qint16 mode = state_.Trace_Mode;
    PlotBoxes& b = boxes_;
    b.VNAHolder.setVisible(isOneOf(mode, {0, 1, 2, 7, 16, 17}));
    b.SPAHolder.setVisible(mode == 48);
    b.PMHolder.setVisible(isOneOf(mode, {64, 65}));
    b.OrlathHolder.setVisible(mode == 67);
    b.E1T1Holder.setVisible(isOneOf(mode, {112, 96}));
    b.CDMAHolder.setVisible(mode == 144);
    b.EvDOHolder.setVisible(mode == 146);
    b.GSMHolder.setVisible(mode == 145);
    b.CSHolder.setVisible(mode == 57);
    b.SpectroHolder.setVisible(mode == 87);
    b.GPSiDENHolder.setVisible(mode == 148);
    b.idenHolder.setVisible(mode == 147);
    b.lstiden.setVisible(mode == 148);

    // Kinds are unique in the table, so the first match ends the search. The initial mode -1
    // matches no row and no holder above, so everything is hidden and nothing is drawn.
    for (const plotredraw::ScreenRow& row : plotredraw::screenTable()) {
        if (row.kind == mode) {
            row.draw(*this);
            return;
        }
    }
}

void PlotCore::ResizeSlot(int Slot, int Count)
{
    if (Slot < 0 || Slot >= SlotCount)
        return;
    TraceSlot& slot = state_.Trace_Slots[Slot];
    // Clamped before the cast because Count is held in 16 bits: 40000 becomes 32767 and -5 becomes
    // 0, so Count equals the length of both arrays.
    const int points = std::clamp(Count, 0, int(INT16_MAX));
    slot.Count = static_cast<qint16>(points);
    slot.X.resize(points);
    slot.Y.resize(points);
}

QString PlotCore::TraceType() const
{
    // Kinds without a case, 57 or 87 for example, give an empty string that callers must expect.
    switch (state_.Record_Header.Kind) {
    case 0:
        return QStringLiteral("RL");
    case 17:
    case 1:
        return QStringLiteral("SWR");
    case 16:
    case 2:
        return QStringLiteral("CL");
    case 48:
        return QStringLiteral("SPA");
    case 64:
        return QStringLiteral("PM");
    case 65:
        return QStringLiteral("PMON");
    case 112:
        return QStringLiteral("E1");
    case 96:
        return QStringLiteral("T1");
    case 145:
        return QStringLiteral("GSM");
    case 144:
        return QStringLiteral("CDMA");
    case 146:
        return QStringLiteral("EVDO");
    default:
        return QString();
    }
}

} // namespace sondrel

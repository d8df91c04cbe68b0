/*
 * Turns a code marker into its readout text and, in the same call, copies the marker's state and
 * position from the marker set into the trace record. The CDMA and EV-DO functions take the same
 * path: check the index, build the text, then write back. They differ in how a marker's point
 * becomes a code and in what follows the power and code in the text.
 */
#include "CodeMarkerText.h"

#include "Numbers.h"
#include "SettingVocabulary.h"
#include "WalshCodes.h"

namespace sondrel {
namespace codemarkertext {

constexpr int FirstMarkerBit = 7;

// The marker's state into its bit of the status byte, its position into the record's entry;
// a position outside the codes is not stored.
template<std::size_t Positions>
void writeBack(const MarkerSet& markers, int index, quint8& statusByte,
    std::array<quint8, Positions>& positions, int codes)
{
    // Index 2 gives bit 5, value 32. Setting or clearing just that bit leaves the other markers
    // and the two lowest bits of the byte as they were.
    const quint8 bit = quint8(1u << (FirstMarkerBit - index));
    statusByte = markers.State[index] ? quint8(statusByte | bit) : quint8(statusByte & ~bit);
    // A point outside the codes leaves the old position in the record, though the status bit has
    // already been updated.
    const qint16 point = markers.Point[index];
    if (point >= 0 && point < codes)
        positions[index] = quint8(point);
}

QString powerText(float power)
{
    return text::formatLocalePicture(power, u"#0.00 dB");
}

} // namespace codemarkertext

QString CDMAMarkerText(PlotState& State, int Index)
{
    using namespace codemarkertext;
    // Returns before the write-back too, because the index would fall outside the marker and
    // position arrays.
    if (Index < 0 || Index >= CodeMarkers)
        return {};
    const MarkerSet& markers = State.CDMA_Markers;
    CdmaRecord& record = State.CDMA_Record;
    QString readout = QStringLiteral("Off");
    if (markers.State[Index]) {
        const qint16 point = markers.Point[Index];
        // The point is the place on the axis and the code is the entry in the record. Both are
        // range checked before the arrays are read, since a valid point alone does not vouch for
        // the mapped code.
        const qint32 code = MapWalshCode(State.CDMA_Bit_Reverse, State.Record_Header.DataPoints, point);
        if (point < 0 || point >= CdmaCodes || code < 0 || code >= CdmaCodes)
            readout = QStringLiteral("---");
        else
            readout = powerText(record.CDPPower[code]) + u',' + text::formatLocalePicture(code, u"#0") + u','
                + DecodeMod::CodeChannelToText(record.CDPChannelType[code]);
    }
    // Runs for a marker that is off as well; otherwise its bit would stay set in the record after
    // it was switched off.
    writeBack(markers, Index, record.StatusByte2, record.MarkerPosition, CdmaCodes);
    return readout;
}

QString EvDOMarkerText(PlotState& State, int Index)
{
    using namespace codemarkertext;
    if (Index < 0 || Index >= CodeMarkers)
        return {};
    const MarkerSet& markers = State.EvDO_Markers;
    EvdoRecord& record = State.EvDO_Record;
    QString readout = QStringLiteral("Off");
    if (markers.State[Index]) {
        // No mapping here: the point is itself the index into MACLevel.
        const qint16 code = markers.Point[Index];
        if (code < 0 || code >= EvdoMacCodes)
            readout = QStringLiteral("---");
        else
            readout = powerText(record.MACLevel[code]) + u',' + text::formatLocalePicture(code, u"#0")
                + (markers.Aux[Index] ? QStringLiteral(" (MAC)") : QStringLiteral(" (Data)"));
    }
    writeBack(markers, Index, record.StatusByte2, record.MarkerPosition, EvdoMacCodes);
    return readout;
}

} // namespace sondrel

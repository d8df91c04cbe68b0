/*
 * Builds the 257-byte upload record of a CS trace from its decoded record: the header, the scaled
 * settings, then 20 pairs of channel and level.
 */
#include "TraceKinds.h"
#include "UploadBuilders.h"
#include "UploadWriter.h"

#include <cmath>

namespace DecodeMod {
namespace csupload {

constexpr qint32 Length = 257;
constexpr qint32 UploadedEntries = 20;
constexpr qint32 FirstEntry = 138;
// Two bytes of channel and four of level; 20 entries from 138 on end exactly at 257, the record's
// length.
constexpr qint32 EntrySize = 6;

} // namespace csupload

QByteArray UpLoadCSFromRecord(const PlotRecordHeader& Header, const sondrel::CS_Record& r)
{
    using namespace csupload;
    UploadWriter w(Length);
    w.header(Header);
    w.single(44, "RefLvl", r.RefLevel, 1000, 270000);
    w.single(48, "ScaleDivision", r.ScaleDivision, 1000);
    w.single(52, "StartFrequency", r.StartFrequency, 1000000);
    w.single(56, "SpanFrequency", r.SpanFrequency, 1000000);
    w.int16(60, r.ChannelStep);
    w.single(62, "ChannelFreqStep", r.ChannelFreqStep, 1000000);
    w.byte(66, "NoOfChannelDisplayed", r.ChannelsDisplayed);
    w.byte(67, "ExternalRefFreq", r.ExternalRefFreq);
    w.byte(68, "DisplayTypeChanFreq", r.DisplayChanFreq);
    w.byte(69, "DisplayTypeGraphText", r.DisplayGraphText);
    w.int16(70, TextToSignalStd(r.SignalStandard));
    w.whole32(72, "GPSLatitude", r.GPSLatitude);
    w.whole32(76, "GPSLongitude", r.GPSLongitude);
    w.int16(80, r.GPSAltitude);
    w.whole32(82, "ExtraLong", r.Reserved97);
    // Runs over 20 entries whatever ChannelsDisplayed says, so Channels and Levels must both hold
    // at least that many.
    for (int i = 0; i < UploadedEntries; ++i) {
        // The channel number is cut down to the whole number below it, the level rounded.
        w.scaled16(FirstEntry + EntrySize * i, "CSCData", std::floor(r.Channels[i]));
        // A level of -95.5 is stored as -95500 + 270000 = 174500.
        w.single(FirstEntry + 2 + EntrySize * i, "CSFData", r.Levels[i], 1000, 270000);
    }
    return w.take();
}

} // namespace DecodeMod

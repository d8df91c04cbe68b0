#pragma once

#include <QString>
#include <QtGlobal>

#include <array>

// The channel scanner's trace (kind 57) as the control holds it for its screen, files and
// upload records: the scanner's settings and the level of each scanned channel. A new record is
// the reset state every decode and load starts from.
namespace sondrel {

// The entries the record has room for; the instrument fills one less.
constexpr int ChannelScanCapacity = 80;
constexpr int ChannelScanEntries = 79;

struct CS_Record
{
    float RefLevel = 0.0f; // dBm
    float ScaleDivision = 0.0f; // dB per division
    float StartFrequency = 0.0f; // MHz
    float SpanFrequency = 0.0f; // MHz
    qint16 ChannelStep = 0;
    float ChannelFreqStep = 0.0f; // MHz
    qint16 ChannelsDisplayed = 0;
    float XMax = 0.0f; // the screen's last X range end
    float ExternalRefFreq = 0.0f;
    qint16 DisplayChanFreq = 0; // 0: channel numbers on the X axis, else frequencies
    qint16 DisplayGraphText = 0;
    QString SignalStandard;
    qint32 GPSLatitude = 0;
    qint32 GPSLongitude = 0;
    qint16 GPSAltitude = 0;
    qint32 Reserved97 = 0; // sent back in uploads, never shown
    std::array<float, ChannelScanCapacity> Channels {}; // -1 marks an empty entry
    std::array<float, ChannelScanCapacity> Levels {}; // dBm
};

} // namespace sondrel

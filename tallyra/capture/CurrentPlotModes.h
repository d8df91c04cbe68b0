#pragma once

#include <QString>
#include <QtGlobal>

// What the capture of the instrument's current trace does with the mode byte of the reply.
namespace KorvCapture {

// The mode byte as the table below reads it, with the values the decoders are given.
struct CurrentModeByte
{
    quint8 mode = 0;
    double capturedTraceMode = 0;
    qint16 modeSpecial = 0;

    bool operator==(const CurrentModeByte&) const = default;
};

// The special cable-and-antenna kinds (112, 113, 114, 239) of families outside 16, 19, 23, 25
// and 26 are decoded as return loss; a T1 trace (96) of families 16, 19, 23 to 26 is 113.
CurrentModeByte Adjust_Current_Mode_Byte(int family, quint8 replyMode);

enum class CurrentTraceAction
{
    DecodeCA, // Decode_CA_Trace with CA_Layout
    DecodeTransmission, // Decode_Transmission_Trace with TG_Layout
    DecodeSA, // Decode_SA_Trace with the family's SA_Layout
    DecodeRSSI, // Decode_RSSI_Trace with the RSSI layout
    ControlKind, // no decode: the trace-view control gets the reply
    Refused, // " This mode is not Supported "
};

struct CurrentTraceHandling
{
    CurrentTraceAction action = CurrentTraceAction::Refused;
    QString modeTag; // Capture_Mode_Tag for the decoders
    qint16 measMode = 0; // MeasMode of a control kind

    bool operator==(const CurrentTraceHandling&) const = default;
};

// The handling of an adjusted mode byte; modes the program has no window for are refused.
CurrentTraceHandling Current_Trace_Handling(int family, const QString& firmware, quint8 mode);

} // namespace KorvCapture

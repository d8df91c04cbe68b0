#pragma once

#include <QString>
#include <QtGlobal>

#include <TraceHeader.h>

// State that the capture drivers hand to the decoders, the upload builders and the graph
// window through program-wide values.

// The TraceMode byte of the trace being captured (96 is taken as 113 for families 16, 19, 23
// and 24); the decoders, the power scaling and the upload builder read it.
extern double Captured_Trace_Mode;
// 1 while the captured trace is one of the special cable-and-antenna kinds (TraceMode 112, 113,
// 114 or 239), else 0; the end of a full redraw resets it. Only the decoder of that trace reads
// it: the decoded trace carries the kind on (TraceHeader::CapturedSpecialKind) to its own window.
extern qint16 Captured_Mode_Special;
// "TG" for TraceMode 96, "TGF" for 97, else "": the spectrum decoder's tracking-generator kind.
extern QString Capture_Mode_Tag;
// 1.0 while the linked interference trace of a C/I measurement is decoded.
extern double Linked_Trace_Capture;
// 0 at the start of a capture, 100.0 once an auto-saved spectrogram has been read.
extern double Spectrogram_Flag;
// The numbers of the trace being captured, for the decoders' extra queries; the end of a full
// redraw resets them.
extern qint16 Capture_Trace_Number;
extern qint16 Capture_Trace_Number_2;

// The instrument identified by the last capture.
extern QString Instrument_Firmware;
extern QString Instrument_Family_Text;
// "Yes" when a family-13 instrument reported option 10B, else "No".
extern QString Option_10B_Present;

// Carrier or interference type of the last spectrum trace, and the copies a capture keeps for
// the upload record of a C/I pair.
extern QString Interference_Type;
extern QString Captured_Interference_Type;
extern QString Captured_Interference_Type_2;
// The signal-standard number the decoders pass to the standard-name and setup-block queries.
extern quint16 Signal_Std_Query_Index;
// 50.0 or 75.0: the input impedance of the last spectrum trace; 0 until one was decoded.
extern double Impedance_Ohms;

// Values a decoder takes for Current_Plot_Capture (a 16-bit value of the shell's requests).
enum CurrentPlotCaptureValue : qint16
{
    CURRENT_NONE = 0,
    CURRENT_REQUESTED = 1,
    CURRENT_DECODED = 2,
};

// The trace that the globals above describe: a capture notes it after each decode, so that an
// upload uses the captured values only for that same trace.
struct CapturedTraceIdentity
{
    bool valid = false;
    quint32 serialNumber = 0;
    QString date;
    QString time;
    QString subTitle;

    bool operator==(const CapturedTraceIdentity&) const = default;
};
extern CapturedTraceIdentity Captured_Trace_Identity;

namespace KorvCapture {
// Notes header as the trace the capture globals describe.
void Note_Captured_Identity(const TraceHeader& header);
// True when header is the trace last noted by a capture.
bool Is_Captured_Trace(const TraceHeader& header);
} // namespace KorvCapture

// Values the spectrum decoder leaves for the graph window's setting lines and unit conversions.
// "ON" or "OFF": the adjacent-channel-power switch of the last spectrum trace.
extern QString ACPR_Text;
// The tracking generator's output level in dBm as text.
extern QString Scratch_Text;
// 4.0 (volts) or 5.0 (watts): the linear unit of the last linear spectrum trace.
extern double SA_Linear_Unit;

/*
 * Defines the program-wide capture values with their starting settings and keeps the identity of
 * the trace they describe. Noting and testing build that identity through one helper, so they
 * compare like with like.
 */
#include "CaptureGlobals.h"

double Captured_Trace_Mode = 0;
qint16 Captured_Mode_Special = 0;
QString Capture_Mode_Tag;
double Linked_Trace_Capture = 0;
double Spectrogram_Flag = 0;
qint16 Capture_Trace_Number = 0;
qint16 Capture_Trace_Number_2 = 0;

QString Instrument_Firmware;
QString Instrument_Family_Text;
QString Option_10B_Present = QStringLiteral("No");

QString Interference_Type;
QString Captured_Interference_Type;
QString Captured_Interference_Type_2;
quint16 Signal_Std_Query_Index = 0;
double Impedance_Ohms = 0;

CapturedTraceIdentity Captured_Trace_Identity;

namespace KorvCapture {

namespace {
CapturedTraceIdentity identityOf(const TraceHeader& header)
{
    // Date and time are trimmed, so "10:15 " matches "10:15"; the subtitle is compared as it is,
    // spaces included.
    return {
        true, header.SerialNumber, header.StampDate.trimmed(), header.StampTime.trimmed(), header.SubTitle};
}
} // namespace

void Note_Captured_Identity(const TraceHeader& header)
{
    Captured_Trace_Identity = identityOf(header);
}

bool Is_Captured_Trace(const TraceHeader& header)
{
    // Until a first trace is noted, valid is false and no header matches, not even an empty one.
    return Captured_Trace_Identity.valid && identityOf(header) == Captured_Trace_Identity;
}

} // namespace KorvCapture

QString ACPR_Text;
QString Scratch_Text;
double SA_Linear_Unit = 0;

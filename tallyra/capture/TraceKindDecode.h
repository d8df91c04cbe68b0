#pragma once

#include "DecodeOutcome.h"
#include "StoredCaptureRun.h"

#include <QByteArray>

namespace KorvCapture {

// Turns a stored trace's reply into public trace 0 by the entry's kind (mode): the program's
// own decoder, or for the kinds the trace-view control draws only the header fields that
// identify the trace. A decoder empties payload; a header fill keeps it for the control.
DecodeOutcome Decode_Stored_Trace(const StoredCaptureRun& run, qint16 mode, QByteArray& payload);

// The late retry's table: as Decode_Stored_Trace, but the power-meter, high-accuracy
// power-meter and E1/T1 kinds also run the program's own decoders (on a copy of the reply).
DecodeOutcome Decode_Late_Trace(const StoredCaptureRun& run, qint16 mode, QByteArray& payload);

// The late power-meter kinds whose reading window shows the trace on the screen.
bool Shown_In_Reading_Window(qint16 mode);

// An unused auto-save slot answers with zeros only; any other reply holds a spectrogram, whatever
// its fields read as (a date in a form the date reader does not take is still a plot).
bool Holds_AutoSaved_Spectrogram(const QByteArray& payload);

} // namespace KorvCapture

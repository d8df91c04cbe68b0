#pragma once

#include <QByteArray>

#include <CommControl.h>
#include <LinkResult.h>

namespace KorvCapture {

// The size of the reply buffer of the oldest generation (indices 0 to 5000).
inline constexpr int LegacyReplyBufferSize = 5001;
// The fixed size of an auto-saved spectrogram reply.
inline constexpr int SpectrogramReplySize = 32450;
// Where a trace frame carries its mode byte (1-based, length word included); a shorter frame
// has none.
inline constexpr int ModeBytePosition = 16;

// The readers of a trace reply, called right after the request. They only listen; none of them
// changes the run state. A reply whose rest was cut by an abort request gives LINK_ABORTED, so
// no partial trace is ever handed on.

// The length-prefixed frame (length word included) into payload; payload is empty unless the
// result is LINK_OK. 13 no frame within its waits, 15 the instrument has no such trace, 6 a
// frame size beyond 32767 or a port failure, 4 an abort during the wait for the rest.
LinkResult Read_Trace_Reply(CommControl& comm, QByteArray& payload);

// The auto-saved spectrogram: the progress steps, Spectrogram_Flag := 100.0 (whatever follows),
// then the fixed-size reply. Results as Read_Trace_Reply, without 15.
LinkResult Read_Spectrogram_Reply(CommControl& comm, QByteArray& payload);

// Before requesting again after a read that failed, whose reply may still be coming: drops what
// comes until the line is quiet. False, with nothing to be requested, when bytes kept coming for
// as long as a reply's reading may take, or when the user asked to abort.
bool Drain_Abandoned_Reply(CommControl& comm);

// The frame of the oldest generation into buffer, which is made LegacyReplyBufferSize bytes of
// zeros first and keeps every byte taken, whatever the result. 5 when the reply runs two or
// more bytes past its frame, 6 when it does not fit the buffer; otherwise as Read_Trace_Reply.
LinkResult Read_Trace_Reply_Bytes(CommControl& comm, QByteArray& buffer);

} // namespace KorvCapture

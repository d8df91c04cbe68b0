#pragma once

#include "CommControl.h"
#include "LinkResult.h"
#include "PacedWriter.h"

#include <QByteArrayView>

// The program's one serial-port control, and the handle of the open port that every byte is
// written through (nullptr while the port is closed).
extern CommControl Comm_Control;
extern serial::SerialPort* Comm_Handle;

namespace SerialComm {

// Opens the port at 9600,N,8,1 (baud does not choose the speed); during the identification
// retry it only switches the open port to 115200. show_errors -1 shows "Could not open COM<n>."
LinkResult Open_Port(CommControl& comm, qint16 port_no, qint32 baud, qint16 show_errors);

// Ends remote mode (500 ms for an answer) and closes the port; always 1.
qint16 Close_Port(CommControl& comm);

// Empties both buffers, writes FF and waits for any answer: 1 answered, 0 time-out, 4 abort,
// 14 when the buffers cannot be emptied (nothing is sent then).
qint16 Send_Exit_Remote(CommControl& comm, qint32 timeout_ms);

LinkResult Clear_Buffers(CommControl& comm);

// Writes the bytes one at a time with a 2 ms pause after each, which nothing the windows do
// meanwhile lengthens; 1, or 14 without a port or once the port refuses a byte (the rest is not
// sent). While public trace 0 is an RSSI trace, long writes move the progress bar. An abort asked
// for meanwhile is asked about once the last byte is out.
qint16 Send_Bytes(serial::SerialPort* handle, QByteArrayView data);

// Send_Bytes for a record whose windows show how far it has gone: the stretches go out back to
// back at the same pace, as one write, their own byte pauses replaced by it.
qint16 Send_Stretches(serial::SerialPort* handle, QList<pacedwrite::Stretch> stretches);

} // namespace SerialComm

#pragma once

#include "CommControl.h"
#include "LinkResult.h"

#include <QString>

// Replies kept for the decoders and the upload, one character per byte (Windows-1252), and the
// setup-upload failure flag (set on a missing or wrong acknowledgement; only the upload driver
// clears it, at the start of each upload).
extern QString Standard_Name_Reply;
extern QString Serial_Reply_Text;
extern QString Status_Reply_Text;
extern QString Options_Reply;
extern qint16 Upload_Error_Flag;

// The request senders. Each writes its command while the port is open; a trace number that
// does not fit its bytes ends with 14 before anything is written.
namespace SerialComm {

LinkResult Request_Trace(CommControl& comm, qint16 n);
LinkResult Request_AutoSave_Trace(CommControl& comm, qint16 n);
LinkResult Request_Trace_Legacy(CommControl& comm, qint16 n);
LinkResult Request_Trace_Legacy_B(CommControl& comm, qint16 n);
LinkResult Request_Markers(CommControl& comm, qint16 n);
LinkResult Request_Directory(CommControl& comm);
LinkResult Request_AutoSave_Directory(CommControl& comm);

// The small replies: whatever arrived within the limit is kept, also when short.
LinkResult Get_Extra_Setup_A(CommControl& comm, qint16 n);
LinkResult Get_Extra_Setup_B(CommControl& comm, qint16 n);
// 14 for a reply of fewer than 2 bytes.
LinkResult Get_Standard_Name(CommControl& comm, qint16 n);
LinkResult Get_Standard_Name_Ext(CommControl& comm, qint16 n);
LinkResult Get_Options(CommControl& comm);

// Send the setup blocks kept in public trace 0 back; a missing or wrong acknowledgement shows
// " Error in Communication" and sets Upload_Error_Flag. arg is not used.
LinkResult Put_Extra_Setup_A(CommControl& comm, qint16 arg);
LinkResult Put_Extra_Setup_B(CommControl& comm, qint16 arg);

} // namespace SerialComm

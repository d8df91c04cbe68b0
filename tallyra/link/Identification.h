#pragma once

#include "CommControl.h"
#include "LinkResult.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// 0 at program start; 1.0 while the identification retry switches the open port to 115200;
// 2.0 afterwards, so the retry happens at most once per program run.
extern double Identify_Retry_Stage;

namespace KorvCapture {

// Asks the instrument for its family (decimal text), model and firmware, with the progress
// dialog up. purpose 1 is a capture, anything else an upload.
LinkResult Identify_Instrument(
    CommControl& comm, QString& family, QString& model, QString& firmware, qint16 purpose);

// The decimal text of the first two bytes read big-endian; empty when there are fewer.
QString Bytes2_To_Text(QByteArrayView bytes);

} // namespace KorvCapture

namespace SerialComm {

// Once the line is quiet, writes 45 and waits for at least 13 bytes; the first time in a run
// that no full answer comes, once more at 115200. Bytes that are no identification give 13, as
// no answer does.
LinkResult Wait_Identify_Reply(CommControl& comm, qint32 timeout_ms, QByteArray& reply);

// The instrument's serial number, unsigned, asked for once the line is quiet; 0 when it answers
// EE (it reports none).
LinkResult Get_Serial_Number(CommControl& comm, quint32& serial);

} // namespace SerialComm

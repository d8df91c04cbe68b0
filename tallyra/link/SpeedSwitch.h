#pragma once

#include "CommControl.h"

#include <QString>

#include <optional>

namespace SerialComm {

// The code byte of a transfer speed (0 9600, 1 19200, 2 38400, 3 56000, 4 115200).
std::optional<quint8> speedCode(qint32 baud);

// Switches the instrument (C5 code) and 300 ms later the PC side ("19200,n,8,1"), then drains
// the answer for up to 5 s. A speed outside the table sends nothing but still drains. 1, or 0
// on an error; the progress dialog is hidden either way.
qint16 Set_Baud_Rate(CommControl& comm, qint32 baud);

// Writes 13 and arg as one byte, then drains the answer for up to 5 s. 1, or 0 on an error.
qint16 Send_End_Transfer(CommControl& comm, qint32 arg);

} // namespace SerialComm

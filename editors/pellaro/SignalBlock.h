#pragma once

#include "SignalTable.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

// The signal-standard table as it travels to and from the instrument: a header word, the record
// count and 48 bytes per record, every number big-endian.
namespace pellaro::signalblock {

constexpr quint8 CMD_GET_SIGNAL_STANDARDS = 0x4F;
constexpr quint8 CMD_PUT_SIGNAL_STANDARDS = 0x4E;
constexpr int HeaderBytes = 4;
constexpr int RecordBytes = 48;
constexpr int NameBytes = 24;
// What an upload sends in place of a header word of 0, and a new window holds.
constexpr quint16 DefaultHeaderWord = 100;

// The bytes up to the first 0, those below 32 left out, each a Windows-1252 character; cut to
// max_len characters when 0 < max_len.
QString Bytes_To_Text(QByteArrayView bytes, int max_len);
// count bytes: the Windows-1252 bytes of the text ('?' for a character it lacks), 0 beyond it.
QByteArray Text_To_Bytes(const QString& text, int count);
quint32 Bytes2_To_Word(QByteArrayView bytes);
double Bytes4_To_Unsigned(QByteArrayView bytes);
QByteArray Word_To_2Bytes(quint32 value);
// The whole part of 0 <= value < 2^32; four zero bytes otherwise.
QByteArray SingleToFourBytes(double value);

// The whole hertz a frequency the table holds in megahertz goes out as (as typed or read: its
// shortest form is that decimal), the fraction dropped; nullopt beyond 64 bits.
std::optional<qint64> wholeHertz(double megahertz);

// The length of a block of count records.
qint64 blockLength(quint32 count);
// The record count of a reply that holds the header; nullopt before it.
std::optional<quint32> announcedCount(QByteArrayView reply);

struct EncodedBlock
{
    QByteArray bytes;
    // The first value the instrument cannot take, as the user is told; the block is empty then.
    QString error;
};

// The header word (0 goes as DefaultHeaderWord), the count and every record of the table.
EncodedBlock encodeBlock(const SignalTable& table, quint16 headerWord);

struct DecodedBlock
{
    quint16 headerWord = 0;
    SignalTable table;
};

// A whole reply: at most 200 records are kept, and a record that begins with 0xFF ends the table.
// A sub-band takes the name of the record before it, whatever its own name bytes say.
DecodedBlock decodeBlock(QByteArrayView reply);

} // namespace pellaro::signalblock

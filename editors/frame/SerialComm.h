#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QPointer>

#include <BigEndianFields.h>
#include <CommControl.h>
#include <PacedWriter.h>
#include <functional>
#include <optional>

class frmInProgress;

namespace editorframe {

// The commands every list editor's conversation opens and ends with.
inline constexpr char CMD_IDENTIFY = char(0x45);
inline constexpr char CMD_EXIT_REMOTE = char(0xFF);
// The instrument's answer to an upload it took.
inline constexpr char ACKNOWLEDGED = char(0xFF);

// Where the list editors' port layers differ: how a command goes out and how a port that does
// not open is reported.
struct PortStyle
{
    // A paced writer's pause after each byte; none: every command goes out in one write.
    std::optional<int> bytePauseMs;
    // Icon and flags of the "Could not open COM<n>." box.
    int openFailureStyle = 0;
};

enum class IdentifyStatus : qint16
{
    Received = -1,
    TimedOut = 101,
    PortError = 0
};

enum class ExitAnswer
{
    EchoedExit, // the last byte read was FF
    OtherByte,
    TimedOut,
    PortError
};

// The list editors' serial link on the frame's port: open, identify, leave remote mode, close,
// and the big-endian fields of their records, whose short input reads 0. Every wait polls the
// port and lets window events run between polls; none looks at the abort flag.
class SerialComm
{
public:
    SerialComm(CommControl& comm, PortStyle style);

    CommControl& comm() { return comm_; }

    // False for port 0 (silently) and for a port that cannot be set up or opened ("Could not open
    // COM<n>." when report_failure); pending input is dropped once it is open.
    bool Open_Port(qint16 port_no, bool report_failure);
    // Once the line is quiet, writes 45 and waits for the 13 bytes of the identification; the
    // reply may hold more. Bytes that are no identification time out, and reply stays empty.
    IdentifyStatus Wait_Identify_Reply(qint32 timeout_ms, QByteArray& reply);
    // Empties both buffers, writes FF and waits for any answer, which it reads.
    ExitAnswer Send_Exit_Remote(qint32 timeout_ms);
    // Leaves remote mode (500 ms for the answer) and closes the port, whatever fails.
    void Close_Port();
    // The endings of a conversation: Close_Port on an open port, and before it a wait of
    // timeout_ms for the answer to leaving remote mode.
    void Close_If_Open();
    void Leave_Remote(qint32 timeout_ms);
    bool Clear_Buffers();
    // The progress window whose stop question waits while a command or record goes out.
    void setProgress(frmInProgress* progress);
    // False when the port is closed or refuses a byte (the rest is not sent). Nothing the windows do
    // meanwhile lengthens a pause between the bytes. A stop request meanwhile is asked once the
    // bytes are out.
    bool Send_Bytes(QByteArrayView data);
    // The same for bytes whose windows show how far they have gone: the stretches back to back, at
    // the style's pace, with the pauses and window updates they carry.
    bool Send_Stretches(QList<pacedwrite::Stretch> stretches);
    // Drops pending input, writes the request and waits up to the limit for exactly length
    // bytes, which it reads; nullopt when fewer or more are waiting by then.
    std::optional<QByteArray> Request_Reply(QByteArrayView request, int length, qint64 limit_ms);
    // Drops pending input, writes the pieces of one record one after the other and waits for the
    // instrument to take it (Send_Record, Wait_Acknowledgement).
    bool Send_Acknowledged(const QList<QByteArray>& pieces, qint64 limit_ms);
    // Send_Stretches for a record that the instrument answers once it is whole. False when the port failed,
    // or when an answer already waits as the record's last byte goes out: that answers the record's
    // own bytes, taken as commands once a pause on the line cut it. The record goes out whole
    // either way.
    bool Send_Record(QList<pacedwrite::Stretch> stretches);
    // After the record's last piece: waits up to the limit for the answer and reads all that
    // waits. True only for a lone FF: a second byte within the settle time is an answer to
    // something else.
    bool Wait_Acknowledgement(qint64 limit_ms);
    // A list that takes seconds on the line: whole once it holds the length its first bytes
    // announce (nullopt while they are missing), cut (nullopt) once the line has been quiet for
    // quiet_ms before that.
    std::optional<QByteArray> Read_List_Block(
        const std::function<std::optional<qsizetype>(const QByteArray& head)>& wholeLength, qint64 quiet_ms);

    // False only when the COM port's device does not exist.
    static bool Port_Exists(qint16 port);

    static double Bytes4_To_Unsigned(QByteArrayView bytes)
    {
        return ::SerialComm::Bytes4_To_Unsigned(bytes, 0);
    }
    static qint32 Bytes4_To_Long(QByteArrayView bytes) { return ::SerialComm::Bytes4_To_Long(bytes); }
    static int Bytes2_To_Unsigned(QByteArrayView bytes)
    {
        return int(::SerialComm::Bytes2_To_Unsigned(bytes, 0));
    }
    static QByteArray Long_To_4Bytes(qint32 value) { return KorvCapture::Long_To_4Bytes(value); }
    static QByteArray Unsigned_To_4Bytes(const ScaledDecimal::Decimal& value)
    {
        return KorvCapture::Unsigned_To_4Bytes(value);
    }

private:
    pacedwrite::Outcome write(QList<pacedwrite::Stretch> stretches);

    CommControl& comm_;
    PortStyle style_;
    QPointer<frmInProgress> progress_;
};

} // namespace editorframe

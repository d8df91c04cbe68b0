/*
 * Builds the query and setup commands and sends them through Comm_Handle. The Request functions
 * only send and leave the reply to their caller, while the Get and Put functions also wait for it
 * and keep the text or a failure flag in the globals below. The setup blocks and the form of the
 * name query come from public trace 0, which therefore has to be filled before those calls.
 */
#include "RequestSenders.h"

#include "APIDeclares.h"
#include "Codepage.h"
#include "LinkCommand.h"
#include "MessageBox.h"
#include "PortTransport.h"
#include "ProgressDialogAccess.h"
#include "ReplyWait.h"
#include "TraceStore.h"
#include "frmInProgress.h"

#include <QStringList>

#include <initializer_list>

QString Standard_Name_Reply;
QString Serial_Reply_Text;
QString Status_Reply_Text;
QString Options_Reply;
qint16 Upload_Error_Flag = 0;

namespace SerialComm {

namespace {

constexpr qint64 NamePauseMs = 2000;
constexpr qint64 NameLimitMs = 5000;
constexpr qint64 OptionsLimitMs = 2000;
constexpr qint64 OptionsQuietMs = 100;
constexpr qint16 SpectrumMode = 9;
constexpr qint16 PowerMeterMode = 64;

// Needed because send narrows each number to one byte: 256 would go out as 0.
bool fitsByte(int value)
{
    return value >= 0 && value <= 255;
}

LinkResult send(std::initializer_list<int> bytes)
{
    QByteArray data;
    for (const int byte : bytes) {
        data.append(char(byte));
    }
    // The whole list goes out in one write, as one command; a closed port gives LINK_ERROR.
    return Send_Bytes(Comm_Handle, data) == 1 ? LINK_OK : LINK_ERROR;
}

void flushInput(CommControl& comm)
{
    comm.input();
}

LinkResult flushedRequest(CommControl& comm, int command, qint16 n)
{
    // The check precedes the flush, so a refused number leaves received bytes in place.
    if (!fitsByte(n)) {
        return LINK_ERROR;
    }
    flushInput(comm);
    return send({command, n});
}

QString waitForText(CommControl& comm, const ReplyWait& wait)
{
    waitForReply(comm, wait, APIDeclares::GetTickCount());
    return text::fromCp1252(comm.input());
}

// The name part of a standard-name reply: 0 bytes shown as blanks, trimmed.
QString nameText(const QByteArray& bytes)
{
    return APIDeclares::To_Unicode(QByteArray(bytes).replace('\0', ' '));
}

// The block is the command, 0x01 and the fields joined without separators or a length, so the
// order and exact length of the fields fix where each one lands.
LinkResult putSetupBlock(CommControl& comm, int command, const QStringList& fields, qint64 limitMs)
{
    QByteArray data;
    data.append(char(command));
    data.append(char(0x01));
    for (const QString& field : fields) {
        data.append(APIDeclares::To_Ansi(field));
    }
    QByteArray reply;
    {
        // The block and its answer go whole; an abort asked for meanwhile is asked about after.
        const AbortQuestionHold whole(App_Main::InProgress());
        if (Send_Bytes(Comm_Handle, data) != 1) {
            return LINK_ERROR;
        }
        waitForReply(comm, {ReplyCount::AtLeast, 1, limitMs}, APIDeclares::GetTickCount());
        reply = comm.input();
    }
    // A bad acknowledgement still ends in LINK_OK; only a failed write returns an error. Callers
    // have to look at Upload_Error_Flag to learn whether the block was accepted.
    if (reply.isEmpty() || quint8(reply[0]) != LINK_ACK) {
        ui::MsgBox(QStringLiteral(" Error in Communication"), ui::vbOKOnly);
        Upload_Error_Flag = 1;
    }
    return LINK_OK;
}

} // namespace

LinkResult Request_Trace(CommControl& comm, qint16 n)
{
    if (n < 0) {
        return LINK_ERROR;
    }
    flushInput(comm);
    if (n < 256) {
        return send({CMD_GET_TRACE, n});
    }
    // The high byte goes first: trace 300 is sent as 1 and 44.
    return send({CMD_GET_TRACE_16, n / 256, n % 256});
}

LinkResult Request_AutoSave_Trace(CommControl& comm, qint16 n)
{
    // Autosave traces are numbered from 500 in the program and from 0 on the line: 500 is sent as
    // 0 and 755 as 255, while 499 and 756 are refused.
    if (!fitsByte(n - 500)) {
        return LINK_ERROR;
    }
    flushInput(comm);
    return send({CMD_AUTOSAVE, CMD_GET_AUTOSAVE_TRACE, n - 500});
}

LinkResult Request_Trace_Legacy(CommControl& comm, qint16 n)
{
    return flushedRequest(comm, CMD_GET_TRACE_LEGACY, n);
}

LinkResult Request_Trace_Legacy_B(CommControl&, qint16 n)
{
    // Unlike Request_Trace_Legacy, this leaves bytes already received in the buffer, ahead of the
    // reply.
    return fitsByte(n) ? send({CMD_GET_TRACE_LEGACY_B, n}) : LINK_ERROR;
}

LinkResult Request_Markers(CommControl& comm, qint16 n)
{
    return flushedRequest(comm, CMD_GET_MARKERS, n);
}

LinkResult Request_Directory(CommControl& comm)
{
    flushInput(comm);
    return send({CMD_GET_DIRECTORY});
}

LinkResult Request_AutoSave_Directory(CommControl& comm)
{
    flushInput(comm);
    // Sent alone, 0x24 is the upload command; the 0xA7 before it makes it the directory query, so
    // the two must stay in one write.
    return send({CMD_AUTOSAVE, CMD_GET_AUTOSAVE_DIRECTORY});
}

LinkResult Get_Extra_Setup_A(CommControl& comm, qint16 n)
{
    // Cleared before anything can fail, so an error never leaves an earlier trace's text behind.
    Status_Reply_Text.clear();
    if (!fitsByte(n) || send({CMD_GET_EXTRA_SETUP_A, n}) != LINK_OK) {
        return LINK_ERROR;
    }
    Status_Reply_Text = waitForText(comm, {ReplyCount::Exactly, 29, 20000});
    // The first character is stored at once and is empty after a time-out; the full text stays in
    // Status_Reply_Text.
    Public_Trace_Header[0].AcprSettings1 = Status_Reply_Text.left(1);
    return LINK_OK;
}

LinkResult Get_Extra_Setup_B(CommControl& comm, qint16 n)
{
    Serial_Reply_Text.clear();
    if (!fitsByte(n) || send({CMD_GET_EXTRA_SETUP_B, n}) != LINK_OK) {
        return LINK_ERROR;
    }
    // Both name queries clear this same text, so it has to be used before a name is asked for.
    Serial_Reply_Text = waitForText(comm, {ReplyCount::Exactly, 21, 15000});
    return LINK_OK;
}

LinkResult Get_Standard_Name(CommControl& comm, qint16 n)
{
    Serial_Reply_Text.clear();
    const TraceHeader& header = Public_Trace_Header[0];
    // The versions are compared as text: "1.57" and "1.58" take the old form, "1.60" the new one,
    // and an empty version counts as old.
    const bool oldSpectrumForm
        = header.MeasMode == SpectrumMode && header.FirmwareVersion.trimmed() <= QStringLiteral("1.58");
    const int form = (header.MeasMode == SpectrumMode || header.MeasMode == PowerMeterMode) ? 1 : 0;
    if (!fitsByte(n)) {
        return LINK_ERROR;
    }
    // The old form has no form byte: trace 7 goes out as 59 00 07, against 59 01 00 07 for newer
    // spectrum firmware.
    const LinkResult sent
        = oldSpectrumForm ? send({CMD_GET_STANDARD_NAME, 0, n}) : send({CMD_GET_STANDARD_NAME, form, 0, n});
    if (sent != LINK_OK) {
        return LINK_ERROR;
    }
    // The wait below already ends at the third byte, so this pause is what gives a longer name
    // time to arrive. A silent instrument costs both times, 7 seconds.
    APIDeclares::Wait_ms(NamePauseMs);
    waitForReply(comm, {ReplyCount::MoreThan, 2, NameLimitMs}, APIDeclares::GetTickCount());
    const QByteArray reply = comm.input();
    // The raw text is kept first, so after a reply that is too short the global shows what did
    // arrive.
    Standard_Name_Reply = text::fromCp1252(reply);
    if (reply.size() < 2) {
        return LINK_ERROR;
    }
    // The first and last bytes are not part of the name: 10 bytes give 8 characters before
    // trimming, and 2 bytes give an empty name.
    Standard_Name_Reply = nameText(reply.mid(1, reply.size() - 2));
    return LINK_OK;
}

LinkResult Get_Standard_Name_Ext(CommControl& comm, qint16 n)
{
    Serial_Reply_Text.clear();
    if (!fitsByte(n)) {
        return LINK_ERROR;
    }
    // One command: a pause between its parts would end it at the instrument.
    if (send({CMD_GET_STANDARD_NAME_EXT, 0x01, 0x00, n}) != LINK_OK) {
        return LINK_ERROR;
    }
    APIDeclares::Wait_ms(NamePauseMs);
    // A reply under 20 bytes uses up the full limit but is still accepted from 2 bytes on.
    waitForReply(comm, {ReplyCount::AtLeast, 20, NameLimitMs}, APIDeclares::GetTickCount());
    const QByteArray reply = comm.input();
    if (reply.size() < 2) {
        return LINK_ERROR;
    }
    // Here both surplus bytes stand at the end, so 20 bytes give 18 characters before trimming.
    Serial_Reply_Text = nameText(reply.left(reply.size() - 2));
    return LINK_OK;
}

LinkResult Get_Options(CommControl& comm)
{
    Options_Reply.clear();
    if (send({CMD_GET_OPTIONS}) != LINK_OK) {
        return LINK_ERROR;
    }
    // No length is known for this reply, so a quiet line of 100 ms ends it, or the limit of 2
    // seconds.
    waitForQuietReply(comm, OptionsLimitMs, OptionsQuietMs, APIDeclares::GetTickCount());
    Options_Reply = text::fromCp1252(comm.input());
    return LINK_OK;
}

LinkResult Put_Extra_Setup_A(CommControl& comm, qint16)
{
    const TraceHeader& header = Public_Trace_Header[0];
    return putSetupBlock(comm, CMD_PUT_EXTRA_SETUP_A,
        {header.AcprSettings1, header.AcprSettings2, header.AcprSettings3, header.AcprSettings4,
            header.AcprSettings5},
        65000);
}

LinkResult Put_Extra_Setup_B(CommControl& comm, qint16)
{
    const TraceHeader& header = Public_Trace_Header[0];
    // Setting 4 goes out before setting 3; sorting the list would swap the two fields in the
    // block.
    return putSetupBlock(comm, CMD_PUT_EXTRA_SETUP_B,
        {header.ChanPwrSettings1, header.ChanPwrSettings2, header.ChanPwrSettings4, header.ChanPwrSettings3},
        45000);
}

} // namespace SerialComm

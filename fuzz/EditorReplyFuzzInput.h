#pragma once

#include <QByteArray>
#include <QtGlobal>

// One input of the list editors' reply fuzz target: which reply, the identification that
// chooses its layout (cable list and antenna only) and the reply's bytes.
struct EditorReplyFuzzInput
{
    enum class Reply : quint8
    {
        CableList,
        Antenna,
        WaveguideEntries, // the 24-byte replies one after the other
        WaveguideBlock,
        SignalStandards,
        Count
    };
    static constexpr qsizetype IdentificationBytes = 13;

    Reply reply = Reply::CableList;
    QByteArray identification;
    QByteArray bytes;

    static bool hasIdentification(Reply reply)
    {
        return reply == Reply::CableList || reply == Reply::Antenna;
    }

    // Byte 0 the reply, then the identification where the reply has one, then the reply. The
    // identification is always whole (zeros for what the input lacks): the editors' wait for it
    // gives no fewer bytes.
    static EditorReplyFuzzInput parse(const QByteArray& input)
    {
        EditorReplyFuzzInput parsed;
        if (input.isEmpty())
            return parsed;
        parsed.reply = Reply(quint8(input[0]) % quint8(Reply::Count));
        const qsizetype replyStart = hasIdentification(parsed.reply) ? 1 + IdentificationBytes : 1;
        parsed.identification = input.mid(1, replyStart - 1).leftJustified(replyStart - 1, '\0');
        parsed.bytes = input.mid(replyStart);
        return parsed;
    }

    QByteArray input() const { return char(reply) + identification + bytes; }
};

#include "IdentityReply.h"

#include "APIDeclares.h"
#include "Codepage.h"
#include "ReplyWait.h"

#include <algorithm>

namespace {

constexpr qsizetype ModelStart = 2;
constexpr qsizetype ModelBytes = 7;
constexpr qsizetype FirmwareStart = 9;
constexpr qsizetype FirmwareBytes = 4;

// A field without the 0 bytes and blanks that fill it up to its width, as the instruments pad
// their texts.
QByteArrayView unpadded(QByteArrayView field)
{
    while (field.endsWith('\0') || field.endsWith(' ')) {
        field.chop(1);
    }
    return field;
}

// 0 bytes pad a text: a field of nothing but 0 bytes is the empty text, as one of blanks is.
bool isText(QByteArrayView field)
{
    const QString text = text::fromCp1252(unpadded(field));
    return std::none_of(
        text.cbegin(), text.cend(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

} // namespace

bool isIdentityReply(QByteArrayView reply)
{
    if (reply.size() < IdentityReplyBytes) {
        return false;
    }
    // A line held quiet reads as nothing but 0 bytes: that is no answer.
    const QByteArrayView identity = reply.first(IdentityReplyBytes);
    if (std::all_of(identity.begin(), identity.end(), [](char c) { return c == '\0'; })) {
        return false;
    }
    // Any family code: one that a program does not list takes its oldest instruments' road.
    return isText(reply.sliced(ModelStart, ModelBytes)) && isText(reply.sliced(FirmwareStart, FirmwareBytes));
}

QString identityText(QByteArrayView bytes)
{
    return APIDeclares::To_Unicode(unpadded(bytes));
}

QString identityModel(QByteArrayView reply)
{
    return identityText(reply.sliced(ModelStart, ModelBytes));
}

QString identityFirmware(QByteArrayView reply)
{
    return identityText(reply.sliced(FirmwareStart, FirmwareBytes));
}

IdentityAnswer askIdentity(CommControl& comm, const IdentityRequest& request, QByteArray& reply)
{
    reply.clear();
    // An abort only cuts the drain short: the command still goes out, and the wait for its
    // answer reports the abort.
    if (drainUntilQuiet(comm, request.limitMs, request.abortRequested) == DrainEnd::StillComing) {
        return IdentityAnswer::LineBusy;
    }
    if (!request.sendCommand()) {
        return IdentityAnswer::PortError;
    }
    const WaitEnd end = waitForReply(comm,
        {ReplyCount::AtLeast, IdentityReplyBytes, request.limitMs, request.abortRequested},
        APIDeclares::GetTickCount());
    if (end == WaitEnd::Aborted) {
        return IdentityAnswer::Aborted;
    }
    if (end == WaitEnd::TimedOut) {
        return IdentityAnswer::TimedOut;
    }
    QByteArray answer = comm.input();
    if (!isIdentityReply(answer)) {
        return IdentityAnswer::NotAnIdentity;
    }
    reply = std::move(answer);
    return IdentityAnswer::Received;
}

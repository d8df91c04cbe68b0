#include "IdentityReply.h"

#include "APIDeclares.h"
#include "ReplyWait.h"

#include <algorithm>

namespace {

bool isPrintable(QByteArrayView text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c <= 0x7E; });
}

} // namespace

bool isIdentityReply(QByteArrayView reply)
{
    if (reply.size() < IdentityReplyBytes) {
        return false;
    }
    // Any family code: one that a program does not list takes its oldest instruments' road.
    return isPrintable(reply.sliced(2, 7)) && isPrintable(reply.sliced(9, 4));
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

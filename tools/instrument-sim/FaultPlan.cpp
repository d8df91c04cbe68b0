/*
 * Chooses the fault that hits a command and applies it to the reply's bytes. Each rule has its own
 * counter in seen_, at the rule's index in rules_, and asking advances it, so faultFor and
 * pauseFor should each be called once per command. Pause rules answer only to pauseFor, the other
 * kinds only to faultFor.
 */
#include "FaultPlan.h"

#include "Replies.h"

#include <QRandomGenerator>

namespace sim {

namespace {

QByteArray seededBytes(quint32 seed, int count)
{
    // The same seed gives the same bytes, so a faulty reply can be repeated.
    QRandomGenerator generator(seed);
    QByteArray bytes(count, '\0');
    for (char& byte : bytes) {
        byte = char(generator.bounded(256));
    }
    return bytes;
}

} // namespace

// The counters are sized from rules_, not from the moved-from parameter, which relies on rules_
// being declared first.
FaultPlan::FaultPlan(std::vector<FaultRule> rules)
    : rules_(std::move(rules))
    , seen_(rules_.size(), 0)
{
}

std::optional<FaultRule> FaultPlan::faultFor(quint8 command, std::optional<int> trace)
{
    return firstHit(command, trace, false);
}

std::optional<int> FaultPlan::pauseFor(quint8 command)
{
    const std::optional<FaultRule> pause = firstHit(command, std::nullopt, true);
    return pause ? std::optional<int>(pause->bytes) : std::nullopt;
}

std::optional<FaultRule> FaultPlan::firstHit(quint8 command, std::optional<int> trace, bool pauses)
{
    std::optional<FaultRule> hit;
    for (size_t i = 0; i < rules_.size(); ++i) {
        const FaultRule& rule = rules_[i];
        // A pause falls before the command's trace number may have arrived.
        const bool traceDiffers = !pauses && rule.trace && rule.trace != trace;
        if (rule.command != command || (rule.kind == FaultKind::Pause) != pauses || traceDiffers) {
            continue;
        }
        // With skip 1 and count 2, the first occurrence passes, the second and third are hit and
        // the fourth passes. A negative count hits every occurrence after the skipped ones.
        const int occurrence = seen_[i]++;
        const bool inRange
            = occurrence >= rule.skip && (rule.count < 0 || occurrence < rule.skip + rule.count);
        if (inRange && !hit) {
            hit = rule;
        }
    }
    return hit;
}

QByteArray applyFault(const FaultRule& rule, const QByteArray& reply)
{
    switch (rule.kind) {
    case FaultKind::Silence:
        return {};
    case FaultKind::NoTrace:
        return noTraceReply();
    case FaultKind::Short:
        // A rule that takes off more bytes than the reply holds leaves it empty.
        return reply.left(qMax<qsizetype>(0, reply.size() - rule.bytes));
    case FaultKind::Garbage:
        return seededBytes(rule.seed, rule.bytes);
    case FaultKind::Extra:
        return reply + seededBytes(rule.seed, rule.bytes);
    case FaultKind::Cut:
        // Cut counts from the front, where Short counts from the end.
        return reply.left(rule.bytes);
    case FaultKind::Late:
    case FaultKind::Slow:
    case FaultKind::Pause:
        return reply;
    case FaultKind::Fill:
        return QByteArray(rule.bytes, char(rule.seed & 0xFF));
    }
    return reply;
}

} // namespace sim

/*
 * Turns the PC's bytes into commands and queues the answers as single bytes with arrival times.
 * receiveAfter() lets time pass, then feeds handleByte(), which collects bytes in pending_ until
 * framingOf() finds them complete or unknown, or a quiet gap ends them. dispatch() builds the
 * reply from config_, which uploads also change, lets a fault alter it and passes it to
 * queueReply(), which fills output_ for takeDue() to drain. Time comes only from the callers'
 * arguments, so a conversation can be replayed exactly on any clock.
 */
#include "SimEngine.h"

#include "AntennaReplies.h"
#include "CableReplies.h"
#include "CommandFraming.h"
#include "HexBytes.h"
#include "Replies.h"
#include "SafeSave.h"
#include "SignalStandardStore.h"
#include "WaveguideReplies.h"

#include <QDir>

#include <array>
#include <cmath>

namespace sim {

namespace {

// Indexed by the code byte of a C5 command, so the order matters: code 0 selects 9600 and code 4
// selects 115200.
constexpr std::array<qint32, 5> SpeedOfCode {9600, 19200, 38400, 56000, 115200};

int u8At(const QByteArray& bytes, qsizetype index)
{
    // Goes through quint8 because char may be signed: 0xF3 would then be negative and match no
    // case label.
    return quint8(bytes.at(index));
}

// The trace or slot number a command asks for, as faults match it.
std::optional<int> traceNumberOf(const QByteArray& command)
{
    switch (u8At(command, 0)) {
    case 0x21:
    case 0x11:
    case 0x35:
    case 0x32:
    case 0x58:
    case 0x56:
        return u8At(command, 1);
    case 0xF3:
        // This number has two bytes, high byte first: F3 01 02 asks for 1 * 256 + 2 = 258.
        return u8At(command, 1) * 256 + u8At(command, 2);
    case 0xA7:
        // With two bytes this command asks for the autosave directory, so there is no slot number
        // for a fault to match.
        return command.size() == 3 ? std::optional<int>(u8At(command, 2)) : std::nullopt;
    case 0xA5:
    case 0x59:
        return u8At(command, command.size() - 1);
    default:
        return std::nullopt;
    }
}

QByteArray acknowledgementBytes(const Acknowledgement& ack)
{
    return ack ? QByteArray(1, char(*ack)) : QByteArray();
}

// A burst of two equal halves that each start with the command byte: a carrier trace and
// its linked interference trace uploaded together.
bool isPairBurst(const QByteArray& burst)
{
    // For six bytes half is 3, so byte 3 must equal byte 0. Asking for half > 1 keeps a two-byte
    // command with equal bytes from counting as a pair without contents.
    const qsizetype half = burst.size() / 2;
    return burst.size() % 2 == 0 && half > 1 && burst.at(half) == burst.at(0);
}

} // namespace

// The parameter is moved from first, so the other members must read config_; this relies on
// config_ being declared before them in the class.
SimEngine::SimEngine(SimConfig config)
    : config_(std::move(config))
    , faults_(config_.faults)
    , speed_(config_.startBaud)
    , pcBaud_(config_.startBaud)
{
}

void SimEngine::receive(QByteArrayView bytes, qint64 nowMs, qint32 pcBaud)
{
    receiveAfter(nowMs, bytes, nowMs, pcBaud);
}

void SimEngine::receiveAfter(qint64 quietUntilMs, QByteArrayView bytes, qint64 nowMs, qint32 pcBaud)
{
    // Advances only to quietUntilMs, not to nowMs. With a last byte at 100, a gap of 50,
    // quietUntilMs 120 and nowMs 200, only 20 ms of silence are certain and the command stays
    // pending.
    advanceTo(quietUntilMs, pcBaud);
    if (bytes.isEmpty()) {
        return;
    }
    // The line was seen quiet from the last byte until quietUntilMs at least.
    if (!pending_.isEmpty()) {
        // Runs after advanceTo(), which may just have ended the pending command; a silence before
        // a first byte is not a pause inside a command.
        longestPauseMs_ = qMax(longestPauseMs_, quietUntilMs - lastByteMs_);
    }
    // Bytes at the wrong speed leave pending_ and lastByteMs_ alone, so they neither extend a
    // pending command nor put off its quiet gap.
    if (pcBaud != speed_) {
        log(Transcript::Direction::FromPc, bytes.toByteArray(), nowMs,
            QStringLiteral("ignored: PC at %1, instrument at %2").arg(pcBaud).arg(speed_));
        return;
    }
    for (const char byte : bytes) {
        handleByte(byte, nowMs);
    }
}

void SimEngine::advanceTo(qint64 nowMs, qint32 pcBaud)
{
    if (!pending_.isEmpty() && nowMs - lastByteMs_ >= config_.quietGapMs) {
        // The command ends when its gap ran out, not when the caller looked: with a last byte at
        // 100 and a gap of 50, a call at 400 still ends it at 150.
        endAtGap(lastByteMs_ + config_.quietGapMs);
    }
    // Set only after the gap is handled, so that a command ended there is logged with the speed
    // the PC had when sending it.
    pcBaud_ = pcBaud;
    if (speedAckPending_ && pcBaud_ == speed_) {
        speedAckPending_ = false;
        queueReply(acknowledgementBytes(config_.speedAck), nowMs, QStringLiteral("C5"), {});
    }
}

QByteArray SimEngine::takeDue(qint64 nowMs, qint32 pcBaud)
{
    advanceTo(nowMs, pcBaud);
    QByteArray due;
    // queueReply() appends in time order, so looking at the front is enough. The bytes leave the
    // queue before the speeds are compared; otherwise a mismatch would delay them instead of
    // losing them.
    while (!output_.empty() && output_.front().first <= double(nowMs)) {
        due.append(output_.front().second);
        output_.pop_front();
    }
    return pcBaud == speed_ ? due : QByteArray();
}

std::optional<qint64> SimEngine::nextEventMs() const
{
    std::optional<qint64> next;
    if (!output_.empty()) {
        // Rounded up because takeDue() compares with whole milliseconds: a byte due at 12.3 is not
        // yet out at 12, but is at 13.
        next = qint64(std::ceil(output_.front().first));
    }
    if (!pending_.isEmpty()) {
        const qint64 gap = lastByteMs_ + config_.quietGapMs;
        next = next ? qMin(*next, gap) : gap;
    }
    return next;
}

void SimEngine::handleByte(char byte, qint64 nowMs)
{
    // A first byte fixes the planned pause for the whole command and restarts the measurement of
    // its longest silence.
    if (pending_.isEmpty()) {
        pauseAfter_ = faults_.pauseFor(quint8(byte));
        longestPauseMs_ = 0;
    }
    pending_.append(byte);
    lastByteMs_ = nowMs;
    switch (framingOf(pending_, config_)) {
    case Framing::Complete:
        dispatch(std::exchange(pending_, {}), nowMs);
        break;
    case Framing::Unknown:
        log(Transcript::Direction::FromPc, std::exchange(pending_, {}), nowMs,
            QStringLiteral("unknown, ignored"));
        break;
    case Framing::NeedMore:
    case Framing::EndsAtGap:
        // The PC pauses here for longer than the quiet gap: what follows begins a new command.
        if (pauseAfter_ && pending_.size() >= *pauseAfter_) {
            endAtGap(nowMs);
        }
        break;
    }
}

void SimEngine::endAtGap(qint64 gapMs)
{
    // Emptied first because dispatch() can lead back to advanceTo() through switchSpeed(), where a
    // command still pending would be seen a second time.
    const QByteArray command = std::exchange(pending_, {});
    // Silence is the proper end only for commands framed that way; one that still needs bytes is
    // dropped without a reply.
    if (framingOf(command, config_) == Framing::EndsAtGap) {
        dispatch(command, gapMs);
        return;
    }
    log(Transcript::Direction::FromPc, command, gapMs, QStringLiteral("incomplete, dropped"));
}

void SimEngine::dispatch(const QByteArray& command, qint64 atMs)
{
    const QString name = hexText(command.left(1));
    log(Transcript::Direction::FromPc, command, atMs, name);
    const quint8 code = quint8(command.at(0));
    if (code == 0x45) {
        cutUntilIdentify_ = false;
    }
    // Runs whatever the fault or an earlier cut does to the reply, so uploads are stored and
    // speeds switched even when the PC hears nothing.
    std::optional<QByteArray> reply = replyTo(command, atMs);
    const std::optional<FaultRule> fault = faults_.faultFor(code, traceNumberOf(command));
    if (fault) {
        reply = applyFault(*fault, reply.value_or(QByteArray()));
    }
    // Tested before this command's own cut sets the flag, so the cut reply itself still goes out
    // and the silence starts with the next command. A 0x45 has cleared the flag above and is
    // answered.
    if (cutUntilIdentify_) {
        log(Transcript::Direction::ToPc, {}, atMs, name + QStringLiteral(" silent after a cut reply"));
        return;
    }
    if (fault && fault->kind == FaultKind::Cut) {
        cutUntilIdentify_ = true;
    }
    if (reply && !reply->isEmpty()) {
        queueReply(*reply, atMs, name, timingOf(fault, atMs));
    }
}

SimEngine::ReplyTiming SimEngine::timingOf(const std::optional<FaultRule>& fault, qint64 atMs)
{
    ReplyTiming timing;
    if (fault && fault->kind == FaultKind::Late) {
        // Counted from the command, not from the start of the reply: a command at 1000 with a
        // delay of 500 has its last byte at 1500, unless the line is too busy for that.
        timing.lastByteAtMs = atMs + fault->delayMs;
    }
    if (fault && fault->kind == FaultKind::Slow && fault->bytes > 0) {
        timing.pieceBytes = fault->bytes;
        timing.pauseMs = fault->delayMs;
    }
    return timing;
}

std::optional<QByteArray> SimEngine::replyTo(const QByteArray& command, qint64 atMs)
{
    const StoredTrace* trace = nullptr;
    switch (u8At(command, 0)) {
    case 0x45:
        return identityReply(config_);
    case 0xDD:
        return serialReply(config_);
    case 0xC5:
        switchSpeed(quint8(command.at(1)), command, atMs);
        // No reply yet: advanceTo() queues the acknowledgement once the PC runs at the new speed.
        return std::nullopt;
    case 0x13:
        return acknowledgementBytes(config_.endTransferAck);
    case 0xFF:
        return acknowledgementBytes(config_.exitRemoteAck);
    case 0x25:
        return config_.options;
    case 0xD9:
        if (!config_.autosaveSupport) {
            return std::nullopt;
        }
        // Two zero bytes, then the value with its high byte first: 0x0102 goes out as 00 00 01 02.
        return QByteArray(2, '\0') + char(*config_.autosaveSupport >> 8)
            + char(*config_.autosaveSupport & 0xFF);
    case 0x18:
        return directoryReply(config_);
    case 0xA7:
        if (command.size() == 2) {
            return autosaveDirectoryReply(config_);
        } else {
            const int slot = u8At(command, 2);
            // Slots count from 0. An empty slot or one past the end gets silence, unlike a missing
            // trace, which gets a reply of its own.
            if (slot >= int(config_.autosaveSlots.size()) || !config_.autosaveSlots[size_t(slot)]) {
                return std::nullopt;
            }
            return config_.autosaveSlots[size_t(slot)]->data;
        }
    case 0x21:
    case 0x11:
    case 0x35:
    case 0xF3:
        // traceNumberOf() gives a number for all four of these codes, so the optional can be
        // dereferenced.
        trace = storedTrace(config_, *traceNumberOf(command));
        return trace ? trace->record : noTraceReply();
    case 0x32:
        trace = storedTrace(config_, u8At(command, 1));
        // A missing trace is answered with zeros, so the PC still receives a reply to this
        // request; the setup blocks below do the same.
        return trace ? trace->markers : QByteArray(25, '\0');
    case 0x58:
        trace = storedTrace(config_, u8At(command, 1));
        return trace ? trace->setupA : QByteArray(29, '\0');
    case 0x56:
        trace = storedTrace(config_, u8At(command, 1));
        return trace ? trace->setupB : QByteArray(21, '\0');
    case 0x59:
        if (command.size() < 3) {
            return std::nullopt;
        }
        return standardNameReply(config_, *traceNumberOf(command));
    case 0xA5:
        return extendedStandardNameReply(config_, *traceNumberOf(command));
    case 0x51:
        if (cableListForm(config_) == CableListForm::Old) {
            return oldCableReply(config_.cableList, u8At(command, 2));
        }
        return cableListReply(config_.cableList);
    case 0x50:
        // Kept before the list is parsed, so uploads() also shows one that is refused. The
        // acknowledgement is the same either way; only the extra log entry tells them apart.
        storeUpload(0x50, command.mid(1));
        if (!(cableListForm(config_) == CableListForm::Old ? storeOldCable : storeCableList)(
                config_.cableList, command.mid(1))) {
            log(Transcript::Direction::FromPc, command, atMs, QStringLiteral("cable list not stored"));
        }
        return acknowledgementBytes(config_.cableListAck);
    case CMD_GET_SIGNAL_STANDARDS:
        return config_.signalStandards;
    case CMD_PUT_SIGNAL_STANDARDS:
        storeUpload(CMD_PUT_SIGNAL_STANDARDS, command.mid(1));
        // Kept unparsed, so the next request returns exactly the bytes sent. This upload is not
        // acknowledged.
        config_.signalStandards = command.mid(1);
        return std::nullopt;
    case 0x53:
        return antennaReply(config_, u8At(command, 1));
    case 0x52:
        storeUpload(0x52, command.mid(1));
        if (!storeAntenna(config_.antennaStore, command.mid(1), extendedAntennaLayout(config_))) {
            log(Transcript::Direction::FromPc, command, atMs, QStringLiteral("antenna not stored"));
        }
        return acknowledgementBytes(config_.antennaAck);
    case 0x86:
        if (waveguideListForm(config_) == WaveguideListForm::Entry) {
            return waveguideEntryReply(config_.waveguideList, u8At(command, 2));
        }
        return waveguideBlockReply(config_.waveguideList);
    case 0x85:
        storeUpload(0x85, command.mid(1));
        if (!(waveguideListForm(config_) == WaveguideListForm::Entry
                    ? storeWaveguideEntry
                    : storeWaveguideBlock)(config_.waveguideList, command.mid(1))) {
            log(Transcript::Direction::FromPc, command, atMs, QStringLiteral("waveguide list not stored"));
        }
        return acknowledgementBytes(config_.waveguideListAck);
    default:
        // Whatever framingOf() accepted and no case above names is taken as an upload.
        return uploadReply(command);
    }
}

std::optional<QByteArray> SimEngine::uploadReply(const QByteArray& command)
{
    const quint8 code = quint8(command.at(0));
    if (code == 0x55 || code == 0x57) {
        storeUpload(code, command.mid(1));
        return acknowledgementBytes(config_.setupPutAck);
    }
    if (isPairBurst(command)) {
        // Six bytes give half = 3: bytes 1 to 2 and 4 to 5 are stored as two uploads, without
        // their command bytes, and one acknowledgement answers both.
        const qsizetype half = command.size() / 2;
        storeUpload(code, command.mid(1, half - 1));
        storeUpload(code, command.mid(half + 1));
    } else {
        storeUpload(code, command.mid(1));
    }
    return acknowledgementBytes(config_.uploadAck);
}

void SimEngine::switchSpeed(quint8 code, const QByteArray& command, qint64 atMs)
{
    if (code >= SpeedOfCode.size()) {
        log(Transcript::Direction::FromPc, command, atMs, QStringLiteral("unknown speed code, ignored"));
        return;
    }
    speed_ = SpeedOfCode[code];
    speedAckPending_ = true;
    // The PC may already run at this speed, as when the code names the current one; the
    // acknowledgement is then queued at once instead of at the next call.
    advanceTo(atMs, pcBaud_);
}

void SimEngine::storeUpload(quint8 command, QByteArray bytes)
{
    if (!config_.uploadFolder.isEmpty()) {
        // Numbered from 1 across all commands: a third upload with command 0x55 becomes
        // upload-003-55.bin. A failed save is only logged, and the upload still goes into
        // uploads_.
        const QString name = QStringLiteral("upload-%1-%2.bin")
                                 .arg(uploads_.size() + 1, 3, 10, QLatin1Char('0'))
                                 .arg(command, 2, 16, QLatin1Char('0'));
        if (!files::saveWhole(QDir(config_.uploadFolder).absoluteFilePath(name), bytes).saved) {
            log(Transcript::Direction::FromPc, {}, lastByteMs_,
                QStringLiteral("could not store %1").arg(name));
        }
    }
    uploads_.push_back({command, std::move(bytes)});
}

void SimEngine::queueReply(
    const QByteArray& reply, qint64 atMs, const QString& note, const ReplyTiming& timing)
{
    if (reply.isEmpty()) {
        return;
    }
    // Ten bits travel per byte, counting start and stop bit: about 1.04 ms at 9600. Without pacing
    // all bytes of a plain reply fall due together.
    const double byteMs = config_.pacing ? 10000.0 / speed_ : 0.0;
    // A reply waits until the one before it has left the line, which also keeps output_ in time
    // order.
    const double start = qMax(double(atMs), lineFreeAtMs_);
    const qsizetype count = reply.size();
    const auto arrival = [&](qsizetype i) {
        // With pieces of 4 bytes and a pause of 50, bytes 0 to 3 have no extra delay, bytes 4 to 7
        // have 50 ms and bytes 8 to 11 have 100 ms.
        const qsizetype piece = timing.pieceBytes > 0 ? i / timing.pieceBytes : 0;
        return start + byteMs * double(i + 1) + double(piece) * double(timing.pauseMs);
    };
    // A late reply is moved on as a whole, so that its last byte lands on its time exactly.
    const double shift
        = qMax(0.0, (timing.lastByteAtMs ? double(*timing.lastByteAtMs) : 0.0) - arrival(count - 1));
    log(Transcript::Direction::ToPc, reply, qint64(start + shift), note);
    for (qsizetype i = 0; i < count; ++i) {
        output_.emplace_back(arrival(i) + shift, reply[i]);
    }
    lineFreeAtMs_ = arrival(count - 1) + shift;
}

void SimEngine::log(
    Transcript::Direction direction, const QByteArray& bytes, qint64 atMs, const QString& note)
{
    const bool fromPc = direction == Transcript::Direction::FromPc;
    // Each side is logged with its own speed, since the two differ during a speed switch.
    transcript_.add({atMs, direction, bytes, fromPc ? pcBaud_ : speed_, note,
        fromPc && bytes.size() > 1 ? std::optional<qint64>(longestPauseMs_) : std::nullopt});
}

} // namespace sim

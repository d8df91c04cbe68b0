#pragma once

#include "FaultPlan.h"
#include "SimConfig.h"
#include "Transcript.h"

#include <QByteArray>
#include <QByteArrayView>

#include <deque>
#include <optional>
#include <vector>

namespace sim {

// A record or setup block the PC sent, as stored by the instrument.
struct ReceivedUpload
{
    quint8 command = 0;
    QByteArray bytes; // everything after the command byte
};

// The instrument's side of the conversation, independent of how bytes travel and of where time
// comes from: the caller hands in what arrived and the PC side's speed with the time, and takes
// the bytes whose time has come. While the PC's speed differs from the instrument's, what
// arrives is ignored and nothing reaches the PC, as framing errors would have it.
class SimEngine
{
public:
    explicit SimEngine(SimConfig config);

    void receive(QByteArrayView bytes, qint64 nowMs, qint32 pcBaud);
    // Bytes read at nowMs that may have arrived at any time after quietUntilMs, when the line was
    // last seen quiet: a gap ends a command only where the line was seen quiet for all of it.
    void receiveAfter(qint64 quietUntilMs, QByteArrayView bytes, qint64 nowMs, qint32 pcBaud);
    // Lets time pass: ends or drops commands at their quiet gap, sends the speed-switch
    // acknowledgement once the PC side has followed.
    void advanceTo(qint64 nowMs, qint32 pcBaud);
    // The reply bytes due by now; bytes due while the speeds differ are lost.
    QByteArray takeDue(qint64 nowMs, qint32 pcBaud);
    // When the next reply byte or quiet gap falls due, if any.
    std::optional<qint64> nextEventMs() const;

    qint32 speed() const { return speed_; }
    const SimConfig& config() const { return config_; }
    // The cable list as the last upload left it.
    const CableList& cableList() const { return config_.cableList; }
    // The signal-standard block as the last upload left it.
    const QByteArray& signalStandards() const { return config_.signalStandards; }
    // The antennas as the last uploads left them.
    const AntennaStore& antennaStore() const { return config_.antennaStore; }
    // The waveguide list as the last upload left it.
    const WaveguideList& waveguideList() const { return config_.waveguideList; }
    Transcript& transcript() { return transcript_; }
    const std::vector<ReceivedUpload>& uploads() const { return uploads_; }

private:
    void handleByte(char byte, qint64 nowMs);
    void endAtGap(qint64 gapMs);
    void dispatch(const QByteArray& command, qint64 atMs);
    std::optional<QByteArray> replyTo(const QByteArray& command, qint64 atMs);
    std::optional<QByteArray> uploadReply(const QByteArray& command);
    void switchSpeed(quint8 code, const QByteArray& command, qint64 atMs);
    void storeUpload(quint8 command, QByteArray bytes);
    // How a faulted reply leaves: a late one has its last byte arrive at lastByteAtMs, a slow one
    // goes out in pieces of pieceBytes with pauseMs between them.
    struct ReplyTiming
    {
        std::optional<qint64> lastByteAtMs;
        int pieceBytes = 0;
        qint64 pauseMs = 0;
    };
    static ReplyTiming timingOf(const std::optional<FaultRule>& fault, qint64 atMs);
    void queueReply(const QByteArray& reply, qint64 atMs, const QString& note, const ReplyTiming& timing);
    void log(Transcript::Direction direction, const QByteArray& bytes, qint64 atMs, const QString& note);

    SimConfig config_;
    FaultPlan faults_;
    Transcript transcript_;
    qint32 speed_;
    qint32 pcBaud_;
    QByteArray pending_;
    // Where the PC pauses inside the pending command, as its fault plan has it.
    std::optional<int> pauseAfter_;
    qint64 lastByteMs_ = 0;
    // The longest silence seen between two bytes of the pending command.
    qint64 longestPauseMs_ = 0;
    bool speedAckPending_ = false;
    bool cutUntilIdentify_ = false;
    std::deque<std::pair<double, char>> output_;
    double lineFreeAtMs_ = 0;
    std::vector<ReceivedUpload> uploads_;
};

} // namespace sim

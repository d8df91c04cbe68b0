#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <map>
#include <optional>
#include <vector>

namespace sim {

// The instrument's gap of silence after which a command of no fixed length ends.
inline constexpr qint64 DefaultQuietGapMs = 200;

// One stored trace: its framed record as the instrument sends it (length word included) and
// the small replies that belong to it.
struct StoredTrace
{
    QByteArray record;
    QByteArray markers; // reply to 32 n, zero-filled to 25 bytes
    QByteArray setupA; // reply to 58 n, zero-filled to 29 bytes
    QByteArray setupB; // reply to 56 n, zero-filled to 21 bytes
};

// One auto-saved spectrogram slot of the directory A7 24 and the download A7 25 k.
struct AutosaveSlot
{
    QByteArray date; // "MM/DD/YY "
    QByteArray time; // "HH:MM:SS"
    QByteArray data; // zero-filled to 32450 bytes
};

enum class FaultKind
{
    Silence,
    NoTrace,
    Short,
    Garbage,
    Extra,
    Cut,
    Late,
    Fill,
    Slow,
    Pause
};

// A reply fault: applies to the matching occurrences of a command (optionally for one trace
// number), counted from the first; skip lets the first occurrences through, count limits how
// many are hit (-1: every later one). A pause is the PC's: a quiet gap after the first `bytes`
// bytes of the command, whose occurrences count as they begin.
struct FaultRule
{
    quint8 command = 0;
    std::optional<int> trace;
    int skip = 0;
    int count = -1;
    FaultKind kind = FaultKind::Silence;
    int bytes = 0; // pause: the bytes received before the gap, the command byte included
    quint32 seed = 1;
    int delayMs = 0; // late: the reply's last byte arrives this long after the command; slow: the
                     // pause between its pieces of `bytes` bytes
};

// The instrument's cable list as it goes over the wire: names blank-padded, velocities and
// losses × 100000, frequencies in Hz (10 Hz on the R460H and R470H).
struct SimCable
{
    QByteArray name;
    quint32 velocity = 0;
    std::array<quint32, 3> frequencies {};
    std::array<quint32, 3> losses {}; // the old form keeps only the first
};

// Old: 49 cables asked one at a time (51 01 n, 50 01 n ...); current: one list of up to 125
// with its header word (51, 50 hh hh 00 T ...).
enum class CableListForm
{
    Old,
    Current
};

struct CableList
{
    std::optional<CableListForm> form; // none: by the identification
    QByteArray headerWord = QByteArray("\x00\x64", 2);
    std::vector<SimCable> cables;
};

// One stored antenna as it goes over the wire: the 16 name bytes, the frequency multiplier of
// the extended layout (1, or 10 for 10-Hz steps) and per point the frequency value (Hz / the
// multiplier) and the factor in hundredths of a dB as its 16 bits.
struct SimAntenna
{
    QByteArray name;
    quint16 multiplier = 1;
    std::vector<std::pair<quint32, quint16>> points;
};

struct AntennaStore
{
    int slotCount = 10; // the count byte of every reply to 53
    std::vector<SimAntenna> antennas; // antenna n is antennas[n - 1]
};

// One waveguide as it goes over the wire: cut-off in kHz (entry form) or 10 Hz (block form),
// loss in dB/m × 100000.
struct SimWaveguide
{
    QByteArray name;
    quint32 cutoff = 0;
    quint32 loss = 0;
};

// Entry: up to 175 waveguides asked one at a time (86 01 n, 85 01 n ...); block: the whole list
// with its header word (86, 85 00 h 00 N ...).
enum class WaveguideListForm
{
    Entry,
    Block
};

struct WaveguideList
{
    std::optional<WaveguideListForm> form; // none: by the model
    QByteArray headerWord = QByteArray("\x00\x64", 2);
    std::vector<SimWaveguide> waveguides;
};

// An acknowledgement byte, or nullopt for silence.
using Acknowledgement = std::optional<quint8>;

struct SimConfig
{
    quint16 family = 23;
    QByteArray model; // blank-padded to 7 bytes
    QByteArray firmware; // 4 bytes
    std::optional<quint32> serial; // nullopt: the instrument reports none (EE)
    QByteArray options;
    std::optional<quint16> autosaveSupport; // value V of the D9 reply; nullopt: silent
    qint32 startBaud = 9600;
    bool pacing = false;
    // On a pseudo-terminal, how replies reach the line: 0 as fast as the line takes them, else in
    // writes of at most this many bytes with a pause after each (a device that hands its data
    // over in blocks).
    int writePieceBytes = 0;
    int writePauseMs = 0;
    qint64 quietGapMs = DefaultQuietGapMs; // silence after which a command ends or is dropped
    Acknowledgement speedAck = 0xFF;
    Acknowledgement endTransferAck = 0xFF;
    Acknowledgement exitRemoteAck = 0xFF;
    Acknowledgement uploadAck = 0xFF;
    Acknowledgement setupPutAck = 0xFF;
    Acknowledgement cableListAck = 0xFF;
    Acknowledgement antennaAck = 0xFF;
    Acknowledgement waveguideListAck = 0xFF;
    CableList cableList;
    // The signal-standard block that 4F answers and 4E replaces: at start an empty table under
    // header word 100.
    QByteArray signalStandards = QByteArray("\x00\x64\x00\x00", 4);
    AntennaStore antennaStore;
    WaveguideList waveguideList;
    std::vector<StoredTrace> traces; // trace n is traces[n - 1]
    int currentTrace = 0; // the stored trace that n = 0 asks for; 0: none
    std::array<std::optional<AutosaveSlot>, 5> autosaveSlots;
    std::map<int, QByteArray> standardNames;
    std::vector<FaultRule> faults;
    QString transcriptPath;
    QString uploadFolder;
};

struct ConfigLoad
{
    std::optional<SimConfig> config;
    QString error; // names the file and what is wrong with it
};

// The form the configuration gives, else the identification's: the R917H, R862H, R984H and
// VQ3645F from firmware 2.0 and the R460H and R470H have the current one.
CableListForm cableListForm(const SimConfig& config);
// The antenna replies and uploads carry a multiplier and signed factors: the R984H, VK5093H and
// VQ3645E from firmware 1.85 and the VQ3645F from 1.0.
bool extendedAntennaLayout(const SimConfig& config);
// The form the configuration gives, else the model's: the R460H and R470H move the block.
WaveguideListForm waveguideListForm(const SimConfig& config);
// Frequencies on the wire per MHz: 100000 on the R460H and R470H, else 1000000.
double cableFrequencyScale(const QByteArray& model);

// Reads a JSON configuration; record and hex files are found relative to its folder.
ConfigLoad loadSimConfig(const QString& path);

} // namespace sim

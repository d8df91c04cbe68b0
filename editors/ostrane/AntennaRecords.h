#pragma once

#include "AntennaTable.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>
#include <variant>
#include <vector>

// The antennas on the wire: the instrument's identity and what it accepts, the reply to a
// request for one antenna and the record of an upload.
namespace ostrane::antennarecords {

inline constexpr char CMD_GET_ANTENNA = char(0x53);
inline constexpr char CMD_PUT_ANTENNA = char(0x52);
// The name field of a record, in bytes.
inline constexpr int NameBytes = 16;

// The identity the identification reply gives: model (bytes 3 to 9) and firmware number
// (bytes 10 to 13).
struct UnitIdentity
{
    QString Unit_Model;
    double Unit_Firmware = 0;

    static UnitIdentity of(QByteArrayView identification);
    // Replies and uploads with a frequency multiplier and signed factors.
    bool extendedLayout() const;
    // An antenna whose first frequency is from 4700 MHz goes out in 10-Hz steps.
    bool tenHzSteps(double firstFrequencyMHz) const;
    bool negativeFactors() const;
};

// The reply's bytes up to its length field: 20, or 22 in the extended layout.
int headLength(bool extended);
// The whole reply's length by its length field, once the head has arrived.
int replyLength(QByteArrayView head, bool extended);

struct QueriedAntenna
{
    int slotCount = 0; // byte 1: the antennas the unit holds
    QString name;
    // Points 1 to at most 60 in MHz and dB.
    std::vector<std::pair<double, double>> points;
    // More than 60 points announced: the reply is kept up to point 60 and the query fails.
    bool tooManyPoints = false;
};

// Nullopt for a reply whose length field is not six bytes per point or that is shorter than
// it announces.
std::optional<QueriedAntenna> readReply(QByteArrayView reply, bool extended);

// Whether a point frequency in MHz goes out as no whole hertz at all (0 or below, as 0.0000004
// does): the edit dialog refuses it as the upload does. Where the top of the range lies depends
// on the instrument, which only the upload knows.
bool carriesNoHertz(double frequencyMHz);

// Why a record cannot be built; point is 1-based.
enum class RecordStop
{
    FrequencyRange, // from 4700 MHz outside 10-Hz steps
    NegativeFactor,
    DoesNotFit,
};

struct RecordRefusal
{
    RecordStop stop;
    int point;
};

// Number, 16 name bytes, point count, in the extended layout the multiplier, then the points
// before the first zero frequency.
std::variant<QByteArray, RecordRefusal> uploadRecord(
    const AntennaTable& table, int n, const UnitIdentity& unit);

} // namespace ostrane::antennarecords

#pragma once

#include "AntennaTable.h"

#include <QString>

#include <optional>

// The antenna-list file (.ant): the header section "File Information" with its "Model", then
// one section per position 1 to 10, named after the antenna (or "Empty_<n>"), with its
// description and the frequency, factor and gain of all 60 points. Numbers are written
// sign-blank with "." and read up to the first character that cannot continue them.
namespace ostrane {

struct SaveFailure
{
    QString reason;
};

// Writes positions 1 to 10 in one save. Names the format cannot hold apart (the same section
// twice, the header's name, a header line the reader would cut) refuse the save; a refusal or
// failure leaves the old file whole.
std::optional<SaveFailure> SaveAntennaList(const AntennaTable& table, const QString& path);
// Reads the first ten antenna sections into positions 1 to 10 and empties the rest; a gain that
// does not agree with its factor is derived from it. False, with the table as it was, when the
// file cannot be read.
bool LoadAntennaList(AntennaTable& table, const QString& path);

} // namespace ostrane

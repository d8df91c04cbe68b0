#pragma once

#include "TraceHeader.h"

#include <QString>

// The axis titles and units that trace files do not carry and the readers rebuild.
namespace File_IO {

// "start - stop word", the values formatted with the picture and the user's decimal separator.
QString rangeText(double start, double stop, QStringView picture, const QString& word);

inline constexpr QStringView DistancePicture = u"0.0#";
inline constexpr QStringView FrequencyPicture = u"0.0##";

// The .dat reader's titles and units by domain and mode, once FreqUnit holds "GHz" or "MHz".
void setDatAxisTexts(TraceHeader& header);

} // namespace File_IO

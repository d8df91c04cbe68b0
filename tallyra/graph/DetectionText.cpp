/*
 * Names a detector in two steps: the model and instrument family choose a name table, then the
 * Detection code chooses the entry. The margin and the sweep line use separate rules, so one trace
 * can read differently in the two places.
 */
#include "DetectionText.h"

#include "InstrumentFamilies.h"

namespace detection {
namespace {

struct DetectorNames
{
    const char* code1;
    const char* code2;
    const char* code3;
};

// The tables agree on code 2; code 3 is "Pos. Peak", "Sampling Mode" or "RMS Average" depending on
// the table.
constexpr DetectorNames PlainDetectors {"Average", "Neg. Peak", "Pos. Peak"};
constexpr DetectorNames RmsDetectors {"RMS Average", "Neg. Peak", "Sampling Mode"};
constexpr DetectorNames AverageRmsDetectors {"Average", "Neg. Peak", "RMS Average"};

QString nameOf(const DetectorNames& names, qint16 code)
{
    switch (code) {
    case 1:
        return QLatin1String(names.code1);
    case 2:
        return QLatin1String(names.code2);
    case 3:
        return QLatin1String(names.code3);
    default:
        // Codes outside 1 to 3 give this name whichever table was chosen.
        return QStringLiteral("Pos. Peak");
    }
}

} // namespace

QString marginText(const TraceHeader& header)
{
    if (instrument::isModel(header.Model, "VK5093E"))
        return nameOf(PlainDetectors, header.Detection);
    // Here the Detection code is ignored, so this test must stay ahead of the table lookups.
    if (instrument::isModel(header.Model, "VK5093") && header.MeasMode == 9)
        return QStringLiteral("Pos. Peak");
    if (instrument::isNewerSpectrumFamily(header.InstrumentFamily))
        return nameOf(RmsDetectors, header.Detection);
    return nameOf(PlainDetectors, header.Detection);
}

QString sweepLineText(const TraceHeader& header, bool overlayDrop)
{
    if (instrument::isModel(header.Model, "VK5093F")
        || (instrument::isModel(header.Model, "VK5093E") && !overlayDrop))
        return nameOf(AverageRmsDetectors, header.Detection);
    if (instrument::isNewerSpectrumFamily(header.InstrumentFamily))
        return nameOf(RmsDetectors, header.Detection);
    return nameOf(PlainDetectors, header.Detection);
}

} // namespace detection

/*
 * Finds the tag of a trace mode in a fixed table. Mode 96 is settled before the lookup, because
 * its tag depends on a global that can differ from one call to the next.
 */
#include "ListTags.h"

#include "CaptureFamilies.h"
#include "CaptureGlobals.h"

#include <map>

namespace {

constexpr qint16 SharedT1Mode = 96;

} // namespace

namespace KorvCapture {

QString List_Tag(qint16 mode)
{
    // Built on the first call and kept. Trailing blanks belong to the tags: "RL " is as wide as
    // "DTF", though not every two-letter tag is padded.
    static const std::map<qint16, QString> tags {{0, QStringLiteral("RL ")}, {1, QStringLiteral("SWR")},
        {2, QStringLiteral("CL ")}, {16, QStringLiteral("DTF")}, {17, QStringLiteral("DTF")},
        {32, QStringLiteral("TM ")}, {33, QStringLiteral("IL ")}, {34, QStringLiteral("IG ")},
        {43, QStringLiteral("SS")}, {48, QStringLiteral("SA ")}, {49, QStringLiteral("TM")},
        {57, QStringLiteral("CS")}, {59, QStringLiteral("RSSI")}, {64, QStringLiteral("PMET")},
        {65, QStringLiteral("PMON")}, {66, QStringLiteral("CL2P")}, {67, QStringLiteral("HIPM")},
        {80, QStringLiteral("RFS")}, {97, QStringLiteral("TGF")}, {100, QStringLiteral("SPG")},
        {112, QStringLiteral("E1")}, {144, QStringLiteral("CDMA")}, {145, QStringLiteral("GSM")},
        {146, QStringLiteral("EVDO")}, {147, QStringLiteral("iDEN")}, {148, QStringLiteral("GPS-Test")}};
    if (mode == SharedT1Mode) {
        // toInt() returns 0 for text that is not a number, so family 0 is asked about then.
        return Stores_T1_Under_96(Instrument_Family_Text.toInt()) ? QStringLiteral("T1")
                                                                  : QStringLiteral("TG");
    }
    const auto found = tags.find(mode);
    return found == tags.end() ? QStringLiteral("???") : found->second;
}

} // namespace KorvCapture

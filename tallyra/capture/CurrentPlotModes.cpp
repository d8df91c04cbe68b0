/*
 * Turns the mode byte of a current trace's reply into what the capture does with it.
 * Adjust_Current_Mode_Byte first rewrites the byte for some families, and Current_Trace_Handling
 * then looks up the result; given the raw byte, the table could choose a different action.
 */
#include "CurrentPlotModes.h"

#include "CaptureFamilies.h"

#include <FirmwareVersion.h>
#include <OneOf.h>

namespace KorvCapture {

namespace {

CurrentTraceHandling decode(CurrentTraceAction action, QString modeTag = {})
{
    return {action, std::move(modeTag), 0};
}

CurrentTraceHandling controlKind(quint8 mode)
{
    return {CurrentTraceAction::ControlKind, {}, mode};
}

bool readsPowerMeterTraces(int family, const QString& firmware)
{
    return isOneOf(family, {16, 17, 22, 23, 24})
        || (family == 19 && firmware::leadingNumber(firmware) > 1.58);
}

} // namespace

// Special kinds go to mode 0 but keep their byte in capturedTraceMode: 112 gives {0, 112, 1}. Byte
// 96 gives {113, 113, 0} for family 19 but stays {96, 96, 0} for family 17.
CurrentModeByte Adjust_Current_Mode_Byte(int family, quint8 replyMode)
{
    CurrentModeByte adjusted {replyMode, double(replyMode), 0};
    if (Is_Special_Cable_Kind(family, replyMode)) {
        adjusted.mode = 0;
        adjusted.modeSpecial = 1;
    }
    if (adjusted.mode == 96 && isOneOf(family, {16, 19, 23, 24, 25, 26})) {
        adjusted.mode = 113;
        adjusted.capturedTraceMode = 113;
    }
    return adjusted;
}

CurrentTraceHandling Current_Trace_Handling(int family, const QString& firmware, quint8 mode)
{
    switch (mode) {
    case 0:
    case 1:
    case 2:
    case 33:
    case 34:
    case 16:
    case 17:
    case 66:
        return decode(CurrentTraceAction::DecodeCA);
    case 32:
        return decode(CurrentTraceAction::DecodeTransmission);
    case 48:
    case 49:
        return decode(CurrentTraceAction::DecodeSA);
    case 96:
        return decode(CurrentTraceAction::DecodeSA, QStringLiteral("TG"));
    case 97:
        return decode(CurrentTraceAction::DecodeSA, QStringLiteral("TGF"));
    case 59:
        return decode(CurrentTraceAction::DecodeRSSI);
    case 64:
        // For other families the default handling is returned, whose action is Refused.
        return readsPowerMeterTraces(family, firmware) ? controlKind(mode) : CurrentTraceHandling {};
    case 65:
    case 67:
    case 112:
    case 113:
    case 57:
    case 144:
    case 145:
    case 146:
    case 147:
    case 148:
        return controlKind(mode);
    default:
        return {};
    }
}

} // namespace KorvCapture

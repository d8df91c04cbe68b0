/*
 * Recognises a text trace in two steps: the path's extension picks an entry of a constant table,
 * then the text is searched for that entry's mode line. The E1/T1 entry stands apart, since its
 * mode code of 0 sends the check to the text itself.
 */
#include "TextTraceKinds.h"

#include <array>

namespace {

using L = QLatin1StringView;

// Entries are filled by position, in the order of the struct's fields. A measMode of 0 has a
// meaning of its own through modeFromText(), so a new kind needs a code other than 0.
const std::array<TextTraceKind, 12> kinds {{
    {L(".GSM"), L("GSM"), L("Selected file is not a GSM data file."), 145, WindowKind::GSMGraph,
        L("LoadGSMText"), {}},
    {L(".ET1"), {}, L("Selected file is not an E1/T1 data file."), 0, WindowKind::E1T1Graph,
        L("LoadE1T1Text"), {}},
    {L(".CDMA"), L("CDMA"), L("Selected file is not a CDMA data file."), 144, WindowKind::NewPECDMA,
        L("LoadCDMAText"), L("LoadCDMAText_v320_above")},
    {L(".EVDO"), L("EVDO"), L("Selected file is not a EvDO data file."), 146, WindowKind::EvDOGraph,
        L("LoadEvDOText"), L("LoadEvDOText_v320_above")},
    {L(".CS"), L("CS"), L("Selected file is not a CS data file."), 57, WindowKind::CSGraph, L("LoadCSText"),
        {}},
    {L(".SPG"), L("Spectro Mode"), L("Selected file is not a SPG data file."), 87, WindowKind::SpectroGraph,
        L("LoadSpectroText"), {}},
    {L(".PM"), L("Power Meter Mode"), L("Selected file is not a Power Meter data file."), 64,
        WindowKind::NewPowerMeter, L("LoadPowerMeterText"), {}},
    {L(".PMET"), L("Power Meter Mode"), L("Selected file is not a Power Meter data file."), 64,
        WindowKind::NewPowerMeter, L("LoadPowerMeterText"), {}},
    {L(".HIPM"), L("High Accuracy Power Meter Mode"), L("Selected file is not a Power Meter data file."), 67,
        WindowKind::NewPowerMeter, L("LoadPowerMeter_Orlath_Text"), {}},
    {L(".GPST"), L("GPS Tester Mode"), L("Selected file is not a GPS Tester data file."), 148,
        WindowKind::iDenGPSGraph, L("LoadiDen_GPS_Tester_Text"), {}},
    {L(".IDEN"), L("iDen Mode"), L("Selected file is not a iDEN file."), 147, WindowKind::iDenGraph,
        L("LoadiDen_Tester_Text"), {}},
    {L(".PMON"), L("Power Monitor"), L("Selected file is not a Power Meter data file."), 65,
        WindowKind::NewPowerMeter, L("LoadPowerMonitorText"), {}},
}};

const QString ModeLine = QStringLiteral("Mode:\t");

} // namespace

const TextTraceKind* textTraceKindOf(const QString& path)
{
    // No extension here is the end of another, so "x.pmet" matches .PMET and not .PM. The pointer
    // returned leads into the static table and must not be deleted.
    for (const TextTraceKind& kind : kinds) {
        if (path.endsWith(kind.extension, Qt::CaseInsensitive))
            return &kind;
    }
    return nullptr;
}

qint16 e1t1ModeOf(const QString& text)
{
    // The blank after the name belongs to the match, so "E10" is not taken for E1.
    if (text.contains(ModeLine + QLatin1StringView("E1 ")))
        return MeasMode_E1;
    if (text.contains(ModeLine + QLatin1StringView("T1 ")))
        return MeasMode_T1;
    return 0;
}

bool hasModeMarker(const TextTraceKind& kind, const QString& text)
{
    // This entry's marker is empty; without the branch any text with a mode line would pass.
    if (kind.modeFromText())
        return e1t1ModeOf(text) > 0;
    // The tab must stand directly before the marker: "High Accuracy Power Meter Mode" fails the
    // .PM test although it contains "Power Meter Mode".
    return text.contains(ModeLine + kind.marker);
}

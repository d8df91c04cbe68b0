/*
 * Finds which window kind writes the file of a stored trace's mode, then lets a window of that
 * kind do the saving unseen. The save function takes the row that the lookup returns.
 */
#include "PlotKindFiles.h"

#include <TraceViewHost.h>
#include <array>
#include <memory>

namespace KorvCapture {

namespace {

using L = QLatin1StringView;

// The array size must equal the number of rows: a spare element would be zero-filled and answer
// for mode 0.
const std::array<PlotKindFile, 11> plotKinds {{
    {57, WindowKind::GSMGraph, L(".CS")},
    {64, WindowKind::NewPowerMeter, L(".PMET")},
    {65, WindowKind::NewPowerMeter, L(".PMON")},
    {67, WindowKind::NewPowerMeter, L(".HIPM")},
    {112, WindowKind::E1T1Graph, L(".ET1")},
    {113, WindowKind::E1T1Graph, L(".ET1")},
    {144, WindowKind::NewPECDMA, L(".CDMA")},
    {145, WindowKind::GSMGraph, L(".GSM")},
    {146, WindowKind::EvDOGraph, L(".EVDO")},
    {147, WindowKind::iDenGraph, L(".iDEN")},
    {148, WindowKind::iDenGPSGraph, L(".GPST")},
}};

} // namespace

const PlotKindFile* plotKindFileOf(qint16 entryMode)
{
    for (const PlotKindFile& kind : plotKinds) {
        if (kind.entryMode == entryMode)
            return &kind;
    }
    // A found row points into the static table, so nobody has to free it.
    return nullptr;
}

bool Save_Plot_Kind_File(const PlotKindFile& kind, const QByteArray& payload, const QString& path)
{
    // Made without a slot and never shown, so none of its load or unload steps run.
    const std::unique_ptr<TraceWindow> window(App_Main::Pool(kind.window).makeDetached());
    // A missing window or one that is no TraceViewHost gives a null pointer here, and the result
    // is false.
    auto* host = dynamic_cast<TraceViewHost*>(window.get());
    QString written = path;
    return host && host->SaveRawTraceB(payload, written);
}

} // namespace KorvCapture

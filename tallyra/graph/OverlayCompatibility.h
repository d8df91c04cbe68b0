#pragma once

#include <QString>

#include <optional>

struct TraceHeader;

// Whether the traces of one graph window may be laid over another's.
namespace OverlayCompatibility {

enum class Refusal
{
    CarrierToInterference,
    IncompatibleTypes,
    DistanceUnits,
    SingleFrequency,
    AmplitudeUnits, // the Smith chart's test: the two traces' amplitude units differ
};

// Why the dragged trace (the source window's own) cannot go onto the target window's; nullopt
// when it can. The rules are not symmetric.
std::optional<Refusal> refusalOf(const TraceHeader& target, const TraceHeader& dragged);

// The measurement modes alone: target mode t takes dragged mode s.
bool modesCompatible(qint16 t, qint16 s);

// The message of a refusal, as the "Plot Overlay" box shows it.
QString messageOf(Refusal refusal);

// The "Plot Overlay" box of a refusal, and the program's box for a window whose ten slots are
// all in use.
void showRefusal(Refusal refusal);
void showTooManyOverlays();

} // namespace OverlayCompatibility

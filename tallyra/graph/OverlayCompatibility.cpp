/*
 * Decides whether a dragged trace may be laid over a target trace, and words and shows the
 * refusal. refusalOf runs its tests in a fixed order and returns the first that applies, so the
 * user sees one reason even when several hold. modesCompatible judges the measurement modes alone,
 * and its arguments cannot be swapped, because target and dragged trace follow different rules.
 */
#include "OverlayCompatibility.h"

#include "InstrumentFamilies.h"

#include <MeasModes.h>
#include <MessageBox.h>
#include <ProgramInfo.h>
#include <TraceHeader.h>

namespace OverlayCompatibility {

namespace {

constexpr qint16 DomainDistance = 1;

// Carrier-to-interference traces paired with another trace, from the instruments that pair them.
bool isPairedCarrierToInterference(const TraceHeader& target, const TraceHeader& dragged)
{
    // A link on either trace is enough to count as paired; with no link on both sides the trace
    // goes on to the ordinary tests.
    if (dragged.CIMeasurement != 1.0 || (dragged.LinkedTraceNumber == 0 && target.LinkedTraceNumber == 0))
        return false;
    return instrument::passesMeasurementGate(dragged);
}

// Both or neither of the modes are `mode`.
bool sameWhenEither(qint16 t, qint16 s, qint16 mode)
{
    return (t != mode && s != mode) || t == s;
}

} // namespace

bool modesCompatible(qint16 t, qint16 s)
{
    if (!sameWhenEither(t, s, measmode::CableLoss) || !sameWhenEither(t, s, measmode::CableLossTwoPort))
        return false;
    const bool trackingRule = t == measmode::TrackingGenerator || s == measmode::FastTune;
    if (t == measmode::Spectrum || s == measmode::Spectrum) {
        // A spectrum trace pairs with its own kind or a tracking generator, on either side. Fast
        // tune passes here too, but the next test refuses it on a spectrum target.
        if (!(t == measmode::TrackingGenerator || s == measmode::FastTune || t == s
                || s == measmode::TrackingGenerator))
            return false;
    }
    // A tracking generator target always passes this, so the test bites only for a dragged fast
    // tune trace, which needs a fast tune or tracking generator target. An RSSI target thus
    // refuses fast tune, while a fast tune target takes RSSI.
    if (trackingRule
        && !(
            s == measmode::Spectrum || t == s || t == measmode::TrackingGenerator || t == measmode::FastTune))
        return false;
    return sameWhenEither(t, s, measmode::Gain);
}

// AmplitudeUnits is not among the results here; a difference in amplitude units alone does not
// refuse the drop.
std::optional<Refusal> refusalOf(const TraceHeader& target, const TraceHeader& dragged)
{
    if (isPairedCarrierToInterference(target, dragged))
        return Refusal::CarrierToInterference;
    if (dragged.MeasDomain != target.MeasDomain || !modesCompatible(target.MeasMode, dragged.MeasMode))
        return Refusal::IncompatibleTypes;
    // The unit matters only for distance traces. The domains are already known to be equal at this
    // point.
    if (target.MeasDomain == DomainDistance && dragged.MeasDomain == DomainDistance
        && target.DistanceUnit != dragged.DistanceUnit)
        return Refusal::DistanceUnits;
    if (target.SingleFrequency == -1 || dragged.SingleFrequency == -1)
        return Refusal::SingleFrequency;
    return std::nullopt;
}

QString messageOf(Refusal refusal)
{
    const QString because = QStringLiteral("Plot overlay cannot proceed because\r");
    switch (refusal) {
    case Refusal::CarrierToInterference:
        return QStringLiteral("C/I trace can't be overlaid.");
    case Refusal::IncompatibleTypes:
        return because + QStringLiteral("the plot types are incompatible.");
    case Refusal::DistanceUnits:
        return because + QStringLiteral("distance units are different.");
    case Refusal::SingleFrequency:
        return because + QStringLiteral("overlay of single frequency plot(s)\ris not allowed.");
    case Refusal::AmplitudeUnits:
        return QStringLiteral("Plot overlay can not proceed because\rgraph amplitude units are different.");
    }
    // Reached only by a value outside the enumerators, which gets an empty message.
    return {};
}

void showRefusal(Refusal refusal)
{
    ui::MsgBox(messageOf(refusal), ui::vbOKOnly + ui::vbExclamation + ui::vbMsgBoxSetForeground,
        QStringLiteral("Plot Overlay"));
}

void showTooManyOverlays()
{
    ui::MsgBox(QStringLiteral("Max number of overlay traces exceeded!"), ui::vbOKOnly + ui::vbCritical,
        App_Main::ProgramTitle);
}

} // namespace OverlayCompatibility

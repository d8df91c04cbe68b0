/*
 * Builds the line that pairs the date and time with one further value, or the loss alone when the
 * date is off. The choice is an ordered chain, so the first case that fits wins. Along the way it
 * writes to the window's header: losses edited in a dialog are taken over from public trace header
 * 0. The unit text Dtf_Loss_Unit is shared state that lossText appends, so setLossUnit has to run
 * before a loss is formatted.
 */
#include "CableLineSteps.h"
#include "GraphGlobals.h"
#include "InstrumentFamilies.h"
#include "SettingLineNumbers.h"
#include "TraceIdentityTexts.h"

#include <DialogValues.h>
#include <Numbers.h>
#include <RequestValues.h>
#include <TraceStore.h>

namespace cablelines {
namespace {

constexpr qint16 Feet = 0;
constexpr qint16 Metres = 1;
constexpr qint16 Time = 2;
constexpr double MetresPerFoot = 0.3048;
constexpr int ShownLossDigits = 5;

// Public element 0 holds this window's trace only while a dialog works on it; otherwise it may
// be another window's trace, whose loss must not replace this one's.
bool publicHoldsWorkingCopy()
{
    return Last_Dialog_Code == 5 || Last_Dialog_Code == 1 || DTF_Params_Entered == 1 || Props_DTF_Edited == 1;
}

QString lossText(double loss)
{
    return settingtext::shownPicture(loss, u"##0.000").trimmed() + Dtf_Loss_Unit;
}

// The loss as the line shows it: the first five characters of its number text. A text that no
// longer reads as a number (an exponent cut short) shows the loss uncut.
double cutForDisplay(double loss)
{
    // A text of "0.12345" is cut to "0.123". One such as "1.5E-05" is cut to "1.5E-", which is no
    // number, so the full loss is used.
    return text::parseNumber(text::numberText(loss).left(ShownLossDigits)).value_or(loss);
}

void setLossUnit(qint16 distanceUnit)
{
    // A unit other than metres or feet leaves the text from the previous call in place.
    if (distanceUnit == Metres)
        Dtf_Loss_Unit = QStringLiteral("dB/m");
    else if (distanceUnit == Feet)
        Dtf_Loss_Unit = QStringLiteral("dB/ft");
}

// Refreshes the window's loss from the dialogs' values; returns the loss to show.
double refreshedLoss(TraceHeader& header)
{
    const TraceHeader& current = Public_Trace_Header[0];
    const bool ownRedraw = Overlay_Drop_Flag == 0 && Redraw_Reset_Flag == 0 && header.FileName.isBlank();
    // When this is not the window's own redraw and distance-to-fault parameters were entered, the
    // stored loss is returned as it is, neither refreshed nor cut.
    if (!ownRedraw && DTF_Params_Entered != 0)
        return header.InsertionLoss;
    // Multiplying by 0.3048 turns a loss per metre into one per foot: 0.1 becomes 0.03048, and the
    // picture rounds it to 0.030 before it is stored.
    if (Last_Dialog_Code == 5 && current.DistanceUnit == Feet)
        header.InsertionLoss
            = text::val(text::formatPicture(current.InsertionLoss * MetresPerFoot, u"##0.000"));
    if (Limit_Value_Source == 1 && Overlay_Drop_Flag == 0 && Props_DTF_Edited == 1)
        header.InsertionLoss = current.InsertionLoss;
    return cutForDisplay(header.InsertionLoss);
}

QString distanceToFaultLine(TraceHeader& header, const QString& head)
{
    const TraceHeader& current = Public_Trace_Header[0];
    double shownLoss = refreshedLoss(header);
    setLossUnit(header.DistanceUnit);
    // Waveguide has its own loss field and the label "Loss:". The branch comes after
    // refreshedLoss, so InsertionLoss in the header may have been refreshed as well.
    if (isWaveguideMedium(header)) {
        if (Limit_Value_Source == 1 && Overlay_Drop_Flag == 0 && Props_DTF_Edited == 1)
            header.WaveguideInsertLoss = current.WaveguideInsertLoss;
        return head + QStringLiteral("|Loss:") + lossText(header.WaveguideInsertLoss);
    }
    // A time axis has no loss per length, and a trace outside domain 1 shows none either, so the
    // date stands alone.
    if (header.DistanceUnit == Time || header.MeasDomain != 1)
        return head + QLatin1Char('|');
    // In feet, while a dialog works on the trace, the public loss replaces the refreshed one and
    // is shown without the five-character cut.
    if (Dtf_Loss_Unit == QLatin1String("dB/ft") && publicHoldsWorkingCopy()) {
        header.InsertionLoss = current.InsertionLoss;
        shownLoss = header.InsertionLoss;
    }
    return head + QStringLiteral("|Ins.Loss:") + lossText(shownLoss);
}

// Distance-to-fault parameters without date and time: the loss alone in the right column.
void addLossOnlyLine(SettingLineContext& lines)
{
    TraceHeader& header = lines.header;
    if (header.DistanceUnit == Time)
        return;
    setLossUnit(header.DistanceUnit);
    const bool waveguide = isWaveguideMedium(header);
    // The line below prints InsertionLoss for both media, so a waveguide trace first has its
    // waveguide loss copied over that field.
    if (header.DistanceUnit == Metres || header.DistanceUnit == Feet) {
        if (waveguide)
            header.InsertionLoss = header.WaveguideInsertLoss;
        else if (publicHoldsWorkingCopy())
            header.InsertionLoss = Public_Trace_Header[0].InsertionLoss;
    }
    lines.add((waveguide ? QStringLiteral("||Loss:") : QStringLiteral("||Ins.Loss:"))
        + lossText(header.InsertionLoss));
}

QString averageLossText(const TraceHeader& header)
{
    // Mode 6 uses the midpoint of the trace's extremes for certain families or when no average is
    // stored: a maximum of -1 and a minimum of -4 give -2.5. Mode 66 shows the stored average even
    // if it is 0.
    if (header.MeasMode == 6
        && (instrument::isExtremesCableLossFamily(header.InstrumentFamily) || header.AvgCableLoss == 0))
        return settingtext::shownPicture((Trace_Max_Value + Trace_Min_Value) / 2, u"##.00")
            + QStringLiteral("dB");
    return settingtext::shownPicture(header.AvgCableLoss, u"##.00") + QStringLiteral(" dB");
}

} // namespace

void addDateLossLine(SettingLineContext& lines)
{
    TraceHeader& header = lines.header;
    // Must come before the operator tests, both the one below and the later one in
    // addCalibrationLines, which read the same header.
    identitytext::repairOperatorName(header);
    const bool dated = header.ShowTimeDate == 1;
    const bool dtfShown = header.ShowDtfParameters == 1 && isDistanceToFault(header);
    const QString head = identitytext::dateTimeHead(header);
    // The order sets the priority: distance-to-fault loss, operator, a max-hold trace with its
    // date alone, then average cable loss. The loss-only line needs ShowTimeDate to be exactly 0,
    // so a value other than 0 or 1 adds nothing.
    if (dated && dtfShown)
        lines.add(distanceToFaultLine(header, head));
    else if (dated && identitytext::hasOperatorName(header))
        lines.add(head + QStringLiteral("|Operator Name:") + identitytext::operatorName(header));
    else if (dated && header.MaxHold == 1.0)
        lines.add(head + QLatin1Char('|'));
    else if (dated && (header.MeasMode == 6 || header.MeasMode == 66))
        lines.add(head + QStringLiteral("|Avg.CableLoss: ") + averageLossText(header));
    else if (dated)
        lines.add(head + QLatin1Char('|'));
    else if (header.ShowTimeDate == 0 && dtfShown)
        addLossOnlyLine(lines);
}

} // namespace cablelines

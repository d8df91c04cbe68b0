/*
 * Turns the frequency sweep in element 0 of the public trace store into a distance plot, in place,
 * and opens a graph window for it. DistanceToFault checks its input, copies levels and phases into
 * working vectors, applies the window function and runs the coax or waveguide transform in metres
 * and hertz. Only after that succeeds does it overwrite the points and then the header, so a
 * failed conversion leaves the trace as it was. The new header has MeasDomain 1, which makes a
 * second conversion of the same trace refuse at the start.
 */
#include "DistanceToFault.h"

#include "AW_DTF.h"

#include <GraphWindowFactory.h>
#include <KorvMath.h>
#include <MessageBox.h>
#include <Numbers.h>
#include <ProgramSettings.h>
#include <ShellState.h>
#include <TraceStore.h>
#include <WaitCursor.h>
#include <WindowPools.h>
#include <cmath>
#include <frmNewPEGraph.h>
#include <vector>

namespace AW_DTF {

namespace dtfconversion {

constexpr qint16 MeasMode_VSWR = 1;
constexpr double FloorDb = -80;

// No newline follows the last part, so showLossAdvice adds its own between the pieces it joins. An
// empty part gives a blank line.
QString lines(std::initializer_list<const char*> parts)
{
    QStringList texts;
    for (const char* part : parts)
        texts << QString::fromLatin1(part);
    return texts.join(QLatin1Char('\n'));
}

void reportFailure(qint16 code)
{
    ui::MsgBox(QStringLiteral("Error occurred during conversion.\nReturned Code: ") + QString::number(code),
        ui::vbExclamation + ui::vbOKCancel, MsgBox_Title);
}

QString windowSuffix(qint16 windowType)
{
    switch (windowType) {
    case KorvMath::DTF_WINDOW_NOMINAL_SIDE_LOBE:
        return QStringLiteral("(Nominal Side Lobe Windowing)");
    case KorvMath::DTF_WINDOW_LOW_SIDE_LOBE:
        return QStringLiteral("(Low Side Lobe Windowing)");
    case KorvMath::DTF_WINDOW_MIN_SIDE_LOBE:
        return QStringLiteral("(Minimum Side Lobe Windowing)");
    // Any type other than the three above is labelled rectangular.
    default:
        return QStringLiteral("(Rectangular Windowing)");
    }
}

// The transform delivers dB whatever format was asked for, and the conversion is made here point
// by point. A reflection of -20 dB is a coefficient of 0.1, which makes 100 milliRho, or a VSWR of
// 1.1 / 0.9, about 1.22.
double pointValue(qint16 dataFormat, double levelDb)
{
    switch (dataFormat) {
    case DTF_FORMAT_VSWR:
        return KorvMath::RLToVSWR(levelDb);
    case DTF_FORMAT_MILLIRHO:
        return KorvMath::RLToRho(levelDb) * 1000;
    default:
        return levelDb;
    }
}

// Whether the arguments and the trace can be converted at all, checked before anything changes.
bool convertible(
    const TraceHeader& header, double startDist, double stopDist, double eps, double loss, double cutoff)
{
    // Two points are the least that give a frequency step, which is later divided by n - 1. NaN
    // already fails a "> 0" test but infinity passes it, hence the isfinite checks beside them.
    return header.NumPoints >= 2 && header.NumPoints <= MaxPoints && header.FreqMultiplierToHz > 0
        && std::isfinite(header.FreqMultiplierToHz) && eps > 0 && std::isfinite(eps)
        && std::isfinite(startDist) && std::isfinite(stopDist) && std::isfinite(loss) && std::isfinite(cutoff)
        && std::isfinite(header.StartFrequency);
}

void rewriteHeader(TraceHeader& h, qint16 count, qint16 dataFormat, double startDist, double stopDist,
    double eps, double loss, double cutoff, qint16 windowType, qint16 media, bool feet)
{
    h.NumPoints = count;
    h.TraceCount = 1;
    h.MeasDomain = 1;
    h.MeasMode = dataFormat;
    h.StartDistance = startDist;
    h.StopDistance = stopDist;
    // The same coding as DTF_Distance_Unit, where 0 stands for feet.
    h.DistanceUnit = feet ? 0 : 1;
    h.XUnit = feet ? "ft" : "M";
    switch (dataFormat) {
    case DTF_FORMAT_VSWR:
        h.MeasUnit = "";
        h.YUnits = QStringLiteral("VSWR");
        break;
    case DTF_FORMAT_MILLIRHO:
        h.MeasUnit = "mRho";
        h.YUnits = QStringLiteral("milliRho");
        break;
    default:
        h.MeasUnit = "dB";
        h.YUnits = QStringLiteral("dB");
        break;
    }
    h.DtfWindow = windowType;
    h.DtfType = media;
    // Only the values of the medium used are stored; those of the other keep what the sweep's
    // header held.
    if (media == DTF_MEDIA_COAX) {
        h.DielectricConstant = eps;
    } else {
        h.WaveguideInsertLoss = loss;
        h.WaveguideCutoffFreq = cutoff;
    }
    h.DtfCableType = QString(20, QChar(0));
    // Markers 1 and 2 go to the first point and 3 to 6 to the last, all switched off. Point
    // numbers count from 0, so with 550 points the last is 549. Position and point number must
    // agree.
    h.MarkerFreq1 = h.MarkerFreq2 = h.StartDistance;
    h.MarkerFreq3 = h.MarkerFreq4 = h.MarkerFreq5 = h.MarkerFreq6 = h.StopDistance;
    h.MarkerPoint1 = h.MarkerPoint2 = 0;
    h.MarkerPoint3 = h.MarkerPoint4 = h.MarkerPoint5 = h.MarkerPoint6 = static_cast<qint16>(count - 1);
    h.MarkerOn1 = h.MarkerOn2 = h.MarkerOn3 = h.MarkerOn4 = h.MarkerOn5 = h.MarkerOn6 = 0;
    h.LimitValue = 0;
    h.LimitStatus = 0;
    h.SingleFrequency = 0;
    h.MainTitle = QStringLiteral("Distance-to-fault");
    // A designator of "0" counts as none, and has to be cleared before the sub-title below is
    // built from it.
    if (h.Designator.trimmed() == QLatin1String("0"))
        h.Designator.clear();
    h.SubTitle = h.Designator.trimmed() + QLatin1Char(' ') + windowSuffix(windowType);
    h.XAxisTitle = QStringLiteral("Distance (") + text::formatLocalePicture(startDist, u"0.0#")
        + QStringLiteral(" - ") + text::formatLocalePicture(stopDist, u"0.0#") + QLatin1Char(' ')
        + (feet ? QStringLiteral("Feet") : QStringLiteral("Meters")) + QLatin1Char(')');
    h.FileName = "";
    // The source's scale fits its sweep, not the distances: the result scales to its own trace.
    h.YStyle = -1;
}

void showRepeatedFrequencyWarning()
{
    ui::MsgBox(lines({"Not all of the measurement points were at", "unique frequencies.  Fault find",
                   "results may be erroneous.", "", "In the future, this can be prevented",
                   "by sweeping over a larger frequency", "range."}),
        ui::vbExclamation + ui::vbOKCancel, MsgBox_Title);
}

void showLossAdvice(double suggestedLoss, bool feet)
{
    const QString suggestion = text::toLocaleSeparator(text::formatPictureWithPoint(suggestedLoss, u"##.###"))
        + (feet ? QStringLiteral(" dB/f") : QStringLiteral(" dB/m")) + QStringLiteral(" (or less).");
    ui::MsgBox(lines({"The insertion loss value you entered", "has resulted in a reflection",
                   "coefficient larger than 1 (impossible).", "", "Assuming a full reflection at the fault,",
                   "the insertion loss is approximately"})
            + QLatin1Char('\n') + suggestion + QLatin1Char('\n')
            + lines(
                {"", "Recommend ignoring the next plot and", "trying again with the new insertion loss."}),
        ui::vbExclamation, MsgBox_Title);
}

} // namespace dtfconversion

// Returns -1 once the graph window is open, otherwise 0. A 0 does not always mean an unchanged
// trace: if no window can be opened, the store already holds the distances.
qint16 DistanceToFault(qint16 dataFormat, double startDist, double stopDist, double eps, double loss,
    double cutoff, qint16 windowType, qint16 media)
{
    using namespace dtfconversion;
    TraceHeader& header = Public_Trace_Header[0];
    if (header.MeasDomain == 1) {
        ui::MsgBox(QStringLiteral("This plot is already in Distance to Fault format."),
            ui::vbExclamation + ui::vbOKCancel, QStringLiteral("Fault Find"));
        return 0;
    }
    WaitCursor busy;
    // Each failure is reported with the code of the chosen medium, so the number does not tell
    // whether the check, the window function or the transform refused.
    const qint16 failureCode = media == DTF_MEDIA_WAVEGUIDE ? WaveguideFault : CoaxFault;
    const auto fail = [&busy, failureCode] {
        // The normal cursor has to be back before the message box waits for the user.
        busy.restore();
        reportFailure(failureCode);
        return qint16 {0};
    };
    if (!convertible(header, startDist, stopDist, eps, loss, cutoff))
        return fail();

    const qint16 n = header.NumPoints;
    const double toHz = header.FreqMultiplierToHz;
    // This points into the store itself, and the same row receives the distances later, so the
    // frequency steps must be taken before that.
    const double* x = Public_Trace_Freq[0];
    std::vector<double> level(n), phase(n);
    double stepSum = 0;
    bool repeatedFrequency = false;
    for (qint16 i = 0; i < n; ++i) {
        const double y = Public_Trace_Mag[0][i];
        // The transform works on dB, so a VSWR sweep is converted; a sweep in another mode is
        // taken as dB already.
        level[i] = header.MeasMode == MeasMode_VSWR ? KorvMath::VSWRToRL(y) : y;
        phase[i] = Public_Trace_Phase[0][i];
        if (i < n - 1) {
            const double step = x[i + 1] - x[i];
            stepSum += step;
            // A zero step does not stop the conversion; it only calls up the warning at the end.
            repeatedFrequency = repeatedFrequency || step == 0;
        }
    }
    // The window function changes the copy in level, not the store, so giving up here costs
    // nothing.
    if (!KorvMath::ApplyDtfWindow(n, level, windowType))
        return fail();

    const bool feet = DTF_Distance_Unit == 0;
    // The factor is units per metre, so distances are divided by it and a loss per unit is
    // multiplied. For feet, 100 ft becomes 30.48 m and 0.1 dB/ft becomes about 0.328 dB/m.
    const double unitToMetre = feet ? FeetPerMetre : 1.0;
    DtfTransformParams params;
    params.StartDistance = startDist / unitToMetre;
    params.StopDistance = stopDist / unitToMetre;
    params.DielectricConstant = eps;
    params.StartFrequency = header.StartFrequency * toHz;
    // The mean step, as the transform assumes equal spacing. Points at 800, 802, 804 and 806 MHz
    // give 6 / 3 = 2 MHz, passed on as 2,000,000 Hz.
    params.FrequencyStep = stepSum / (n - 1) * toHz;
    params.LossPerMetre = loss * unitToMetre;
    params.PointCount = n;
    params.FloorDb = FloorDb;
    params.CutoffFrequency = cutoff * toHz;

    qint16 count = n;
    std::vector<double> distance(n), outLevel(n);
    const qint16 result = media == DTF_MEDIA_WAVEGUIDE
        ? WaveguideDTF(params, level, phase, count, distance, outLevel)
        : CoaxDTF(params, level, phase, count, distance, outLevel);
    if (result != TransformDone)
        return fail();

    // Starts far below the -80 dB floor, so the first point replaces it.
    double highest = -1000;
    double highestAt = 0;
    for (qint16 k = 0; k < count; ++k) {
        // Feet rounded to the nearest hundredth: the round trip through metres lands just below it.
        const double d = feet ? std::round(distance[k] * FeetPerMetre * 100) / 100 : distance[k];
        Public_Trace_Freq[0][k] = d;
        Public_Trace_Mag[0][k] = pointValue(dataFormat, outLevel[k]);
        Public_Trace_Phase[0][k] = 0;
        // Compared in dB, not in the format just stored, because the test for an impossible
        // reflection below relies on 0 dB being a coefficient of 1.
        if (outLevel[k] > highest) {
            highest = outLevel[k];
            highestAt = d;
        }
    }
    // Both notices come after the points are written: they inform the user and the conversion goes
    // on.
    if (repeatedFrequency) {
        busy.restore();
        showRepeatedFrequencyWarning();
    }
    if (highest > 0 && highestAt > 0) {
        busy.restore();
        // The wave covers the distance twice, so the excess is spread over 2 x highestAt. With 0.1
        // dB/ft entered and a peak of 4 dB at 50 ft, the advice is 0.1 - 4 / 100 = 0.06 dB/ft.
        // Loss and distance are both in the user's unit here, and the test above keeps the divisor
        // from being zero.
        showLossAdvice(loss - highest / (2 * highestAt), feet);
    }
    // Rewritten last because the loop over the sweep needs the old MeasMode, and before the window
    // is opened so that it finds the finished header.
    rewriteHeader(header, count, dataFormat, startDist, stopDist, eps, loss, cutoff, windowType, media, feet);

    frmNewPEGraph* window = App_Main::ShowNewGraphWindow(1, 0);
    if (!window)
        return 0;
    window->setWindowTitle(QStringLiteral("Distance-To-Fault Plot(unsaved)"));
    // Marks the new plot as changed, in line with the "(unsaved)" in its title; a window without a
    // state entry is passed over.
    if (DocState* state = App_Main::Pool(WindowKind::NewPEGraph).States(window->Tag.toInt()))
        state->Modified = -1;
    return -1;
}

} // namespace AW_DTF

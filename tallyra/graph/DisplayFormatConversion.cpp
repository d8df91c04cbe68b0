/*
 * Switches a stored trace from one display format to another. ConvertData looks up a function for
 * the pair of modes, and convertTrace runs it over the values, limits and scale bounds, so that
 * they stay in one unit. Units, title and mode code are then brought into line. The old mode has
 * to be held until the end, because the function, the milliRho factor and the title replacement
 * depend on it.
 */
#include "DisplayFormatConversion.h"

#include "KorvMath.h"
#include "frmNewPEGraph.h"

#include <ChartProperties.h>
#include <algorithm>
#include <optional>

namespace displayformat {

namespace {

QString titleNameOf(qint16 mode)
{
    switch (mode) {
    case ModeReturnLoss:
        return QStringLiteral("Return Loss");
    case ModeVswr:
        return QStringLiteral("VSWR");
    case ModeMilliRho:
        return QStringLiteral("milliRho");
    case ModeCableLoss:
        return QStringLiteral("Cable/Waveguide Loss");
    case ModeCableLossTwoPort:
        return QStringLiteral("Cable Loss - Two Port");
    default:
        // The empty name tells ConvertGraphTitle to leave the title as it is.
        return {};
    }
}

} // namespace

// Returns a bare function that knows nothing of the factor 1000, so calls for milliRho modes
// should go through convertedValue.
std::optional<Conversion> conversionOf(qint16 from, qint16 to)
{
    switch (from) {
    case ModeReturnLoss:
        if (to == ModeVswr)
            return KorvMath::RLToVSWR;
        if (to == ModeMilliRho)
            return KorvMath::RLToRho;
        if (to == ModeCableLoss)
            return KorvMath::RLToCableLoss;
        break;
    case ModeVswr:
        if (to == ModeReturnLoss)
            return KorvMath::VSWRToRL;
        if (to == ModeMilliRho)
            return KorvMath::VSWRToRho;
        if (to == ModeCableLoss)
            return KorvMath::VSWRToCableLoss;
        break;
    case ModeMilliRho:
        if (to == ModeReturnLoss)
            return KorvMath::RhoToRL;
        if (to == ModeVswr)
            return KorvMath::RhoToVSWR;
        if (to == ModeCableLoss)
            return KorvMath::RhoToCableLoss;
        break;
    // Both cable-loss modes share these functions. No pair leads from one to the other, so a
    // change from 66 to 6 sets new unit texts but leaves the numbers alone.
    case ModeCableLoss:
    case ModeCableLossTwoPort:
        if (to == ModeReturnLoss)
            return KorvMath::CableLossToRL;
        if (to == ModeVswr)
            return KorvMath::CableLossToVSWR;
        if (to == ModeMilliRho)
            return KorvMath::CableLossToRho;
        break;
    default:
        break;
    }
    return std::nullopt;
}

double convertedValue(Conversion f, qint16 from, qint16 to, double value)
{
    // The functions work on rho, so 500 milliRho goes in as 0.5, and a result of 0.1 comes out as
    // 100 when the target is milliRho.
    const double result = f(from == ModeMilliRho ? value / 1000 : value);
    return to == ModeMilliRho ? result * 1000 : result;
}

void convertTrace(TraceHeader& header, std::array<double, TracePoints>& values, qint16 from, qint16 to,
    Conversion f, bool scaleSegments)
{
    const auto scaled = [=](double v) { return convertedValue(f, from, to, v); };
    // The clamp keeps the loop inside the array when the header's count is too large, and a
    // negative count converts no points.
    const int n = std::clamp<int>(header.NumPoints, 0, TracePoints);
    std::transform(values.begin(), values.begin() + n, values.begin(), scaled);
    header.LimitValue = scaled(header.LimitValue);
    for (LimitSegment& segment : header.LimitSegments) {
        segment.StartAmp = scaleSegments ? scaled(segment.StartAmp) : f(segment.StartAmp);
        segment.StopAmp = scaleSegments ? scaled(segment.StopAmp) : f(segment.StopAmp);
    }
    const double bottom = static_cast<float>(header.ScaleMin);
    const double top = static_cast<float>(header.ScaleMax);
    header.ScaleMin = scaled(bottom);
    header.ScaleMax = scaled(top);
}

std::optional<ModeTexts> textsOf(qint16 mode)
{
    switch (mode) {
    case ModeReturnLoss:
    case ModeCableLoss:
        return ModeTexts {"dB", "dB"};
    case ModeVswr:
        return ModeTexts {"", "VSWR"};
    case ModeMilliRho:
        return ModeTexts {"mRho", "milliRho"};
    // Without texts ConvertData skips the conversion too, so a new target mode needs an entry here
    // as well as in conversionOf.
    default:
        return std::nullopt;
    }
}

QString ConvertGraphTitle(const QString& title, qint16 toType, qint16 fromType)
{
    const QString fromName = titleNameOf(fromType);
    const QString toName = titleNameOf(toType);
    if (title.isEmpty() || fromName.isEmpty() || toName.isEmpty())
        return title;
    // The search ignores case but the new name goes in with its own spelling: from VSWR to Return
    // Loss, "My vswr sweep" becomes "My Return Loss sweep".
    const qsizetype at = title.indexOf(fromName, 0, Qt::CaseInsensitive);
    if (at < 0)
        return title;
    return title.left(at) + toName + title.mid(at + fromName.size());
}

} // namespace displayformat

// Answers -1 when the trace was changed and 0 when the slot is invalid or already in the wanted
// mode. A repeated call with the same mode therefore does not convert the values twice.
qint16 frmNewPEGraph::ConvertData(qint16 Plotindex, qint16 toType)
{
    if (!isTraceSlot(Plotindex))
        return 0;
    const auto slot = static_cast<std::size_t>(Plotindex);
    TraceHeader& header = traces().Local_Trace_Header[slot];
    if (header.MeasMode == toType)
        return 0;
    // Copied because header.MeasMode is overwritten below, after the conversion and the title have
    // used the old mode.
    const qint16 fromType = header.MeasMode;
    chart::ChartControl& chart = Composition_Chart();
    // The replacement starts from the title on the chart, not the one in the header, which is
    // overwritten with the result.
    const QString shownTitle = chart.get(chart::MainTitle).toString().trimmed();

    if (const auto texts = displayformat::textsOf(toType)) {
        header.MeasUnit = QString::fromLatin1(texts->measUnit);
        header.YUnits = QString::fromLatin1(texts->yUnits);
        if (const auto f = displayformat::conversionOf(fromType, toType))
            // The graph converts the limit-segment amplitudes as it converts the values.
            displayformat::convertTrace(header, traces().Local_Trace_Mag[slot], fromType, toType, *f, true);
    }
    header.MainTitle = ConvertGraphTitle(shownTitle, toType, fromType);
    chart.put(chart::PEactions, chart::ActionRedrawAnnotations);
    header.MeasMode = toType;
    Mark_Modified();
    return -1;
}

QString frmNewPEGraph::ConvertGraphTitle(const QString& title, qint16 toType, qint16 fromType)
{
    return displayformat::ConvertGraphTitle(title, toType, fromType);
}

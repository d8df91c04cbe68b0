#include "KorvMath.h"
#include "frmNewPEGraph.h"

#include <ChartProperties.h>
#include <algorithm>
#include <optional>

namespace {

constexpr qint16 ModeReturnLoss = 0;
constexpr qint16 ModeVswr = 1;
constexpr qint16 ModeMilliRho = 4;
constexpr qint16 ModeCableLoss = 6;
constexpr qint16 ModeCableLossTwoPort = 66;

using Conversion = double (*)(double);

double times1000(double rho)
{
    return rho * 1000;
}
double rlToMilliRho(double v)
{
    return times1000(KorvMath::RLToRho(v));
}
double vswrToMilliRho(double v)
{
    return times1000(KorvMath::VSWRToRho(v));
}
double cableLossToMilliRho(double v)
{
    return times1000(KorvMath::CableLossToRho(v));
}
double milliRhoToRL(double v)
{
    return KorvMath::RhoToRL(v / 1000);
}
double milliRhoToVswr(double v)
{
    return KorvMath::RhoToVSWR(v / 1000);
}
double milliRhoToCableLoss(double v)
{
    return KorvMath::RhoToCableLoss(v / 1000);
}

// The conversion of a value from one display mode into another; none where the modes have none.
std::optional<Conversion> conversionOf(qint16 from, qint16 to)
{
    switch (from) {
    case ModeReturnLoss:
        if (to == ModeVswr)
            return KorvMath::RLToVSWR;
        if (to == ModeMilliRho)
            return rlToMilliRho;
        if (to == ModeCableLoss)
            return KorvMath::RLToCableLoss;
        break;
    case ModeVswr:
        if (to == ModeReturnLoss)
            return KorvMath::VSWRToRL;
        if (to == ModeMilliRho)
            return vswrToMilliRho;
        if (to == ModeCableLoss)
            return KorvMath::VSWRToCableLoss;
        break;
    case ModeMilliRho:
        if (to == ModeReturnLoss)
            return milliRhoToRL;
        if (to == ModeVswr)
            return milliRhoToVswr;
        if (to == ModeCableLoss)
            return milliRhoToCableLoss;
        break;
    case ModeCableLoss:
    case ModeCableLossTwoPort:
        if (to == ModeReturnLoss)
            return KorvMath::CableLossToRL;
        if (to == ModeVswr)
            return KorvMath::CableLossToVSWR;
        if (to == ModeMilliRho)
            return cableLossToMilliRho;
        break;
    default:
        break;
    }
    return std::nullopt;
}

struct ModeTexts
{
    const char* measUnit;
    const char* yUnits;
};

// The unit texts a conversion into the mode sets; none for a mode that is never a target.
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
    default:
        return std::nullopt;
    }
}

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
        return {};
    }
}

void convertValues(TraceHeader& header, std::array<double, TracePoints>& values, Conversion f)
{
    const int n = std::clamp<int>(header.NumPoints, 0, TracePoints);
    std::transform(values.begin(), values.begin() + n, values.begin(), f);
    header.LimitValue = f(header.LimitValue);
    for (LimitSegment& segment : header.LimitSegments) {
        segment.StartAmp = f(segment.StartAmp);
        segment.StopAmp = f(segment.StopAmp);
    }
    // The bounds are kept in single precision in the trace files.
    const double bottom = static_cast<float>(header.ScaleMin);
    const double top = static_cast<float>(header.ScaleMax);
    header.ScaleMin = f(bottom);
    header.ScaleMax = f(top);
}

} // namespace

qint16 frmNewPEGraph::ConvertData(qint16 Plotindex, qint16 toType)
{
    if (!isTraceSlot(Plotindex))
        return 0;
    const auto slot = static_cast<std::size_t>(Plotindex);
    TraceHeader& header = traces().Local_Trace_Header[slot];
    if (header.MeasMode == toType)
        return 0;
    const qint16 fromType = header.MeasMode;
    chart::ChartControl& chart = Composition_Chart();
    const QString shownTitle = chart.get(chart::MainTitle).toString().trimmed();

    if (const auto texts = textsOf(toType)) {
        header.MeasUnit = QString::fromLatin1(texts->measUnit);
        header.YUnits = QString::fromLatin1(texts->yUnits);
        if (const auto f = conversionOf(fromType, toType))
            convertValues(header, traces().Local_Trace_Mag[slot], *f);
    }
    header.MainTitle = ConvertGraphTitle(shownTitle, toType, fromType);
    chart.put(chart::PEactions, chart::ActionRedrawAnnotations);
    header.MeasMode = toType;
    Mark_Modified();
    return -1;
}

QString frmNewPEGraph::ConvertGraphTitle(const QString& title, qint16 toType, qint16 fromType)
{
    const QString fromName = titleNameOf(fromType);
    const QString toName = titleNameOf(toType);
    if (title.isEmpty() || fromName.isEmpty() || toName.isEmpty())
        return title;
    const qsizetype at = title.indexOf(fromName, 0, Qt::CaseInsensitive);
    if (at < 0)
        return title;
    return title.left(at) + toName + title.mid(at + fromName.size());
}

/*
 * Converts a stored trace from one display format to another in place. ConvertData takes the
 * target mode and also renews the unit texts, the title and the picture; ConvertDataToRho goes
 * only to the Smith chart mode and leaves those alone. Both choose the conversion by the header's
 * current MeasMode, so the new mode is written after the values are done. They return 0 when
 * nothing was changed and -1 once the trace has been marked modified.
 */
#include "frmNewPESmith.h"

#include <DisplayFormatConversion.h>
#include <KorvMath.h>
#include <algorithm>

namespace smithconversion {

using displayformat::Conversion;

double milliRhoToRho(double value)
{
    return value;
}

// Into the Smith chart mode the values become reflection-coefficient magnitudes; milliRho is
// divided by 1000 as every conversion out of it is.
std::optional<Conversion> toRhoOf(qint16 from)
{
    switch (from) {
    case displayformat::ModeReturnLoss:
        return KorvMath::RLToRho;
    case displayformat::ModeVswr:
        return KorvMath::VSWRToRho;
    case displayformat::ModeMilliRho:
        return milliRhoToRho;
    case displayformat::ModeCableLoss:
        return KorvMath::CableLossToRho;
    default:
        return std::nullopt;
    }
}

// The Smith chart mode gets its texts here; other modes are passed on to displayformat. An empty
// result makes ConvertData skip both units and values.
std::optional<displayformat::ModeTexts> textsOf(qint16 mode)
{
    if (mode == displayformat::ModeSmithChart)
        return displayformat::ModeTexts {"Ohms", "dBm"};
    return displayformat::textsOf(mode);
}

} // namespace smithconversion

qint16 frmNewPESmith::ConvertData(qint16 Plotindex, qint16 toType)
{
    if (!isTraceSlot(Plotindex))
        return 0;
    const auto slot = static_cast<std::size_t>(Plotindex);
    TraceHeader& header = store_->Local_Trace_Header[slot];
    if (header.MeasMode == toType)
        return 0;
    const qint16 fromType = header.MeasMode;
    // The title is taken from the chart, not from the header, so the text being shown is what gets
    // converted and stored.
    const QString shownTitle = Pesmith->model().MainTitle.trimmed();
    if (const auto texts = smithconversion::textsOf(toType)) {
        header.MeasUnit = QString::fromLatin1(texts->measUnit);
        header.YUnits = QString::fromLatin1(texts->yUnits);
        const auto f = toType == displayformat::ModeSmithChart
            ? smithconversion::toRhoOf(fromType)
            : displayformat::conversionOf(fromType, toType);
        // The Smith window converts no two-port cable loss, which it never holds.
        if (f && fromType != displayformat::ModeCableLossTwoPort)
            // The limit-segment amplitudes of a milliRho trace are held as rho already.
            displayformat::convertTrace(header, store_->Local_Trace_Mag[slot], fromType, toType, *f, false);
    }
    header.MainTitle = ConvertGraphTitle(shownTitle, toType, fromType);
    Pesmith->model().setPEactions(chart::SmithActionRepaint);
    header.MeasMode = toType;
    Mark_Modified();
    return -1;
}

QString frmNewPESmith::ConvertGraphTitle(const QString& title, qint16 toType, qint16 fromType)
{
    return displayformat::ConvertGraphTitle(title, toType, fromType);
}

qint16 frmNewPESmith::ConvertDataToRho(qint16 Plotindex)
{
    if (!isTraceSlot(Plotindex))
        return 0;
    const auto slot = static_cast<std::size_t>(Plotindex);
    TraceHeader& header = store_->Local_Trace_Header[slot];
    constexpr qint16 ModeWithoutReflection = 15;
    if (header.MeasMode == ModeWithoutReflection)
        return 0;
    const qint16 mode = header.MeasMode;
    if (mode == displayformat::ModeReturnLoss || mode == displayformat::ModeVswr
        || mode == displayformat::ModeCableLoss) {
        // Dereferencing is valid because toRhoOf has a case for each of the three modes tested
        // above. A mode added to that test needs a case there too.
        const displayformat::Conversion f = *smithconversion::toRhoOf(mode);
        const int n = std::clamp<int>(header.NumPoints, 0, TracePoints);
        auto& values = store_->Local_Trace_Mag[slot];
        std::transform(values.begin(), values.begin() + n, values.begin(), f);
        // The limit goes through the same function as the points, so it stays on the trace's
        // scale.
        header.LimitValue = f(header.LimitValue);
    }
    header.MeasMode = displayformat::ModeSmithChart;
    Mark_Modified();
    return -1;
}

/*
 * Answers questions about points and frequencies from the window's trace store, passing the first
 * two straight to PointLookup. The values dialog reads its points through
 * GetSmithValuesGivenArrayPoint.
 */
#include "frmNewPESmith.h"

#include <PointLookup.h>
#include <algorithm>

double frmNewPESmith::GetFreqGivenArrayPoint(qint16 Plotindex, qint16 arraypoint)
{
    return PointLookup::GetFreqGivenArrayPoint(*store_, Plotindex, arraypoint);
}

qint16 frmNewPESmith::GetArrayPointGivenPEGraphFreq(qint16 Plotindex, double Freq_In)
{
    return PointLookup::GetArrayPointGivenPEGraphFreq(*store_, Plotindex, Freq_In);
}

void frmNewPESmith::GetSmithValuesGivenArrayPoint(qint16 Plotindex, qint16& arraypoint, qint16& Num_data_pt,
    double& Out_Freq, double& out_rho, double& out_phase, QString& Freq_label)
{
    const TraceHeader& own = store_->Local_Trace_Header[0];
    Freq_label = own.FreqUnit.trimmed();
    if (!isTraceSlot(Plotindex)) {
        Num_data_pt = 0;
        Out_Freq = own.StartFrequency;
        out_rho = store_->Local_Trace_Mag[0][0];
        out_phase = store_->Local_Trace_Phase[0][0];
        return;
    }
    // Only the count comes from the slot asked for.
    const qint16 n = std::clamp<qint16>(
        store_->Local_Trace_Header[static_cast<std::size_t>(Plotindex)].NumPoints, 0, TracePoints);
    Num_data_pt = n;
    // With 201 points an index of 500 becomes 200. An empty trace makes the upper bound -1, so the
    // lower bound is applied last and gives 0; std::clamp must not be given bounds in that order.
    arraypoint = std::max<qint16>(std::min<qint16>(arraypoint, static_cast<qint16>(n - 1)), 0);
    const auto point = static_cast<std::size_t>(arraypoint);
    Out_Freq = store_->Local_Trace_Freq[0][point];
    out_rho = store_->Local_Trace_Mag[0][point];
    out_phase = store_->Local_Trace_Phase[0][point];
}

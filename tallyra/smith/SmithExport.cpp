/*
 * Turns the window's trace store into the text form of a Smith chart and hands text, chart model
 * and format code to the shared clipboard and file helpers. The text is passed as a lambda, so it
 * is built only if a helper calls for it. renderChart paints the same model onto a given painter
 * and does not touch the trace store.
 */
#include "frmNewPESmith.h"

#include <GraphExport.h>
#include <Numbers.h>
#include <SmithChartRenderer.h>
#include <algorithm>
#include <optional>

namespace smithexport {

const QString LineEnd = QStringLiteral("\r\n");
const QChar Tab(u'\t');

// Moves a phase by one turn at most: 190 becomes -170 and -190 becomes 170, while 180 and -180
// stay as they are.
double wrappedPhase(double phase)
{
    if (phase > 180)
        return phase - 360;
    if (phase < -180)
        return phase + 360;
    return phase;
}

// One block per trace: its number and subtitle, the mode, the column heads with the own trace's
// x unit as stored, then x, rho and phase of each point; an empty line between blocks.
std::optional<QString> smithDataText(const GraphTraceStore& store)
{
    const TraceHeader& own = store.Local_Trace_Header[0];
    // Slot 0 holds the count for the whole store; the clamp keeps at least the own trace's block
    // and keeps i inside the slots.
    const int traces = std::clamp<int>(own.TraceCount, 1, TraceSlots);
    QStringList blocks;
    for (int i = 0; i < traces; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        const TraceHeader& header = store.Local_Trace_Header[slot];
        QStringList lines;
        lines << QStringLiteral("Data Subset %1 : ").arg(i + 1) + header.SubTitle.trimmed()
              << QStringLiteral("Measurement Mode : Smith Chart")
              << QStringLiteral("Frequency(") + own.XUnit.text() + QStringLiteral(")\tMagnitude(Rho)\tPhase");
        // A trace of no points still gives its three heading lines.
        const int points = std::clamp<int>(header.NumPoints, 0, TracePoints);
        for (int p = 0; p < points; ++p) {
            const auto point = static_cast<std::size_t>(p);
            lines << text::formatLocalePicture(store.Local_Trace_Freq[slot][point], u"0.00#") + Tab
                    + text::formatLocalePicture(store.Local_Trace_Mag[slot][point], u"0.00#") + Tab
                    + text::formatLocalePicture(wrappedPhase(store.Local_Trace_Phase[slot][point]), u"0.0");
        }
        blocks << lines.join(LineEnd);
    }
    return blocks.join(LineEnd + LineEnd);
}

} // namespace smithexport

bool frmNewPESmith::Copy_Graph_To_Clipboard(qint16 Clipboard_format)
{
    return copyChartToClipboard(
        Pesmith->model(), [this] { return smithexport::smithDataText(*store_); }, Clipboard_format);
}

bool frmNewPESmith::renderChart(QPainter& painter, const QRectF& rect)
{
    chart::SmithChartRenderer(Pesmith->model()).render(painter, rect);
    return true;
}

bool frmNewPESmith::Export_Graph_To_File(qint16 File_format, const QString& infilename)
{
    return exportChartToFile(
        Pesmith->model(), [this] { return smithexport::smithDataText(*store_); }, File_format, infilename);
}

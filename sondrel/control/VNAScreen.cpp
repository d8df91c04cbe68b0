#include "AnalyserGraph.h"
#include "AnalyserScreens.h"
#include "Numbers.h"
#include "PlotCore.h"

namespace sondrel {
namespace vnascreen {

using picturebox::PictureBoxModel;

constexpr qint32 FontSize = 10;
constexpr qint32 Black = 0;
constexpr qint32 White = 0xFFFFFF;

qint32 nearest(double value)
{
    return qint32(text::roundHalfEven(value));
}

void drawHolderTexts(PlotCore& core, PictureBoxModel& holder, const PictureBoxModel& graph)
{
    const PlotState& s = core.state();
    const VnaRecord& r = s.VNA_Record;
    auto draw = [&](const QString& text, qint32 x, qint32 y) {
        core.DrawText(holder, text, x, y, FontSize, false, -1, -1);
    };
    const QString start = text::formatLocalePicture(r.StartFrequency, u"#0.0");
    const QString stop = text::formatLocalePicture(r.StopFrequency, u"#0.0");

    const QString title = QStringLiteral("?\?-") + s.Trace_Name; // "??-", escaped from the trigraph
    draw(title, CentredOver(graph, holder, title), 4);
    draw(QStringLiteral("Cal Off"), 2, 24);
    const QString points = QString::number(s.Record_Header.DataPoints) + QStringLiteral(" Points");
    const qint32 pointsX = CentredOver(graph, holder, points);
    draw(points, pointsX, 24);
    draw(start, 2, 422);
    draw(QStringLiteral("Freq (MHz)"), pointsX, 422);
    draw(stop, nearest(graph.place().left() + graph.place().width() - holder.textWidth(stop) - 6.0), 422);
    draw(QStringLiteral("F1=") + start + QStringLiteral("MHz"), 2, 442);
    draw(QStringLiteral("F2=") + stop + QStringLiteral("MHz"), 2, 460);
    draw(QStringLiteral("Average Cable Loss = ") + text::formatLocalePicture(r.AveCableLoss, u"#0.00 dB"),
        275, 442);
    draw(QStringLiteral("Std=") + r.SignalStandard, 275, 460);
}

// The record's scale values, whatever range the graph then takes.
void drawScaleLabels(PlotCore& core, PictureBoxModel& graph)
{
    const VnaRecord& r = core.state().VNA_Record;
    core.DrawText(graph, text::formatLocalePicture(r.ScaleTop, u"#0.00 dB"), 4, 4, FontSize, false, -1, -1);
    const qint32 bottomY = nearest(graph.scaleHeight() - graph.textHeight(QStringLiteral("H")) - 6.0);
    core.DrawText(
        graph, text::formatLocalePicture(r.ScaleBottom, u"#0.00 dB"), 4, bottomY, FontSize, false, -1, -1);
}

} // namespace vnascreen

void DrawVNAScreen(PlotCore& Core)
{
    picturebox::PictureBoxModel& holder = Core.boxes().VNAHolder;
    picturebox::PictureBoxModel& graph = Core.boxes().VNABox;
    StartAnalyserScreen(holder, graph);
    holder.setFontSize(vnascreen::FontSize);

    vnascreen::drawHolderTexts(Core, holder, graph);

    holder.setForeColor(vnascreen::Black);
    holder.setFontSize(vnascreen::FontSize);
    graph.setForeColor(vnascreen::White);
    graph.resetScale();
    vnascreen::drawScaleLabels(Core, graph);
    holder.line(0, 440, 600, 440, vnascreen::Black);

    FinishAnalyserScreen(Core, holder, graph, Core.state().VNA_Markers);
}

} // namespace sondrel

#pragma once

#include "../graph/DrawnChartTexts.h"
#include "PrintFixture.h"

#include <QRectF>
#include <QStringList>

#include <set>
#include <string>
#include <utility>
#include <vector>

class TraceWindow;
class frmNewPEGraph;

// Named, so that its lists do not meet the like-named ones of the margin test in a unity build.
namespace wholechart {

// A chart kind, as a user gets it: a sample opened with File > Open, converted to VSWR as the
// plot properties convert it, or to a Smith chart with Tools > Convert to Smith Chart.
struct ChartKind
{
    const char* name;
    const char* sample;
    bool vswr = false;
    bool smith = false;
};

struct Markers
{
    const char* name;
    int last;
    bool limit;
    // Where the limit stands, as a share of the value axis from its top.
    double limitFromTop = 1.0 / 3.0;
};

inline const ChartKind Kinds[] = {
    {"returnLoss", "return-loss.dat"},
    {"vswr", "return-loss.dat", true},
    {"cableLoss", "cable-loss.dat"},
    {"distanceToFault", "distance-to-fault.dat"},
    {"spectrum", "analyser-sweep.dat"},
    {"smith", "return-loss.dat", false, true},
};
inline const Markers MarkerSets[] = {
    {"noMarkers", 0, false},
    {"M1toM3", 3, false},
    {"M1toM6", 6, false},
    {"M1toM3WithLimit", 3, true},
};
// The kind with the most texts and the most markers; the Smith chart beside it, and the return
// loss with its limit line.
inline const ChartKind& HardestKind = Kinds[4];
inline const Markers& HardestMarkers = MarkerSets[2];
inline const ChartKind& SmithKind = Kinds[5];
inline const ChartKind& ReturnLossKind = Kinds[0];
inline const Markers& WithLimit = MarkerSets[3];
// Every marker and a limit a quarter down, where the limit's text meets the marker labels' rows
// (-15 on the return loss' axis).
inline const Markers AllMarkersWithLimit {"M1toM6WithLimit", 6, true, 0.25};

// The cases of a pairwise table, each once, by its name.
template<typename Case> class CaseTable
{
public:
    void add(const std::string& name, Case row)
    {
        if (names_.insert(name).second)
            cases_.push_back(std::move(row));
    }
    const std::vector<Case>& cases() const { return cases_; }

private:
    std::set<std::string> names_;
    std::vector<Case> cases_;
};

// The markers a case shows: a Smith chart has no limit line, it takes the most markers instead.
const Markers& markersShownBy(const ChartKind& kind, const Markers& markers);

// The main window with chart windows of each kind opened as a user opens them, drawn on the
// screen, on pages and in pictures.
class WholeChartTest : public PrintTest
{
protected:
    WholeChartTest();
    void TearDown() override;

    TraceWindow* openKind(const ChartKind& kind);
    // The main window at this size, with count - 1 windows of the kind (the return loss beside a
    // Smith chart) and then the case's own, its markers on from the toolbar and its limit set.
    TraceWindow* openAmong(QSize screen, int count, const ChartKind& kind, const Markers& markers);
    // Window > Tile Horizontal (the windows one above the other) or Tile Vertical.
    void tileFromTheMenu(bool horizontally);
    // A limit line at the share of the value axis from its top, as a single limit is set.
    static void limitOn(frmNewPEGraph& graph, double fromTop = 1.0 / 3.0);
    // A press on M1's line in the window takes the marker, as the drawing placed it.
    static void expectAPressOnM1TakesIt(frmNewPEGraph& graph);
};

// The columns of the setting or footer rows, each an item of its row.
QStringList settingItemsOf(TraceWindow& window);
// The texts that must be shown whole: each column of the setting or footer rows, each legend
// line (the readouts), each right-margin text and the texts in the plot.
QStringList wholeTextsOf(TraceWindow& window);
// The texts in a graph's plot that must be shown whole: each line's text (a limit's) and each
// graph note on the value axis.
QStringList plotTextsOf(TraceWindow& window);

// The plot as the layout of a drawing of this size and resolution placed it, and the area it
// had, in layout pixels.
std::pair<QRectF, QRectF> plotOf(TraceWindow& window, QSizeF drawn, int dpi);

// The whole texts not drawn whole, one a line; empty when every one is.
QString missingFrom(const QList<DrawnText>& texts, const QStringList& whole);
// The first drawn text smaller than the floor; empty when none is.
QString belowTheFloor(const QList<DrawnText>& texts, int floor);
// Whether a drawn text ends in "…": the last row shown of rows left out.
bool anyEndsInAnEllipsis(const QList<DrawnText>& texts);

// The first drawn text that stands across the plot's frame: partly inside the plot, partly out
// over the axis texts or the titles. Empty when there is none.
QString acrossTheFrame(const QList<DrawnText>& texts, const QRectF& plot);

// The first drawn text shortened inside a value (its shown part ending in a word written with a
// digit, "Date: 01/15/…", where the whole text goes on in that word), as the text; empty when
// there is none.
QString cutInsideAValue(const QList<DrawnText>& texts, const QStringList& whole);

// The first setting item drawn shortened though at the size it was drawn in it is no wider than
// the rows' box in an area of the width (layout pixels): one that should have gone onto a row of
// its own. Empty when there is none.
QString shortenedThoughItFits(const QList<DrawnText>& texts, const QStringList& items, double areaWidth);

} // namespace wholechart

/*
 * Brings chart windows to a wanted screen size, marker set and limit line, and checks the texts a
 * drawing shows against those its model holds. The fixture's methods drive the main window:
 * windows are opened and marked first, then tiled, then drawn. Of the free functions, some read a
 * window's model for the texts to expect and the plot's rectangle, while the others judge the list
 * of drawn texts, mostly by returning the offending text or an empty string. A Smith window has
 * another model type than a graph window, so the readers look at the window's type first.
 */
#include "WholeChartFixture.h"

#include "../graph/ToolbarMarkers.h"

#include <QFontMetricsF>
#include <QRegularExpression>
#include <QTest>

#include <AnnotationPlaces.h>
#include <ChartLayout.h>
#include <ChartModel.h>
#include <ChartProperties.h>
#include <ChartTextSize.h>
#include <ChartWidget.h>
#include <GraphWindowFactory.h>
#include <MainMenus.h>
#include <SmithChartLayout.h>
#include <SmithChartWidget.h>
#include <SmithWindowFactory.h>
#include <TestSupport.h>
#include <ToolsHelpWindowCommands.h>
#include <frmMain.h>
#include <frmNewPEGraph.h>
#include <frmNewPESmith.h>

namespace wholechart {

// A single character, so chopped(1) takes the whole mark off a shortened text.
const QChar Ellipsis(0x2026);

// Swaps a set with a limit line for HardestMarkers on a Smith kind, which keeps such a set away
// from the graph cast in openAmong. The result may refer to the argument itself, so the argument
// must outlive it.
const Markers& markersShownBy(const ChartKind& kind, const Markers& markers)
{
    return kind.smith && markers.limit ? HardestMarkers : markers;
}

// Registering in the constructor puts it ahead of SetUp and the test body, which open the windows.
WholeChartTest::WholeChartTest()
{
    App_Main::RegisterGraphWindow();
    App_Main::RegisterSmithWindow();
}

void WholeChartTest::TearDown()
{
    // The hook lives outside the fixture, so a value left in it would carry over into the next
    // test of the same process.
    toolscommands::mnuToolsSmith_Convert = {};
    PrintTest::TearDown();
}

TraceWindow* WholeChartTest::openKind(const ChartKind& kind)
{
    TraceWindow* window = openSample(QLatin1String(kind.sample));
    if (!window)
        return nullptr;
    if (kind.vswr) {
        // The conversion comes before the window is handed out, so markers and limit lines set
        // afterwards meet the converted data.
        constexpr qint16 Vswr = 1;
        window->ConvertData(0, Vswr);
        window->Display_Graph_Now(1);
    }
    // For a Smith kind the caller gets the window the menu's conversion returns, not the sample's
    // own.
    return kind.smith ? convertFromMenu() : window;
}

TraceWindow* WholeChartTest::openAmong(QSize screen, int count, const ChartKind& kind, const Markers& markers)
{
    // Leaves a maximised state first, so that the resize sets the size the window really has.
    main_->showNormal();
    main_->resize(screen);
    EXPECT_TRUE(testsupport::waitFor([&] { return main_->size() == screen; }));
    const ChartKind others = kind.smith ? ReturnLossKind : kind;
    // Starts at 1 because the asked window is the last of the count: six means five others and
    // then this one.
    for (int k = 1; k < count; ++k) {
        if (!openKind(others))
            return nullptr;
    }
    TraceWindow* window = openKind(kind);
    if (!window)
        return nullptr;
    // The toolbar helper is given the main window and no chart, so the asked window has to be the
    // one opened last.
    if (markers.last > 0 && !markersOnFromTheToolbar(*main_, markers.last))
        return nullptr;
    // The cast holds for graph windows only; callers pass Smith kinds through markersShownBy,
    // which leaves them no limit.
    if (markers.limit)
        limitOn(*static_cast<frmNewPEGraph*>(window), markers.limitFromTop);
    return window;
}

void WholeChartTest::tileFromTheMenu(bool horizontally)
{
    choose(*main_, {main_->menus().mnuWindow},
        horizontally ? main_->menus().mnuWindowTileHorizontal : main_->menus().mnuWindowTileVertical);
    // Lets pending resize and layout events run before a caller measures or draws the chart.
    QCoreApplication::processEvents();
}

// Places the limit at a share of the value axis measured from its top, rounded to a whole number:
// on an axis from 0 down to -60, 0.25 gives -15. The header must be filled before LoadPELimitLine
// is called.
void WholeChartTest::limitOn(frmNewPEGraph& graph, double fromTop)
{
    const chart::ChartModel& model = graph.Pegraph->model();
    const double top = model.number(chart::ManualMaxY);
    const double bottom = model.number(chart::ManualMinY);
    TraceHeader& own = graph.traces().Local_Trace_Header[0];
    own.LimitStatus = LIMIT_SINGLE_ON;
    own.LimitValue = static_cast<float>(std::round(top - (top - bottom) * fromTop));
    graph.LoadPELimitLine(0);
}

void WholeChartTest::expectAPressOnM1TakesIt(frmNewPEGraph& graph)
{
    const chart::ChartModel& model = graph.Pegraph->model();
    ASSERT_TRUE(model.hasEntry(chart::VertLineAnnotation, 0));
    const double x = model.entries(chart::VertLineAnnotation).value(0).toDouble();
    // Only the x of the converted point counts; the press goes to the middle of the plot's height,
    // well inside the frame.
    const QPoint at(qRound(graph.Pegraph->graphToPixel(QPointF(x, 0.0)).x()),
        qRound(graph.Pegraph->plotArea().center().y()));
    QTest::mousePress(graph.Pegraph, Qt::LeftButton, Qt::NoModifier, at);
    // Must be read between press and release, while the button is still down.
    EXPECT_TRUE(graph.Marker_Drag_Active) << "at " << at.x() << ", " << at.y();
    QTest::mouseRelease(graph.Pegraph, Qt::LeftButton, Qt::NoModifier, at);
}

QStringList settingItemsOf(TraceWindow& window)
{
    QStringList rows;
    if (auto* smith = qobject_cast<frmNewPESmith*>(&window)) {
        for (const QString& row : smith->Pesmith->model().MultiBottomTitles)
            rows << row;
    } else {
        for (const QVariant& row :
            static_cast<frmNewPEGraph&>(window).Pegraph->model().entries(chart::SettingLine))
            rows << row.toString();
    }
    // A row holds several items divided by bars: "A | B||" gives "A" and "B", the blank columns
    // dropped.
    QStringList items;
    for (const QString& row : rows) {
        for (const QString& column : row.split(u'|')) {
            if (!column.trimmed().isEmpty())
                items << column.trimmed();
        }
    }
    return items;
}

// Lists the texts expected within the plot, leaving out those whose value lies off the y axis. A
// Smith window yields an empty list.
QStringList plotTextsOf(TraceWindow& window)
{
    QStringList texts;
    auto* graph = qobject_cast<frmNewPEGraph*>(&window);
    if (!graph)
        return texts;
    const chart::ChartModel& model = graph->Pegraph->model();
    const chart::AxisScale valueAxis = chart::axesOf(model).y;
    if (model.flag(chart::ShowHorzLineAnnotations)) {
        const auto& positions = model.entries(chart::HorzLineAnnotation);
        const auto& lineTexts = model.entries(chart::HorzLineAnnotationText);
        for (auto entry = lineTexts.constBegin(); entry != lineTexts.constEnd(); ++entry) {
            const QString text = entry.value().toString();
            // Margin texts are left to wholeTextsOf, so no line text is listed twice. A text
            // without a position has no line to stand at.
            if (!chart::isMarginText(text) && !text.trimmed().isEmpty() && positions.contains(entry.key())
                && chart::withinAxis(positions.value(entry.key()).toDouble(), valueAxis))
                texts << text.trimmed();
        }
    }
    const auto& types = model.entries(chart::GraphAnnotationType);
    const auto& ys = model.entries(chart::GraphAnnotationY);
    const auto& notes = model.entries(chart::GraphAnnotationText);
    for (auto note = notes.constBegin(); note != notes.constEnd(); ++note) {
        // A note without a type counts as GraphAnnotationNone and is still expected; the start and
        // continuation points of a line are not.
        const int type = types.value(note.key(), chart::GraphAnnotationNone).toInt();
        if (!note.value().toString().trimmed().isEmpty() && type != chart::GraphAnnotationLineStart
            && type != chart::GraphAnnotationLineContinue
            && chart::withinAxis(ys.value(note.key()).toDouble(), valueAxis))
            texts << note.value().toString().trimmed();
    }
    return texts;
}

QStringList wholeTextsOf(TraceWindow& window)
{
    QStringList texts = settingItemsOf(window);
    if (auto* smith = qobject_cast<frmNewPESmith*>(&window)) {
        const chart::SmithChartModel& model = smith->Pesmith->model();
        if (model.ShowAnnotations) {
            for (const chart::SmithLegendAnnotation& line : model.LegendAnnotations) {
                if (!line.Text.trimmed().isEmpty())
                    texts << line.Text.trimmed();
            }
        }
        return texts;
    }
    const chart::ChartModel& model = static_cast<frmNewPEGraph&>(window).Pegraph->model();
    for (const QVariant& row : model.entries(chart::LegendAnnotationText)) {
        if (!row.toString().trimmed().isEmpty())
            texts << row.toString().trimmed();
    }
    if (model.flag(chart::ShowHorzLineAnnotations)) {
        for (const QVariant& entry : model.entries(chart::HorzLineAnnotationText)) {
            const QString text = entry.toString();
            // Compared in the form shownMarginText gives, since the raw entry may differ from what
            // is drawn.
            if (chart::isMarginText(text) && !chart::shownMarginText(text).isEmpty())
                texts << chart::shownMarginText(text).trimmed();
        }
    }
    return texts + plotTextsOf(window);
}

std::pair<QRectF, QRectF> plotOf(TraceWindow& window, QSizeF drawn, int dpi)
{
    const double scale = dpi / 96.0 < 1.05 ? 1.0 : dpi / 96.0;
    const QRectF area(QPointF(0, 0), drawn / scale);
    const chart::LayoutRules rules = scale > 1.0 ? chart::PaperRules : chart::ScreenRules;
    if (auto* smith = qobject_cast<frmNewPESmith*>(&window))
        return {chart::SmithChartLayout(smith->Pesmith->model(), area, rules).plot(), area};
    return {
        chart::ChartLayout(static_cast<frmNewPEGraph&>(window).Pegraph->model(), area, rules).plot(), area};
}

// Matches whole trimmed texts, so a shortened one counts as missing. One drawing is enough for an
// item listed twice.
QString missingFrom(const QList<DrawnText>& texts, const QStringList& whole)
{
    QStringList shown;
    for (const DrawnText& text : texts)
        shown << text.text.trimmed();
    QStringList missing;
    for (const QString& text : whole) {
        if (!shown.contains(text))
            missing << text;
    }
    return missing.join(u'\n');
}

QString belowTheFloor(const QList<DrawnText>& texts, int floor)
{
    // A text exactly at the floor passes.
    const auto below = std::find_if(
        texts.cbegin(), texts.cend(), [floor](const DrawnText& text) { return text.pixelSize < floor; });
    return below == texts.cend() ? QString() : below->text;
}

bool anyEndsInAnEllipsis(const QList<DrawnText>& texts)
{
    return std::any_of(texts.cbegin(), texts.cend(),
        [](const DrawnText& text) { return text.text.trimmed().endsWith(Ellipsis); });
}

QString acrossTheFrame(const QList<DrawnText>& texts, const QRectF& plot)
{
    // The frame's own pixel, and antialiasing's, on each side.
    const QRectF inside = plot.adjusted(-1.0, -1.0, 1.0, 1.0);
    for (const DrawnText& text : texts) {
        // Text wholly outside does not meet the plot and text wholly inside is contained; what
        // remains straddles the frame. With a left edge at 100, ink from 99.5 to 140 passes and
        // ink from 95 to 140 is reported.
        if (!text.ink.isEmpty() && text.ink.intersects(plot) && !inside.contains(text.ink))
            return text.text;
    }
    return {};
}

// Of "Start 10 MHz", "Start 1…" is reported because a 0 follows the cut, "Start 10…" passes
// because a blank follows, and "Sta…" passes because the cut word has no digit.
QString cutInsideAValue(const QList<DrawnText>& texts, const QStringList& whole)
{
    for (const DrawnText& text : texts) {
        const QString shown = text.text.trimmed();
        // A blank before the mark means that the cut fell between words.
        if (!shown.endsWith(Ellipsis) || shown.size() < 2 || shown.at(shown.size() - 2).isSpace())
            continue;
        const QString kept = shown.chopped(1);
        // Cut where a blank of the whole text follows: the value before it is whole.
        const bool atABlank = std::any_of(whole.cbegin(), whole.cend(), [&kept](const QString& full) {
            return full == kept || (full.startsWith(kept) && full.at(kept.size()).isSpace());
        });
        // The word the cut fell in, as far as it is shown.
        if (!atABlank && kept.section(u' ', -1).contains(QRegularExpression(QStringLiteral("\\d"))))
            return shown;
    }
    return {};
}

// Finds an item cut short although its full text would have fitted a row of its own. The width
// must be in the same unscaled units as the font size, so the caller divides the chart's width by
// the renderer's scale.
QString shortenedThoughItFits(const QList<DrawnText>& texts, const QStringList& items, double areaWidth)
{
    for (const DrawnText& text : texts) {
        const QString shown = text.text.trimmed();
        // The right margin's texts, of fixed pitch, are no setting items.
        if (!shown.endsWith(Ellipsis) || shown.size() < 2 || text.pixelSize <= 0 || text.fixedPitch)
            continue;
        const QFontMetricsF metrics(chart::ChartFonts::atTextSize(text.pixelSize).text);
        // The setting rows' box: the area inside its padding at the size drawn.
        const double box
            = areaWidth - 2.0 * chart::ChartLayout::Pad * text.pixelSize / chart::NormalTextPixels - 1.0;
        // The last row shown carries the "…" of the rows left out: the item with it must fit.
        const auto wide = [&](const QString& full) {
            return metrics.horizontalAdvance(full + QStringLiteral(" \u2026")) >= box;
        };
        for (const QString& full : items) {
            // An item shown whole with the mark right behind it is not shortened, hence the first
            // test. A width equal to the box counts as too wide, so a borderline item is not
            // reported.
            if (full != shown.chopped(1) && full.startsWith(shown.chopped(1)) && !wide(full))
                return QStringLiteral("%1 (of \"%2\")").arg(shown, full);
        }
    }
    return {};
}

} // namespace wholechart

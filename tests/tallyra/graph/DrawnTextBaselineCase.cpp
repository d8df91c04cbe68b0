#include "DrawnTextBaselineCase.h"

#include "WindowDrawnTexts.h"

#include <QCoreApplication>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRegularExpression>

#include <ChildWindowLayout.h>
#include <TestSupport.h>
#include <TraceWindow.h>
#include <algorithm>
#include <frmMain.h>
#include <gtest/gtest.h>

namespace {

// What the window draws once its drawings after a resize have run: the same texts twice in a row.
WindowDrawnTexts settledTexts(const QWidget& window)
{
    WindowDrawnTexts last = windowDrawnTexts(window);
    int unchanged = 0;
    const bool settled = testsupport::waitFor(
        [&] {
            QCoreApplication::processEvents();
            const WindowDrawnTexts now = windowDrawnTexts(window);
            unchanged = now == last ? unchanged + 1 : 0;
            last = now;
            return unchanged >= 2;
        },
        30000);
    EXPECT_TRUE(settled) << "the window's texts kept changing";
    return last;
}

void look(DrawnAtEverySize& drawn, const QString& heading, QMdiSubWindow& frame)
{
    const WindowDrawnTexts texts = settledTexts(*frame.widget());
    drawn.sections.append({heading, texts.size, texts.texts});
    if (!texts.cut.isEmpty())
        drawn.faults << QStringLiteral("[%1] cut: %2").arg(heading, texts.cut);
    if (!texts.overlap.isEmpty())
        drawn.faults << QStringLiteral("[%1] overlap: %2").arg(heading, texts.overlap);
    // A fault is kept in a picture, for the reader of the failure to look at.
    if (!texts.cut.isEmpty() || !texts.overlap.isEmpty()) {
        QString name = heading;
        name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_.-]+")), QStringLiteral("-"));
        frame.grab().save(
            QDir(testsupport::artifactsDir()).filePath(QStringLiteral("drawn-texts-%1.png").arg(name)));
    }
}

// A graph or Smith chart window, drawn by the chart's layout.
bool isChartWindow(const QMdiSubWindow& frame)
{
    auto* window = qobject_cast<TraceWindow*>(frame.widget());
    return window
        && (window->get_graph_control_type() == GCT_GRAPH || window->get_graph_control_type() == GCT_SMITH);
}

void resizeMain(frmMain& main, QSize size)
{
    main.showNormal();
    main.resize(size);
    EXPECT_TRUE(testsupport::waitFor([&] { return main.size() == size; }))
        << size.width() << " x " << size.height();
}

} // namespace

DrawnAtEverySize drawnAtEverySize(frmMain& main, const QList<NamedWindow>& windows, const QString& locale)
{
    DrawnAtEverySize drawn;
    const auto heading = [&locale](const NamedWindow& window, const char* size) {
        return QStringLiteral("%1 | %2 | %3").arg(window.name, QLatin1String(size), locale);
    };
    for (const NamedWindow& window : windows)
        look(drawn, heading(window, "opening"), *window.frame);

    // Each window in the first tile of a Window > Tile command among others.
    const auto tiled = [&](QSize screen, int count, childlayout::Tiling tiling, const char* size,
                           bool chartsOnly) {
        resizeMain(main, screen);
        const QList<QRect> tiles = childlayout::tiles(main.mdiArea()->viewport()->rect(), count, tiling);
        for (qsizetype i = 0; i < windows.size(); ++i) {
            QMdiSubWindow& frame = *windows[i].frame;
            if (chartsOnly && !isChartWindow(frame))
                continue;
            frame.showNormal();
            frame.setProperty(childlayout::KeepsTileProperty, true);
            frame.setGeometry(tiles[i % tiles.size()]);
            look(drawn, heading(windows[i], size), frame);
        }
    };
    tiled({800, 600}, 4, childlayout::Tiling::Stacked, "tiled four at 800 x 600", false);
    // The chart windows, whose layout fits the chart to its tile, also among three and six.
    tiled({1280, 1024}, 3, childlayout::Tiling::Stacked, "tiled three across at 1280 x 1024", true);
    tiled({1280, 1024}, 6, childlayout::Tiling::SideBySide, "tiled six side by side at 1280 x 1024", true);
    // Fourteen across leave a chart the least height its texts are laid out for.
    tiled({1280, 1024}, 14, childlayout::Tiling::Stacked, "tiled fourteen across at 1280 x 1024", true);

    resizeMain(main, {1280, 1024});
    for (const NamedWindow& window : windows) {
        window.frame->showMaximized();
        look(drawn, heading(window, "maximised at 1280 x 1024"), *window.frame);
    }
    return drawn;
}

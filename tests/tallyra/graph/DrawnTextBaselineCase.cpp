#include "DrawnTextBaselineCase.h"

#include "WindowDrawnTexts.h"

#include <QCoreApplication>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRegularExpression>

#include <ChildWindowLayout.h>
#include <TestSupport.h>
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

    resizeMain(main, {800, 600});
    const QList<QRect> tiles
        = childlayout::tiles(main.mdiArea()->viewport()->rect(), 4, childlayout::Tiling::Stacked);
    for (qsizetype i = 0; i < windows.size(); ++i) {
        QMdiSubWindow& frame = *windows[i].frame;
        frame.showNormal();
        frame.setProperty(childlayout::KeepsTileProperty, true);
        frame.setGeometry(tiles[i % tiles.size()]);
        look(drawn, heading(windows[i], "tiled four at 800 x 600"), frame);
    }

    resizeMain(main, {1280, 1024});
    for (const NamedWindow& window : windows) {
        window.frame->showMaximized();
        look(drawn, heading(window, "maximised at 1280 x 1024"), *window.frame);
    }
    return drawn;
}

#include "../graph/DrawnChartTexts.h"
#include "../graph/GraphPictures.h"
#include "../graph/OverlayByDrop.h"
#include "PrintFixture.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <GraphDefaults.h>
#include <MainMenus.h>
#include <TestSupport.h>
#include <frmNewPEGraph.h>

namespace {

// The colour the chart draws the first overlay in, and how close a pixel's hue must come.
const QColor OverlayColour = QColor::fromRgb(0, 0, 255);
constexpr int HueTolerance = 12;
const QSize PictureSize(800, 600);

// What the window shows of its traces everywhere a user can take it: the window itself, the
// printed page, the clipboard picture and the text export.
struct WhatIsShown
{
    int windowOverlayPixels = 0;
    // How often the trace's subtitle is drawn in the window.
    qsizetype windowNames = 0;
    int pageOverlayPixels = 0;
    int clipboardOverlayPixels = 0;
    QByteArray exported;
};

// A window of a shipped sample with the same trace dropped on it as an overlay, as a user drags
// one window's chart onto another's, then Edit > Undo Plot Overlay.
class UndoOverlay : public PrintTest
{
protected:
    WhatIsShown shown(TraceWindow& window, QWidget& chart, const QString& subtitle, const QString& name)
    {
        WhatIsShown s;
        main_->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(window.parentWidget()));
        const QImage picture = chart.grab().toImage();
        picture.save(QDir(testsupport::artifactsDir()).filePath(name + QStringLiteral(".png")));
        s.windowOverlayPixels = pixelsOfHue(picture, OverlayColour, HueTolerance);
        // The overlay legend gives the first ten characters of the name.
        for (const DrawnText& text : textsDrawnBy(chart)) {
            const QString drawn = text.text.trimmed();
            s.windowNames += drawn == subtitle || drawn == subtitle.left(10) ? 1 : 0;
        }

        printWithStyle(0);
        const QImage page = pdf().page(1, 100, name + QStringLiteral("-page.png"));
        s.pageOverlayPixels = pixelsOfHue(page, OverlayColour, HueTolerance);

        QGuiApplication::clipboard()->clear();
        main_->menus().mnuEditCopy->trigger();
        const QImage copied = QGuiApplication::clipboard()->image();
        EXPECT_FALSE(copied.isNull()) << "no picture on the clipboard";
        s.clipboardOverlayPixels = pixelsOfHue(copied, OverlayColour, HueTolerance);

        const QString exportPath = folder_.filePath(name + QStringLiteral(".txt"));
        ui_.queueFiles({exportPath});
        choose(*main_, {main_->menus().mnuFile, main_->menus().mnuFileExport},
            main_->menus().mnuFileExportSpreadsheet);
        s.exported = testsupport::fileBytes(exportPath);
        EXPECT_FALSE(s.exported.isEmpty()) << "no text export";
        return s;
    }

    // Alone, overlaid, then undone: the overlay shows everywhere while it is there and nowhere
    // after the undo; the slot keeps it.
    void expectUndoneEverywhere(frmNewPEGraph& target, frmNewPEGraph& source, const QString& name)
    {
        QWidget& targetChart = *target.Pegraph;
        const QString subtitle = target.traces().Local_Trace_Header[0].SubTitle.trimmed();
        const WhatIsShown alone = shown(target, targetChart, subtitle, name + QStringLiteral("-alone"));
        dropChartOnto(source, target);
        ASSERT_EQ(target.traces().Local_Trace_Header[0].TraceCount, 2) << "the drop added no overlay";
        const WhatIsShown overlaid = shown(target, targetChart, subtitle, name + QStringLiteral("-overlaid"));
        EXPECT_GT(overlaid.windowOverlayPixels, alone.windowOverlayPixels) << "the overlay is not drawn";
        EXPECT_GT(overlaid.pageOverlayPixels, alone.pageOverlayPixels);
        EXPECT_GT(overlaid.clipboardOverlayPixels, alone.clipboardOverlayPixels);
        EXPECT_NE(overlaid.exported, alone.exported);

        choose(*main_, {main_->menus().mnuEdit}, main_->menus().mnuEditUndoPlotOverlay);
        ASSERT_EQ(target.traces().Local_Trace_Header[0].TraceCount, 1);
        const WhatIsShown undone = shown(target, targetChart, subtitle, name + QStringLiteral("-undone"));
        EXPECT_EQ(undone.windowOverlayPixels, alone.windowOverlayPixels)
            << "the window still draws the overlay";
        EXPECT_EQ(undone.windowNames, alone.windowNames) << "the window still lists the overlay";
        EXPECT_EQ(undone.pageOverlayPixels, alone.pageOverlayPixels) << "the page still shows the overlay";
        EXPECT_EQ(undone.clipboardOverlayPixels, alone.clipboardOverlayPixels)
            << "the clipboard picture still shows the overlay";
        EXPECT_EQ(undone.exported, alone.exported);
        EXPECT_EQ(
            target.traces().Local_Trace_Header[1].NumPoints, source.traces().Local_Trace_Header[0].NumPoints)
            << "the overlaid slot keeps its contents";
    }
};

// Every kind of the frequency and distance graph window.
class UndoOverlayShowsOneTrace : public UndoOverlay, public testing::WithParamInterface<const char*>
{
};

TEST_P(UndoOverlayShowsOneTrace, InTheWindowOnPaperOnTheClipboardAndInTheExport)
{
    const QString sample = QString::fromLatin1(GetParam());
    auto* target = qobject_cast<frmNewPEGraph*>(openSample(sample));
    ASSERT_NE(target, nullptr);
    auto* source = qobject_cast<frmNewPEGraph*>(openSample(sample));
    ASSERT_NE(source, nullptr);
    ASSERT_NE(source, target);
    expectUndoneEverywhere(
        *target, *source, QStringLiteral("undo-overlay-") + QFileInfo(sample).completeBaseName());
}

INSTANTIATE_TEST_SUITE_P(GraphKinds, UndoOverlayShowsOneTrace,
    testing::Values("return-loss.dat", "cable-loss.dat", "distance-to-fault.dat", "analyser-sweep.dat"),
    [](const testing::TestParamInfo<const char*>& info) {
        return QFileInfo(QString::fromLatin1(info.param)).completeBaseName().remove(u'-').toStdString();
    });

} // namespace

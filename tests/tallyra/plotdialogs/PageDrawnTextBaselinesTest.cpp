#include "../graph/DrawnChartTexts.h"
#include "../graph/ExpectBaseline.h"
#include "../graph/ToolbarMarkers.h"
#include "PrintFixture.h"

#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <CurrentPrinter.h>
#include <GraphWindowFactory.h>
#include <MainMenus.h>
#include <RegionalNumbers.h>
#include <TestSupport.h>
#include <frmMain.h>
#include <frmNewPEGraph.h>
#include <frmPrintDial.h>

namespace {

// The print dialog's page layouts, by their buttons, on the portrait page the printer starts
// with; "4 Plots" also on a landscape page, chosen through Setup.
struct PrintLayout
{
    const char* name;
    int style;
    bool landscape = false;
};
const PrintLayout PrintLayouts[] = {{"Full Page", 0}, {"2 Plots", 1}, {"3 Plots", 2}, {"4 Plots", 3},
    {"2 x 2", 4}, {"Custom", 5}, {"4 Plots landscape", 3, true}};
const char* const PrintedSamples[]
    = {"analyser-sweep.dat", "cable-loss.dat", "distance-to-fault.dat", "return-loss.dat"};
// The resolution of the file printer's pages.
constexpr int PageDpi = 300;

using PageCase = std::tuple<const char*, const char*>;

// Each graph sample opened through File > Open and printed to PDF with File > Print in every
// page layout, without markers and with M1 to M6 switched on from the toolbar: the texts of each
// page's drawing, box by box, as the print run drew them.
class PageDrawnTextBaselines : public PrintTest, public testing::WithParamInterface<PageCase>
{
protected:
    PageDrawnTextBaselines() { App_Main::RegisterGraphWindow(); }

    // The texts the print run drew into each box of the pages, as sections of the baseline.
    void lookAtPages(DrawnAtEverySize& drawn, frmNewPEGraph& graph, const QString& window)
    {
        for (const auto& [layout, style, landscape] : PrintLayouts) {
            if (landscape)
                printLandscapeWithStyle(style);
            else
                printWithStyle(style);
            EXPECT_GE(pdf().pageCount(), 1) << layout;
            for (qsizetype k = 0; k < printed().size(); ++k) {
                const ui::PrintedItem& item = printed()[k];
                const QString heading = QStringLiteral("%1 | %2 page %3 box %4 | %5")
                                            .arg(window, QLatin1String(layout))
                                            .arg(item.page)
                                            .arg(k + 1)
                                            .arg(QLatin1String(std::get<1>(GetParam())));
                const QRect box = item.rect.toAlignedRect();
                // The print run's drawing of the box, on a device of the page's resolution.
                const QList<DrawnText> texts = textsDrawnOn(QSize(box.right() + 1, box.bottom() + 1), PageDpi,
                    [&](QPainter& painter) { graph.renderChart(painter, item.rect); });
                BaselineSection section {heading, box.size(), {}};
                for (const DrawnText& text : texts) {
                    if (text.ink.isEmpty())
                        continue;
                    section.texts.append({QStringLiteral("page"),
                        text.ink.toAlignedRect().translated(-box.topLeft()), text.text});
                    if (!QRectF(box).adjusted(-3, -3, 3, 3).contains(text.ink))
                        drawn.faults << QStringLiteral("[%1] cut: page: %2").arg(heading, text.text);
                }
                drawn.sections.append(section);
            }
            // The next layout prints on the portrait page again.
            if (landscape)
                ui::currentPrinter().reset();
        }
    }

    void printLandscapeWithStyle(int style)
    {
        ui_.queuePrinterSetup({QStringLiteral("Print to File (PDF)"), ui::PrinterLandscape, std::nullopt, 1});
        inPrintDialog([style](frmPrintDial& dialog) {
            dialog.PnCmSetup->click();
            dialog.OptPrintStyle[style]->click();
            dialog.PnCmOK->click();
        });
    }

    regionalnumbers::LocaleScope locale_ {std::get<1>(GetParam())};
};

TEST_P(PageDrawnTextBaselines, MatchInEveryLayout)
{
    const QString sample = QLatin1String(std::get<0>(GetParam()));
    ui_.queueFiles({QDir(QStringLiteral(TALLYRA_BIN_DIR "/samples")).filePath(sample)});
    main_->menus().mnuFileOpen->trigger();
    auto* graph = dynamic_cast<frmNewPEGraph*>(main_->ActiveForm());
    ASSERT_NE(graph, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(graph->Pegraph));
    DrawnAtEverySize drawn;
    lookAtPages(drawn, *graph, sample);
    ASSERT_TRUE(markersOnFromTheToolbar(*main_));
    lookAtPages(drawn, *graph, sample + QStringLiteral(" with M1-M6"));
    expectBaseline(QStringLiteral("pages-%1-%2")
                       .arg(QFileInfo(sample).completeBaseName(), QLatin1String(std::get<1>(GetParam()))),
        drawn);
}

INSTANTIATE_TEST_SUITE_P(Files, PageDrawnTextBaselines,
    testing::Combine(testing::ValuesIn(PrintedSamples), testing::Values("C", "de_DE")),
    [](const testing::TestParamInfo<PageCase>& info) {
        return (QFileInfo(QLatin1String(std::get<0>(info.param))).completeBaseName().replace(u'-', u'_')
            + u'_' + QLatin1String(std::get<1>(info.param)))
            .toStdString();
    });

} // namespace

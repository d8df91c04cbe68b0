/*
 * Checks that marker readouts in very narrow graph windows are shortened without breaking a
 * number. A test opens the same sample several times, switches the markers on in the first window
 * and tiles them all side by side, which squeezes the charts. It then takes the texts the chart
 * really draws and matches them with the full readouts in the chart's model. A shortened readout
 * must end in an ellipsis, stay within the chart and not be cut between two characters of a
 * number. This runs under two locales, as the decimal sign differs.
 */
#include "DrawnChartTexts.h"
#include "HostPopupFixture.h"
#include "ToolbarMarkers.h"

#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include <ChartProperties.h>
#include <ChartWidget.h>
#include <GraphWindowFactory.h>
#include <MainMenus.h>
#include <RegionalNumbers.h>
#include <TestSupport.h>
#include <frmMain.h>
#include <frmNewPEGraph.h>

namespace {

// Narrow graph windows as a user makes them: the main window's size and how many windows of the
// sample Window > Tile Vertical sets side by side.
struct NarrowScreen
{
    const char* name;
    QSize size;
    int windows;
};

// Narrower than four side by side: there the readouts stand whole from the window's left.
const NarrowScreen NarrowScreens[]
    = {{"sixTiledVertically800x600", {800, 600}, 6}, {"eightTiledVertically800x600", {800, 600}, 8}};
const char* const NarrowSamples[] = {"analyser-sweep.dat", "return-loss.dat", "distance-to-fault.dat"};

using ReadoutCase = std::tuple<const char*, NarrowScreen, const char*>;

// Both separators count whatever the locale, so the same check serves "C" and "de_DE". A sign
// counts too, which keeps a minus from being parted from its digits.
bool writesANumber(QChar c)
{
    return c.isDigit() || c == u'.' || c == u',' || c == u'-' || c == u'+';
}

// The drawn run of a legend row: the whole readout, or its start ending in "…".
const DrawnText* drawnReadout(const QList<DrawnText>& texts, const QString& readout)
{
    // The pointer leads into the caller's list and is valid only as long as that list lives. An
    // ellipsis standing alone matches any readout, since the text before it is empty.
    for (const DrawnText& text : texts) {
        if (text.text == readout
            || (text.text.endsWith(QChar(0x2026)) && readout.startsWith(text.text.chopped(1))))
            return &text;
    }
    return nullptr;
}

class ReadoutsNeverCutInANumber : public HostPopupTest, public testing::WithParamInterface<ReadoutCase>
{
protected:
    ReadoutsNeverCutInANumber() { App_Main::RegisterGraphWindow(); }

    // The locale holds from the construction of the fixture to its destruction. It is therefore in
    // force before SetUp runs and numbers are first written.
    regionalnumbers::LocaleScope locale_ {std::get<2>(GetParam())};
};

TEST_P(ReadoutsNeverCutInANumber, AReadoutTooLongEndsInAnEllipsisBeforeTheNumberItWouldCut)
{
    const auto& [sample, screen, locale] = GetParam();
    main_->resize(screen.size);
    frmNewPEGraph* graph = nullptr;
    for (int k = 0; k < screen.windows; ++k) {
        openFromMenu(samplePath(QString::fromLatin1(sample)));
        // Only the first window is kept; the others are opened to take up room when the windows
        // are tiled.
        if (!graph)
            graph = dynamic_cast<frmNewPEGraph*>(main_->ActiveForm());
    }
    ASSERT_NE(graph, nullptr);
    // The window opened last is the active one. The first has to be made active again so that the
    // toolbar sets the markers on the graph under test.
    main_->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(graph->parentWidget()));
    ASSERT_TRUE(markersOnFromTheToolbar(*main_));
    choose(*main_, {main_->menus().mnuWindow}, main_->menus().mnuWindowTileVertical);
    ASSERT_TRUE(testsupport::waitFor([graph] { return graph->Pegraph->isVisible(); }));
    // Being visible does not mean that the new layout has been worked through, so pending events
    // are run before the chart is measured.
    QCoreApplication::processEvents();

    const QString picture
        = QStringLiteral("readouts-%1-%2-%3.png").arg(QString::fromLatin1(sample), screen.name, locale);
    EXPECT_TRUE(main_->grab().save(QDir(testsupport::artifactsDir()).filePath(picture)));
    const chart::ChartWidget& chart = *graph->Pegraph;
    const QList<DrawnText> texts = textsDrawnBy(*graph->Pegraph);
    const auto& legends = chart.model().entries(chart::LegendAnnotationText);
    ASSERT_EQ(legends.size(), 6) << "six readouts";
    int shortened = 0;
    for (const QVariant& entry : legends) {
        const QString readout = entry.toString();
        const DrawnText* drawn = drawnReadout(texts, readout);
        ASSERT_NE(drawn, nullptr) << "not drawn: " << readout.toStdString();
        // The extent of the ink is compared, so a text that starts inside the chart but runs past
        // its right edge fails.
        EXPECT_LE(drawn->ink.right(), chart.width()) << "cut at the window's edge: " << readout.toStdString();
        if (drawn->text == readout)
            continue;
        ++shortened;
        // The number of readout characters left before the ellipsis. If "M1: 12.5 dB" is drawn as
        // "M1: 12…", kept is 6 and the cut lies between "2" and ".", which fails; "M1: …" has 4
        // and is cut after a space, which passes. With 0 there is no character before the cut to
        // look at.
        const qsizetype kept = drawn->text.size() - 1;
        EXPECT_FALSE(kept > 0 && writesANumber(readout.at(kept - 1)) && writesANumber(readout.at(kept)))
            << "cut inside a number: " << drawn->text.toStdString() << " of " << readout.toStdString();
    }
    // Without this the test would pass without checking anything on a window wide enough for whole
    // readouts.
    EXPECT_GT(shortened, 0) << "the window is narrow enough to shorten a readout, " << chart.width()
                            << " px wide";
}

// Three samples, two screens and two locales give twelve cases.
INSTANTIATE_TEST_SUITE_P(Windows, ReadoutsNeverCutInANumber,
    testing::Combine(
        testing::ValuesIn(NarrowSamples), testing::ValuesIn(NarrowScreens), testing::Values("C", "de_DE")),
    [](const testing::TestParamInfo<ReadoutCase>& info) {
        // GoogleTest accepts only letters, digits and underscores in a case name, so the extension
        // is dropped and hyphens are replaced: "return-loss.dat" becomes "return_loss".
        QString name = QString::fromLatin1(std::get<0>(info.param)).section(u'.', 0, 0).replace(u'-', u'_');
        return (name + u'_' + QLatin1String(std::get<1>(info.param).name) + u'_'
            + QLatin1String(std::get<2>(info.param)))
            .toStdString();
    });

} // namespace

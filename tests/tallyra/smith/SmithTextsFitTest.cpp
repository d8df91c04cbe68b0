/*
 * Checks that the texts around a Smith chart keep clear of each other and of the circle when space
 * is short. Windows with three markers and a long footer are opened, sized by tiling or directly,
 * and then measured through a layout computed from the chart's model and current size. One suite
 * tiles four windows under two locales, the other squeezes a single window through several sizes.
 */
#include "RegionalNumbers.h"
#include "SmithWindowFixture.h"

#include <QDir>

#include <MainMenus.h>
#include <SmithChartLayout.h>
#include <SmithChartWidget.h>
#include <TestSupport.h>

namespace {

// The chart's layout at the widget's size.
chart::SmithChartLayout layoutOf(const chart::SmithChartWidget& widget)
{
    // A snapshot of the current size: a layout taken before a resize no longer describes the
    // widget.
    return chart::SmithChartLayout(widget.model(), QRectF(0, 0, widget.width(), widget.height()));
}

// Smith windows with markers 1 to 3 on and a footer of every line.
class SmithTextsFit : public SmithWindowTest
{
protected:
    // The header fields are set between loadSweep, which resets them, and openSmith, which copies
    // them into the window. The markers need the window itself and come last.
    frmNewPESmith* openMarked()
    {
        loadSweep(
            3, 81, [](int i) { return 0.004 * i + 0.01; }, [](int i) { return 4.5 * i; });
        Public_Trace_Header[0].PropVelocity = 0.66;
        Public_Trace_Header[0].ShowDtfParameters = 1;
        Public_Trace_Header[0].ShowModelSerial = 1;
        Public_Trace_Header[0].ShowTimeDate = 1;
        frmNewPESmith* smith = openSmith();
        for (int n = 1; n <= 3; ++n)
            smith->set_marker_status(static_cast<qint16>(n), true);
        return smith;
    }
};

class FooterTextsFitSmith : public SmithTextsFit, public testing::WithParamInterface<const char*>
{
protected:
    // Built with the fixture object, so it exists before SetUp runs and lasts until after
    // TearDown.
    const regionalnumbers::LocaleScope scope {GetParam()};
};

TEST_P(FooterTextsFitSmith, FourWindowsSideBySide)
{
    std::vector<frmNewPESmith*> windows;
    for (int i = 0; i < 4; ++i)
        windows.push_back(openMarked());
    main_->resize(1280, 1024);
    choose(*main_, {main_->menus().mnuWindow}, main_->menus().mnuWindowTileVertical);
    for (frmNewPESmith* window : windows) {
        ASSERT_TRUE(testsupport::waitFor([window] { return window->Pesmith->isVisible(); }));
        const chart::SmithChartLayout layout = layoutOf(*window->Pesmith);
        QList<chart::RowText> texts = layout.footerTexts();
        texts += layout.legendTexts();
        // Keeps the loops below from passing on an empty list; six texts already make 15 pairs.
        ASSERT_GE(texts.size(), 6);
        for (qsizetype i = 0; i < texts.size(); ++i) {
            // Starting at i + 1 compares a pair once and never a text with itself.
            for (qsizetype j = i + 1; j < texts.size(); ++j)
                EXPECT_FALSE(texts[i].rect.intersects(texts[j].rect))
                    << texts[i].shown.toStdString() << " / " << texts[j].shown.toStdString();
            // The test uses the circle's bounding rectangle, so a text in one of its corners fails
            // too, even if it misses the curve.
            EXPECT_FALSE(layout.chartCircle().intersects(texts[i].rect)) << texts[i].shown.toStdString();
        }
    }
    const QString path = QDir(testsupport::artifactsDir())
                             .filePath(QStringLiteral("tiled-four-smith-") + QString::fromLatin1(GetParam())
                                 + QStringLiteral(".png"));
    EXPECT_TRUE(main_->grab().save(path)) << path.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Locales, FooterTextsFitSmith, testing::Values("C", "de_DE"));

struct SmithSize
{
    // Size of the window frame inside the main window; the chart widget gets what is left of it.
    int width;
    int height;
};

class SmithLegendGivesWay : public SmithTextsFit, public testing::WithParamInterface<SmithSize>
{
};

TEST_P(SmithLegendGivesWay, TheCircleKeepsHalfTheSmallerSide)
{
    frmNewPESmith* smith = openMarked();
    main_->resize(GetParam().width + 60, GetParam().height + 160);
    smith->parentWidget()->resize(GetParam().width, GetParam().height);
    ASSERT_TRUE(testsupport::waitFor([smith] { return smith->Pesmith->isVisible(); }));
    const chart::SmithChartWidget& widget = *smith->Pesmith;
    const chart::SmithChartLayout layout = layoutOf(widget);
    // The limit follows the widget, not the frame: a widget 220 wide and 650 high needs a circle
    // at least 110 wide.
    EXPECT_GE(layout.chartCircle().width(), std::min(widget.width(), widget.height()) / 2.0);
    EXPECT_FALSE(layout.legend().intersects(layout.chartCircle()));
    // The legend may shrink in favour of the circle but must keep at least one row.
    EXPECT_GT(layout.legendRows(), 0);
}

INSTANTIATE_TEST_SUITE_P(Sizes, SmithLegendGivesWay,
    testing::Values(SmithSize {240, 700}, SmithSize {320, 900}, SmithSize {500, 500}, SmithSize {1200, 800}));

} // namespace

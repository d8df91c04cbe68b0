/*
 * Runs the legend, the footer and the value box under a comma locale and a point locale, and
 * checks which decimal separator they show. The fixture switches the locale, openMarked builds a
 * window with fractional numbers in the legend and footer, and the texts are gathered and reduced
 * to the set of decimal marks found in them. Typed input is tested as well, in both notations.
 */
#include "RegionalNumbers.h"
#include "SmithWindowFixture.h"

#include <QLineEdit>
#include <QTest>

#include <frmSmithVal.h>

namespace {

using regionalnumbers::LocaleCase;

// A Smith window of 41 points from 1000 MHz with markers 1 and 2 on and a velocity factor in
// the footer, under a locale.
class RegionalNumbersSmith : public SmithWindowTest, public testing::WithParamInterface<LocaleCase>
{
protected:
    void TearDown() override
    {
        // The box outlives the test body once load() has been called, so it is deleted before the
        // windows it reads from are torn down.
        if (frmSmithVal* box = frmSmithVal::loaded())
            delete box;
        SmithWindowTest::TearDown();
    }

    frmNewPESmith* openMarked()
    {
        loadSweep(
            3, 41, [](int i) { return 0.01 * i + 0.005; }, [](int i) { return 3.5 * i; });
        Public_Trace_Header[0].PropVelocity = 0.66;
        Public_Trace_Header[0].ShowDtfParameters = 1;
        frmNewPESmith* smith = openSmith();
        smith->set_marker_status(1, true);
        smith->set_marker_status(2, true);
        return smith;
    }

    // As a member it is in force before SetUp and until after TearDown, so windows are opened and
    // closed under the locale.
    const regionalnumbers::LocaleScope scope {GetParam().name};
    // A set of one mark: a text that mixed in the other separator would make the sets differ.
    const QSet<QChar> expected {GetParam().separator};
};

TEST_P(RegionalNumbersSmith, TheLegendAndTheFooterShowTheLocalesSeparator)
{
    frmNewPESmith* smith = openMarked();
    QStringList legend;
    for (const chart::SmithLegendAnnotation& line : chartOf(smith).LegendAnnotations)
        legend << line.Text;
    EXPECT_EQ(regionalnumbers::decimalMarks(legend), expected) << legend.join(u'|').toStdString();
    const auto& footer = chartOf(smith).MultiBottomTitles;
    const QStringList footerLines(footer.begin(), footer.end());
    EXPECT_EQ(regionalnumbers::decimalMarks(footerLines), expected) << footerLines.join(u'|').toStdString();
}

TEST_P(RegionalNumbersSmith, TheValueBoxShowsTheLocalesSeparatorAndReadsBothForms)
{
    frmNewPESmith* smith = openMarked();
    frmSmithVal& box = frmSmithVal::load();
    box.ShowSmithValues(*smith, 3);
    const QStringList shown {box.txtFreq->text(), box.txtRho->text(), box.txtPhase->text(), box.txtR->text(),
        box.txtX->text(), box.txtRL->text(), box.txtSWR->text()};
    EXPECT_EQ(regionalnumbers::decimalMarks(shown), expected) << shown.join(u'|').toStdString();

    for (const QString& typed :
        {QStringLiteral("1051.2"), QStringLiteral("1051") + GetParam().separator + u'2'}) {
        // Going back to point 0 first keeps the result of the previous entry from passing for this
        // one.
        box.ShowSmithValues(*smith, 0);
        box.txtFreq->setText(typed);
        QTest::keyClick(box.txtFreq, Qt::Key_Return);
        // Points lie 5 MHz apart, so 1051.2 is nearest to 1050 at index 10, and the label counts
        // from 1.
        EXPECT_EQ(box.LbDataPt->text(), QStringLiteral("11")) << typed.toStdString() << " finds 1050 MHz";
    }
}

INSTANTIATE_TEST_SUITE_P(Smith, RegionalNumbersSmith,
    testing::Values(regionalnumbers::German, regionalnumbers::Plain),
    [](const auto& info) { return info.param.separator == u',' ? "Comma" : "Point"; });

} // namespace

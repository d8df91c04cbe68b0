/*
 * Checks how the dialog's controls answer keys, label clicks and focus changes: which characters a
 * number box accepts, where Esc and Enter close the dialog, and which box a label leads to. The
 * tests open a return-loss window with a single limit at -10, reach the dialog through the chart's
 * popup menu and send events to its widgets.
 */
#include "PlotPropsFixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <DialogValues.h>
#include <MainMenus.h>
#include <RequestValues.h>

namespace {

class PlotPropsKeys : public PlotPropsTest
{
protected:
    frmNewPEGraph* openSingleLimit()
    {
        // The limit goes into the global header before the opener runs, because the window is
        // opened on that header.
        Public_Trace_Header[0].LimitStatus = LIMIT_SINGLE_ON;
        Public_Trace_Header[0].LimitValue = -10;
        return openReturnLoss();
    }
};

TEST_F(PlotPropsKeys, NumberBoxesTakeOnlyWhatANumberNeeds)
{
    frmNewPEGraph* window = openSingleLimit();
    ASSERT_NE(window, nullptr);
    fromPopup(window, main_->menus().mnuPopUp1ScaleLimit, [](frmGraphProp& d) {
        // The letter, the space and the plus sign are dropped while the comma stays, so "a1,5 +"
        // leaves "1,5".
        typeInto(d.txtYMax, QStringLiteral("a1,5 +"));
        EXPECT_EQ(d.txtYMax->text(), QStringLiteral("1,5"));
        typeInto(d.txtYMin, QStringLiteral("-3.2x"));
        EXPECT_EQ(d.txtYMin->text(), QStringLiteral("-3.2"));
        typeInto(d.txtMainTitle, QStringLiteral("Feeder + 3"));
        EXPECT_EQ(d.txtMainTitle->text(), QStringLiteral("Feeder + 3")) << "titles take any text";
    });
}

TEST_F(PlotPropsKeys, EscInTheLimitBoxClosesAndLeavesTheTypedSource)
{
    frmNewPEGraph* window = openSingleLimit();
    ASSERT_NE(window, nullptr);
    fromPopup(window, main_->menus().mnuPopUp1ScaleLimit, [](frmGraphProp& d) {
        QTest::keyClick(d.txtLimit, Qt::Key_Escape);
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(Limit_Value_Source, 2.0);
    EXPECT_EQ(window->get_limit_status(), LIMIT_SINGLE_ON);
}

TEST_F(PlotPropsKeys, EnterAndEscMeanNothingInTheOtherControls)
{
    frmNewPEGraph* window = openSingleLimit();
    ASSERT_NE(window, nullptr);
    fromPopup(window, main_->menus().mnuPopup1Misc, [](frmGraphProp& d) {
        QTest::keyClick(d.ChkKV, Qt::Key_Return);
        QTest::keyClick(d.optmdy, Qt::Key_Escape);
        QTest::keyClick(d.ChkPropvel, Qt::Key_Escape);
        EXPECT_TRUE(d.isVisible());
        // The dialog survived the three keys before this one, so this Enter is what closes it.
        QTest::keyClick(d.optThickLines[0], Qt::Key_Return);
        EXPECT_FALSE(d.isVisible()) << "the option groups run OK";
    });
    EXPECT_EQ(stateOf(window).Modified, -1);
}

TEST_F(PlotPropsKeys, LabelsLeadToTheirBoxesAndLeftBoxesMarkTheFooterForARebuild)
{
    frmNewPEGraph* window = openSingleLimit();
    ASSERT_NE(window, nullptr);
    Props_DTF_Edited = 0;
    fromPopup(window, main_->menus().mnuPopUp1ScaleLimit, [](frmGraphProp& d) {
        d.activateWindow();
        QTest::mouseClick(d.lblLimit, Qt::LeftButton);
        EXPECT_TRUE(testsupport::waitFor([&d] { return d.txtLimit->hasFocus(); }));
        QTest::mouseClick(d.lblYMin, Qt::LeftButton);
        EXPECT_TRUE(testsupport::waitFor([&d] { return d.txtYMin->hasFocus(); }));
        showTab(d, 5);
        // The mark is set when the focus leaves the box, so ChkPropvel must really hold the focus
        // before it moves on to ChkACPR.
        d.ChkPropvel->setFocus();
        ASSERT_TRUE(testsupport::waitFor([&d] { return d.ChkPropvel->hasFocus(); }));
        d.ChkACPR->setFocus();
        EXPECT_TRUE(testsupport::waitFor([] { return Props_DTF_Edited == 1.0; }));
    });
}

} // namespace

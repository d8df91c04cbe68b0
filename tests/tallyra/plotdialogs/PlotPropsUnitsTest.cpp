/*
 * Checks that choosing another amplitude unit moves the stored levels by the offset between the
 * two units, and only once, even when a first OK is refused or the unit is picked twice. The
 * window opens on dBm data made by levelOf, a lambda picks a unit in the dialog, and expectMovedBy
 * then compares the window with levelOf plus the offset. Values are converted on OK, not at the
 * pick.
 */
#include "PlotPropsFixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <DialogValues.h>
#include <MainMenus.h>
#include <TraceStore.h>

namespace {

class PlotPropsUnits : public PlotPropsTest
{
protected:
    // Whole levels from -60 to -52 that repeat every nine points, so neighbours differ and a shift
    // by one point would show.
    static double levelOf(int i) { return -60.0 + (i % 9); }

    // A dBm spectrum trace with two overlays, a single limit that is off and one segment.
    frmNewPEGraph* openSpectrumWithOverlays()
    {
        // The header is filled before openSweep, since the window takes its own copy of these
        // values when it opens.
        TraceHeader& header = Public_Trace_Header[0];
        header.MeasUnit = QStringLiteral("dBm");
        header.YUnits = QStringLiteral("dBm");
        header.AmplitudeUnit = 0;
        header.YStyle = -1;
        header.LimitStatus = LIMIT_SINGLE_OFF;
        header.LimitValue = -40;
        header.LimitSegments[0] = {1, 1000, -50, 1500, -45};
        frmNewPEGraph* window = openSweep(9, levelOf);
        if (!window)
            return nullptr;
        // The count includes the window's own trace: one plus two overlays.
        own(window).TraceCount = 3;
        for (int k = 1; k <= 2; ++k) {
            TraceHeader& overlay = window->traces().Local_Trace_Header[k];
            // The copied header brings the main trace's counts along, so both are replaced. 51
            // points against 101 show whether a conversion stops at the length of each trace.
            overlay = own(window);
            overlay.TraceCount = 0;
            overlay.NumPoints = 51;
            for (int i = 0; i < 51; ++i)
                window->traces().Local_Trace_Mag[k][i] = levelOf(i) - 10 * k;
        }
        return window;
    }
    // Every value of every trace moved by the offset from what the window opened with.
    static void expectMovedBy(frmNewPEGraph* window, double offset, const char* unit)
    {
        // A failed ASSERT leaves only this helper, not the calling test, and saves a report for
        // each of the remaining points.
        for (int i = 0; i < 101; ++i)
            ASSERT_DOUBLE_EQ(window->traces().Local_Trace_Mag[0][i], levelOf(i) + offset) << i;
        for (int k = 1; k <= 2; ++k) {
            for (int i = 0; i < 51; ++i)
                ASSERT_DOUBLE_EQ(window->traces().Local_Trace_Mag[k][i], levelOf(i) - 10 * k + offset)
                    << k << " " << i;
            // A conversion run over the main trace's 101 points would leave the offset here
            // instead of 0.
            EXPECT_EQ(window->traces().Local_Trace_Mag[k][51], 0) << "beyond the overlay's own points";
        }
        for (int k = 0; k <= 2; ++k) {
            const TraceHeader& header = window->traces().Local_Trace_Header[k];
            EXPECT_EQ(header.MeasUnit.trimmed(), QString::fromLatin1(unit)) << k;
            EXPECT_EQ(header.YUnits, QString::fromLatin1(unit)) << k;
        }
        // The limit moves although it is switched off. With an offset of 47, -40 becomes 7 and the
        // segment's -50 and -45 become -3 and 2.
        EXPECT_DOUBLE_EQ(own(window).LimitValue, -40 + offset);
        EXPECT_DOUBLE_EQ(own(window).LimitSegments[0].StartAmp, -50 + offset);
        EXPECT_DOUBLE_EQ(own(window).LimitSegments[0].StopAmp, -45 + offset);
    }
};

TEST_F(PlotPropsUnits, EveryTraceTheLimitAndTheSegmentsTakeTheNewUnitOnce)
{
    frmNewPEGraph* window = openSpectrumWithOverlays();
    ASSERT_NE(window, nullptr);
    fromPopup(window, main_->menus().mnuPopUp1Display, [&](frmGraphProp& d) {
        pick(d.cboMeasUnits, QStringLiteral("dBmV"));
        EXPECT_EQ(Units_Combo_Touched, 1.0);
        click(d.cmdOK);
        EXPECT_FALSE(d.isVisible());
    });
    // 0 dBm across 50 ohms is 0.2236 V or 46.99 dBmV, expected here as a whole 47: a level of -60
    // becomes -13.
    expectMovedBy(window, 47, "dBmV");
    EXPECT_EQ(own(window).AmplitudeUnit, 2);
    EXPECT_EQ(window->traces().Local_Trace_Header[2].AmplitudeUnit, 2);
}

TEST_F(PlotPropsUnits, ARefusedConfirmationConvertsNothingAndTheNextOneOnce)
{
    frmNewPEGraph* window = openSpectrumWithOverlays();
    ASSERT_NE(window, nullptr);
    fromPopup(window, main_->menus().mnuPopUp1Display, [&](frmGraphProp& d) {
        pick(d.cboMeasUnits, QStringLiteral("dBmV"));
        showTab(d, 4);
        // A marker switched on with an empty frequency makes the first OK fail. The dialog stays
        // open and point 3 must still read -57, not -10; the frequency 1200 then lets the second
        // OK through.
        click(d.ChkMkr[1]);
        typeInto(d.txtMkrFreq[1], QString());
        click(d.cmdOK);
        EXPECT_TRUE(d.isVisible());
        EXPECT_DOUBLE_EQ(window->traces().Local_Trace_Mag[0][3], levelOf(3)) << "nothing converted yet";
        typeInto(d.txtMkrFreq[1], QStringLiteral("1200"));
        click(d.cmdOK);
        EXPECT_FALSE(d.isVisible());
    });
    expectMovedBy(window, 47, "dBmV");
}

TEST_F(PlotPropsUnits, AScaleErrorAfterTheChangeDoesNotConvertTwice)
{
    frmNewPEGraph* window = openSpectrumWithOverlays();
    ASSERT_NE(window, nullptr);
    own(window).TraceCount = 1;
    fromPopup(window, main_->menus().mnuPopUp1Display, [&](frmGraphProp& d) {
        pick(d.cboMeasUnits, QStringLiteral("dBuV"));
        // OK is pressed twice and the dialog must be closed after that. A conversion on each press
        // would add 214 instead of 107.
        click(d.cmdOK);
        click(d.cmdOK);
        EXPECT_FALSE(d.isVisible());
    });
    for (int i = 0; i < 101; ++i)
        ASSERT_DOUBLE_EQ(window->traces().Local_Trace_Mag[0][i], levelOf(i) + 107) << i;
}

TEST_F(PlotPropsUnits, AUnitPickedAfterReenteringTheListIsApplied)
{
    frmNewPEGraph* window = openSpectrumWithOverlays();
    ASSERT_NE(window, nullptr);
    fromPopup(window, main_->menus().mnuPopUp1Display, [&](frmGraphProp& d) {
        pick(d.cboMeasUnits, QStringLiteral("dBV"));
        // Moving the focus away makes the second pick a new entry into the list. The result must
        // be the direct step from dBm to dBuV, with nothing left over from the dBV pick.
        d.txtMainTitle->setFocus();
        pick(d.cboMeasUnits, QStringLiteral("dBuV"));
        click(d.cmdOK);
    });
    expectMovedBy(window, 107, "dBuV");
}

} // namespace

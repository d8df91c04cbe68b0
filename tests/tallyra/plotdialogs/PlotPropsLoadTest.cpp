/*
 * Checks how the dialog fills its controls from the trace it is opened on. A table of cases
 * prepares the trace header, opens a window on it, opens the dialog from the View menu and
 * compares labels, texts, lists and enabled states. A second table feeds stored date texts to the
 * detection of the date order, and a last test looks at the dialog over a Smith window. The order
 * of steps matters: the header is prepared before the window opens, and the checks run while the
 * dialog is shown.
 */
#include "PlotPropsFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <CaptureGlobals.h>
#include <DialogValues.h>
#include <MainMenus.h>
#include <TraceStore.h>
#include <cmath>

namespace {

// One row of the load table: the kind of trace, the header changes made before opening, and the
// checks to run on the dialog.
struct LoadCase
{
    // Becomes part of the test's name, so it has to be unique in the table and made of letters,
    // digits or underscores.
    const char* name;
    qint16 mode;
    qint16 domain;
    // Sets the trace's header before its window opens; points from 0 in steps of 0.5.
    std::function<void(TraceHeader&)> prepare;
    // Runs while the dialog is shown, so it may also look at the global header, as the spectrum
    // and marker cases do.
    std::function<void(const frmGraphProp&)> check;
};

class PlotPropsLoad : public PlotPropsTest, public ::testing::WithParamInterface<LoadCase>
{
};

TEST_P(PlotPropsLoad, FillsTheControlsFromTheTrace)
{
    const LoadCase& c = GetParam();
    // The x values run from 0 to 100 * 0.5 = 50, and y stays between -21 and -19.
    loadTrace(
        c.mode, 101, 0, 0.5, [](int i) { return -20.0 - std::sin(i * 0.1); }, c.domain);
    // Set before prepare, so a case can replace it, as the distance case does with feet.
    Public_Trace_Header[0].XUnit = QStringLiteral("MHz");
    c.prepare(Public_Trace_Header[0]);
    frmNewPEGraph* window = openTrace(c.mode, c.domain);
    ASSERT_NE(window, nullptr);
    fromView([&](frmGraphProp& dialog) { c.check(dialog); });
}

// Keeps the order of the list, so the comparisons cover the order of the entries as well as their
// texts.
QStringList itemTexts(const QComboBox* list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->itemText(i);
    return items;
}

// The functions in the rows run later, inside the test, after SetUp has reset the globals they
// touch. The two numbers after the name are the mode and the domain.
const LoadCase LoadCases[] = {
    {"ReturnLossTopAndBottom", 0, 0,
        [](TraceHeader& h) {
            // The ends are stored the other way round, with the larger one in ScaleMin, yet Top
            // shows -5.00 and Bottom -45.00.
            h.ScaleMin = -5;
            h.ScaleMax = -45;
        },
        [](const frmGraphProp& d) {
            EXPECT_EQ(d.lblYMax->text(), QStringLiteral("Top :"));
            EXPECT_EQ(d.txtYMax->text(), QStringLiteral("-5.00"));
            EXPECT_EQ(d.lblYMin->text(), QStringLiteral("Bottom  :"));
            EXPECT_EQ(d.txtYMin->text(), QStringLiteral("-45.00"));
            EXPECT_EQ(itemTexts(d.ComboMeasMode), (QStringList {"Return Loss", "VSWR", "milliRho"}));
            EXPECT_TRUE(d.ComboMeasMode->isEnabled());
            EXPECT_EQ(d.ComboMeasMode->currentText(), QStringLiteral("Return Loss"));
            EXPECT_EQ(d.LblDisplayMode->text(), QStringLiteral("Display Mode : Return Loss"));
            EXPECT_EQ(d.lblDomain->text(), QStringLiteral("Domain : Frequency Domain"));
            // isHidden asks whether the control itself was hidden; isVisible would also be false
            // for a control on a tab that is not showing.
            EXPECT_TRUE(d.cboMeasUnits->isHidden());
            EXPECT_TRUE(d.lblMeasUnits->isHidden());
            EXPECT_TRUE(d.optScaling[1]->isChecked());
            EXPECT_TRUE(d.txtYMax->isEnabled());
        }},
    {"SpectrumReferenceAndDivisions", 9, 0,
        [](TraceHeader& h) {
            // The span of -30 - (-110) = 80 is shown as 8.0 per division, which makes ten
            // divisions, and the upper end is the reference level.
            h.ScaleMax = -30;
            h.ScaleMin = -110;
            h.MeasUnit = QStringLiteral("dBmV");
            h.AmplitudeUnit = 2;
            // With this style optScaling[0] is checked, and the scale controls checked below are
            // disabled.
            h.YStyle = -1;
        },
        [](const frmGraphProp& d) {
            EXPECT_EQ(d.lblYMax->text(), QStringLiteral("Ref. Level :"));
            EXPECT_EQ(d.txtYMax->text(), QStringLiteral("-30.00"));
            EXPECT_EQ(d.lblYMin->text(), QStringLiteral("dB / Div. :"));
            EXPECT_EQ(d.txtYMin->text(), QStringLiteral("8.0"));
            EXPECT_EQ(d.cboMeasUnits->currentText(), QStringLiteral("dBmV"));
            // Text and selection are separate here: dBmV stands in the box while no row of the
            // list is current.
            EXPECT_EQ(d.cboMeasUnits->currentIndex(), -1) << "shown as text, not chosen";
            EXPECT_EQ(itemTexts(d.cboMeasUnits), (QStringList {"dBm", "dBV", "dBmV", "dBuV"}));
            EXPECT_TRUE(d.cboMeasUnits->isEnabled());
            EXPECT_FALSE(d.ComboMeasMode->isEnabled());
            EXPECT_EQ(d.LblDisplayMode->text(), QStringLiteral("Display Mode : Spectrum Analyzer"));
            EXPECT_TRUE(d.optScaling[0]->isChecked());
            EXPECT_FALSE(d.txtYMax->isEnabled());
            EXPECT_FALSE(d.lblYMin->isEnabled());
            // The case itself does not set this field, so the value checked here was written on
            // the way to the filled dialog.
            EXPECT_EQ(Public_Trace_Header[0].TransmissionCal, QStringLiteral("100"));
        }},
    {"TransmissionCapture", 9, 0, [](TraceHeader& trace) { trace.CapturedTraceMode = 49; },
        [](const frmGraphProp& d) {
            // The mode is 9, as for a plain spectrum; the 49 in the trace's own CapturedTraceMode
            // changes the label and leaves dB as a fixed unit with an empty list.
            EXPECT_EQ(d.LblDisplayMode->text(), QStringLiteral("Display Mode : Transmission Measurement"));
            EXPECT_EQ(d.cboMeasUnits->currentText(), QStringLiteral("dB"));
            EXPECT_FALSE(d.cboMeasUnits->isEnabled());
            EXPECT_EQ(d.cboMeasUnits->count(), 0);
        }},
    // The kind of the trace last captured is that trace's own.
    {"SpectrumAfterATransmissionCapture", 9, 0, [](TraceHeader&) { Captured_Trace_Mode = 49; },
        [](const frmGraphProp& d) {
            // The same 49 in the global Captured_Trace_Mode must not change the label, because
            // this trace's own field was left alone.
            EXPECT_EQ(d.LblDisplayMode->text(), QStringLiteral("Display Mode : Spectrum Analyzer"));
        }},
    {"UnknownModeOffersNoModes", 42, 0, [](TraceHeader&) {},
        [](const frmGraphProp& d) {
            EXPECT_EQ(d.LblDisplayMode->text(), QStringLiteral("Display Mode :"));
            EXPECT_EQ(d.ComboMeasMode->count(), 0);
            EXPECT_FALSE(d.ComboMeasMode->isEnabled());
        }},
    {"LinearSpectrumInNeitherVoltsNorWatts", 9, 0,
        [](TraceHeader& h) {
            // A linear display in dBm matches no display mode, so the label ends after its colon
            // and the mode list stays empty.
            h.LinearDisplay = 1;
            h.MeasUnit = QStringLiteral("dBm");
        },
        [](const frmGraphProp& d) {
            EXPECT_EQ(d.LblDisplayMode->text(), QStringLiteral("Display Mode :"));
            EXPECT_EQ(d.ComboMeasMode->count(), 0);
        }},
    {"DistanceTraceInFeet", 0, 1,
        [](TraceHeader& h) {
            // The domain is 1 here, so the unit buttons can be used; the frequency case below
            // finds the same buttons disabled.
            h.DistanceUnit = 0;
            h.XUnit = QStringLiteral("ft");
        },
        [](const frmGraphProp& d) {
            EXPECT_EQ(d.lblMkrs->text(), QStringLiteral("Distance(ft)"));
            EXPECT_EQ(d.lblDomain->text(), QStringLiteral("Domain : Distance-to-fault (DTF)"));
            EXPECT_TRUE(d.DistUnit[0]->isChecked());
            for (const QRadioButton* button : d.DistUnit)
                EXPECT_TRUE(button->isEnabled());
        }},
    {"FrequencyTraceKeepsDistanceUnitsOff", 0, 0, [](TraceHeader& h) { h.DistanceUnit = 7; },
        [](const frmGraphProp& d) {
            EXPECT_EQ(d.lblMkrs->text(), QStringLiteral("Frequency(MHz)"));
            // A stored unit of 7 has no button of its own, and the third button is checked
            // instead.
            EXPECT_TRUE(d.DistUnit[2]->isChecked());
            for (const QRadioButton* button : d.DistUnit)
                EXPECT_FALSE(button->isEnabled());
        }},
    {"FamilyThirtyOneMarkersWithFiveDecimals", 0, 0,
        [](TraceHeader& h) {
            // Family 31 shows five decimals where the next case shows two. Point 5 in steps of 0.5
            // lies at 5 * 0.5 = 2.5, hence 2.50000.
            h.InstrumentFamily = 31;
            h.MarkerOn1 = -1;
            h.MarkerPoint1 = 5;
        },
        [](const frmGraphProp& d) {
            EXPECT_EQ(d.txtMkrFreq[1]->text(), QStringLiteral("2.50000"));
            EXPECT_TRUE(d.ChkMkr[1]->isChecked());
            EXPECT_TRUE(d.txtMkrFreq[1]->isEnabled());
            EXPECT_FALSE(d.txtMkrFreq[2]->isEnabled());
            // The case sets a point and no frequency, so the frequency was worked out from the
            // point and stored in the header.
            EXPECT_DOUBLE_EQ(Public_Trace_Header[0].MarkerFreq1, 2.5);
        }},
    {"MarkerOutsideTheTraceShowsZero", 0, 0, [](TraceHeader& h) { h.MarkerPoint2 = 900; },
        [](const frmGraphProp& d) { EXPECT_EQ(d.txtMkrFreq[2]->text(), QStringLiteral("0.00")); }},
    {"MarkerReferringToItselfSelectsNothing", 0, 0,
        [](TraceHeader& h) {
            // Marker 4 refers to itself and marker 3 to a ninth marker, while marker 2 has a
            // usable reference for comparison.
            h.MarkerDeltaRef4 = 4;
            h.MarkerDeltaRef2 = 5;
            h.MarkerDeltaRef3 = 9;
        },
        [](const frmGraphProp& d) {
            // A marker's list leaves out the marker itself, so rows and marker numbers part after
            // the gap: M5 is row 4 in the list of marker 4.
            EXPECT_EQ(itemTexts(d.MkrDeltaCombo[4]), (QStringList {"NONE", "M1", "M2", "M3", "M5", "M6"}));
            EXPECT_EQ(d.MkrDeltaCombo[4]->currentIndex(), -1);
            EXPECT_EQ(d.MkrDeltaCombo[2]->currentText(), QStringLiteral("M5"));
            EXPECT_EQ(d.MkrDeltaCombo[3]->currentIndex(), -1) << "a reference beyond M6";
        }},
    {"FooterBoxesAndLineWidth", 0, 0,
        [](TraceHeader& h) {
            h.ShowTimeDate = 1;
            // A value of 2 leaves its box unchecked although it is not 0; the two flags set to 1
            // check theirs.
            h.ShowBiasTee = 2;
            h.ShowCalStatus = 1;
            h.ThickLines = -1;
            h.MainTitle = QStringLiteral("T").repeated(75);
        },
        [](const frmGraphProp& d) {
            EXPECT_TRUE(d.ChkTimeDate->isChecked());
            EXPECT_FALSE(d.ChkBiasTee->isChecked());
            EXPECT_TRUE(d.ChkCalStatus->isChecked());
            // Hidden and still checked: the box takes over the stored flag even where the user
            // cannot see it.
            EXPECT_TRUE(d.ChkCalStatus->isHidden());
            EXPECT_TRUE(d.optThickLines[1]->isChecked());
            EXPECT_EQ(d.txtMainTitle->text().size(), 75) << "a loaded title is shown whole";
        }},
};

INSTANTIATE_TEST_SUITE_P(Cases, PlotPropsLoad, ::testing::ValuesIn(LoadCases),
    [](const ::testing::TestParamInfo<LoadCase>& info) { return std::string(info.param.name); });

// A stored date text and the order that should be read from it.
struct DateCase
{
    const char* date;
    PlotDateOrder order;
};

class PlotPropsLoadDates : public PlotPropsTest, public ::testing::WithParamInterface<DateCase>
{
};

TEST_P(PlotPropsLoadDates, DetectTheOrderOfTheStoredDate)
{
    const DateCase& c = GetParam();
    Public_Trace_Header[0].StampDate = QString::fromLatin1(c.date);
    frmNewPEGraph* window = openReturnLoss();
    ASSERT_NE(window, nullptr);
    // The date is stored again and the request cleared, so what the dialog finds does not depend
    // on what opening the window did to either.
    Public_Trace_Header[0].StampDate = QString::fromLatin1(c.date);
    Date_Reformat_Request = 0;
    fromView([&](frmGraphProp& d) {
        EXPECT_EQ(Plot_Date_Order, c.order);
        EXPECT_EQ(d.optmdy->isChecked(), c.order == PlotDateOrder::MonthFirst);
        EXPECT_EQ(d.optdmy->isChecked(), c.order == PlotDateOrder::DayFirst);
        EXPECT_EQ(d.optymd->isChecked(), c.order == PlotDateOrder::YearFirst);
        // A detected order also raises the request to 3; without one it stays at the 0 set above.
        EXPECT_EQ(Date_Reformat_Request, c.order == PlotDateOrder::Unset ? 0.0 : 3.0);
    });
    if (c.order == PlotDateOrder::Unset) {
        // With no order detected, the next redraw settles on month first and raises the request
        // itself.
        window->Display_Graph_Now(1);
        EXPECT_EQ(Plot_Date_Order, PlotDateOrder::MonthFirst);
        EXPECT_EQ(Date_Reformat_Request, 3.0);
    }
}

// In 14/03/2005 the 14 cannot be a month, so the day comes first. 03/04/2005 can be read both ways
// and counts as month first. Tuesday holds no date and leaves the order unset.
INSTANTIATE_TEST_SUITE_P(Dates, PlotPropsLoadDates,
    ::testing::Values(DateCase {"14/03/2005", PlotDateOrder::DayFirst},
        DateCase {"2005/Mar/14", PlotDateOrder::YearFirst},
        DateCase {"03/04/2005", PlotDateOrder::MonthFirst},
        DateCase {"Mar/14/2005", PlotDateOrder::MonthFirst}, DateCase {"Tuesday", PlotDateOrder::Unset}));

// Uses the parameterised fixture without a parameter, so GetParam must not be called in this test.
TEST_F(PlotPropsLoad, SmithTraceOffersOnlyItsOwnModeAndNoDeltaMarkers)
{
    Public_Trace_Header[0] = TraceHeader {};
    // openSmith keeps this field, and the list of marker 1 must read NONE in spite of it.
    Public_Trace_Header[0].MarkerDeltaRef1 = 2;
    frmNewPESmith* window = openSmith();
    ASSERT_NE(window, nullptr);
    fromShownPopup(main_->menus().mnuPopUp1Marker, [](frmGraphProp& d) {
        EXPECT_EQ(d.lblDomain->text(), QStringLiteral("Domain : Frequency Domain"));
        EXPECT_EQ(d.LblDisplayMode->text(), QStringLiteral("Display Mode : Smith Chart"));
        EXPECT_EQ(itemTexts(d.ComboMeasMode), QStringList {"Smith Chart"});
        for (int n = 1; n <= frmGraphProp::Markers; ++n) {
            EXPECT_EQ(d.MkrDeltaCombo[n]->currentText(), QStringLiteral("NONE")) << n;
            EXPECT_FALSE(d.MkrDeltaCombo[n]->isEnabled()) << n;
        }
        // Checking a marker enables its frequency box, which must not enable the delta list along
        // with it.
        click(d.ChkMkr[3]);
        EXPECT_TRUE(d.ChkMkr[3]->isChecked());
        EXPECT_TRUE(d.txtMkrFreq[3]->isEnabled());
        EXPECT_FALSE(d.MkrDeltaCombo[3]->isEnabled()) << "also after a toggle";
        for (const QRadioButton* button : d.DistUnit)
            EXPECT_FALSE(button->isEnabled());
    });
}

} // namespace

/*
 * Follows marker edits, title and mode changes and distance-unit changes from the dialog to the
 * window. The tests change controls, confirm with OK or Enter, and then read the window's own
 * headers, its trace arrays and the chart's texts. For a new unit, the distances and the loss per
 * length have to be converted together and in opposite directions: feet are divided by 3.28084 to
 * give metres, while a loss per foot is multiplied by it.
 */
#include "PlotPropsFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <ChartProperties.h>
#include <DialogValues.h>
#include <MainMenus.h>
#include <RegionalNumbers.h>
#include <TraceStore.h>

namespace {

class PlotPropsMarkersDistance : public PlotPropsTest
{
protected:
    // The footer's setting lines of the window's chart, joined.
    static QString footerOf(frmNewPEGraph* window)
    {
        QStringList lines;
        for (const QVariant& line : chartOf(window).entries(chart::SettingLine))
            lines << line.toString();
        return lines.join(QLatin1Char('\n'));
    }
    // A distance trace of 101 points 0 .. 100 in the unit, with one overlay.
    frmNewPEGraph* openDistance(qint16 unit, qint16 calType, double loss)
    {
        TraceHeader& header = Public_Trace_Header[0];
        header.DistanceUnit = unit;
        // calType also picks the field that takes the loss below: 0 fills InsertionLoss, another
        // value fills WaveguideInsertLoss.
        header.CalType = calType;
        header.DtfType = calType;
        (calType == 0 ? header.InsertionLoss : header.WaveguideInsertLoss) = loss;
        header.ShowDtfParameters = 1;
        header.YStyle = -1;
        loadTrace(
            0, 101, 0, 1, [](int i) { return -30.0 + (i % 5); }, 1);
        // Written after loadTrace, so that the unit text agrees with the DistanceUnit chosen
        // above.
        header.XUnit = unit == 0 ? QStringLiteral("ft") : QStringLiteral("m");
        frmNewPEGraph* window = openTrace(0, 1);
        if (!window)
            return nullptr;
        own(window).TraceCount = 2;
        // The overlay starts as a copy of the first header, unit included, so a conversion has a
        // second trace to carry along. Its own count is set to 0, while the first header holds the
        // 2.
        window->traces().Local_Trace_Header[1] = own(window);
        window->traces().Local_Trace_Header[1].TraceCount = 0;
        // Gives the overlay x values of 0 to 100 like the first trace, so both can be checked
        // against one result.
        for (int i = 0; i < 101; ++i)
            window->traces().Local_Trace_Freq[1][i] = i;
        return window;
    }
    // The button numbers match DistanceUnit: 0 is feet and 1 is metres.
    void chooseUnit(frmNewPEGraph* window, int button)
    {
        fromPopup(window, main_->menus().mnuPopUp1ScaleLimit, [&](frmGraphProp& d) {
            click(d.DistUnit[static_cast<std::size_t>(button)]);
            click(d.cmdOK);
            EXPECT_FALSE(d.isVisible());
        });
    }
};

TEST_F(PlotPropsMarkersDistance, AReferenceMarkerThatIsUpIsDrawnForItsDeltaMarker)
{
    frmNewPEGraph* window = openReturnLoss();
    ASSERT_NE(window, nullptr);
    fromPopup(window, main_->menus().mnuPopUp1Marker, [&](frmGraphProp& d) {
        click(d.ChkMkr[3]);
        typeInto(d.txtMkrFreq[3], QStringLiteral("1500"));
        // Marker 3 now depends on marker 6, which stays unchecked in the dialog.
        pick(d.MkrDeltaCombo[3], QStringLiteral("M6"));
        EXPECT_FALSE(d.ChkMkr[6]->isChecked());
        click(d.cmdOK);
        EXPECT_FALSE(d.isVisible());
    });
    // The global header and the window's own header differ here: OK leaves marker 6 off in the
    // first, and the redraw turns it on in the second.
    EXPECT_EQ(Public_Trace_Header[0].MarkerOn6, MARKER_OFF) << "its own turn switched it off";
    EXPECT_EQ(Public_Trace_Header[0].MarkerDeltaRef3, 6);
    EXPECT_EQ(own(window).MarkerOn3, MARKER_ON);
    // 1500 MHz lies at point (1500 - 1000) / 10 = 50 of the sweep.
    EXPECT_EQ(own(window).MarkerPoint3, 50);
    EXPECT_DOUBLE_EQ(own(window).MarkerFreq3, 1500);
    EXPECT_EQ(own(window).MarkerOn6, MARKER_ON) << "the redraw drew the reference";
}

TEST_F(PlotPropsMarkersDistance, OnlyAnEditedMarkerMoves)
{
    Public_Trace_Header[0].MarkerOn2 = MARKER_ON;
    Public_Trace_Header[0].MarkerPoint2 = 20;
    Public_Trace_Header[0].MarkerOn4 = MARKER_ON;
    Public_Trace_Header[0].MarkerPoint4 = 30;
    frmNewPEGraph* window = openReturnLoss();
    ASSERT_NE(window, nullptr);
    // As a file may hold it; the window's marker drawing would drop the reference.
    own(window).MarkerDeltaRef4 = 4;
    fromView([&](frmGraphProp& d) {
        // setText does not emit textEdited, so this stands for a text the user did not type:
        // marker 2 must stay at point 20 although its box reads 1900.
        d.txtMkrFreq[2]->setText(QStringLiteral("1900"));
        EXPECT_EQ(d.MkrDeltaCombo[4]->currentIndex(), -1);
        typeInto(d.txtMkrFreq[4], QStringLiteral("1700"));
        QTest::keyClick(d.txtMkrFreq[4], Qt::Key_Return);
        EXPECT_FALSE(d.isVisible()) << "a list with nothing selected counts as NONE";
    });
    EXPECT_EQ(own(window).MarkerPoint2, 20);
    // The typed 1700 gives (1700 - 1000) / 10 = 70.
    EXPECT_EQ(own(window).MarkerPoint4, 70);
    EXPECT_EQ(own(window).MarkerDeltaRef4, 0);
}

TEST_F(PlotPropsMarkersDistance, ATitleTypedWithAModeChangeStays)
{
    Public_Trace_Header[0].MainTitle = QStringLiteral("Return Loss");
    frmNewPEGraph* window = openReturnLoss();
    ASSERT_NE(window, nullptr);
    fromPopup(window, main_->menus().mnuPopUp1Display, [&](frmGraphProp& d) {
        // The mode is picked first and the title typed after it, so the typed title has to win
        // over one that follows the mode.
        pick(d.ComboMeasMode, QStringLiteral("VSWR"));
        typeInto(d.txtMainTitle, QStringLiteral("VSWR of antenna 2"));
        click(d.cmdOK);
    });
    EXPECT_EQ(own(window).MeasMode, 1);
    EXPECT_EQ(own(window).MainTitle, QStringLiteral("VSWR of antenna 2"));

    // This second round leaves the title box alone, so the title typed in the first round gives
    // way to one for the new mode.
    fromPopup(window, main_->menus().mnuPopUp1Display, [&](frmGraphProp& d) {
        pick(d.ComboMeasMode, QStringLiteral("Return Loss"));
        click(d.cmdOK);
    });
    EXPECT_EQ(own(window).MeasMode, 0);
    EXPECT_TRUE(own(window).MainTitle.startsWith(QStringLiteral("Return Loss")))
        << "an untouched title follows the mode";
}

TEST_F(PlotPropsMarkersDistance, CoaxLossInFeetBecomesPerMetre)
{
    frmNewPEGraph* window = openDistance(0, 0, 0.05);
    ASSERT_NE(window, nullptr);
    chooseUnit(window, 1);
    // 0.05 dB per foot times 3.28084 is 0.164042, kept to three decimals.
    EXPECT_DOUBLE_EQ(own(window).InsertionLoss, 0.164);
    EXPECT_TRUE(footerOf(window).contains(QStringLiteral("Ins.Loss:0.164dB/m")))
        << footerOf(window).toStdString();
    // The overlay has to change with the first trace: 100 ft becomes about 30.48 m in both.
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(window->traces().Local_Trace_Header[k].DistanceUnit, 1) << k;
        EXPECT_NEAR(window->traces().Local_Trace_Freq[k][100], 100 / 3.28084, 1e-3) << k;
    }
}

TEST_F(PlotPropsMarkersDistance, WaveguideLossInMetresBecomesPerFoot)
{
    frmNewPEGraph* window = openDistance(1, 1, 0.2);
    ASSERT_NE(window, nullptr);
    chooseUnit(window, 0);
    // 0.2 dB per metre divided by 3.28084 is about 0.06096, which rounds to 0.061.
    EXPECT_DOUBLE_EQ(own(window).WaveguideInsertLoss, 0.061);
    EXPECT_EQ(own(window).DistanceUnit, 0);
}

using ShownNumbersRegional = PlotPropsMarkersDistance;

// The alias gives this test a suite name of its own while it runs on the same fixture.
TEST_F(ShownNumbersRegional, AConvertedDistanceAxisTitleWritesTheUsersDecimalSeparator)
{
    // Held in a named variable so that it lasts to the end of the test, over both the dialog and
    // the redraw.
    const regionalnumbers::LocaleScope german("de_DE");
    Public_Trace_Header[0].StartDistance = 0;
    Public_Trace_Header[0].StopDistance = 100;
    frmNewPEGraph* window = openDistance(1, 0, 0.164);
    ASSERT_NE(window, nullptr);
    chooseUnit(window, 0);
    // 100 m is 328.084 ft, written with a decimal comma and two decimals, while the start of 0 is
    // written with one.
    EXPECT_EQ(own(window).XAxisTitle, QStringLiteral("Distance (0,0 - 328,08 Feet  )"));
    EXPECT_EQ(chartOf(window).get(chart::XAxisLabel).toString(), own(window).XAxisTitle);
}

using DtfLossByMediumOfTheProperties = PlotPropsMarkersDistance;

// A coax conversion of a waveguide-calibrated sweep: the new unit re-expresses the coax loss it
// shows, not the waveguide loss of an earlier conversion.
TEST_F(DtfLossByMediumOfTheProperties, ANewUnitReexpressesTheConversionsLoss)
{
    frmNewPEGraph* window = openDistance(0, 0, 0.05);
    ASSERT_NE(window, nullptr);
    // The window was opened with a DtfType of 0 and now holds a different calibration type. The
    // coax loss is still the one to convert, from 0.05 to 0.164, and the waveguide loss of 0.3
    // stays as it is.
    own(window).CalType = 1;
    own(window).WaveguideInsertLoss = 0.3;
    chooseUnit(window, 1);
    EXPECT_DOUBLE_EQ(own(window).InsertionLoss, 0.164);
    EXPECT_DOUBLE_EQ(own(window).WaveguideInsertLoss, 0.3);
    EXPECT_TRUE(footerOf(window).contains(QStringLiteral("Ins.Loss:0.164dB/m")))
        << footerOf(window).toStdString();
}

TEST_F(PlotPropsMarkersDistance, KeptUnitKeepsTheLossAfterAConversion)
{
    for (const qint16 calType : {0, 1}) {
        frmNewPEGraph* window = openDistance(0, calType, 0.2);
        ASSERT_NE(window, nullptr);
        // Cleared in each round, because the dialog of the round before may have left its code
        // here.
        Last_Dialog_Code = 0;
        chooseUnit(window, 0);
        // Feet was chosen for a trace already in feet, so neither the loss nor the distances may
        // be converted.
        EXPECT_DOUBLE_EQ(calType == 0 ? own(window).InsertionLoss : own(window).WaveguideInsertLoss, 0.2)
            << calType;
        EXPECT_DOUBLE_EQ(window->traces().Local_Trace_Freq[0][100], 100) << calType;
    }
}

TEST_F(PlotPropsMarkersDistance, SmithWindowTakesTitlesAndFootersButNoModeConversion)
{
    Public_Trace_Header[0] = TraceHeader {};
    frmNewPESmith* window = openSmith();
    ASSERT_NE(window, nullptr);
    const auto before = window->traces().Local_Trace_Mag[0];
    fromShownPopup(main_->menus().mnuPopUp1Title, [&](frmGraphProp& d) {
        typeInto(d.txtMainTitle, QStringLiteral("Feeder 3 Smith"));
        showTab(d, 5);
        click(d.ChkTimeDate);
        click(d.cmdOK);
        EXPECT_FALSE(d.isVisible());
    });
    const TraceHeader& header = window->traces().Local_Trace_Header[0];
    EXPECT_EQ(header.MainTitle, QStringLiteral("Feeder 3 Smith"));
    EXPECT_EQ(header.ShowTimeDate, 1);
    // OK applies the title and the footer flag but must leave the mode and the points as openSmith
    // made them.
    EXPECT_EQ(header.MeasMode, 3);
    EXPECT_EQ(window->traces().Local_Trace_Mag[0], before);
    // openSmith cleared this flag, so -1 shows that the dialog marked the window as changed.
    EXPECT_EQ(App_Main::Pool(WindowKind::NewPESmith).States(window->Tag.toInt())->Modified, -1);
}

} // namespace

/*
 * Types entries into the plot properties dialog, confirms them and checks what reaches the
 * window's own header. openManual prepares the shared trace header and opens a sweep on it;
 * confirm opens the dialog from the popup menu, applies the test's edits, clicks OK and reports
 * whether the dialog closed. An accepted dialog has to change the header and set Modified to -1,
 * while a refused one shows a message, stays open and leaves the header as it was. The default
 * locale is process-wide, so TearDown puts it back to C.
 */
#include "PlotPropsFixture.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <MainMenus.h>
#include <MessageBox.h>
#include <RegionalNumbers.h>
#include <TraceStore.h>

namespace {

class PlotPropsApply : public PlotPropsTest
{
protected:
    void TearDown() override
    {
        QLocale::setDefault(QLocale::c());
        PlotPropsTest::TearDown();
    }
    // A trace of the mode on a manual scale, its window open.
    frmNewPEGraph* openManual(qint16 mode, qint16 family = 0, const char* firmware = "1.00")
    {
        TraceHeader& header = Public_Trace_Header[0];
        header.InstrumentFamily = family;
        header.FirmwareVersion = firmware;
        header.Model = "VK2400";
        header.YStyle = 0;
        header.ScaleMin = -50;
        header.ScaleMax = 0;
        header.MeasUnit = QStringLiteral("dBm");
        return openSweep(mode, [](int i) { return -30.0 - (i % 7); });
    }
    // Opens the dialog on the scale page, lets the user edit, confirms with OK; true when it closed.
    bool confirm(frmNewPEGraph* window, const std::function<void(frmGraphProp&)>& edit)
    {
        // Visibility is read inside the callback, right after the click, while the dialog is at
        // hand. As this starts out false, a callback that never ran would also report false, so
        // the tests for a refusal check the message as well.
        bool closed = false;
        fromPopup(window, main_->menus().mnuPopUp1ScaleLimit, [&](frmGraphProp& d) {
            edit(d);
            click(d.cmdOK);
            closed = !d.isVisible();
        });
        return closed;
    }
};

struct EntryErrorCase
{
    const char* name;
    std::function<void(frmGraphProp&)> edit;
    // The part of the message that differs between cases. It is compared character for character,
    // so it has to follow the dialog's text exactly.
    const char* firstLine;
};

class PlotPropsApplyEntries : public PlotPropsApply, public ::testing::WithParamInterface<EntryErrorCase>
{
};

TEST_P(PlotPropsApplyEntries, ABoxThatIsNoNumberKeepsTheDialogOpen)
{
    const EntryErrorCase& c = GetParam();
    frmNewPEGraph* window = openManual(0);
    ASSERT_NE(window, nullptr);
    const QString titleBefore = own(window).MainTitle;
    EXPECT_FALSE(confirm(window, [&](frmGraphProp& d) {
        // A valid change made before the bad entry shows that a refusal hands over nothing, not
        // even the boxes that were in order.
        typeInto(d.txtMainTitle, QStringLiteral("Changed"));
        c.edit(d);
    }));
    ASSERT_EQ(ui_.messages().size(), 1);
    const ui::ShownMessage& shown = ui_.messages().first();
    EXPECT_EQ(shown.text,
        QString::fromLatin1(c.firstLine) + QStringLiteral("\ris invalid.\rPlease check and re-enter again."));
    EXPECT_EQ(shown.title, QStringLiteral("Plot Properties Error"));
    EXPECT_EQ(shown.icon, ui::vbNoIcon);
    EXPECT_EQ(shown.buttons, ui::vbOKOnly);
    EXPECT_EQ(own(window).MainTitle, titleBefore);
}

INSTANTIATE_TEST_SUITE_P(Cases, PlotPropsApplyEntries,
    ::testing::Values(EntryErrorCase {"EmptyLimitWithTheLimitOff",
                          [](frmGraphProp& d) {
                              // The limit is switched on so that its box can be emptied, then off
                              // again. The box is disabled by then, yet its content is still
                              // checked on OK.
                              PlotPropsTest::click(d.optLimit[1]);
                              PlotPropsTest::typeInto(d.txtLimit, QString());
                              PlotPropsTest::click(d.optLimit[0]);
                              EXPECT_FALSE(d.txtLimit->isEnabled());
                          },
                          "The limit value that you have entered"},
        EntryErrorCase {"LoneMinusInTheBottom",
            [](frmGraphProp& d) { PlotPropsTest::typeInto(d.txtYMin, QStringLiteral("-")); },
            "The sacle value(s) that you have entered"},
        EntryErrorCase {"EmptyBoxOfAMarkerThatIsOff",
            [](frmGraphProp& d) {
                PlotPropsTest::showTab(d, 4);
                // Set directly instead of typed, because the marker this box belongs to is off.
                d.txtMkrFreq[5]->setText(QString());
            },
            "The marker value(s) that you have entered"}),
    [](const ::testing::TestParamInfo<EntryErrorCase>& info) { return std::string(info.param.name); });

using TypedNumbersEitherForm = PlotPropsApply;

TEST_F(TypedNumbersEitherForm, TheLimitAndScaleBoxesTakeTheUsersFormAndThePointForm)
{
    struct Case
    {
        const char* locale;
        const char* limit;
        const char* top;
        const char* message; // empty: taken
    };
    // Under de_DE both "1,5" and "1.5" have to give 1.5, so the point is not read as a group
    // separator. The two refused rows each spoil a different box, the limit in one and the top in
    // the other, and so expect different messages.
    const Case table[] = {
        {"de_DE", "1,5", "-2,5", ""},
        {"de_DE", "1.5", "-2.5", ""},
        {"C", "1.5", "-2.5", ""},
        // The box takes only the keys of a number: a comma typed under a point locale is none.
        {"C", "1.5.1", "-2.5",
            "The limit value that you have entered\ris invalid.\rPlease check and re-enter again."},
        {"de_DE", "1,5", "-2,5,1",
            "The sacle value(s) that you have entered\ris invalid.\rPlease check and re-enter again."},
    };
    for (const Case& c : table) {
        const regionalnumbers::LocaleScope locale(c.locale);
        frmNewPEGraph* window = openManual(0);
        ASSERT_NE(window, nullptr);
        // Messages pile up over the rows, so each row compares with the count taken before its own
        // dialog.
        const qsizetype before = messageTexts().size();
        const bool closed = confirm(window, [&](frmGraphProp& d) {
            click(d.optLimit[1]);
            typeInto(d.txtLimit, QString::fromLatin1(c.limit));
            typeInto(d.txtYMax, QString::fromLatin1(c.top));
        });
        const std::string what = std::string(c.locale) + " " + c.limit + " " + c.top;
        if (*c.message) {
            EXPECT_FALSE(closed) << what;
            ASSERT_EQ(messageTexts().size(), before + 1) << what;
            EXPECT_EQ(messageTexts().last(), QString::fromLatin1(c.message)) << what;
            EXPECT_DOUBLE_EQ(own(window).ScaleMax, 0) << what << ": what was there stays";
        } else {
            EXPECT_TRUE(closed) << what;
            EXPECT_EQ(messageTexts().size(), before) << what;
            EXPECT_DOUBLE_EQ(own(window).LimitValue, 1.5) << what;
            EXPECT_EQ(own(window).LimitStatus, LIMIT_SINGLE_ON) << what;
            EXPECT_DOUBLE_EQ(own(window).ScaleMax, -2.5) << what;
        }
    }
}

struct ScaleCase
{
    qint16 mode;
    qint16 family;
    const char* firmware;
    const char* top;
    // Typed into the bottom box; depending on the mode it is the lower end itself or a step from
    // which the end is worked out.
    const char* bottom;
    double scaleMax;
    double scaleMin;
};

class PlotPropsApplyScales : public PlotPropsApply, public ::testing::WithParamInterface<ScaleCase>
{
};

TEST_P(PlotPropsApplyScales, ManualEntriesBecomeTheAxis)
{
    const ScaleCase& c = GetParam();
    frmNewPEGraph* window = openManual(c.mode, c.family, c.firmware);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(confirm(window, [&](frmGraphProp& d) {
        typeInto(d.txtYMax, QString::fromLatin1(c.top));
        typeInto(d.txtYMin, QString::fromLatin1(c.bottom));
    }));
    EXPECT_TRUE(messageTexts().isEmpty()) << messageTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_DOUBLE_EQ(own(window).ScaleMax, c.scaleMax);
    EXPECT_DOUBLE_EQ(own(window).ScaleMin, c.scaleMin);
    EXPECT_EQ(own(window).YStyle, 0);
    EXPECT_EQ(stateOf(window).Modified, -1);
}

// In modes 9 to 11 the bottom entry acts as a step, and the axis ends ten steps below the top.
// Steps are rounded to whole numbers, halves to the even one: from -20, 4.5 becomes 4 and gives
// -60, while 5.5 becomes 6 and gives -80. An entry of 33 is held at 15, giving -170. An entry of 1
// is raised to 2 for family 12, and for family 11 at firmware 2.17 or "n/a", but stays 1 at 2.18.
// Modes 0 and 6 stop at -60, while 7 and 66 keep -75.
INSTANTIATE_TEST_SUITE_P(Cases, PlotPropsApplyScales,
    ::testing::Values(ScaleCase {6, 0, "1.00", "-10", "-75", -10, -60},
        ScaleCase {0, 0, "1.00", "-10", "-80", -10, -60}, ScaleCase {66, 0, "1.00", "-10", "-75", -10, -75},
        ScaleCase {7, 0, "1.00", "0", "-75", 0, -75}, ScaleCase {9, 12, "1.00", "-20", "1", -20, -40},
        ScaleCase {9, 25, "1.00", "-20", "0.6", -20, -30}, ScaleCase {9, 25, "1.00", "-20", "4.5", -20, -60},
        ScaleCase {9, 25, "1.00", "-20", "5.5", -20, -80}, ScaleCase {10, 25, "1.00", "-20", "33", -20, -170},
        ScaleCase {9, 11, "n/a", "-10", "1", -10, -30}, ScaleCase {9, 11, "2.18", "-10", "1", -10, -20},
        ScaleCase {11, 11, "2.17", "-10", "1", -10, -30}));

TEST_F(PlotPropsApply, TopNotAboveBottomIsAScaleErrorAndHandsNothingOver)
{
    frmNewPEGraph* window = openManual(0);
    ASSERT_NE(window, nullptr);
    const QString titleBefore = own(window).MainTitle;
    EXPECT_FALSE(confirm(window, [](frmGraphProp& d) {
        typeInto(d.txtMainTitle, QStringLiteral("Not yet"));
        // Equal values are the edge of the rule: both are valid numbers, so the refusal comes from
        // comparing them and not from reading them.
        typeInto(d.txtYMax, QStringLiteral("-30"));
        typeInto(d.txtYMin, QStringLiteral("-30"));
    }));
    ASSERT_EQ(ui_.messages().size(), 1);
    EXPECT_EQ(ui_.messages().first().text,
        QStringLiteral("Scale Error!  Top value <= Bottom value.  Please input new values."));
    EXPECT_EQ(ui_.messages().first().title, QStringLiteral("SCALE ERROR"));
    EXPECT_EQ(ui_.messages().first().icon, ui::vbExclamation);
    EXPECT_EQ(own(window).MainTitle, titleBefore);
    EXPECT_DOUBLE_EQ(own(window).ScaleMin, -50);
    EXPECT_EQ(stateOf(window).Modified, 0);
}

TEST_F(PlotPropsApply, TitlesIdentityAndFooterGoToTheWindow)
{
    TraceHeader& header = Public_Trace_Header[0];
    // Longer than the header takes: the box shows all 100 characters, but only 80 are handed over.
    // The subtitle is cut earlier, at 64, while it is being typed.
    header.MainTitle = QStringLiteral("L").repeated(100);
    frmNewPEGraph* window = openManual(0);
    ASSERT_NE(window, nullptr);
    // Both are blanked in the window before the dialog opens, so the "VK" and "007" found
    // afterwards can only have been filled in later.
    own(window).Model = QString();
    own(window).FirmwareVersion = QString();
    bool closed = false;
    fromView([&](frmGraphProp& d) {
        EXPECT_EQ(d.txtMainTitle->text().size(), 100);
        typeInto(d.txtSubTitle, QStringLiteral("S").repeated(70));
        EXPECT_EQ(d.txtSubTitle->text().size(), 64) << "typing stops at 64";
        showTab(d, 5);
        click(d.ChkKV);
        click(d.optThickLines[1]);
        QTest::keyClick(d.txtSubTitle, Qt::Key_Return);
        closed = !d.isVisible();
    });
    EXPECT_TRUE(closed) << "Enter in a title box runs OK";
    EXPECT_EQ(own(window).MainTitle, QStringLiteral("L").repeated(80));
    EXPECT_EQ(own(window).SubTitle, QStringLiteral("S").repeated(64));
    EXPECT_EQ(own(window).ShowModelSerial, 1);
    EXPECT_EQ(own(window).ThickLines, -1);
    EXPECT_EQ(own(window).Model.trimmed(), QStringLiteral("VK"));
    EXPECT_EQ(own(window).FirmwareVersion.trimmed(), QStringLiteral("007"));
    EXPECT_EQ(stateOf(window).Modified, -1);
}

} // namespace

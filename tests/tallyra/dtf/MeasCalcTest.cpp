/*
 * Operates the measurement calculator as a user would, with key presses, clicks and focus changes,
 * and reads the results back from its boxes. One typed value out of return loss, VSWR, reflection
 * coefficient and transmitted power yields the other three, and a physical length with a velocity
 * yields the electrical length. The fixture connects the commands to the main window, and open
 * brings up the single calculator window through the menu. Which box counts as the known value
 * depends on what was typed last, so most rows press Clear first and the tests watch focus
 * closely.
 */
#include "../shell/ShellFixture.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <DtfCommands.h>
#include <RegionalNumbers.h>
#include <frmMeasCalc.h>
#include <functional>

namespace {

class MeasCalc : public ShellTest
{
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        startMain();
        // The commands attach to the main window, so startMain has to come first.
        dtfcommands::Connect_Dtf_Commands(*main_);
    }
    void TearDown() override
    {
        // The calculator is a window of its own; closing it here keeps one test's entries from
        // reaching the next.
        if (frmMeasCalc* window = frmMeasCalc::current())
            window->close();
        ShellTest::TearDown();
    }
    frmMeasCalc& open()
    {
        main_->menus().mnuToolsMCalc->trigger();
        frmMeasCalc* window = frmMeasCalc::current();
        EXPECT_NE(window, nullptr);
        // Focus changes reach the boxes of the active window only.
        QApplication::setActiveWindow(window);
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        return *window;
    }
    // Clicks into the box and types, as a user does; OK is then clicked.
    static void typeAndOk(frmMeasCalc& calc, QLineEdit* box, const QString& text)
    {
        box->setFocus();
        QTest::keyClicks(box, text);
        // Focus leaves the box before the click, so the calculator sees the edit end just as it
        // does for a user.
        calc.cmdOK->setFocus();
        QTest::mouseClick(calc.cmdOK, Qt::LeftButton);
    }
    // The order matches KnownValue::box and the columns of the expected lists.
    static QStringList values(const frmMeasCalc& calc)
    {
        return {
            calc.txtRL->text(), calc.txtVSWR->text(), calc.txtReflCoeff->text(), calc.txtTransmitted->text()};
    }
};

struct KnownValue
{
    int box; // 0 return loss .. 3 transmitted power
    const char* typed;
    QStringList shown;
};

TEST_F(MeasCalc, FillsInTheOtherThreeMeasures)
{
    // For 20 dB the reflection is 10^(-20/20) = 0.1, the VSWR 1.1 / 0.9 = 1.22 and the transmitted
    // power (1 - 0.01) * 100 = 99. The sign of a return loss is dropped, so -20 gives the same
    // row. Total reflection has no finite VSWR and is shown as 65; a perfect match has no finite
    // return loss and is shown as 60.
    const KnownValue table[] = {
        {0, "20", {"20", "1.22", "0.1", "99"}},
        {0, "-20", {"20", "1.22", "0.1", "99"}},
        {0, "0", {"0", "65", "1", "0"}},
        {1, "1", {"60", "1", "0", "100"}},
        {2, "1", {"0", "65", "1", "0"}},
        {3, "96", {"13.98", "1.5", "0.2", "96"}},
        {0, "20.5", {"20.5", "1.21", "0.0944", "99.11"}},
    };
    frmMeasCalc& calc = open();
    const std::array<QLineEdit*, 4> boxes
        = {calc.txtRL, calc.txtVSWR, calc.txtReflCoeff, calc.txtTransmitted};
    for (const KnownValue& c : table) {
        QTest::mouseClick(calc.cmdClear, Qt::LeftButton);
        typeAndOk(calc, boxes[c.box], QString::fromLatin1(c.typed));
        EXPECT_EQ(values(calc), c.shown) << c.typed;
    }
    // Typing into the VSWR box makes it the known value, whatever the boxes held.
    boxes[1]->setFocus();
    // With the old result selected, the keys replace it instead of being added to it.
    boxes[1]->selectAll();
    QTest::keyClicks(boxes[1], QStringLiteral("1.5"));
    QTest::mouseClick(calc.cmdOK, Qt::LeftButton);
    EXPECT_EQ(values(calc), (QStringList {"13.98", "1.5", "0.2", "96"}));
}

using CalculatorKeepsTypedValues = MeasCalc;

TEST_F(CalculatorKeepsTypedValues, AValueLeftWithTabOrAClickIsTheOneCalculatedFrom)
{
    frmMeasCalc& calc = open();
    // Shows which box was used: 14 dB gives a reflection of 10^(-0.7) = 0.1995 and a VSWR that
    // rounds to 1.5, whereas calculating from a VSWR of 1.5 would give 13.98 and 0.2.
    const QStringList fromReturnLoss {"14", "1.5", "0.1995", "96.02"};
    const std::pair<const char*, std::function<void()>> endings[]
        = {{"Tab, then OK", [&calc] { QTest::mouseClick(calc.cmdOK, Qt::LeftButton); }},
            {"Tab, then Enter", [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }},
            {"a click into the reflection box, then OK", [&calc] {
                 QTest::mouseClick(calc.txtReflCoeff, Qt::LeftButton);
                 QTest::mouseClick(calc.cmdOK, Qt::LeftButton);
             }}};
    for (const auto& [how, end] : endings) {
        QTest::mouseClick(calc.cmdClear, Qt::LeftButton);
        QTest::mouseClick(calc.txtRL, Qt::LeftButton);
        QTest::keyClicks(calc.txtRL, QStringLiteral("14"));
        QTest::keyClick(calc.txtRL, Qt::Key_Tab);
        // Focus now rests in the VSWR box with nothing typed there; merely entering a box must not
        // make it the known value.
        ASSERT_EQ(QApplication::focusWidget(), calc.txtVSWR) << how;
        end();
        EXPECT_EQ(values(calc), fromReturnLoss) << how;
        EXPECT_EQ(calc.LblCalcMain->text(),
            QStringLiteral("Enter the known value and the others will be calculated."))
            << how;
    }
    // Typing over a result makes that box the known value.
    QTest::mouseClick(calc.txtVSWR, Qt::LeftButton);
    calc.txtVSWR->selectAll();
    QTest::keyClicks(calc.txtVSWR, QStringLiteral("1.5"));
    QTest::keyClick(calc.txtVSWR, Qt::Key_Tab);
    QTest::mouseClick(calc.cmdOK, Qt::LeftButton);
    EXPECT_EQ(values(calc), (QStringList {"13.98", "1.5", "0.2", "96"}));

    // In a comma locale the regional form is typed and shown.
    const regionalnumbers::LocaleScope german("de_DE");
    QTest::mouseClick(calc.cmdClear, Qt::LeftButton);
    QTest::mouseClick(calc.txtRL, Qt::LeftButton);
    QTest::keyClicks(calc.txtRL, QStringLiteral("20,5"));
    QTest::keyClick(calc.txtRL, Qt::Key_Tab);
    QTest::mouseClick(calc.cmdOK, Qt::LeftButton);
    EXPECT_EQ(values(calc), (QStringList {"20,5", "1,21", "0,0944", "99,11"}));
}

TEST_F(MeasCalc, SaysWhenNothingUsableWasEntered)
{
    frmMeasCalc& calc = open();
    // Out of range are a VSWR below 1, a reflection above 1 and a transmitted power above 100. The
    // last two rows pass the key filter but hold no digit, so they form no number.
    const std::pair<QLineEdit*, const char*> table[] = {{calc.txtVSWR, "0.5"}, {calc.txtReflCoeff, "1.2"},
        {calc.txtTransmitted, "120"}, {calc.txtRL, "-"}, {calc.txtRL, "."}};
    for (const auto& [box, typed] : table) {
        QTest::mouseClick(calc.cmdClear, Qt::LeftButton);
        typeAndOk(calc, box, QString::fromLatin1(typed));
        EXPECT_EQ(calc.LblCalcMain->text(), QStringLiteral("No valid data was entered.")) << typed;
        EXPECT_TRUE(calc.LblCalcMain->styleSheet().contains(QStringLiteral("red")));
        EXPECT_EQ(QApplication::focusWidget(), calc.cmdClear) << typed;
        // Leaving Clear brings the instruction back.
        calc.txtPhyLength->setFocus();
        EXPECT_EQ(calc.LblCalcMain->text(),
            QStringLiteral("Enter the known value and the others will be calculated."));
        EXPECT_TRUE(calc.LblCalcMain->styleSheet().contains(QStringLiteral("blue")));
    }
}

TEST_F(MeasCalc, FiltersKeysAndWorksOutTheElectricalLength)
{
    frmMeasCalc& calc = open();
    calc.txtRL->setFocus();
    QTest::keyClicks(calc.txtRL, QStringLiteral("1a2 b"));
    // Letters and blanks are dropped key by key while the digits around them stay.
    EXPECT_EQ(calc.txtRL->text(), QStringLiteral("12"));
    // Removes the 12, so that the following OK has the two lengths' inputs and no known measure.
    QTest::mouseClick(calc.cmdClear, Qt::LeftButton);

    calc.txtPhyLength->setFocus();
    QTest::keyClicks(calc.txtPhyLength, QStringLiteral("10"));
    calc.txtPropVel->setFocus();
    QTest::keyClicks(calc.txtPropVel, QStringLiteral("0.5"));
    QTest::mouseClick(calc.cmdOK, Qt::LeftButton);
    // Physical length divided by velocity: 10 / 0.5 = 20.
    EXPECT_EQ(calc.txtElecLength->text(), QStringLiteral("20"));
    // Both lengths given and no value: no message.
    EXPECT_EQ(
        calc.LblCalcMain->text(), QStringLiteral("Enter the known value and the others will be calculated."));

    // A velocity of 0 allows no division, and the 20 from the previous OK must go rather than stay
    // as a stale result.
    calc.txtPropVel->setText(QStringLiteral("0"));
    QTest::mouseClick(calc.cmdOK, Qt::LeftButton);
    EXPECT_TRUE(calc.txtElecLength->text().isEmpty());
}

using TypedNumbersEitherFormCalculator = MeasCalc;

TEST_F(TypedNumbersEitherFormCalculator, TheCalculatorTakesTheUsersFormAndThePointForm)
{
    struct Case
    {
        const char* locale;
        const char* length;
        const char* velocity;
        const char* returnLoss;
        const char* electrical; // empty: none
        QStringList shown; // empty: "No valid data was entered."
    };
    // 12.5 / 0.8 = 15.625. The German rows accept comma and point alike but answer with a comma;
    // in the C locale a comma makes the entry invalid.
    const Case table[] = {
        {"de_DE", "12,5", "0,8", "20,5", "15,625", {"20,5", "1,21", "0,0944", "99,11"}},
        {"de_DE", "12.5", "0.8", "20.5", "15,625", {"20,5", "1,21", "0,0944", "99,11"}},
        {"C", "12.5", "0.8", "20.5", "15.625", {"20.5", "1.21", "0.0944", "99.11"}},
        {"C", "", "", "20,5", "", {}},
    };
    for (const Case& c : table) {
        const regionalnumbers::LocaleScope locale(c.locale);
        // Opened inside the locale scope and closed at the end of the pass, so each row works in
        // its own locale.
        frmMeasCalc& calc = open();
        QTest::mouseClick(calc.cmdClear, Qt::LeftButton);
        for (const auto& [box, typed] :
            {std::pair {calc.txtPhyLength, c.length}, {calc.txtPropVel, c.velocity}}) {
            box->setFocus();
            QTest::keyClicks(box, QString::fromLatin1(typed));
        }
        typeAndOk(calc, calc.txtRL, QString::fromLatin1(c.returnLoss));
        const std::string what = std::string(c.locale) + " " + c.returnLoss;
        EXPECT_EQ(calc.txtElecLength->text(), QString::fromLatin1(c.electrical)) << what;
        if (c.shown.isEmpty()) {
            EXPECT_EQ(calc.LblCalcMain->text(), QStringLiteral("No valid data was entered.")) << what;
        } else {
            EXPECT_EQ(values(calc), c.shown) << what;
        }
        calc.close();
    }
}

TEST_F(MeasCalc, EnterComputesAndASecondCommandRaisesTheOneWindow)
{
    frmMeasCalc& calc = open();
    calc.txtRL->setFocus();
    QTest::keyClicks(calc.txtRL, QStringLiteral("20"));
    QTest::keyClick(calc.txtRL, Qt::Key_Return);
    EXPECT_EQ(values(calc), (QStringList {"20", "1.22", "0.1", "99"}));
    EXPECT_TRUE(
        calc.grab().save(QDir(testsupport::artifactsDir()).filePath(QStringLiteral("meas-calc.png"))));

    // The toolbar's Calc runs the same command.
    QAction* button = main_->toolbars().Toolbar1Button(QStringLiteral("Calc"));
    // Enabled first, so the trigger does not depend on the state the main window has given the
    // button.
    button->setEnabled(true);
    button->trigger();
    EXPECT_EQ(frmMeasCalc::current(), &calc);
    // The earlier result is still there, so the second command neither replaced nor cleared the
    // window.
    EXPECT_EQ(calc.txtVSWR->text(), QStringLiteral("1.22"));

    QTest::keyClick(calc.txtRL, Qt::Key_Escape);
    // Waits because the window may go only once the event loop has run.
    EXPECT_TRUE(testsupport::waitFor([] { return frmMeasCalc::current() == nullptr; }));
}

} // namespace

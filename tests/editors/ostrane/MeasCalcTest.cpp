/*
 * Exercises the calculator that converts between antenna gain and factor at a given frequency. The
 * fixture shows it as a child of a main window; tests fill its three boxes, trigger a calculation
 * by button, Enter or focus, and read the boxes back. The results fit gain + factor = 20
 * log10(MHz) - 29.78, shown with two decimals.
 */
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>

#include <RegionalNumbers.h>
#include <TestSupport.h>
#include <frmAntennaFactor.h>
#include <frmMeasCalc.h>
#include <gtest/gtest.h>

namespace {

class MeasCalc : public ::testing::Test
{
protected:
    void SetUp() override
    {
        owner.show();
        calc = &ostrane::frmMeasCalc::showFor(&owner);
        // A failure here in SetUp() keeps the test body from running; the focus and key tests need
        // a window that is really on screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(calc));
    }

    // Object names match by exact case, as in "txtGain" but "txtfactor". The name must exist,
    // because the result is dereferenced at once.
    QLineEdit& box(const char* name) { return *calc->findChild<QLineEdit*>(QString::fromLatin1(name)); }
    QString label() { return calc->findChild<QLabel*>("LblCalcMain")->text(); }
    // setText() sends no key events, so text such as "abc" gets past the key filter and reaches
    // the calculation.
    void fill(const char* frequency, const char* gain, const char* factor)
    {
        box("txtFREQ").setText(QString::fromLatin1(frequency));
        box("txtGain").setText(QString::fromLatin1(gain));
        box("txtfactor").setText(QString::fromLatin1(factor));
    }
    void calculate() { QTest::mouseClick(calc->findChild<QPushButton*>("CmdOK"), Qt::LeftButton); }

    QMainWindow owner;
    ostrane::frmMeasCalc* calc = nullptr;
};

// Inputs and the text both boxes must show afterwards; an input that cannot be converted leaves
// them as they were.
struct Conversion
{
    const char* name;
    const char* frequency;
    const char* gain;
    const char* factor;
    const char* gainShown;
    const char* factorShown;
};

class MeasCalcConversions : public MeasCalc, public ::testing::WithParamInterface<Conversion>
{
};

TEST_P(MeasCalcConversions, ConvertsOrLeavesTheBoxes)
{
    const Conversion& c = GetParam();
    fill(c.frequency, c.gain, c.factor);
    calculate();
    EXPECT_EQ(box("txtGain").text(), c.gainShown);
    EXPECT_EQ(box("txtfactor").text(), c.factorShown);
}

// A gain takes precedence over a factor: 500 MHz and 3 give 53.98 - 3 - 29.78 = 21.20, which
// replaces 99. A negative frequency counts by its size, so -2400 gives 67.60 - 2.15 - 29.78 =
// 35.67. Values below one are shown without a leading zero.
INSTANTIATE_TEST_SUITE_P(MeasCalc, MeasCalcConversions,
    ::testing::Values(Conversion {"factor_to_gain", "50", "", "5", "-.80", "5"},
        Conversion {"no_leading_zero", "100", "", "10", ".22", "10"},
        Conversion {"gain_replaces_factor", "500", "3", "99", "3", "21.20"},
        Conversion {"negative_frequency", "-2400", "2.15", "", "2.15", "35.67"},
        Conversion {"zero_frequency", "0", "", "5", "", "5"},
        Conversion {"not_a_number", "abc", "", "5", "", "5"},
        Conversion {"empty_factor", "100", "", "", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

using TypedNumbersEitherForm = MeasCalc;

TEST_F(TypedNumbersEitherForm, TheBoxesTakeTheUsersFormAndThePointForm)
{
    struct Case
    {
        const char* locale;
        const char* frequency;
        const char* gain;
        const char* factorShown; // "99": the box left as it was
    };
    // The German locale accepts comma and point, the C locale only the point. A refused number in
    // either box leaves the 99.
    const Case table[] = {
        {"de_DE", "500,0", "3,0", "21,20"},
        {"de_DE", "500.0", "3.0", "21,20"},
        {"C", "500.0", "3.0", "21.20"},
        {"C", "500,0", "3.0", "99"},
        {"C", "500.0", "3,0", "99"},
        {"de_DE", "500,0", "abc", "99"},
    };
    for (const Case& c : table) {
        // Ends with each pass, so the next row starts from the previous locale; the calculator
        // itself stays open throughout.
        const regionalnumbers::LocaleScope locale(c.locale);
        fill(c.frequency, c.gain, "99");
        calculate();
        EXPECT_EQ(box("txtfactor").text(), QString::fromLatin1(c.factorShown))
            << c.locale << " " << c.frequency << " " << c.gain;
    }
}

TEST_F(MeasCalc, AnEmptyFrequencyPromptsUntilClear)
{
    fill("", "", "10");
    calculate();
    EXPECT_EQ(label(), "      Please enter Frequency (MHz)");
    EXPECT_EQ(box("txtGain").text(), "");
    QTest::mouseClick(calc->findChild<QPushButton*>("cmdClear"), Qt::LeftButton);
    EXPECT_EQ(label(), "Factor  => Gain    @ Specified Freq     Gain    =>  Factor @ Specified Freq");
    EXPECT_EQ(box("txtfactor").text(), "");
}

TEST_F(MeasCalc, KeysAreFilteredAndEnterInTheFrequencyBoxEmptiesTheResults)
{
    box("txtFREQ").setFocus();
    // The filter drops the letter but judges single characters only, so "90-0,." passes although
    // it is no number.
    QTest::keyClicks(&box("txtFREQ"), "9a0-0,.");
    EXPECT_EQ(box("txtFREQ").text(), "90-0,.");
    box("txtFREQ").setText(QStringLiteral("900"));
    box("txtGain").setText(QStringLiteral("1"));
    box("txtfactor").setText(QStringLiteral("2"));
    QTest::keyClick(&box("txtFREQ"), Qt::Key_Return);
    EXPECT_EQ(box("txtGain").text(), "");
    EXPECT_EQ(box("txtfactor").text(), "");
    box("txtfactor").setText(QStringLiteral("20"));
    box("txtfactor").setFocus();
    // Enter in this box calculates with the 900 still standing: 59.08 - 20 - 29.78 = 9.30.
    QTest::keyClick(&box("txtfactor"), Qt::Key_Return);
    EXPECT_EQ(box("txtGain").text(), "9.30");
}

TEST_F(MeasCalc, EnteringTheFactorBoxComputesTheFactor)
{
    fill("1000", "5", "");
    box("txtGain").setFocus();
    // No button is pressed: the focus arriving in the factor box triggers 60 - 5 - 29.78 = 25.22.
    QTest::keyClick(&box("txtGain"), Qt::Key_Tab);
    EXPECT_TRUE(box("txtfactor").hasFocus());
    EXPECT_EQ(box("txtfactor").text(), "25.22");
}

TEST_F(MeasCalc, EscClosesAndTheOwnerKeepsOneCalculator)
{
    box("txtFREQ").setText(QStringLiteral("100"));
    QTest::keyClick(&box("txtFREQ"), Qt::Key_Escape);
    EXPECT_FALSE(calc->isVisible());
    ostrane::frmMeasCalc& again = ostrane::frmMeasCalc::showFor(&owner);
    // Esc only hides the calculator, so the pointer stays valid and showFor() brings back the same
    // object with its boxes emptied.
    EXPECT_EQ(&again, calc);
    EXPECT_TRUE(calc->isVisible());
    EXPECT_EQ(box("txtFREQ").text(), "");
    EXPECT_EQ(ostrane::frmMeasCalc::showFor(&owner).parent(), &owner);
    EXPECT_EQ(owner.findChildren<ostrane::frmMeasCalc*>().size(), 1);
}

// The calculator, a tool window of the main window, closes by its button while the factor
// dialog of the main window is open.
TEST_F(MeasCalc, ClosesWhileTheFactorDialogIsOpen)
{
    // The dialog is opened without the antenna window here, so the shared table is put into a
    // known state first.
    ostrane::Clear_Antenna_Table(ostrane::Public_Antenna_Header);
    // The first function blocks while the modal dialog is open; the second runs meanwhile and
    // closes the calculator, which must not take the dialog with it.
    EXPECT_TRUE(testsupport::whileModalShown([&] { ostrane::frmAntennaFactor::show_edit_antenna(4, &owner); },
        [&](QWidget& dialog) {
            EXPECT_NE(qobject_cast<ostrane::frmAntennaFactor*>(&dialog), nullptr);
            testsupport::clickThroughWindow(*calc->findChild<QPushButton*>("CmdCancel"));
            EXPECT_TRUE(testsupport::waitFor([&] { return !calc->isVisible(); }));
            EXPECT_TRUE(dialog.isVisible());
        }));
}

} // namespace

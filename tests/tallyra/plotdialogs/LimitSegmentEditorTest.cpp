/*
 * Works the limit segment editor through its own boxes and buttons and checks what reaches the
 * stored trace header. A test presets Public_Trace_Header[0], opens an editor that fills its boxes
 * from it, types and clicks, and then presses OK, which either stores the rows or shows one
 * message and stays open. Code counts rows from 0 while messages count from 1, and the lower
 * segments begin at row 5. The header and the default locale are shared by the whole process, so
 * tests depend on both being put back.
 */
#include "PlotPropsFixture.h"

#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>

#include <MessageBox.h>
#include <TraceStore.h>

namespace {

class LimitSegmentEditor : public PlotPropsTest
{
protected:
    // The default locale belongs to the process, and a German one left behind would change how
    // later tests read and show numbers.
    void TearDown() override
    {
        QLocale::setDefault(QLocale::c());
        PlotPropsTest::TearDown();
    }

public:
    // Fills the frequency boxes of a row and leaves its check box as asked. Boxes of an off row
    // are disabled, so with on false the row is switched on for the typing and off again at the
    // end. It is public because the case table below calls it from outside the class.
    static void setRow(frmLimit& e, int row, bool on, const QString& start, const QString& stop)
    {
        const auto r = static_cast<std::size_t>(row);
        if (e.SegmentCheckBox[r]->isChecked() != on)
            click(e.SegmentCheckBox[r]);
        if (!on)
            click(e.SegmentCheckBox[r]);
        typeInto(e.txt_Start_Freq[r], start);
        typeInto(e.txt_Stop_Freq[r], stop);
        if (!on)
            click(e.SegmentCheckBox[r]);
    }

protected:
    // Gives a reference into the live header, so tests use it both to preset a segment and to read
    // what was stored.
    static LimitSegment& stored(int row)
    {
        return Public_Trace_Header[0].LimitSegments[static_cast<std::size_t>(row)];
    }
    // The editor shown over nothing, as the dialog's "&Edit" shows it.
    static std::unique_ptr<frmLimit> shownEditor()
    {
        auto editor = std::make_unique<frmLimit>();
        editor->show();
        return editor;
    }
};

TEST_F(LimitSegmentEditor, ShowsTheStoredSegmentsInTheUsersFormat)
{
    // The order is on flag, start frequency, start amplitude, stop frequency, stop amplitude. The
    // amplitude 0.123456 is shown with five decimals as 0.12346, while 12.5 and -3 get two.
    stored(0) = {1, 12.5, 0.123456, 100, -3};
    stored(6) = {0, 5, 6, 7, 8};
    auto editor = shownEditor();
    EXPECT_EQ(editor->txt_Start_Freq[0]->text(), QStringLiteral("12.50"));
    EXPECT_EQ(editor->txt_Start_Amp[0]->text(), QStringLiteral("0.12346"));
    EXPECT_EQ(editor->txt_Stop_Amp[0]->text(), QStringLiteral("-3.00"));
    EXPECT_TRUE(editor->SegmentCheckBox[0]->isChecked());
    EXPECT_TRUE(editor->txt_Stop_Amp[0]->isEnabled());
    EXPECT_EQ(editor->SegmentCheckBox[6]->text(), QStringLiteral("Lower Seg. 2"));
    // An off row still shows its stored numbers, but its boxes cannot be edited.
    EXPECT_FALSE(editor->txt_Start_Freq[6]->isEnabled());
    EXPECT_EQ(editor->txt_Start_Freq[6]->text(), QStringLiteral("5.00"));
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Segmented Limit Line Edit"));

    // The locale is changed before a new editor is built, since its texts are made for the locale
    // of that moment. The comma must work in both directions: 12.5 is shown as 12,50, and 150,5 is
    // read back as 150.5.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    auto german = shownEditor();
    EXPECT_EQ(german->txt_Start_Freq[0]->text(), QStringLiteral("12,50"));
    typeInto(german->txt_Stop_Freq[0], QStringLiteral("150,5"));
    click(german->CmdOK);
    EXPECT_TRUE(messageTexts().isEmpty());
    EXPECT_DOUBLE_EQ(stored(0).StopFreq, 150.5);
}

struct RefusalCase
{
    const char* name;
    // Types the faulty input; the refusal itself comes only when the test presses OK.
    std::function<void(frmLimit&)> enter;
    const char* message;
};

class LimitSegmentRefusals : public LimitSegmentEditor, public ::testing::WithParamInterface<RefusalCase>
{
};

TEST_P(LimitSegmentRefusals, StoreNothingAndKeepTheEditorOpen)
{
    const RefusalCase& c = GetParam();
    // The header starts with a valid segment and the limit switched on, so that a wrong store or a
    // changed status would show.
    stored(0) = {1, 10, -5, 20, -5};
    Public_Trace_Header[0].LimitStatus = LIMIT_SEGMENTED_ON;
    // Copied by value, so it keeps the old numbers whatever the editor writes into the header.
    const TraceHeader before = Public_Trace_Header[0];
    auto editor = shownEditor();
    c.enter(*editor);
    click(editor->CmdOK);
    ASSERT_EQ(ui_.messages().size(), 1);
    const ui::ShownMessage& shown = ui_.messages().first();
    EXPECT_EQ(shown.text, QString::fromLatin1(c.message));
    EXPECT_EQ(shown.icon, ui::vbExclamation);
    EXPECT_EQ(shown.title, QStringLiteral("Tallyra"));
    EXPECT_TRUE(editor->isVisible());
    // Cancel is pressed before the comparison, so the checks below cover both the refused OK and
    // the way out.
    click(editor->CmdCancel);
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(Public_Trace_Header[0].LimitStatus, before.LimitStatus);
    for (int row = 0; row < frmLimit::Rows; ++row) {
        EXPECT_EQ(stored(row).SegmentOn, before.LimitSegments[static_cast<std::size_t>(row)].SegmentOn)
            << row;
        EXPECT_EQ(stored(row).StartFreq, before.LimitSegments[static_cast<std::size_t>(row)].StartFreq)
            << row;
        EXPECT_EQ(stored(row).StopFreq, before.LimitSegments[static_cast<std::size_t>(row)].StopFreq) << row;
    }
}

// Expected for text that is not a number, such as a lone "-" or ".". It applies to an off row too:
// LoneMinus leaves row 3 switched off and is still refused.
const char* const InvalidValue
    = "The limit value that you have entered\ris invalid.\rPlease check and re-enter again.";

// The range message covers more than its words say: a start of -1 with a stop of 5 is refused with
// it as well, although 5 is greater.
INSTANTIATE_TEST_SUITE_P(Cases, LimitSegmentRefusals,
    ::testing::Values(
        RefusalCase {"StopEqualToStart",
            [](frmLimit& e) { LimitSegmentEditor::setRow(e, 1, true, "40", "40"); },
            "Range error in Limit Segment 2 :\r\nStop Frequency/Distance must be greater than Start "
            "Frequency/Distance."},
        RefusalCase {"NegativeStart", [](frmLimit& e) { LimitSegmentEditor::setRow(e, 0, true, "-1", "5"); },
            "Range error in Limit Segment 1 :\r\nStop Frequency/Distance must be greater than Start "
            "Frequency/Distance."},
        RefusalCase {"ThirdRowAfterTwoGoodOnes",
            [](frmLimit& e) {
                // The first two rows meet at 200, which is allowed, so the refusal must come from
                // the third, where 500 lies above 400.
                LimitSegmentEditor::setRow(e, 0, true, "100", "200");
                LimitSegmentEditor::setRow(e, 1, true, "200", "300");
                LimitSegmentEditor::setRow(e, 2, true, "500", "400");
            },
            "Range error in Limit Segment 3 :\r\nStop Frequency/Distance must be greater than Start "
            "Frequency/Distance."},
        RefusalCase {"LowerRowsOverlap",
            [](frmLimit& e) {
                // The stop of 500 lies beyond the next start of 450. Rows 8 and 9 appear in the
                // message as segments 9 and 10.
                LimitSegmentEditor::setRow(e, 8, true, "300", "500");
                LimitSegmentEditor::setRow(e, 9, true, "450", "600");
            },
            "Overlap of segments 9 and 10 :\r\nThe stop frequency of the first segment must be \r\nless than "
            "or "
            "equal to the start frequency of the other."},
        RefusalCase {"UpperRowsOverlap",
            [](frmLimit& e) {
                LimitSegmentEditor::setRow(e, 0, true, "100", "250");
                LimitSegmentEditor::setRow(e, 1, true, "200", "300");
            },
            "Overlap of segments 1 and 2 :\r\nThe stop frequency of the first segment must be \r\nless than "
            "or equal "
            "to the start frequency of the other."},
        RefusalCase {"LoneMinus", [](frmLimit& e) { LimitSegmentEditor::setRow(e, 3, false, "-", "5"); },
            InvalidValue},
        RefusalCase {"LonePointInAnAmplitude",
            [](frmLimit& e) { PlotPropsTest::typeInto(e.txt_Stop_Amp[0], QStringLiteral(".")); },
            InvalidValue}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

TEST_F(LimitSegmentEditor, LoneMinusTakesTheFocusToItsBox)
{
    auto editor = shownEditor();
    // A widget can hold the keyboard focus only in an active window, and activation may take a
    // while, hence the wait at the end.
    editor->activateWindow();
    setRow(*editor, 0, true, "-", "5");
    click(editor->CmdOK);
    EXPECT_TRUE(testsupport::waitFor([&] { return editor->txt_Start_Freq[0]->hasFocus(); }));
}

TEST_F(LimitSegmentEditor, AcceptedEditsStoreEveryRowAndTheState)
{
    // Stored as on, so that the single click on its check box below switches it off.
    stored(7) = {1, 1, 2, 3, 4};
    auto editor = shownEditor();
    setRow(*editor, 0, true, "100", "250");
    setRow(*editor, 2, true, "200", "300"); // an off row between: no comparison
    setRow(*editor, 4, true, "100", "900");
    setRow(*editor, 5, true, "200", "300"); // upper 5 and lower 1 are never compared
    // A stop below the start is accepted here because range checks apply to rows that are on.
    setRow(*editor, 6, false, "500", "100"); // off: stored as typed
    click(editor->SegmentCheckBox[7]);
    setRow(*editor, 8, true, "", "50"); // an empty start counts as 0
    typeInto(editor->txt_Start_Amp[8], QString());
    click(editor->CmdOK);
    EXPECT_TRUE(messageTexts().isEmpty()) << messageTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(Public_Trace_Header[0].LimitStatus, LIMIT_SEGMENTED_ON);
    // The editor is hidden but still owned by the test, so its boxes can be read: the emptied ones
    // now hold a plain "0", not "0.00".
    EXPECT_EQ(editor->txt_Start_Freq[8]->text(), QStringLiteral("0"));
    EXPECT_EQ(editor->txt_Start_Amp[8]->text(), QStringLiteral("0"));
    EXPECT_EQ(stored(8).SegmentOn, 1);
    EXPECT_DOUBLE_EQ(stored(8).StopFreq, 50);
    EXPECT_DOUBLE_EQ(stored(8).StartAmp, 0);
    EXPECT_EQ(stored(4).SegmentOn, 1);
    EXPECT_EQ(stored(5).SegmentOn, 1);
    EXPECT_EQ(stored(6).SegmentOn, 0);
    EXPECT_DOUBLE_EQ(stored(6).StartFreq, 500);
    EXPECT_DOUBLE_EQ(stored(6).StopFreq, 100);
    EXPECT_EQ(stored(7).SegmentOn, 0) << "switched off, its numbers kept";
    EXPECT_DOUBLE_EQ(stored(7).StopAmp, 4);

    // A second editor starts from what the first one stored. With all rows switched off the status
    // turns to off, but the numbers of the segments remain.
    auto allOff = shownEditor();
    for (int row = 0; row < frmLimit::Rows; ++row) {
        if (allOff->SegmentCheckBox[static_cast<std::size_t>(row)]->isChecked())
            click(allOff->SegmentCheckBox[static_cast<std::size_t>(row)]);
    }
    click(allOff->CmdOK);
    EXPECT_EQ(Public_Trace_Header[0].LimitStatus, LIMIT_SEGMENTED_OFF);
    EXPECT_DOUBLE_EQ(stored(0).StopFreq, 250);
}

TEST_F(LimitSegmentEditor, KeysOfTheBoxes)
{
    auto editor = shownEditor();
    QLineEdit* box = editor->txt_Start_Freq[0];
    click(editor->SegmentCheckBox[0]);
    // Letters, the space and the plus sign are dropped key by key, while digits, minus, point and
    // comma pass. The result need not be a number, as "1-2.5," shows; that is judged when OK is
    // pressed.
    typeInto(box, QStringLiteral("a +1x-2.5,"));
    EXPECT_EQ(box->text(), QStringLiteral("1-2.5,"));
    typeInto(box, QStringLiteral("10"));
    typeInto(editor->txt_Stop_Freq[0], QStringLiteral("20"));
    QTest::keyClick(editor->txt_Stop_Freq[0], Qt::Key_Escape);
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(stored(0).SegmentOn, 0) << "Esc stores nothing";

    auto again = shownEditor();
    click(again->SegmentCheckBox[0]);
    typeInto(again->txt_Start_Freq[0], QStringLiteral("10"));
    typeInto(again->txt_Stop_Freq[0], QStringLiteral("20"));
    // Return goes to a box of a row this test has not touched, so OK does not depend on which box
    // was edited.
    QTest::keyClick(again->txt_Stop_Amp[3], Qt::Key_Return);
    EXPECT_FALSE(again->isVisible());
    EXPECT_EQ(stored(0).SegmentOn, 1) << "Enter runs OK";
    EXPECT_DOUBLE_EQ(stored(0).StopFreq, 20);
}

} // namespace

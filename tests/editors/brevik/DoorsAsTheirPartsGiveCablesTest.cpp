#include "BrevikTransfer.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>

#include <AbortDuringLabel.h>
#include <StopDoors.h>
#include <gtest/gtest.h>

namespace editordoors {

using Door = testsupport::StopDoorKind;

const QString Question = QStringLiteral("Interrupting the current process?");
const QString Cancelled = QStringLiteral("Cable upload cancelled!");
const QString Completed = QStringLiteral("Cable upload completed!");

enum class Moment
{
    // An old list's first record of 49: the records after it can still be stopped.
    BeforeTheLastRecord,
    // An old list's last record, or a current list, which is one record: nothing is left to stop.
    DuringTheLastRecord,
    DuringTheWholeList,
    // Yes to the Abort button while the instrument is being reached, then the door.
    AfterYes,
};

struct EditorDoorsCell
{
    const char* name;
    Door door;
    Moment moment;
    bool abortEnabled;
    int questions;
    // The ending, told in a box; for the frame's close it comes before the frame goes.
    QString ending;
    // How often the door is pressed; after a Yes each press of a door of the progress window
    // asks again, and a further Yes changes nothing.
    int presses = 1;

    friend void PrintTo(const EditorDoorsCell& c, std::ostream* os) { *os << c.name; }
};

// The list editors' style of each door at each moment of a cable upload, on the virtual clock
// with the in-process instrument: how often it asks, whether the Abort button offered a stop,
// the ending, and the frame gone after its own close.
class DoorsAsTheirPartsGiveInTheEditors : public BrevikTransfer,
                                          public ::testing::WithParamInterface<EditorDoorsCell>
{
protected:
    QPushButton& abortButton() const { return *frame->progress().findChild<QPushButton*>("CmdAbort"); }

    void press(Door door)
    {
        if (testsupport::pressProgressDoor(frame->progress(), door))
            return;
        frame->close();
    }
};

TEST_P(DoorsAsTheirPartsGiveInTheEditors, AskEndAndShowAsThePartGives)
{
    const EditorDoorsCell& c = GetParam();
    const bool currentList = c.moment == Moment::DuringTheWholeList;
    startInstrument(currentList ? "R917H" : "S331D", currentList ? "2.10" : "4.20");
    start();
    QString label;
    switch (c.moment) {
    case Moment::BeforeTheLastRecord:
        label = QStringLiteral("Sending cable  1 of  49");
        break;
    case Moment::DuringTheLastRecord:
        label = QStringLiteral("Sending cable  49 of  49");
        break;
    case Moment::DuringTheWholeList:
        label = QStringLiteral("Sending cable  1 of 3");
        break;
    case Moment::AfterYes:
        label = QStringLiteral("Connecting to Handheld Product...");
        break;
    }
    if (currentList) {
        frame->Open_List_File(writeList(QStringLiteral("list.lst"), {"A", "B", "C"}));
        chooseUpload("cmdReplace");
    } else {
        frame->Open_List_File(writeOldList());
    }
    std::optional<bool> abortEnabled;
    testsupport::onceTrue(
        virtualClock,
        [this, label] { return frame->progress().findChild<QLabel*>("LblPrompt")->text() == label; },
        [&] {
            if (c.moment == Moment::AfterYes)
                abortButton().click();
            abortEnabled = abortButton().isEnabled();
            for (int n = 0; n < c.presses; ++n)
                press(c.door);
        });
    for (int n = 0; n <= c.presses; ++n)
        user.queueAnswer(ui::vbYes);
    triggerMenu("mnuToolsUpload");

    ASSERT_TRUE(abortEnabled.has_value()) << "the door never came";
    EXPECT_EQ(*abortEnabled, c.abortEnabled);
    EXPECT_EQ(testsupport::timesShown(user, Question), c.questions) << editortests::allMessages(user);
    EXPECT_TRUE(shown(c.ending)) << editortests::allMessages(user);
    EXPECT_TRUE(engine->transcript().notTaken().isEmpty()) << "a record cut on the line";
    EXPECT_EQ(frame->isVisible(), c.door != Door::WindowClose);
    if (frame->isVisible()) {
        EXPECT_TRUE(abortButton().isEnabled()) << "the next transfer could not be stopped";
    }
}

INSTANTIATE_TEST_SUITE_P(CableUpload, DoorsAsTheirPartsGiveInTheEditors,
    ::testing::Values(EditorDoorsCell {"AbortBeforeTheLastRecord", Door::AbortButton,
                          Moment::BeforeTheLastRecord, true, 1, Cancelled},
        EditorDoorsCell {
            "EscBeforeTheLastRecord", Door::Esc, Moment::BeforeTheLastRecord, true, 1, Cancelled},
        EditorDoorsCell {
            "CloseBoxBeforeTheLastRecord", Door::CloseBox, Moment::BeforeTheLastRecord, true, 1, Cancelled},
        // The frame's close during a transfer stops it without a question.
        EditorDoorsCell {"WindowCloseBeforeTheLastRecord", Door::WindowClose, Moment::BeforeTheLastRecord,
            true, 0, Cancelled},
        EditorDoorsCell {
            "AbortDuringTheLastRecord", Door::AbortButton, Moment::DuringTheLastRecord, false, 0, Completed},
        EditorDoorsCell {
            "EscDuringTheLastRecord", Door::Esc, Moment::DuringTheLastRecord, false, 0, Completed},
        EditorDoorsCell {
            "CloseBoxDuringTheLastRecord", Door::CloseBox, Moment::DuringTheLastRecord, false, 0, Completed},
        EditorDoorsCell {"WindowCloseDuringTheLastRecord", Door::WindowClose, Moment::DuringTheLastRecord,
            false, 0, Completed},
        EditorDoorsCell {
            "AbortDuringTheWholeList", Door::AbortButton, Moment::DuringTheWholeList, false, 0, Completed},
        EditorDoorsCell {"EscDuringTheWholeList", Door::Esc, Moment::DuringTheWholeList, false, 0, Completed},
        EditorDoorsCell {
            "CloseBoxDuringTheWholeList", Door::CloseBox, Moment::DuringTheWholeList, false, 0, Completed},
        EditorDoorsCell {"WindowCloseDuringTheWholeList", Door::WindowClose, Moment::DuringTheWholeList,
            false, 0, Completed},
        EditorDoorsCell {"AbortAfterYes", Door::AbortButton, Moment::AfterYes, true, 2, Cancelled},
        EditorDoorsCell {"AbortTwiceAfterYes", Door::AbortButton, Moment::AfterYes, true, 3, Cancelled, 2},
        EditorDoorsCell {"AbortThriceAfterYes", Door::AbortButton, Moment::AfterYes, true, 4, Cancelled, 3},
        EditorDoorsCell {"EscAfterYes", Door::Esc, Moment::AfterYes, true, 2, Cancelled},
        EditorDoorsCell {"EscThriceAfterYes", Door::Esc, Moment::AfterYes, true, 4, Cancelled, 3},
        EditorDoorsCell {"CloseBoxAfterYes", Door::CloseBox, Moment::AfterYes, true, 2, Cancelled},
        EditorDoorsCell {"CloseBoxTwiceAfterYes", Door::CloseBox, Moment::AfterYes, true, 3, Cancelled, 2},
        EditorDoorsCell {"CloseBoxThriceAfterYes", Door::CloseBox, Moment::AfterYes, true, 4, Cancelled, 3},
        EditorDoorsCell {"WindowCloseAfterYes", Door::WindowClose, Moment::AfterYes, true, 1, Cancelled},
        // A window's close after Yes is never asked, however often it comes.
        EditorDoorsCell {
            "WindowCloseThriceAfterYes", Door::WindowClose, Moment::AfterYes, true, 1, Cancelled, 3}),
    [](const ::testing::TestParamInfo<EditorDoorsCell>& info) { return std::string(info.param.name); });

} // namespace editordoors

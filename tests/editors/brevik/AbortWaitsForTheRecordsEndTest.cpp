#include "BrevikTransfer.h"

#include <AbortDuringLabel.h>
#include <WhileAsked.h>
#include <gtest/gtest.h>

namespace {

using AbortWaitsForTheRecordsEndCables = BrevikTransfer;

// The current platform's list is one record: an Abort clicked after its first cable is asked
// about once the instrument has answered the whole list, however long the user then reads.
TEST_F(AbortWaitsForTheRecordsEndCables, TheListGoesOutWholeBeforeTheQuestion)
{
    startInstrument("R917H", "2.10");
    start();
    frame->Open_List_File(writeList(QStringLiteral("list.lst"), {"A", "B", "C"}));
    std::optional<int> listsAtQuestion;
    const testsupport::WhileAsked reading(QStringLiteral("Interrupting the current process?"), [&] {
        listsAtQuestion = int(engine->uploads().size());
        virtualClock.advance(1000);
    });
    bool askedAtOnce = true;
    testsupport::clickAbortAfterLabel(virtualClock, frame->progress(),
        QStringLiteral("Sending cable  1 of 3"), 10,
        [&] { askedAtOnce = shown(QStringLiteral("Interrupting the current process?")); });
    chooseUpload("cmdReplace");
    user.queueAnswer(ui::vbYes);
    triggerMenu("mnuToolsUpload");

    EXPECT_FALSE(askedAtOnce) << "asked while the list was going out";
    ASSERT_TRUE(listsAtQuestion.has_value());
    EXPECT_EQ(*listsAtQuestion, 1) << "the list taken before the question";
    EXPECT_EQ(lastMessage(), "Cable upload cancelled!");
    EXPECT_EQ(engine->cableList().cables.size(), 3u);
    EXPECT_TRUE(engine->transcript().notTaken().isEmpty()) << "a record cut on the line";
}

} // namespace

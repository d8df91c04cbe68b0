#include "BrevikTransfer.h"

#include <AbortDuringLabel.h>
#include <WhileAsked.h>
#include <gtest/gtest.h>

namespace {

using AbortWaitsForTheRecordsEndCables = BrevikTransfer;

// The current platform's list is one record: an Abort clicked after its first cable asks nothing,
// since nothing is left to send once the instrument has answered the whole list.
TEST_F(AbortWaitsForTheRecordsEndCables, TheListGoesOutWholeAndNothingIsAsked)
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
    triggerMenu("mnuToolsUpload");

    EXPECT_FALSE(askedAtOnce) << "asked while the list was going out";
    EXPECT_FALSE(listsAtQuestion.has_value()) << "asked with nothing left to send";
    EXPECT_EQ(lastMessage(), "Cable upload completed!");
    EXPECT_EQ(engine->cableList().cables.size(), 3u);
    EXPECT_TRUE(engine->transcript().notTaken().isEmpty()) << "a record cut on the line";
}

} // namespace

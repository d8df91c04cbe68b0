#include "BrevikTransfer.h"

#include <CableGlobals.h>
#include <NamesToldBeforeUpload.h>
#include <gtest/gtest.h>

namespace {

const QString Long = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
// Names of a cable list as typed, and what the upload tells and sends of them.
struct CableNameCase
{
    const char* name;
    brevik::ListLayout layout;
    QStringList names; // rows 1, 2, ...
    QString refusal; // the one message of names made one
    QStringList cuts; // the question's list
    int answer; // to the question
    QList<QByteArray> received; // the instrument's first names afterwards; none when nothing went
};

class LongNamesToldCables : public BrevikTransfer, public ::testing::WithParamInterface<CableNameCase>
{
};

TEST_P(LongNamesToldCables, NamesMadeOneAreRefusedAndCutsAskedBeforeAnythingIsSent)
{
    const CableNameCase& c = GetParam();
    const bool current = c.layout == brevik::ListLayout::Current;
    startInstrument(current ? "R917H" : "R862H", current ? "2.10" : "1.95");
    start();
    buildList(c.layout);
    for (int row = 1; row <= c.names.size(); ++row)
        fillRow(row, {c.names[row - 1], "0.8", current ? "1000" : "0.1", "0.1"});
    user.queueAnswer(c.answer);
    chooseUpload("cmdReplace");
    triggerMenu("mnuToolsUpload");

    if (!c.refusal.isEmpty()) {
        ASSERT_EQ(user.messages().size(), 1) << editortests::allMessages(user);
        editortests::expectNamesRefused(user.messages()[0], c.refusal, QStringLiteral("Cable Upload"));
        EXPECT_TRUE(instrument.received().isEmpty()) << "the port never opened";
        return;
    }
    ASSERT_FALSE(user.messages().isEmpty());
    editortests::expectNamesCutAsked(
        user.messages()[0], current ? 21 : 15, c.cuts, QStringLiteral("Cable Upload"));
    if (c.answer == ui::vbNo) {
        EXPECT_EQ(user.messages().size(), 1) << editortests::allMessages(user);
        EXPECT_TRUE(instrument.received().isEmpty()) << "No sends nothing";
        return;
    }
    EXPECT_EQ(lastMessage(), "Cable upload completed!") << editortests::allMessages(user);
    const std::vector<sim::SimCable>& held = engine->cableList().cables;
    ASSERT_GE(held.size(), size_t(c.received.size()));
    for (qsizetype i = 0; i < c.received.size(); ++i)
        EXPECT_EQ(QByteArray(held[size_t(i)].name).trimmed(), c.received[i]) << "cable " << i + 1;
    EXPECT_EQ(cell(1, 1), c.names[0]) << "the list keeps the whole name";
}

INSTANTIATE_TEST_SUITE_P(LongNamesTold, LongNamesToldCables,
    ::testing::Values(
        CableNameCase {"current_two_made_one", brevik::ListLayout::Current,
            {Long, "ABCDEFGHIJKLMNOPQRSTU-zwei"},
            "Row 2, Cable Name: the same name as row 1 on the instrument (\"ABCDEFGHIJKLMNOPQRSTU\").", {},
            ui::vbYes, {}},
        CableNameCase {"current_cut_to_an_existing_name_other_case", brevik::ListLayout::Current,
            {"LDF4", "abcdefghijklmnopqrstu", Long},
            "Row 3, Cable Name: the same name as row 2 on the instrument (\"ABCDEFGHIJKLMNOPQRSTU\").", {},
            ui::vbYes, {}},
        CableNameCase {"current_cut_distinct_yes", brevik::ListLayout::Current,
            {Long, "LDF4", "ABCDEFGHIJKLMNOPQRSTXYZ"}, {},
            {"Row 1: \"" + Long + "\" as \"ABCDEFGHIJKLMNOPQRSTU\"",
                "Row 3: \"ABCDEFGHIJKLMNOPQRSTXYZ\" as \"ABCDEFGHIJKLMNOPQRSTX\""},
            ui::vbYes, {}},
        CableNameCase {"current_cut_distinct_no", brevik::ListLayout::Current, {"LDF4", Long}, {},
            {"Row 2: \"" + Long + "\" as \"ABCDEFGHIJKLMNOPQRSTU\""}, ui::vbNo, {}},
        CableNameCase {"current_one_long_name_twice_is_the_lists_own", brevik::ListLayout::Current,
            {Long, Long}, {},
            {"Row 1: \"" + Long + "\" as \"ABCDEFGHIJKLMNOPQRSTU\"",
                "Row 2: \"" + Long + "\" as \"ABCDEFGHIJKLMNOPQRSTU\""},
            ui::vbYes, {"ABCDEFGHIJKLMNOPQRSTU", "ABCDEFGHIJKLMNOPQRSTU"}},
        CableNameCase {"current_cut_yes_sends_the_cut", brevik::ListLayout::Current, {Long, "LDF4"}, {},
            {"Row 1: \"" + Long + "\" as \"ABCDEFGHIJKLMNOPQRSTU\""}, ui::vbYes,
            {"ABCDEFGHIJKLMNOPQRSTU", "LDF4"}},
        CableNameCase {"old_fifteen_made_one", brevik::ListLayout::Old,
            {"ABCDEFGHIJKLMNO-1", "ABCDEFGHIJKLMNO-2"},
            "Row 2, Cable Name: the same name as row 1 on the instrument (\"ABCDEFGHIJKLMNO\").", {},
            ui::vbYes, {}},
        CableNameCase {"old_cut_onto_a_whole_name", brevik::ListLayout::Old,
            {"ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNO"},
            "Row 2, Cable Name: the same name as row 1 on the instrument (\"ABCDEFGHIJKLMNO\").", {},
            ui::vbYes, {}},
        CableNameCase {"old_sixteen_cut_distinct", brevik::ListLayout::Old, {"ABCDEFGHIJKLMNOP", "LDF4"}, {},
            {"Row 1: \"ABCDEFGHIJKLMNOP\" as \"ABCDEFGHIJKLMNO\""}, ui::vbYes, {"ABCDEFGHIJKLMNO", "LDF4"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The instrument's own cables, merged in below the user's, are looked at once they are in.
TEST_F(LongNamesToldCables, AnAddedCableOfTheCutNameIsRefusedBeforeTheListGoes)
{
    startInstrument("R917H", "2.10", {simCable("ABCDEFGHIJKLMNOPQRSTU", 66000, 1000000000, 10000)});
    start();
    fillRow(1, {Long, "0.8", "1000", "0.1"});
    user.queueAnswer(ui::vbYes);
    chooseUpload("cmdAppend");
    triggerMenu("mnuToolsUpload");

    EXPECT_EQ(cell(2, 1), "ABCDEFGHIJKLMNOPQRSTU");
    EXPECT_EQ(lastMessage(),
        "Row 2, Cable Name: the same name as row 1 on the instrument (\"ABCDEFGHIJKLMNOPQRSTU\").")
        << editortests::allMessages(user);
    EXPECT_EQ(user.messages().size(), 2) << editortests::allMessages(user);
    EXPECT_TRUE(instrument.received(0x50).isEmpty());
    EXPECT_EQ(engine->cableList().cables.size(), 1u);
}

} // namespace

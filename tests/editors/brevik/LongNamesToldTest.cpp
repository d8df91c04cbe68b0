/*
 * Checks what an upload does with cable names longer than the instrument's field, 21 characters
 * for the current layout and 15 for the old one. Different names that the cut makes equal are
 * refused; other cuts are put to the user, and No sends nothing. The cases run against a simulated
 * instrument whose received bytes and stored cables can be read, then over a pseudo-terminal with
 * a transcript of the line, and last with the real message box. Answers are queued before the
 * upload is triggered, because the question comes up while that call runs.
 */
#include "BrevikTransfer.h"

#include <QListWidget>
#include <QMessageBox>
#include <QScrollBar>

#include <CableGlobals.h>
#include <GridTyping.h>
#include <GridView.h>
#include <NamesToldBeforeUpload.h>
#include <PtySimulator.h>
#include <ShownMessageBoxes.h>
#include <gtest/gtest.h>

namespace {

// 36 characters: cut to 21 it ends at U.
const QString Long = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
// Names of a cable list as typed, and what the upload tells and sends of them.
struct CableNameCase
{
    const char* name;
    brevik::ListLayout layout;
    QStringList names; // rows 1, 2, ...
    // When this is set, the test expects the refusal alone and looks at neither the cuts nor the
    // answer.
    QString refusal; // the one message of names made one
    QStringList cuts; // the question's list
    int answer; // to the question
    // With Yes and an empty list here, the upload must still complete, but no stored name is
    // compared.
    QList<QByteArray> received; // the instrument's first names afterwards; none when nothing went
};

class LongNamesToldCables : public BrevikTransfer, public ::testing::WithParamInterface<CableNameCase>
{
};

TEST_P(LongNamesToldCables, NamesMadeOneAreRefusedAndCutsAskedBeforeAnythingIsSent)
{
    const CableNameCase& c = GetParam();
    const bool current = c.layout == brevik::ListLayout::Current;
    // The model follows the layout, since an instrument of the other platform would refuse the
    // list for its layout and the names would not be what decides.
    startInstrument(current ? "R917H" : "R862H", current ? "2.10" : "1.95");
    start();
    buildList(c.layout);
    // The third value is a frequency in the current layout and the loss in the old one, hence 1000
    // or 0.1.
    for (int row = 1; row <= c.names.size(); ++row)
        fillRow(row, {c.names[row - 1], "0.8", current ? "1000" : "0.1", "0.1"});
    // Queued for the refused cases too, where no question may come; the single message counted
    // below shows that none did.
    user.queueAnswer(c.answer);
    chooseUpload("cmdReplace");
    triggerMenu("mnuToolsUpload");

    if (!c.refusal.isEmpty()) {
        ASSERT_EQ(user.messages().size(), 1) << editortests::allMessages(user);
        editortests::expectNamesRefused(user.messages()[0], c.refusal, QStringLiteral("Cable Upload"));
        EXPECT_TRUE(instrument.received().isEmpty()) << "the port never opened";
        return;
    }
    // The question must be the first message, ahead of anything the upload itself reports.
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
    // Guards the indexing below, which runs over the expected names and not over all that the
    // instrument holds.
    ASSERT_GE(held.size(), size_t(c.received.size()));
    for (qsizetype i = 0; i < c.received.size(); ++i)
        EXPECT_EQ(QByteArray(held[size_t(i)].name).trimmed(), c.received[i]) << "cable " << i + 1;
    // The cut applies only to what is sent, so the user's own list is not shortened by an upload.
    EXPECT_EQ(cell(1, 1), c.names[0]) << "the list keeps the whole name";
}

// Names are compared without regard to case, so a lower-case row 2 clashes with the cut of row 3.
// One long name entered twice is not a clash made by the cut: it is asked about and sent twice.
// ABCDEFGHIJKLMNOPQRSTXYZ stays distinct from Long because the two differ at the 21st character, X
// against U.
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
    // This test shares the fixture but runs without a parameter, so it must not call GetParam().
    // The instrument already holds exactly what Long is cut to.
    startInstrument("R917H", "2.10", {simCable("ABCDEFGHIJKLMNOPQRSTU", 66000, 1000000000, 10000)});
    start();
    fillRow(1, {Long, "0.8", "1000", "0.1"});
    // Agrees to the cut of row 1, the only name known at that point. The clash arises later, when
    // the instrument's cable has been read in as row 2.
    user.queueAnswer(ui::vbYes);
    chooseUpload("cmdAppend");
    triggerMenu("mnuToolsUpload");

    EXPECT_EQ(cell(2, 1), "ABCDEFGHIJKLMNOPQRSTU");
    EXPECT_EQ(lastMessage(),
        "Row 2, Cable Name: the same name as row 1 on the instrument (\"ABCDEFGHIJKLMNOPQRSTU\").")
        << editortests::allMessages(user);
    // The question and then the refusal; a completed upload would have put its own message last.
    EXPECT_EQ(user.messages().size(), 2) << editortests::allMessages(user);
    // Only the list command is looked for, because reading the instrument's cables has already put
    // other commands on the line.
    EXPECT_TRUE(instrument.received(0x50).isEmpty());
    EXPECT_EQ(engine->cableList().cables.size(), 1u);
}

// The simulator program on a pseudo-terminal, COM1 pointed at it, the names typed into the grid:
// what is refused or declined never reaches the line; what is agreed to goes out cut.
struct PtyNameCase
{
    const char* name;
    QString second; // row 2's name; row 1's is Long
    int answer;
    // Empty for both the refused and the declined case, which the test treats alike: one message
    // and nothing sent.
    QString cutHex; // the name field of the first record on the line; none when nothing went
};

class LongNamesToldOverPty : public BrevikFrame, public ::testing::WithParamInterface<PtyNameCase>
{
};

TEST_P(LongNamesToldOverPty, TheLineCarriesOnlyWhatWasAgreedTo)
{
    const PtyNameCase& c = GetParam();
    testsupport::PtySimulator simulator;
    const QString transcript = path(QStringLiteral("transcript.txt"));
    // The transcript is the evidence here: it is read after the upload to see which commands
    // reached the simulator.
    ASSERT_TRUE(simulator.start(QStringLiteral(INSTRUMENT_SIM_PATH), path(QStringLiteral("config.json")),
        {{"model", "R917H"}, {"firmware", "2.10"}, {"pacing", true}, {"transcript", transcript}}))
        << simulator.error().toStdString();
    start();
    grid::GridView& view = active()->grid();
    const QStringList rest {"0.8", "1000", "0.1"};
    editortests::typeIntoCell(view, 1, 1, Long);
    editortests::typeIntoCell(view, 2, 1, c.second);
    // Columns 2, 3 and 4 take velocity, frequency and loss, so both rows are complete and only
    // their names are in question.
    for (int row = 1; row <= 2; ++row)
        for (int i = 0; i < rest.size(); ++i)
            editortests::typeIntoCell(view, row, 2 + i, rest[i]);
    user.queueAnswer(c.answer);
    chooseUpload("cmdReplace");
    triggerMenu("mnuToolsUpload");

    const QStringList sent = editortests::sentCommands(transcript);
    if (c.cutHex.isEmpty()) {
        EXPECT_TRUE(sent.isEmpty()) << sent.join(u'|').toStdString();
        EXPECT_EQ(user.messages().size(), 1) << editortests::allMessages(user);
        return;
    }
    EXPECT_EQ(editortests::lastMessage(user), "Cable upload completed!") << editortests::allMessages(user);
    // Other commands may come before the list, so the first one that starts with 50 is searched
    // for. The assertion after it must stay ahead of the dereference.
    const auto list = std::find_if(
        sent.cbegin(), sent.cend(), [](const QString& command) { return command.startsWith(u"50"); });
    ASSERT_NE(list, sent.cend()) << sent.join(u'|').toStdString();
    // Works on a copy, since remove changes the string in place. Without the blanks the bytes form
    // one run of hex digits, and case is ignored because toHex writes lower case.
    EXPECT_TRUE(QString(*list).remove(u' ').contains(c.cutHex, Qt::CaseInsensitive)) << list->toStdString();
    EXPECT_EQ(active()->sheet().cells().textMatrix(1, 1), Long);
}

// The agreed case looks for the 21 name bytes followed at once by 00013880, which is 80000, the
// velocity 0.8 times 100000. Finding them side by side shows that no further letter of the name
// slipped in between.
INSTANTIATE_TEST_SUITE_P(LongNamesTold, LongNamesToldOverPty,
    ::testing::Values(PtyNameCase {"made_one", QStringLiteral("ABCDEFGHIJKLMNOPQRSTU-zwei"), ui::vbYes, {}},
        PtyNameCase {"cut_declined", QStringLiteral("LDF4"), ui::vbNo, {}},
        PtyNameCase {"cut_agreed", QStringLiteral("LDF4"), ui::vbYes,
            QString::fromLatin1(QByteArray("ABCDEFGHIJKLMNOPQRSTU").toHex() + QByteArray("00013880"))}),
    [](const auto& info) { return std::string(info.param.name); });

// The question drawn for real: the whole names and their cuts side by side, none cut by the box.
using LongNamesToldCableBox = BrevikTransfer;

TEST_F(LongNamesToldCableBox, EachLineOfTheQuestionIsShownWhole)
{
    startInstrument("R917H", "2.10");
    start();
    fillRow(1, {QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), "0.8", "1000", "0.1"});
    // The leading Z keeps the two cuts apart, one ending at U and the other at T, so the names are
    // asked about and not refused, and the question has two lines.
    fillRow(2, {QStringLiteral("ZABCDEFGHIJKLMNOPQRSTUVWXYZ"), "0.8", "1000", "0.1"});
    shownboxes::RealMessageBoxes boxes(QStringLiteral("cable-names-cut"));
    // Starts false, so the test also fails if the box never appears and the callback never runs.
    bool linesWhole = false;
    // Set up before the upload, because the box exists only while triggerMenu is running. The list
    // is measured while it is still on screen.
    boxes.onceShown([&linesWhole](QMessageBox& box) {
        const auto* list = box.findChild<QListWidget*>();
        // A hidden horizontal scroll bar means no line is wider than the list. The list's corner
        // is mapped to the box's coordinates before the comparison, as the list need not be a
        // direct child of the box.
        linesWhole = list && !list->horizontalScrollBar()->isVisible()
            && box.rect().contains(QRect(list->mapTo(&box, QPoint(0, 0)), list->size()));
    });
    // Declining ends the upload at the question, which is why nothing may have been received at
    // the end.
    boxes.queueButton(QStringLiteral("&No"));
    // Were the names not asked about, the upload would go on to its mode.
    chooseUpload("cmdReplace");
    triggerMenu("mnuToolsUpload");

    // Exactly one box, asserted before its text and buttons are read by index.
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(boxes.shown()[0].textWhole);
    EXPECT_EQ(boxes.shown()[0].buttons, (QStringList {"&Yes", "&No"}));
    EXPECT_TRUE(linesWhole) << "a line of the list is cut";
    EXPECT_TRUE(instrument.received().isEmpty());
}

} // namespace

/*
 * Uploads waveguide lists with names longer than the instrument holds and checks what the user is
 * told before anything is sent. Names that become equal once cut are refused outright; names that
 * are merely shortened are listed in one Yes/No question, and only Yes lets the list go. The first
 * suite fills rows by hand and uses the scripted user, then reads the simulated instrument's list.
 * The second uses real message boxes to measure the question for a full list.
 */
#include "WaveguideTransfer.h"

#include <QDir>
#include <QListWidget>
#include <QMessageBox>
#include <QScreen>
#include <QScrollBar>

#include <NamesToldBeforeUpload.h>
#include <ShownMessageBoxes.h>
#include <WaveguideRecords.h>
#include <gtest/gtest.h>

namespace {

// Names of a waveguide list as typed, in the instrument's per-entry form (15 characters) or its
// block (21), and what the upload tells and sends of them.
struct WaveguideNameCase
{
    const char* name;
    // Decides the name length: "VK5093H" takes entries of 15 characters, the other model used here
    // a block with 21.
    const char* model;
    QStringList names; // rows 1, 2, ...
    // Whole text of the expected refusal, or empty when the names stay distinct after the cut.
    QString refusal;
    // The lines the question must list, one per shortened name; empty when every name fits or the
    // list is refused.
    QStringList cuts;
    int answer;
    QStringList held; // the instrument's list afterwards; none when nothing went
};

class LongNamesToldWaveguides : public WaveguideTransfer,
                                public testing::WithParamInterface<WaveguideNameCase>
{
};

// A case ends in one of three ways, checked in this order: refused, declined with No, or uploaded.
// The first two return early, since there is no instrument list to compare.
TEST_P(LongNamesToldWaveguides, NamesMadeOneAreRefusedAndCutsAskedBeforeTheListGoes)
{
    const WaveguideNameCase& c = GetParam();
    startInstrument(c.model);
    start();
    triggerMenu("mnuFileNew");
    for (int row = 1; row <= c.names.size(); ++row)
        fillRow(row, {c.names[row - 1], "6.557", "0.11"});
    user.queueAnswer(c.answer);
    triggerMenu("mnuToolsUpload");

    // Wrapped in a QByteArray so that the characters are compared and not the pointers.
    const bool entries = QByteArray(c.model) == "VK5093H";
    if (!c.refusal.isEmpty()) {
        // A refusal comes alone: in "entries_two_made_one" both names would also be cut, yet no
        // question about the cuts is asked.
        ASSERT_EQ(user.messages().size(), 1) << editortests::allMessages(user);
        editortests::expectNamesRefused(user.messages()[0], c.refusal, QStringLiteral("Waveguide Upload"));
        EXPECT_TRUE(received(0x85).isEmpty());
        return;
    }
    if (!c.cuts.isEmpty())
        editortests::expectNamesCutAsked(
            user.messages()[0], entries ? 15 : 21, c.cuts, QStringLiteral("Waveguide Upload"));
    // Nothing held without a refusal is the No answer: the question is then the only message.
    if (c.held.isEmpty()) {
        EXPECT_EQ(user.messages().size(), 1) << editortests::allMessages(user);
        EXPECT_TRUE(received(0x85).isEmpty()) << "No sends nothing";
        return;
    }
    EXPECT_EQ(lastMessage(), "Waveguide upload completed!") << editortests::allMessages(user);
    const std::vector<sim::SimWaveguide>& held = engine->waveguideList().waveguides;
    // Must stop the test here, because the loop below indexes the instrument's list by the
    // expected count. The instrument may hold more entries than that.
    ASSERT_GE(held.size(), size_t(c.held.size()));
    for (qsizetype i = 0; i < c.held.size(); ++i)
        EXPECT_EQ(waveguide::records::nameOf(held[size_t(i)].name), c.held[i]) << "waveguide " << i + 1;
    EXPECT_EQ(cell(1, 1), c.names[0]) << "the list keeps the whole name";
}

// "WAVEGUIDE-NAME-ONE" has 18 characters. Cut to 15 it becomes "WAVEGUIDE-NAME-", the same as its
// TWO twin, while 21 characters hold both whole. The letters A to U are exactly 21, so "-1" and
// "-2" after them are lost and rows 2 and 3 collide.
INSTANTIATE_TEST_SUITE_P(LongNamesTold, LongNamesToldWaveguides,
    testing::Values(
        WaveguideNameCase {"entries_two_made_one", "VK5093H", {"WAVEGUIDE-NAME-ONE", "WAVEGUIDE-NAME-TWO"},
            "Row 2, Waveguide Name: the same name as row 1 on the instrument (\"WAVEGUIDE-NAME-\").", {},
            ui::vbYes, {}},
        WaveguideNameCase {"block_holds_the_same_two_whole", "R460H",
            {"WAVEGUIDE-NAME-ONE", "WAVEGUIDE-NAME-TWO"}, {}, {}, ui::vbYes,
            {"WAVEGUIDE-NAME-ONE", "WAVEGUIDE-NAME-TWO"}},
        WaveguideNameCase {"block_made_one_past_21", "R460H",
            {"WR90", "ABCDEFGHIJKLMNOPQRSTU-1", "ABCDEFGHIJKLMNOPQRSTU-2"},
            "Row 3, Waveguide Name: the same name as row 2 on the instrument (\"ABCDEFGHIJKLMNOPQRSTU\").",
            {}, ui::vbYes, {}},
        WaveguideNameCase {"entries_cut_yes", "VK5093H", {"WAVEGUIDE-NAME-ONE", "WR90"}, {},
            {"Row 1: \"WAVEGUIDE-NAME-ONE\" as \"WAVEGUIDE-NAME-\""}, ui::vbYes, {"WAVEGUIDE-NAME-", "WR90"}},
        WaveguideNameCase {"entries_cut_no", "VK5093H", {"WR90", "WAVEGUIDE-NAME-ONE"}, {},
            {"Row 2: \"WAVEGUIDE-NAME-ONE\" as \"WAVEGUIDE-NAME-\""}, ui::vbNo, {}},
        WaveguideNameCase {"block_cut_yes", "R460H", {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "WR90"}, {},
            {"Row 1: \"ABCDEFGHIJKLMNOPQRSTUVWXYZ\" as \"ABCDEFGHIJKLMNOPQRSTU\""}, ui::vbYes,
            {"ABCDEFGHIJKLMNOPQRSTU", "WR90"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A whole list of 175 waveguides, each name cut: one question names each cut once, in a list that
// scrolls inside a box that fits the screen.
using LongNamesToldWaveguideBox = WaveguideTransfer;

TEST_F(LongNamesToldWaveguideBox, OneQuestionScrollsThroughEveryCut)
{
    QByteArray file = "[File Information]\r\nFileType=Waveguide\r\n";
    // The number is padded to three digits and stands within the first 15 characters, so the cut
    // names stay distinct and lead to the question, not to a refusal. "W001-rectangular-guide" has
    // 22 characters and becomes "W001-rectangula".
    for (int n = 1; n <= 175; ++n)
        file += "[W" + QByteArray::number(n).rightJustified(3, '0')
            + "-rectangular-guide]\r\nDtfWgCutoffFreq= 6.5\r\ndtfWgInsertionLoss= .1\r\n";
    const QString list = path(QStringLiteral("long-names.lst"));
    ASSERT_TRUE(testsupport::writeFileBytes(list, file));
    startInstrument("VK5093H");
    start();
    frame->Open_List_File(list);

    shownboxes::RealMessageBoxes boxes(QStringLiteral("waveguide-names-cut"));
    // The defaults are failing values: if the box has no list, the callback returns early and the
    // expectations on rows, scrolling and position fail.
    struct Seen
    {
        int rows = 0;
        QStringList unique;
        bool scrolls = false;
        bool listInside = false;
        int boxHeight = 0;
        int screenHeight = 0;
    } seen;
    // The measurements are taken while the box is on screen and copied into seen, which the checks
    // read after the upload command has returned.
    boxes.onceShown([&seen](QMessageBox& box) {
        const auto* shown = box.findChild<QListWidget*>();
        if (!shown)
            return;
        seen.rows = shown->count();
        // Collects each text once, so 175 rows with 175 different texts prove that no cut is
        // repeated.
        for (int i = 0; i < shown->count(); ++i)
            if (!seen.unique.contains(shown->item(i)->text()))
                seen.unique << shown->item(i)->text();
        seen.scrolls = shown->verticalScrollBar()->isVisible() && !shown->horizontalScrollBar()->isVisible();
        // The list's corner is mapped to the box's coordinates before the comparison; the height
        // check rules out a list squeezed to nothing.
        seen.listInside = box.rect().contains(QRect(shown->mapTo(&box, QPoint(0, 0)), shown->size()))
            && shown->height() > 0;
        seen.boxHeight = box.frameGeometry().height();
        seen.screenHeight = box.screen()->availableGeometry().height();
    });
    // The answer has to be queued before the upload, as the box opens during that command.
    boxes.queueButton(QStringLiteral("&No"));
    triggerMenu("mnuToolsUpload");

    ASSERT_EQ(boxes.shown().size(), 1) << boxes.shown().constLast().text.toStdString();
    const shownboxes::ShownBox& question = boxes.shown()[0];
    EXPECT_EQ(question.title, "Waveguide Upload");
    EXPECT_TRUE(question.textWhole) << "the text is cut";
    EXPECT_EQ(question.buttons, (QStringList {"&Yes", "&No"}));
    EXPECT_EQ(seen.rows, 175);
    EXPECT_EQ(seen.unique.size(), 175) << "each cut once";
    // value(0) gives an empty text when no rows were seen, so the check fails without an index out
    // of range.
    EXPECT_EQ(seen.unique.value(0), "Row 1: \"W001-rectangular-guide\" as \"W001-rectangula\"");
    EXPECT_TRUE(seen.scrolls);
    EXPECT_TRUE(seen.listInside);
    // Stricter than fitting the screen: the box with its frame may take at most half the available
    // height.
    EXPECT_LE(seen.boxHeight, seen.screenHeight / 2);
    EXPECT_TRUE(received(0x85).isEmpty()) << "No sends nothing";
}

} // namespace

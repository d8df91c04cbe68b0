/*
 * Opens lists of 100 to 176 waveguides in a window that holds 175, and checks what is shown, what
 * is told and what each way of saving leaves on disk. The parameterized fixture writes a list of
 * the given size and opens it; its tests then read the window or save, counting the sections in
 * the files. A separate fixture repeats the 176 case with real message boxes to measure how they
 * are drawn.
 */
#include "WaveguideFixture.h"

#include <QDir>
#include <QLabel>

#include <EditorInstrument.h>
#include <ShownMessageBoxes.h>
#include <gtest/gtest.h>

namespace {

// Counts waveguides by their cut-off key, which stands once in each section, so a file cut on
// saving shows a lower count.
int sectionsIn(const QString& file)
{
    return int(testsupport::fileBytes(file).count("DtfWgCutoffFreq="));
}

// File > Open of a list of that many waveguides, then File > Save over it.
class CountsPastTheInstrumentToldWaveguideFile : public WaveguideFrame,
                                                 public testing::WithParamInterface<int>
{
protected:
    void SetUp() override
    {
        WaveguideFrame::SetUp();
        ASSERT_TRUE(testsupport::writeFileBytes(list, waveguideListOf(GetParam())));
        start();
        frame->Open_List_File(list);
        ASSERT_EQ(active()->path(), list);
    }

    // What the window should hold: 100 for a list of 100, but 175 for one of 176.
    int read() const { return std::min(GetParam(), 175); }
    bool cut() const { return GetParam() > 175; }

    // No cell is edited here, so the first document's changed flag is set by hand before the save.
    void save()
    {
        frame->documentSlots().state(1).Modified = true;
        triggerMenu("mnuFileSave");
    }

    const QString list = path(QStringLiteral("long.lst"));
    const QString cutTold
        = QStringLiteral("Only the first 175 waveguides of %1 are shown; saving keeps only these.");
    // The 176 and the 1 can be fixed text because 176 is the only parameter above the limit; only
    // the file's path is filled in.
    const QString saveAsked = QStringLiteral("%1 holds 176 waveguides, of which only the first 175 were "
                                             "opened: saving over it leaves out the other 1.");
};

TEST_P(CountsPastTheInstrumentToldWaveguideFile, TheOpenReadsAsManyAsTheWindowHoldsAndTellsTheRest)
{
    EXPECT_EQ(
        active()->findChild<QLabel*>("Label1")->text(), QStringLiteral("Total  %1 Waveguides").arg(read()));
    EXPECT_EQ(active()->sheet().List_Total(), read());
    // The last row read must hold the waveguide of the same number: with 176 in the file, row 175
    // shows W175 and W176 is the one left out.
    EXPECT_EQ(cells().textMatrix(read(), 1), QStringLiteral("W%1").arg(read()));
    EXPECT_EQ(cells().textMatrix(read(), 2), "6.500");
    if (cut()) {
        ASSERT_EQ(user.messages().size(), 1) << editortests::allMessages(user);
        EXPECT_EQ(user.messages().first().text, cutTold.arg(list));
        EXPECT_EQ(user.messages().first().icon, ui::vbInformation);
    } else {
        EXPECT_TRUE(user.messages().isEmpty()) << editortests::allMessages(user);
    }
}

TEST_P(CountsPastTheInstrumentToldWaveguideFile, SaveOverTheFileAsksBeforeItLeavesEntriesOut)
{
    // The message about the cut from the open in SetUp is dropped, so that only what the save
    // shows is counted.
    user.forgetShown();
    user.queueAnswer(ui::vbCancel);
    save();
    if (!cut()) {
        EXPECT_TRUE(user.messages().isEmpty()) << editortests::allMessages(user);
        EXPECT_EQ(sectionsIn(list), GetParam());
        return;
    }
    EXPECT_EQ(editortests::lastMessage(user), saveAsked.arg(list));
    EXPECT_EQ(sectionsIn(list), 176) << "Cancel leaves the file whole";
    EXPECT_TRUE(frame->documentSlots().state(1).Modified);

    user.forgetShown();
    save();
    ASSERT_EQ(user.messages().size(), 1) << "OK saves";
    EXPECT_EQ(sectionsIn(list), 175);
    // The save before wrote 175 sections, so nothing more can be lost and a further save has no
    // reason to ask.
    user.forgetShown();
    save();
    EXPECT_TRUE(user.messages().isEmpty()) << "the file now holds the window's list";
}

TEST_P(CountsPastTheInstrumentToldWaveguideFile, SaveAsElsewhereAsksNothing)
{
    // Saving to another file loses nothing of the opened one: from 176 the new file gets 175 and
    // the old one keeps its 176.
    user.forgetShown();
    const QString other = path(QStringLiteral("other.lst"));
    user.queueFiles({other});
    triggerMenu("mnuFileSaveAs");
    EXPECT_TRUE(user.messages().isEmpty()) << editortests::allMessages(user);
    EXPECT_EQ(sectionsIn(other), read());
    EXPECT_EQ(sectionsIn(list), GetParam());
}

// The cut told and the save's question, drawn for real in the editor's window.
class CountsPastTheInstrumentToldWaveguideBoxes : public WaveguideFrame
{
};

TEST_F(CountsPastTheInstrumentToldWaveguideBoxes, TheCutAndTheSavesQuestionAreDrawnWhole)
{
    const QString list = path(QStringLiteral("long.lst"));
    ASSERT_TRUE(testsupport::writeFileBytes(list, waveguideListOf(176)));
    start();
    frame->resize(1000, 600);
    // The real boxes must be in place before the open, since the open itself raises the first of
    // the two.
    shownboxes::RealMessageBoxes boxes(QStringLiteral("waveguide-file-past-175"));
    frame->Open_List_File(list);
    EXPECT_TRUE(
        frame->grab().save(QDir(testsupport::artifactsDir()).filePath("waveguide-file-past-175.png")));
    // Queued only after the open, so Cancel is there for the save's question; the box before it
    // has just an OK button.
    boxes.queueButton(QStringLiteral("Cancel"));
    frame->documentSlots().state(1).Modified = true;
    triggerMenu("mnuFileSave");

    ASSERT_EQ(boxes.shown().size(), 2);
    EXPECT_EQ(boxes.shown()[0].buttons, QStringList {QStringLiteral("OK")});
    EXPECT_EQ(boxes.shown()[1].buttons, (QStringList {QStringLiteral("OK"), QStringLiteral("Cancel")}));
    for (const shownboxes::ShownBox& shown : boxes.shown()) {
        EXPECT_EQ(shown.title, QStringLiteral("Waveguide"));
        EXPECT_TRUE(shown.textWhole) << shown.text.toStdString();
        EXPECT_GE(shown.size.width(), shown.needed.width());
        EXPECT_GE(shown.size.height(), shown.needed.height());
    }
    EXPECT_EQ(sectionsIn(list), 176);
}

// 175 is the largest list read whole and 176 the smallest that is cut, so the two stand on either
// side of the limit.
INSTANTIATE_TEST_SUITE_P(Entries, CountsPastTheInstrumentToldWaveguideFile,
    testing::Values(100, 101, 175, 176), [](const auto& info) { return std::to_string(info.param); });

} // namespace

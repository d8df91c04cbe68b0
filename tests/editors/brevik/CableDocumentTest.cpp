/*
 * Works on cable list windows through the clipboard, the keyboard, loading, saving and closing,
 * and checks the cell texts, the Modified flag of the document's slot and the messages shown.
 * Answers and file names are queued on the user object before the command that asks for them, and
 * the requests are read back afterwards. Later tests cover files above the size limit and
 * velocities outside the range, where a refusal must leave the file on disk as it was.
 */
#include "BrevikFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>

#include <GridView.h>
#include <SettingsStore.h>
#include <gtest/gtest.h>

namespace {

using CableDocument = BrevikFrame;

// Rows 1 to 8 read "r:c" in columns 1 to 4.
void fillNumbered(grid::GridModel& cells)
{
    for (int r = 1; r <= 8; ++r)
        for (int c = 1; c <= 4; ++c)
            cells.setTextMatrix(r, c, QStringLiteral("%1:%2").arg(r).arg(c));
}

TEST_F(CableDocument, ABlockCopiesAsLinesOfTabEndedCellsEachEndedByACarriageReturn)
{
    start();
    grid::GridModel& cells = active()->sheet().cells();
    fillNumbered(cells);
    // The first pair is the corner the selection starts from, the second the corner it extends to:
    // rows 5 to 7 of columns 2 and 3.
    cells.select(5, 2, 7, 3);
    frame->editCopy();
    EXPECT_EQ(QApplication::clipboard()->text(), "5:2\t5:3\t\r6:2\t6:3\t\r7:2\t7:3\t\r");
    EXPECT_EQ(cells.rowSel(), 5) << "the selection is the current cell again";

    cells.select(7, 3, 5, 2);
    frame->editCopy();
    EXPECT_EQ(QApplication::clipboard()->text(), "5:2\t5:3\t\r6:2\t6:3\t\r7:2\t7:3\t\r")
        << "an upward selection copies its block";
    EXPECT_EQ(cells.row(), 5) << "the block's top-left cell is the current cell";
}

TEST_F(CableDocument, PastingFillsTheBlockFromTheCurrentCellCutAtTheLastRow)
{
    start();
    grid::GridModel& cells = active()->sheet().cells();
    const int last = cells.rows() - 1;
    // Two lines are pasted at the last row. The first fills it with a and b; the second has no row
    // left and is dropped.
    QApplication::clipboard()->setText("a\tb\t\rc\td\t\r");
    cells.select(last, 2, last, 2);
    frame->editPaste();
    EXPECT_EQ(cells.textMatrix(last, 2), "a");
    EXPECT_EQ(cells.textMatrix(last, 3), "b");
    EXPECT_EQ(cells.textMatrix(last - 1, 2), "");
    EXPECT_TRUE(frame->documentSlots().state(1).Modified);

    frame->documentSlots().state(1).Modified = false;
    // No carriage return ends this text, so it holds no complete line: the paste fills no cell and
    // must leave the flag, cleared just above, alone.
    QApplication::clipboard()->setText("tabs\tonly\t");
    cells.select(1, 1, 1, 1);
    frame->editPaste();
    EXPECT_EQ(cells.textMatrix(1, 1), "");
    EXPECT_FALSE(frame->documentSlots().state(1).Modified);
}

TEST_F(CableDocument, InsertAloneCopiesThenPastesAndCtrlDeleteDoesNothing)
{
    start();
    grid::GridView& view = active()->grid();
    fillNumbered(view.cells());
    view.cells().select(2, 1, 3, 2);
    view.setFocus();
    QApplication::clipboard()->setText("untouched");

    QTest::keyClick(&view, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "untouched");
    EXPECT_EQ(view.cells().textMatrix(2, 1), "2:1");

    view.cells().select(2, 1, 3, 2);
    // The paste lands on the block just copied, so the cells end with the text they had, yet the
    // list counts as modified.
    QTest::keyClick(&view, Qt::Key_Insert);
    EXPECT_EQ(QApplication::clipboard()->text(), "2:1\t2:2\t\r3:1\t3:2\t\r");
    EXPECT_EQ(view.cells().textMatrix(3, 2), "3:2") << "pasted straight back";
    EXPECT_TRUE(frame->documentSlots().state(1).Modified);

    view.cells().select(4, 1, 4, 1);
    QTest::keyClick(&view, Qt::Key_Delete);
    EXPECT_EQ(view.cells().textMatrix(4, 1), "") << "Delete cuts";
}

TEST_F(CableDocument, ADroppedKeyStillMarksTheDocumentModified)
{
    start();
    grid::GridView& view = active()->grid();
    view.cells().select(1, 2, 1, 2);
    view.setFocus();
    // The velocity column drops the letter, but the key still opens the cell's editor. Modified
    // therefore tells that a key was pressed, not that the text changed.
    QTest::keyClick(&view, 'a');
    EXPECT_TRUE(frame->documentSlots().state(1).Modified);
    QLineEdit* editor = view.findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    // The minus, the space and the x are dropped as they are typed, which leaves 0.8.
    QTest::keyClicks(editor, "-0.8 x");
    EXPECT_EQ(editor->text(), "0.8");
}

TEST_F(CableDocument, AFailedSaveOnClosingKeepsTheWindowOpenAndModified)
{
    start();
    brevik::frmDocument* doc = active();
    doc->sheet().cells().setTextMatrix(1, 1, "A");
    // A velocity that is not a number makes the save fail once closing has asked for it.
    doc->sheet().cells().setTextMatrix(1, 2, "fast");
    // Set by hand so that closing has changes to ask about.
    frame->documentSlots().state(1).Modified = true;
    // Both replies must be queued before close(), which asks first whether to save and then where
    // to.
    user.queueAnswer(ui::vbYes);
    user.queueFiles({path("refused.lst")});

    qobject_cast<QMdiSubWindow*>(doc->parentWidget())->close();

    ASSERT_EQ(user.fileRequests().size(), 1);
    EXPECT_EQ(user.fileRequests().first().fileName, "untitled.lst");
    EXPECT_EQ(user.messages().first().text,
        "The contents in [Untitled 1] has changed.\r\nDo you want to save the changes?");
    EXPECT_EQ(user.messages().first().title, "Handheld Cable Editor");
    EXPECT_TRUE(user.messages().last().text.startsWith("Error saving "));
    // The failed save calls off the closing, so slot 1 still has its window.
    EXPECT_NE(document(1), nullptr);
    EXPECT_TRUE(doc->isVisible());
    EXPECT_TRUE(frame->documentSlots().state(1).Modified);
    EXPECT_FALSE(QFile::exists(path("refused.lst")));
}

TEST_F(CableDocument, AFailedLoadLeavesNoPathSoSaveAsks)
{
    start();
    frame->Open_List_File(writeList("first.lst", {"A"}));
    ASSERT_EQ(active()->path(), path("first.lst"));

    // The window held the path of first.lst until here, so the failed load has to take away the
    // old path as well as not set the new one.
    EXPECT_FALSE(active()->load(path("gone.lst")));
    EXPECT_EQ(user.messages().last().text, "Error loading " + path("gone.lst"));
    EXPECT_TRUE(active()->isUntitled());
    // Cancels the file request that Save is expected to make.
    user.queueCancel();
    triggerMenu("mnuFileSave");
    ASSERT_EQ(user.fileRequests().size(), 1)
        << "Save asks where to, never writes the partial list over a file";
    EXPECT_EQ(user.fileRequests().first().fileName, "");
}

TEST_F(CableDocument, APathIsKeptAsGivenAndSavedTo)
{
    start();
    const QString list = writeList("Mixed Case.lst", {"LDF4"});
    frame->Open_List_File(list);
    EXPECT_EQ(active()->windowTitle(), list);
    active()->sheet().cells().setTextMatrix(1, 2, "0.9");
    triggerMenu("mnuFileSave");
    EXPECT_TRUE(user.fileRequests().isEmpty());
    QFile saved(list);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // The file form drops the leading zero, so 0.9 is written as .9.
    EXPECT_TRUE(saved.readAll().contains("PropagationVelocity= .9"));
}

using OversizedFiles = BrevikFrame;

TEST_F(OversizedFiles, AFiftyMegabyteCableListIsRefusedAtOnceAndTheNextListOpens)
{
    start();
    const QString huge = path(QStringLiteral("huge.lst"));
    // The header and the repeated record are in the form of a cable list, so the size is what gets
    // the file refused.
    ASSERT_TRUE(testsupport::writeRepeatedLines(
        huge, "[File Information]\r\nFileType=COAX\r\n", "[LDF4]\r\nPropagationVelocity= .88\r\n", 50));
    user.queueFiles({huge});
    triggerMenu("mnuFileOpen");
    ASSERT_EQ(user.messages().size(), 1);
    EXPECT_EQ(user.messages().first().text,
        "Error loading " + huge
            + "\r\nThe file is too large: 50.0 MB, where a file of its kind is at most 4.0 MB.");

    const QString list = writeList("next.lst", {"RG-58"});
    user.queueFiles({list});
    triggerMenu("mnuFileOpen");
    ASSERT_NE(active(), nullptr);
    EXPECT_EQ(active()->path(), list);
    EXPECT_EQ(active()->sheet().cells().textMatrix(1, 1), "RG-58");
    // Still the one message from the refused file; the second list opens without any.
    EXPECT_EQ(user.messages().size(), 1);
}

TEST_F(OversizedFiles, ATwentySixMegabyteSettingsFileIsToldAtStartAndLeftAsItIs)
{
    const QString file = settings::settingsFilePath(QStringLiteral("Brevik"));
    // The settings file and its folder must be there before start(), which is when the user is
    // told about it.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(file).path()));
    ASSERT_TRUE(testsupport::writeRepeatedLines(file, "[Settings]\r\n", "Filler=x\r\n", 26));
    start();
    ASSERT_FALSE(user.messages().isEmpty());
    EXPECT_EQ(user.messages().first().text,
        "The settings in " + file
            + " are not used.\r\nThe file is too large: 26.0 MB, where a file of its kind is at most 1.0 "
              "MB.");
    triggerMenu("mnuFileNew");
    // One window is open after start(), and File > New adds the second.
    EXPECT_EQ(frame->findChild<QMdiArea*>()->subWindowList().size(), 2) << "the editor takes commands";
    // The size is compared to the byte, 26 x 1048576 = 27262976, so a file cut short or replaced
    // by fresh settings would be noticed.
    EXPECT_EQ(QFileInfo(file).size(), 26 * 1024 * 1024);
}

using CableCellLimits = BrevikFrame;

// Types into a cell as a user does: the first key opens the cell's editor, Enter ends it; true
// once the editor has gone.
bool typeInto(grid::GridView& view, int row, int col, const QString& keys)
{
    // keys must not be empty, since its first character goes to the grid and opens the editor. The
    // rest goes to the editor itself: "0.86" is sent as "0" and then ".86".
    view.cells().select(row, col, row, col);
    view.setFocus();
    QTest::keyClick(&view, keys.at(0).toLatin1());
    // The pointer turns null when the editor is destroyed, so the wait below can watch for that
    // without touching a deleted widget.
    QPointer<QLineEdit> editor = view.findChild<QLineEdit*>();
    if (!editor)
        return false;
    QTest::keyClicks(editor, keys.mid(1));
    QTest::keyClick(editor, Qt::Key_Return);
    return QTest::qWaitFor([&] { return editor.isNull(); });
}

TEST_F(CableCellLimits, AVelocityAboveOneIsRefusedWhereTypedAndNeverSaved)
{
    start();
    const QString list = writeList("feeders.lst", {"LDF4", "LDF5"});
    frame->Open_List_File(list);
    grid::GridView& view = active()->grid();
    const QString before = view.cells().textMatrix(1, 2);

    struct Typed
    {
        const char* keys;
        bool taken;
    };
    // The refused entries come first because each is compared with the value read before the loop,
    // which the cell no longer holds once "1" is taken.
    for (const Typed& typed : {Typed {"1.5", false}, Typed {"0", false}, Typed {"1.0.1", false},
             Typed {"1", true}, Typed {"0.86", true}}) {
        // Messages add up over the rounds, so each round counts from here: a refused entry adds
        // one, a taken entry none.
        const int messages = int(user.messages().size());
        ASSERT_TRUE(typeInto(view, 1, 2, QString::fromLatin1(typed.keys))) << typed.keys;
        QCoreApplication::processEvents();
        if (typed.taken) {
            EXPECT_EQ(view.cells().textMatrix(1, 2), QLatin1String(typed.keys));
            EXPECT_EQ(user.messages().size(), messages) << typed.keys;
            continue;
        }
        EXPECT_EQ(view.cells().textMatrix(1, 2), before) << typed.keys << ": the cell keeps its value";
        ASSERT_EQ(user.messages().size(), messages + 1) << typed.keys;
        // "1.0.1" fails as a number before any range applies. The other two are numbers that miss
        // the range: 1.5 is above 1, and 0 is not above 0.
        EXPECT_EQ(user.messages().last().text,
            QString::fromLatin1(typed.keys) == "1.0.1" ? "Prop. Vel.: not a number."
                                                       : "Prop. Vel.: must be above 0 and at most 1.");
        EXPECT_EQ(user.messages().last().icon, ui::vbExclamation);
    }

    // A value no cell takes that came from elsewhere still never reaches a file.
    active()->sheet().cells().setTextMatrix(2, 2, "1.5");
    const QByteArray onDisk = testsupport::fileBytes(list);
    triggerMenu("mnuFileSave");
    // Row 1 holds the accepted 0.86 by now, so the check passes it and names row 2.
    EXPECT_EQ(user.messages().last().text,
        "Error saving " + list + "\r\nRow 2, Prop. Vel.: must be above 0 and at most 1.");
    // Compared with the bytes read before the save, so a file emptied or half written by the
    // refused save would fail here.
    EXPECT_EQ(testsupport::fileBytes(list), onDisk);
}

} // namespace

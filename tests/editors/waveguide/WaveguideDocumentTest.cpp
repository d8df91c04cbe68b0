/*
 * Drives the waveguide document window inside its frame: rows and titles at start-up, column
 * widths, typing, menu entries, file dialogs, the file size limit and the count label. The tests
 * with a frame call start() first and then reach the document through active() and cells(). Both
 * follow the active window, so a command that opens a document changes what they refer to. Dialogs
 * are answered by the scripted user, whose replies are queued before the command. One test needs
 * no frame and only looks for files in the program folder.
 */
#include "WaveguideFixture.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScrollBar>
#include <QTest>

#include <FileDialog.h>
#include <GridTyping.h>
#include <GridView.h>
#include <Twips.h>
#include <gtest/gtest.h>

namespace {

using WaveguideDocument = WaveguideFrame;

// The document must contain a QLabel with the object name "Label1", as the result is used
// directly.
QString labelOf(QWidget* document)
{
    return document->findChild<QLabel*>("Label1")->text();
}

TEST_F(WaveguideDocument, StartUpGives175NumberedRowsAndFileNew50)
{
    start();
    EXPECT_EQ(frame->windowTitle(), "Dravel");
    EXPECT_EQ(active()->windowTitle(), "Untitled 1");
    // One more than the 175 waveguide rows, because row 0 holds the headers; the new document's 51
    // rows are 50 and the header in the same way.
    EXPECT_EQ(cells().rows(), 176);
    EXPECT_EQ(cells().cols(), 6);
    EXPECT_EQ(cells().textMatrix(175, 0), "175");
    EXPECT_EQ(active()->sheet().List_Total(), 175);
    EXPECT_EQ(labelOf(active()), "Total:  0 Waveguides");
    const QStringList headers {
        "Waveguide Name", "WG Cutoff Freq.(GHz)", "WG Loss(dB/m)", "Frequency span(GHz)", "Descriptions"};
    // Column 0 holds the row numbers, so the header of column c is at index c - 1.
    for (int c = 1; c <= 5; ++c)
        EXPECT_EQ(cells().textMatrix(0, c), headers[c - 1]);

    triggerMenu("mnuFileNew");
    EXPECT_EQ(active()->windowTitle(), "Untitled 2");
    EXPECT_EQ(cells().rows(), 51);
    EXPECT_EQ(cells().textMatrix(50, 0), "50");
    EXPECT_EQ(active()->sheet().List_Total(), 50);
    EXPECT_EQ(labelOf(active()), "Total:  0 Waveguides");
}

TEST_F(WaveguideDocument, ColumnsFollowTheBaseWidthAndTheLastTakesTheRest)
{
    start();
    const grid::GridModel& grid = cells();
    // The other widths follow from this base of 960: half of it, 480, for the row numbers, twice,
    // 1920, for columns 1 to 4, and at least four times, 3840, for the last.
    EXPECT_EQ(active()->sheet().Base_Col_Width(), 960);
    EXPECT_EQ(grid.colWidth(0), 480);
    for (int c = 1; c <= 4; ++c)
        EXPECT_EQ(grid.colWidth(c), 1920) << c;

    auto* window = qobject_cast<QMdiSubWindow*>(active()->parentWidget());
    window->resize(300, 200);
    // Lets the pending resize events run; without this the width could be read before the columns
    // are laid out again.
    QTest::qWait(0);
    EXPECT_EQ(grid.colWidth(5), 3840) << "a narrow window keeps 4 base widths";

    // Sized by the user once the window is on screen, not before it was first placed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    QTest::qWait(0);
    frame->resize(1600, 700);
    window->showMaximized();
    QTest::qWait(0);
    // The last column ends a margin short of the grid's right edge, and nothing scrolls sideways.
    const grid::GridView& view = active()->grid();
    // Right edge of the last column in pixels, measured from the left of the viewport.
    const int lastEdge = view.columnViewportPosition(5) + view.columnWidth(5);
    EXPECT_GT(grid.colWidth(5), 3840);
    // A scroll bar whose maximum is 0 has nowhere to go, so the columns fit the width.
    EXPECT_EQ(view.horizontalScrollBar()->maximum(), 0);
    EXPECT_GE(view.viewport()->width() - lastEdge, 0);
    // The margin is 100 twips turned into pixels, with two pixels of tolerance.
    EXPECT_LE(view.viewport()->width() - lastEdge, ui::twipsToPixels(100) + 2);
    window->showNormal();
    QTest::qWait(0);
    // Taken after the window is back to normal size and its events have run, so the comparison
    // concerns only the 8 by 8 resize.
    const QRect before = active()->grid().geometry();
    active()->resize(8, 8);
    EXPECT_EQ(active()->grid().geometry().size(), before.size()) << "too small a window leaves the grid";
}

TEST_F(WaveguideDocument, NumberColumnsDropOtherKeysYetEveryKeyMarksTheDocument)
{
    start();
    grid::GridView& view = active()->grid();
    // Cell (1, 2) is in the cutoff column, one of those that filter keys.
    view.cells().select(1, 2, 1, 2);
    view.setFocus();
    QTest::keyClick(&view, 'x');
    EXPECT_TRUE(frame->documentSlots().state(1).Modified);
    // The refused x must still have opened the cell's editor, which is found here as a child of
    // the grid.
    QLineEdit* editor = view.findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    // Only the x is dropped: "9 .4x86" leaves "9 .486", so digits, the point and even a blank
    // inside the number pass.
    QTest::keyClicks(editor, "9 .4x86");
    EXPECT_EQ(editor->text(), "9 .486");
}

TEST_F(WaveguideDocument, DefaultWaveguideStandsBelowSaveAsAndOpensTheShippedList)
{
    start();
    QMenu* file = frame->findChild<QMenu*>("mnuFile");
    const QList<QAction*> entries = file->actions();
    const qsizetype saveAs = entries.indexOf(frame->findChild<QAction*>("mnuFileSaveAs"));
    // The entry right after Save As is a hidden separator, so Default Waveguide, two places on,
    // appears directly below it.
    ASSERT_TRUE(entries[saveAs + 1]->isSeparator());
    EXPECT_FALSE(entries[saveAs + 1]->isVisible());
    EXPECT_EQ(entries[saveAs + 2]->text(), "Default Waveguide");

    triggerMenu("mnudefaultcable");
    const QString shipped = QDir(QCoreApplication::applicationDirPath()).filePath("Waveguides-R4x0H.lst");
    EXPECT_EQ(active()->windowTitle(), shipped);
    EXPECT_EQ(cells().textMatrix(1, 1), "WR284");
    EXPECT_TRUE(frame->findChild<QAction*>("mnuRecentFile(1)")->text().isEmpty())
        << "the default list does not enter the recent files";
}

TEST_F(WaveguideDocument, SaveAsProposesUntitledLstAndAsksBeforeReplacing)
{
    start();
    cells().setTextMatrix(1, 1, "WR90");
    // Cancelling ends the command without a file being chosen, while the request stays recorded
    // for the checks below.
    user.queueCancel();
    triggerMenu("mnuFileSaveAs");
    ASSERT_EQ(user.fileRequests().size(), 1);
    EXPECT_EQ(user.fileRequests().first().fileName, "Untitled.lst");
    EXPECT_EQ(user.fileRequests().first().filter, "All Files (*.*)|*.*|Cable Files(*.lst)|*.lst");
    // The index counts filters from 1, and each filter is a pair of description and pattern, so 2
    // selects "Cable Files(*.lst)".
    EXPECT_EQ(user.fileRequests().first().filterIndex, 2);
    EXPECT_TRUE(user.fileRequests().first().flags & ui::cdlOFNOverwritePrompt);
}

} // namespace

namespace {

// The main program starts the editor by full path from its own folder.
TEST(WaveguidePlacement, TheProgramAndItsListStandBesideTheMainProgram)
{
    const QDir bin(QStringLiteral(TALLYRA_BIN_DIR));
    for (const char* file : {"tallyra", "waveguide", "Waveguides-R4x0H.lst"})
        EXPECT_TRUE(QFile::exists(bin.filePath(QString::fromLatin1(file)))) << file;
}

using ChildWindowsInside = WaveguideFrame;

TEST_F(ChildWindowsInside, TheWaveguideListOpensAtItsDesignedSizeOrWhatTheAreaHolds)
{
    start();
    // At the start the area is smaller than the designed window, so the document is expected to
    // fill it exactly.
    const QRect small = frame->area().viewport()->rect();
    EXPECT_EQ(frame->area().activeSubWindow()->geometry(), small) << "the designed frame is smaller";

    // Frame size minus area size is what the borders and bars take up; adding 1280 by 900 to it
    // gives an area of just that size.
    frame->resize(frame->size() - small.size() + QSize(1280, 900));
    // The new size reaches the area through events, so opening the next document has to wait for
    // it.
    ASSERT_TRUE(testsupport::waitFor([&] { return frame->area().viewport()->width() == 1280; }));
    triggerMenu("mnuFileNew");
    // At 15 twips to the pixel this is 568 by 381 pixels, which the enlarged area holds with room
    // to spare.
    EXPECT_EQ(active()->size(), ui::twipsSize(8520, 5715));
    EXPECT_TRUE(frame->area().viewport()->rect().contains(frame->area().activeSubWindow()->geometry()));
    EXPECT_TRUE(
        frame->grab().save(QDir(testsupport::artifactsDir()).filePath("waveguide-document-open.png")));
}

using OversizedFiles = WaveguideFrame;

TEST_F(OversizedFiles, AFiftyMegabyteWaveguideListIsRefusedAtOnceAndTheNextListOpens)
{
    start();
    const QString huge = path(QStringLiteral("huge.wgl"));
    // Repeats one small entry up to 50 MB, far above the 1.0 MB limit quoted in the message.
    ASSERT_TRUE(testsupport::writeRepeatedLines(
        huge, "[File Information]\r\nFileType=WAVEGUIDE\r\n", "[WR-90]\r\nCutoff= 6557\r\n", 50));
    user.queueFiles({huge});
    triggerMenu("mnuFileOpen");
    ASSERT_EQ(user.messages().size(), 1);
    EXPECT_EQ(user.messages().first().text,
        "Error loading " + huge
            + "\r\nThe file is too large: 50.0 MB, where a file of its kind is at most 1.0 MB.");

    const QString list = path(QStringLiteral("next.wgl"));
    // A section with no numbers is enough for a row, and the file type is accepted in capitals.
    ASSERT_TRUE(testsupport::writeFileBytes(list, "[File Information]\r\nFileType=WAVEGUIDE\r\n[WR-75]\r\n"));
    user.queueFiles({list});
    triggerMenu("mnuFileOpen");
    ASSERT_NE(active(), nullptr);
    EXPECT_EQ(active()->path(), list);
    EXPECT_EQ(active()->sheet().cells().textMatrix(1, 1), "WR-75");
    // Still the one message from the refused file: the second open added none.
    EXPECT_EQ(user.messages().size(), 1);
}

} // namespace

namespace {

using CountsFollowTyping = WaveguideFrame;

// The label counts the named waveguides after every edit: a name typed, rows copied over others
// and a name cut.
TEST_F(CountsFollowTyping, TheWaveguideCountFollowsEveryEditOfTheNames)
{
    start();
    grid::GridView& view = active()->grid();
    editortests::typeIntoCell(view, 1, 1, QStringLiteral("WR-90"));
    EXPECT_EQ(labelOf(active()), "Total:  1 Waveguides");
    // Copies name and cutoff of row 1. Pasted at row 3 they add a second name, so the count goes
    // from 1 to 2, and cutting the name in row 1 brings it back to 1.
    view.cells().select(1, 1, 1, 2);
    triggerMenu("mnuEditCopy");
    view.cells().select(3, 1, 3, 1);
    triggerMenu("mnuEditPaste");
    EXPECT_EQ(labelOf(active()), "Total:  2 Waveguides");
    view.cells().select(1, 1, 1, 1);
    triggerMenu("mnuEditCut");
    EXPECT_EQ(labelOf(active()), "Total:  1 Waveguides");
}

} // namespace

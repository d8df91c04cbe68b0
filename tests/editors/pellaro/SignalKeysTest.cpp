/*
 * Drives the signal standard editor with simulated keys to check that shortcuts and block commands
 * work whichever grid has the focus. Both suites start the program in SetUp, fill a document
 * through documentWith and click a cell to place the focus. The first then presses Ctrl+W and
 * Ctrl+F4 while Qt's warnings are collected. The second runs one block command, probes the grid
 * with arrows and typing, repeats the command, and compares a saved file with the table in memory.
 * The probing keys go to the window and not to a grid, so that Qt's own routing decides who
 * receives them.
 */
#include "PellaroFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include <GridView.h>
#include <MessageBox.h>
#include <SignalFile.h>
#include <TestSupport.h>
#include <gtest/gtest.h>

namespace {

using pellarotest::record;

// The warnings Qt writes while the object lives, such as an ambiguous shortcut.
class QtWarnings
{
public:
    // The message handler belongs to the whole process, so the one found here is put back by the
    // destructor. Nested objects must end in reverse order, or a handler that was already replaced
    // comes back.
    QtWarnings() { previous_ = qInstallMessageHandler(&QtWarnings::keep); }
    ~QtWarnings() { qInstallMessageHandler(previous_); }
    QtWarnings(const QtWarnings&) = delete;
    QtWarnings& operator=(const QtWarnings&) = delete;

    static QStringList& kept()
    {
        // Qt takes a plain function pointer as handler, which cannot carry an object, so the
        // messages sit in a static list. It outlives each QtWarnings object and has to be cleared
        // between tests.
        static QStringList messages;
        return messages;
    }

private:
    static void keep(QtMsgType type, const QMessageLogContext&, const QString& message)
    {
        // Warnings and graver messages pass. The former handler is not called, so nothing reaches
        // the usual output while an object lives.
        if (type != QtDebugMsg && type != QtInfoMsg)
            kept().append(message);
    }

    QtMessageHandler previous_;
};

// The grids of a signal standard document the user's focus can be in.
enum class Focus
{
    List,
    Details,
    Bands
};

class NewSignalStandardShortcut : public PellaroFixture, public testing::WithParamInterface<Focus>
{
protected:
    void SetUp() override
    {
        placeMainWindow();
        start();
        // The static list would otherwise still hold the messages of the previous parameter's run.
        QtWarnings::kept().clear();
    }

    grid::GridView& focused(pellaro::frmDocument& document)
    {
        switch (GetParam()) {
        case Focus::List:
            return document.GridList();
        case Focus::Details:
            return document.GridDetails();
        case Focus::Bands:
            break;
        }
        return document.GridBands();
    }

    // Read from the MDI area anew at each call, so that it can be polled while a window closes.
    QList<QMdiSubWindow*> documentWindows() const { return main->findChild<QMdiArea*>()->subWindowList(); }
};

// Ctrl+W runs New Signal Standard wherever in the document the focus is, and Ctrl+F4 closes the
// document's window.
TEST_P(NewSignalStandardShortcut, CtrlWAddsAStandardAndCtrlF4ClosesTheWindow)
{
    // Stands before the document is built, so that warnings raised while the document is set up
    // are kept too.
    const QtWarnings warnings;
    pellaro::frmDocument* document = documentWith({record("A", 1), record("a1", 0, 901), record("B")});
    clickListRow(*document, 1);
    grid::GridView& view = focused(*document);
    // The details' first rows choose from lists: their uplink start frequency takes keys.
    clickCell(view, GetParam() == Focus::Details ? 4 : 1, 1);
    // Without this check a click that missed its grid would let the case pass with the focus
    // somewhere else.
    ASSERT_EQ(main->focusWidget(), &view);

    QTest::keyClick(main->windowHandle(), Qt::Key_W, Qt::ControlModifier);
    const grid::GridModel& list = document->GridList().cells();
    // Four rows are the heading, A, B and the new standard: the sub-band a1 has no row in the
    // list. The table counts four as well, but as A, a1, B and the new one.
    ASSERT_EQ(list.rows(), 4) << "no standard added";
    EXPECT_EQ(list.textMatrix(3, 1), "[New Standard]");
    EXPECT_EQ(document->table().SS_Count, 4);
    // Ctrl+W is also among Qt's standard keys for closing an MDI window. If both bindings were
    // active, Qt would run neither and write an ambiguity warning, which the next check looks for.
    EXPECT_EQ(documentWindows().size(), 1) << "Ctrl+W closed the window";
    EXPECT_TRUE(warnings.kept().filter(QStringLiteral("Ambiguous")).isEmpty())
        << testsupport::joined(warnings.kept());

    // The added standard makes the document changed: closing asks, No leaves it unsaved.
    user.queueAnswer(ui::vbNo);
    QTest::keyClick(main->windowHandle(), Qt::Key_F4, Qt::ControlModifier);
    // Polled, because the window may leave the area only after further events have run.
    EXPECT_TRUE(testsupport::waitFor([this] { return documentWindows().isEmpty(); }))
        << "Ctrl+F4 left the window open";
    ASSERT_EQ(user.messages().size(), 1);
    EXPECT_TRUE(user.messages().first().text.contains(QStringLiteral("has changed")));
}

const char* focusName(Focus focus)
{
    // Indexed by the enum's value, so the order must follow Focus.
    const char* names[] = {"List", "Details", "Bands"};
    return names[int(focus)];
}

std::string focusCaseName(const testing::TestParamInfo<Focus>& info)
{
    return focusName(info.param);
}

INSTANTIATE_TEST_SUITE_P(EveryGrid, NewSignalStandardShortcut,
    testing::Values(Focus::List, Focus::Details, Focus::Bands), focusCaseName);

// The roads to a block command in the signal standard editor.
enum class Road
{
    CtrlC,
    EditCopy,
    CtrlX,
    EditCut,
    CtrlV,
    EditPaste,
    Delete // the list's own key
};

// One test case: the grid with the focus and the way the command is given.
struct KeysCase
{
    Focus grid;
    Road road;
};

std::string keysCaseName(const testing::TestParamInfo<KeysCase>& info)
{
    // Must keep the order of Road. Details with EditCut gives "Details_EditCut"; GoogleTest wants
    // these names unique and made of letters, digits and underscores.
    const char* roads[] = {"CtrlC", "EditCopy", "CtrlX", "EditCut", "CtrlV", "EditPaste", "Delete"};
    return std::string(focusName(info.param.grid)) + "_" + roads[int(info.param.road)];
}

class GridKeepsTheKeysAfterBlockCommands : public PellaroFixture, public testing::WithParamInterface<KeysCase>
{
protected:
    void SetUp() override
    {
        placeMainWindow();
        start();
    }

    // The key roads send their key straight to the given widget. The menu roads ignore it, so
    // there the command has to find its grid by itself.
    void run(Road road, QWidget& keys)
    {
        switch (road) {
        case Road::CtrlC:
            return QTest::keyClick(&keys, Qt::Key_C, Qt::ControlModifier);
        case Road::EditCopy:
            return triggerMenu("mnuEditCopy");
        case Road::CtrlX:
            return QTest::keyClick(&keys, Qt::Key_X, Qt::ControlModifier);
        case Road::EditCut:
            return triggerMenu("mnuEditCut");
        case Road::CtrlV:
            return QTest::keyClick(&keys, Qt::Key_V, Qt::ControlModifier);
        case Road::EditPaste:
            return triggerMenu("mnuEditPaste");
        case Road::Delete:
            return QTest::keyClick(&keys, Qt::Key_Delete);
        }
    }
};

// After a block command the grid keeps the user's keys: an arrow moves its current cell, a
// frequency typed into the details goes into the standard, the next command works, and the save
// keeps what the window shows.
TEST_P(GridKeepsTheKeysAfterBlockCommands, ArrowsTypingAndTheNextCommandReachTheGrid)
{
    const KeysCase& keysCase = GetParam();
    pellaro::frmDocument* document
        = documentWith({record("A"), record("B"), record("C"), record("D"), record("E"), record("F")});
    const bool list = keysCase.grid == Focus::List;
    // The clipboard outlives a test, so each case sets it and does not depend on what an earlier
    // copy or cut left there.
    QApplication::clipboard()->setText(QStringLiteral("850"));
    grid::GridView& view = list ? document->GridList() : document->GridDetails();
    // Row 0 is the heading, so row 2 is B, which is SS_Table[1] in the last check.
    clickListRow(*document, 2);
    // The details' uplink start frequency.
    if (!list)
        clickCell(view, 4, 1);
    run(keysCase.road, view);
    EXPECT_EQ(main->focusWidget(), &view) << "the focus left the grid";

    // Read after the command, which may itself have moved the current cell; only the step of one
    // row counts.
    const int row = view.cells().row();
    QTest::keyClick(main->windowHandle(), Qt::Key_Down);
    EXPECT_EQ(view.cells().row(), row + 1) << "the arrow did not reach the grid";
    if (!list) {
        // Goes back to the frequency's row before typing. The digit has to open the entry box, and
        // Return has to close it again.
        QTest::keyClick(main->windowHandle(), Qt::Key_Up);
        QTest::keyClick(main->windowHandle(), Qt::Key_7);
        ASSERT_TRUE(document->txtEntry().isVisible()) << "the typed number opened no entry box";
        QTest::keyClick(main->windowHandle(), Qt::Key_Return);
        EXPECT_FALSE(document->txtEntry().isVisible());
    }

    // Sent to whichever widget has the focus now and not to view, so the second command works the
    // way a user's would.
    run(keysCase.road, *main->focusWidget());
    EXPECT_EQ(main->focusWidget(), &view) << "the focus left the grid after the second command";

    const QString saved = path(QStringLiteral("saved.sig"));
    user.queueFiles({saved});
    triggerMenu("mnuFileSaveAs");
    const signalfile::ReadResult file = signalfile::read(testsupport::fileBytes(saved));
    // Fatal on a mismatch, because the loop below indexes both tables by the document's count.
    ASSERT_EQ(file.table.SS_Count, document->table().SS_Count);
    for (int i = 0; i < document->table().SS_Count; ++i) {
        EXPECT_EQ(file.table.SS_Table[size_t(i)].Name, document->table().SS_Table[size_t(i)].Name);
        EXPECT_EQ(file.table.SS_Table[size_t(i)].UplinkStartFreq,
            document->table().SS_Table[size_t(i)].UplinkStartFreq);
    }
    // Only the copy roads leave the standard as typed. The second cut or paste acts on the same
    // frequency again, so the 7 need not survive there.
    if (!list && (keysCase.road == Road::CtrlC || keysCase.road == Road::EditCopy)) {
        EXPECT_EQ(document->table().SS_Table[1].UplinkStartFreq, 7)
            << "the typed frequency is not in the standard";
    }
}

// Delete is paired with the list only, so there are thirteen cases and not fourteen.
INSTANTIATE_TEST_SUITE_P(EveryRoad, GridKeepsTheKeysAfterBlockCommands,
    testing::Values(KeysCase {Focus::List, Road::CtrlC}, KeysCase {Focus::List, Road::EditCopy},
        KeysCase {Focus::List, Road::CtrlX}, KeysCase {Focus::List, Road::EditCut},
        KeysCase {Focus::List, Road::CtrlV}, KeysCase {Focus::List, Road::EditPaste},
        KeysCase {Focus::List, Road::Delete}, KeysCase {Focus::Details, Road::CtrlC},
        KeysCase {Focus::Details, Road::EditCopy}, KeysCase {Focus::Details, Road::CtrlX},
        KeysCase {Focus::Details, Road::EditCut}, KeysCase {Focus::Details, Road::CtrlV},
        KeysCase {Focus::Details, Road::EditPaste}),
    keysCaseName);

} // namespace

#include "GridView.h"

#include "TestSupport.h"
#include "Twips.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using grid::GridView;

// A shown 5 × 4 grid with one fixed row and column.
class GridOnScreen : public testing::Test
{
protected:
    void SetUp() override
    {
        view.cells().setCols(4);
        view.cells().setRows(5);
        view.resize(600, 300);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    }

    QPoint centreOf(int row, int col) const { return view.visualRect(view.cells().index(row, col)).center(); }

    QLineEdit* openEditor() const { return view.findChild<QLineEdit*>(); }

    GridView view;
};

TEST_F(GridOnScreen, ColumnWidthsFollowTheModelsTwips)
{
    EXPECT_EQ(view.columnWidth(2), ui::twipsToPixels(960));
    view.cells().setColWidth(2, 3000);
    EXPECT_EQ(view.columnWidth(2), 200);
}

TEST_F(GridOnScreen, ADragSetsTheCurrentCellAndTheFarCorner)
{
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, centreOf(3, 3));
    QTest::mouseMove(view.viewport(), centreOf(1, 1));
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, centreOf(1, 1));

    EXPECT_EQ(view.cells().row(), 3);
    EXPECT_EQ(view.cells().col(), 3);
    EXPECT_EQ(view.cells().rowSel(), 1);
    EXPECT_EQ(view.cells().colSel(), 1);
}

// Select All, a row number and a column header take in the hidden fixed row or column: the
// block is the cells outside them, from its top-left cell.
TEST_F(GridOnScreen, SelectAllAndHeaderClicksTakeTheCellsOutsideTheFixedOnes)
{
    const auto block = [this] {
        const grid::GridModel& cells = view.cells();
        return QList<int> {cells.row(), cells.col(), cells.rowSel(), cells.colSel()};
    };
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, centreOf(2, 2));
    view.setFocus();
    QTest::keyClick(&view, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(block(), (QList<int> {1, 1, 4, 3})) << "Select All";

    QHeaderView& rows = *view.verticalHeader();
    QTest::mouseClick(rows.viewport(), Qt::LeftButton, {},
        QPoint(rows.width() / 2, rows.sectionViewportPosition(3) + rows.sectionSize(3) / 2));
    EXPECT_EQ(block(), (QList<int> {3, 1, 3, 3})) << "a row number";

    QHeaderView& cols = *view.horizontalHeader();
    QTest::mouseClick(cols.viewport(), Qt::LeftButton, {},
        QPoint(cols.sectionViewportPosition(2) + cols.sectionSize(2) / 2, cols.height() / 2));
    EXPECT_EQ(block(), (QList<int> {1, 2, 4, 2})) << "a column header";
}

// The grid copies nothing of its own: Ctrl+Insert is its owner's Copy alone.
TEST_F(GridOnScreen, CtrlInsertLeavesTheClipboardToTheGridsOwner)
{
    view.cells().setTextMatrix(1, 1, QStringLiteral("cell"));
    view.cells().select(1, 1, 1, 1);
    QApplication::clipboard()->setText(QStringLiteral("the owner's"));
    view.setFocus();
    QTest::keyClick(&view, Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "the owner's");
}

TEST_F(GridOnScreen, TheModelsSelectionShowsAsTheViewsSelection)
{
    view.cells().select(1, 1, 2, 3);
    const QModelIndexList selected = view.selectionModel()->selectedIndexes();
    EXPECT_EQ(selected.size(), 6);
    EXPECT_EQ(view.currentIndex(), view.cells().index(1, 1));
}

TEST_F(GridOnScreen, KeyDownReportsTheKeyWithTheShiftMask)
{
    QSignalSpy keys(&view, &GridView::keyDown);
    view.setFocus();
    QTest::keyClick(&view, Qt::Key_Insert, Qt::ControlModifier);
    QTest::keyClick(&view, Qt::Key_Delete, Qt::ShiftModifier | Qt::AltModifier);
    // The modifier keys themselves are reported too, as the control reports them.
    QList<QList<QVariant>> commandKeys;
    for (const QList<QVariant>& key : keys) {
        if (key[0].toInt() == Qt::Key_Insert || key[0].toInt() == Qt::Key_Delete)
            commandKeys.append(key);
    }
    EXPECT_EQ(commandKeys, (QList<QList<QVariant>> {{int(Qt::Key_Insert), 2}, {int(Qt::Key_Delete), 5}}));
}

TEST_F(GridOnScreen, TheEditHookSeesEveryTypedKeyAndDropsTheOnesItZeroes)
{
    QList<int> seen;
    view.setKeyPressEditHook([&seen](int row, int col, int& keyAscii) {
        seen.append(row * 100 + col);
        if (keyAscii == 'a')
            keyAscii = 0;
    });
    view.cells().setRow(2);
    view.cells().setCol(2);
    view.setFocus();

    // The first key opens the cell editor, which takes the ones after it.
    QTest::keyClick(&view, '1');
    QLineEdit* editor = openEditor();
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, "a2");
    EXPECT_EQ(editor->text(), "12");
    QTest::keyClick(editor, Qt::Key_Return);

    // The editor hands its text over once the key press is done.
    EXPECT_TRUE(testsupport::waitFor([this] { return view.cells().textMatrix(2, 2) == "12"; }));
    EXPECT_EQ(seen, (QList<int> {202, 202, 202, 202})) << "Enter reaches the hook too";
}

// Column 3 follows from the others and takes no typing.
TEST_F(GridOnScreen, AColumnThatTakesNoTypingOpensNoEditorByAnyRoad)
{
    view.cells().setColTakesTyping(3, false);
    view.cells().setTextMatrix(1, 3, QStringLiteral("kept"));
    view.cells().select(1, 3, 1, 3);
    view.setFocus();
    QTest::keyClick(&view, '7');
    QTest::keyClick(&view, Qt::Key_F2);
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, centreOf(1, 3));
    EXPECT_EQ(openEditor(), nullptr);

    // Tab out of the cell before it moves there without opening one either.
    view.cells().select(1, 2, 1, 2);
    QTest::keyClick(&view, '5');
    ASSERT_NE(openEditor(), nullptr);
    QTest::keyClick(openEditor(), Qt::Key_Tab);
    EXPECT_TRUE(
        testsupport::waitFor([this] { return openEditor() == nullptr || !openEditor()->isVisible(); }));
    EXPECT_EQ(view.currentIndex().column(), 3);
    EXPECT_EQ(view.cells().textMatrix(1, 3), "kept");
    EXPECT_EQ(view.cells().textMatrix(1, 2), "5");
    EXPECT_FALSE(view.cells().colTakesTyping(3));
    EXPECT_TRUE(view.cells().colTakesTyping(2));
}

struct LeavingCase
{
    const char* name;
    Qt::Key key; // Qt::Key_unknown: a click on another cell
    Qt::KeyboardModifiers modifiers;
};

class GridEditEnds : public GridOnScreen, public testing::WithParamInterface<LeavingCase>
{
protected:
    // The editor open now: those closed before are hidden until they are deleted.
    QLineEdit* shownEditor() const
    {
        for (QLineEdit* editor : view.findChildren<QLineEdit*>()) {
            if (editor->isVisible())
                return editor;
        }
        return nullptr;
    }
};

// However an edit ends, the cell it was in is told once, with its text taken.
TEST_P(GridEditEnds, AfterEditNamesTheCellEditedOnce)
{
    QList<QPoint> told;
    // The fixture's view outlives the test's locals: the listening ends with them.
    const QObject listening;
    QObject::connect(
        &view, &GridView::afterEdit, &listening, [&](int row, int col) { told.append(QPoint(col, row)); });
    view.cells().select(2, 1, 2, 1);
    view.setFocus();
    QTest::keyClick(&view, '9');
    QLineEdit* editor = shownEditor();
    ASSERT_NE(editor, nullptr);
    if (GetParam().key == Qt::Key_unknown)
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, centreOf(4, 3));
    else
        QTest::keyClick(editor, GetParam().key, GetParam().modifiers);
    ASSERT_TRUE(testsupport::waitFor([&] { return !told.isEmpty(); }));
    EXPECT_EQ(told, QList<QPoint> {QPoint(1, 2)});
    EXPECT_EQ(view.cells().textMatrix(2, 1), "9");

    // Esc, in the cell a Tab went on to or in another, gives the cell nothing and tells nothing.
    told.clear();
    if (!shownEditor()) {
        view.cells().select(3, 2, 3, 2);
        QTest::keyClick(&view, '4');
    }
    ASSERT_NE(shownEditor(), nullptr);
    QTest::keyClick(shownEditor(), Qt::Key_Escape);
    ASSERT_TRUE(testsupport::waitFor([&] { return shownEditor() == nullptr; }));
    EXPECT_TRUE(told.isEmpty());
    EXPECT_EQ(view.cells().textMatrix(3, 2), "");
}

INSTANTIATE_TEST_SUITE_P(Roads, GridEditEnds,
    testing::Values(LeavingCase {"enter", Qt::Key_Return, Qt::NoModifier},
        LeavingCase {"tab", Qt::Key_Tab, Qt::NoModifier},
        LeavingCase {"backtab", Qt::Key_Backtab, Qt::ShiftModifier},
        LeavingCase {"click", Qt::Key_unknown, Qt::NoModifier}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

/*
 * Exercises a grid of text cells without a view: resizing, linear addressing, the current cell and
 * its selected block, clip text, column widths, alignment and item flags. The fixture writes its
 * own coordinates into each cell, so an assertion shows which cells changed and which kept their
 * text. The clip cases reuse that fixture and compare four whole rows, so a write outside the
 * block is caught too. The layout tests build a 3 × 3 model of their own.
 */
#include "GridModel.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

namespace {

using grid::Alignment;
using grid::GridModel;

// A 6 × 4 grid whose cells read "r,c".
class GridCells : public testing::Test
{
protected:
    void SetUp() override
    {
        // The size comes first: a text written outside the grid cannot be read back later.
        cells.setCols(4);
        cells.setRows(6);
        for (int r = 0; r < 6; ++r)
            for (int c = 0; c < 4; ++c)
                cells.setTextMatrix(r, c, QStringLiteral("%1,%2").arg(r).arg(c));
    }

    QStringList row(int r) const
    {
        QStringList texts;
        for (int c = 0; c < cells.cols(); ++c)
            texts.append(cells.textMatrix(r, c));
        return texts;
    }

    GridModel cells;
};

TEST_F(GridCells, ResizingKeepsTheTextOfTheCellsThatRemain)
{
    cells.setCols(3);
    cells.setRows(8);
    EXPECT_EQ(row(5), (QStringList {"5,0", "5,1", "5,2"}));
    // Row 7 is new after setRows(8), so its three cells are empty.
    EXPECT_EQ(row(7), (QStringList {"", "", ""}));

    cells.setRows(1);
    cells.setCols(5);
    EXPECT_EQ(cells.rows(), 1);
    // Column 3 was cut off by setCols(3), so growing to five columns does not bring "0,3" back.
    EXPECT_EQ(row(0), (QStringList {"0,0", "0,1", "0,2", "", ""}));
    EXPECT_EQ(cells.textMatrix(3, 0), "") << "outside the grid reads empty";
}

TEST_F(GridCells, LinearIndexRunsRowByRowOverThePresentColumns)
{
    // The index is row * columns + column: 11 is row 2, column 3, and 5 below is row 1, column 1.
    EXPECT_EQ(cells.textArray(2 * 4 + 3), "2,3");
    cells.setTextArray(5, "typed");
    EXPECT_EQ(cells.textMatrix(1, 1), "typed");
    // The 6 × 4 cells have the indexes 0 to 23, so 24 is the first one past the end. Like row -1,
    // it must be ignored without failing.
    cells.setTextArray(24, "beyond");
    cells.setTextMatrix(-1, 0, "beyond");
    EXPECT_EQ(cells.textArray(24), "");
}

TEST_F(GridCells, ShrinkingPullsTheCurrentCellAndCornerInside)
{
    // The block runs from the current cell (2, 1) to the corner (5, 3). Four rows and two columns
    // pull the corner back to (3, 1), while the current cell still fits and stays.
    cells.select(2, 1, 5, 3);
    cells.setRows(4);
    cells.setCols(2);
    EXPECT_EQ(cells.row(), 2);
    EXPECT_EQ(cells.rowSel(), 3);
    EXPECT_EQ(cells.col(), 1);
    EXPECT_EQ(cells.colSel(), 1);
}

TEST_F(GridCells, SettingTheCurrentRowOrColumnMakesTheSelectionOneCell)
{
    cells.select(1, 1, 4, 3);
    cells.setRow(2);
    EXPECT_EQ(cells.rowSel(), 2);
    EXPECT_EQ(cells.colSel(), 1);
    // The block is opened again to (5, 3), so that setCol has both a row and a column span to
    // collapse.
    cells.setColSel(3);
    cells.setRowSel(5);
    cells.setCol(2);
    EXPECT_EQ(cells.rowSel(), 2);
    EXPECT_EQ(cells.colSel(), 2);
    EXPECT_EQ(cells.text(), "2,2");
}

struct ClipCase
{
    const char* name;
    int row, col, rowSel, colSel;
    // A tab ends a cell and a carriage return ends a row. "\tx\t" therefore holds two cells, an
    // empty one and x, and a third selected column keeps its text.
    QString text;
    QList<QStringList> rowsAfter; // rows 1 to 4
};

class GridClip : public GridCells, public testing::WithParamInterface<ClipCase>
{
};

TEST_P(GridClip, FillsTheSelectedBlockAndDropsTheRest)
{
    const ClipCase& c = GetParam();
    cells.select(c.row, c.col, c.rowSel, c.colSel);
    cells.setClip(c.text);
    for (int r = 1; r <= 4; ++r)
        EXPECT_EQ(row(r), c.rowsAfter[r - 1]) << "row " << r;
}

// The upward case selects from (4, 3) back to (3, 2). Filling starts at the smaller row and
// column, so "a" lands in (3, 2) and "d" in (4, 3).
INSTANTIATE_TEST_SUITE_P(Cases, GridClip,
    testing::Values(ClipCase {"TabEndedCellsFillTwoByTwo", 1, 1, 2, 2, "a\tb\t\rc\td\t\r",
                        {{"1,0", "a", "b", "1,3"}, {"2,0", "c", "d", "2,3"}, {"3,0", "3,1", "3,2", "3,3"},
                            {"4,0", "4,1", "4,2", "4,3"}}},
        ClipCase {"TextBeyondTheBlockIsDropped", 1, 1, 1, 2, "a\tb\tc\t\rd\te\t\r",
            {{"1,0", "a", "b", "1,3"}, {"2,0", "2,1", "2,2", "2,3"}, {"3,0", "3,1", "3,2", "3,3"},
                {"4,0", "4,1", "4,2", "4,3"}}},
        ClipCase {"AnUpwardBlockFillsFromItsTopLeft", 4, 3, 3, 2, "a\tb\rc\td",
            {{"1,0", "1,1", "1,2", "1,3"}, {"2,0", "2,1", "2,2", "2,3"}, {"3,0", "3,1", "a", "b"},
                {"4,0", "4,1", "c", "d"}}},
        ClipCase {"EmptyCellsBetweenTabsClearCells", 2, 1, 2, 3, "\tx\t",
            {{"1,0", "1,1", "1,2", "1,3"}, {"2,0", "", "x", "2,3"}, {"3,0", "3,1", "3,2", "3,3"},
                {"4,0", "4,1", "4,2", "4,3"}}}),
    [](const testing::TestParamInfo<ClipCase>& info) { return std::string(info.param.name); });

TEST(GridLayout, WidthsDefaultTo960TwipsAndAlignmentsResolvePerCell)
{
    GridModel cells;
    cells.setCols(3);
    cells.setRows(3);
    EXPECT_EQ(cells.colWidth(2), GridModel::DefaultColWidth);
    EXPECT_EQ(GridModel::DefaultColWidth, 960);

    // Column 0 has only a column alignment, which its fixed cell follows. Column 1 has a separate
    // one for fixed cells, so row 0 is centred while row 1 stays left. Column 2 has neither, so
    // the text of each cell decides.
    cells.setColAlignment(0, Alignment::CenterCenter);
    cells.setColAlignment(1, Alignment::LeftCenter);
    cells.setFixedAlignment(1, Alignment::CenterCenter);
    cells.setTextMatrix(1, 2, "0.88");
    cells.setTextMatrix(2, 2, "LDF4");
    EXPECT_EQ(cells.cellAlignment(1, 0), Qt::AlignCenter);
    EXPECT_EQ(cells.cellAlignment(0, 0), Qt::AlignCenter) << "fixed rows follow the column";
    EXPECT_EQ(cells.cellAlignment(0, 1), Qt::AlignCenter);
    EXPECT_EQ(cells.cellAlignment(1, 1), Qt::AlignLeft | Qt::AlignVCenter);
    EXPECT_EQ(cells.cellAlignment(1, 2), Qt::AlignRight | Qt::AlignVCenter) << "general: a number goes right";
    EXPECT_EQ(cells.cellAlignment(2, 2), Qt::AlignLeft | Qt::AlignVCenter) << "general: text goes left";
}

TEST(GridLayout, FixedCellsAreNeitherSelectableNorEditable)
{
    GridModel cells;
    cells.setCols(3);
    cells.setRows(3);
    // Row 0 and column 0 are fixed although no call here asks for it.
    EXPECT_FALSE(cells.flags(cells.index(0, 2)).testFlag(Qt::ItemIsEditable));
    EXPECT_FALSE(cells.flags(cells.index(2, 0)).testFlag(Qt::ItemIsSelectable));
    EXPECT_TRUE(cells.flags(cells.index(1, 1)).testFlag(Qt::ItemIsEditable));
}

} // namespace

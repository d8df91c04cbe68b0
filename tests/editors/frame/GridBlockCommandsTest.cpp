#include "ListEditorColumns.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <AntennaFactor.h>
#include <CellNumberText.h>
#include <EditorDocument.h>
#include <EditorInstrument.h>
#include <GridTyping.h>
#include <GridView.h>
#include <IniFile.h>
#include <Numbers.h>
#include <array>
#include <functional>
#include <gtest/gtest.h>

namespace {

using editorcolumns::Editor;

// The list editors' grids with block commands: the lists of the cable editor in both layouts and
// of the waveguide editor, the antenna editor's list of antennas (which only shows its table) and
// the points of an antenna in its Edit Factors dialog.
enum class Grid
{
    CableCurrent,
    CableOld,
    Waveguide,
    AntennaList,
    AntennaPoints
};

// How the user selects; each way gives its block, the cells outside the fixed row and column.
enum class Way
{
    SelectAll, // Ctrl+A with the current cell inside the list
    RowNumber, // a click on the row number of row 3
    ColumnHeader, // a click on the header of the second filled column
    Drag, // from row 1 to row 2 over the last two filled columns
    OneCell, // a click on row 2 of the second-last filled column
    ShiftArrows, // from row 3 of the last filled column, Shift+Up and Shift+Left
    LastCell // a click on the grid's last cell, where a pasted block is cut at both edges
};

enum class Command
{
    Copy,
    Cut,
    Paste,
    Insert // the cable grid's Insert key: Copy, then Paste
};

enum class Road
{
    CtrlC,
    CtrlInsert,
    EditCopy,
    CtrlX,
    Delete,
    ShiftDelete,
    EditCut,
    CtrlV,
    ShiftInsert,
    EditPaste,
    Insert
};

Command commandOf(Road road)
{
    switch (road) {
    case Road::CtrlC:
    case Road::CtrlInsert:
    case Road::EditCopy:
        return Command::Copy;
    case Road::CtrlX:
    case Road::Delete:
    case Road::ShiftDelete:
    case Road::EditCut:
        return Command::Cut;
    case Road::CtrlV:
    case Road::ShiftInsert:
    case Road::EditPaste:
        return Command::Paste;
    case Road::Insert:
        break;
    }
    return Command::Insert;
}

bool isCable(Grid grid)
{
    return grid == Grid::CableCurrent || grid == Grid::CableOld;
}

// The roads each grid has to its commands: the cable grid's own keys besides the Edit menu and
// its shortcuts.
QList<Road> roadsOf(Grid grid)
{
    if (isCable(grid))
        return {Road::CtrlC, Road::CtrlInsert, Road::EditCopy, Road::CtrlX, Road::Delete, Road::ShiftDelete,
            Road::EditCut, Road::CtrlV, Road::ShiftInsert, Road::EditPaste, Road::Insert};
    return {Road::CtrlC, Road::EditCopy, Road::CtrlX, Road::EditCut, Road::CtrlV, Road::EditPaste};
}

// The first road of each command the grid has.
QList<Road> firstRoadsOf(Grid grid)
{
    QList<Road> first;
    QList<Command> seen;
    for (Road road : roadsOf(grid)) {
        if (!seen.contains(commandOf(road))) {
            seen.append(commandOf(road));
            first.append(road);
        }
    }
    return first;
}

struct BlockCase
{
    Grid grid;
    Way way;
    Road road;
    const char* locale;
};

const char* gridName(Grid grid)
{
    switch (grid) {
    case Grid::CableCurrent:
        return "CableCurrent";
    case Grid::CableOld:
        return "CableOld";
    case Grid::Waveguide:
        return "Waveguide";
    case Grid::AntennaList:
        return "AntennaList";
    case Grid::AntennaPoints:
        return "AntennaPoints";
    }
    return "";
}

const char* wayName(Way way)
{
    switch (way) {
    case Way::SelectAll:
        return "SelectAll";
    case Way::RowNumber:
        return "RowNumber";
    case Way::ColumnHeader:
        return "ColumnHeader";
    case Way::Drag:
        return "Drag";
    case Way::OneCell:
        return "OneCell";
    case Way::ShiftArrows:
        return "ShiftArrows";
    case Way::LastCell:
        return "LastCell";
    }
    return "";
}

const char* roadName(Road road)
{
    switch (road) {
    case Road::CtrlC:
        return "CtrlC";
    case Road::CtrlInsert:
        return "CtrlInsert";
    case Road::EditCopy:
        return "EditCopy";
    case Road::CtrlX:
        return "CtrlX";
    case Road::Delete:
        return "Delete";
    case Road::ShiftDelete:
        return "ShiftDelete";
    case Road::EditCut:
        return "EditCut";
    case Road::CtrlV:
        return "CtrlV";
    case Road::ShiftInsert:
        return "ShiftInsert";
    case Road::EditPaste:
        return "EditPaste";
    case Road::Insert:
        return "Insert";
    }
    return "";
}

constexpr std::array AllWays {
    Way::SelectAll, Way::RowNumber, Way::ColumnHeader, Way::Drag, Way::OneCell, Way::ShiftArrows};
constexpr std::array AllGrids {
    Grid::CableCurrent, Grid::CableOld, Grid::Waveguide, Grid::AntennaList, Grid::AntennaPoints};

// Every way with every command under both locales, a paste at the last cell; every road of each
// grid after Select All and after a drag.
std::vector<BlockCase> blockCases()
{
    std::vector<BlockCase> cases;
    for (Grid grid : AllGrids) {
        for (const char* locale : {"C", "de_DE"}) {
            for (Way way : AllWays)
                for (Road road : firstRoadsOf(grid))
                    cases.push_back({grid, way, road, locale});
            cases.push_back({grid, Way::LastCell, Road::CtrlV, locale});
        }
        for (Way way : {Way::SelectAll, Way::Drag})
            for (Road road : roadsOf(grid))
                if (!firstRoadsOf(grid).contains(road))
                    cases.push_back({grid, way, road, "C"});
    }
    return cases;
}

// A block of cells, from its top-left to its bottom-right cell.
struct Block
{
    int r0, c0, r1, c1;

    bool contains(int r, int c) const { return r >= r0 && r <= r1 && c >= c0 && c <= c1; }
};

using Cells = QList<QStringList>; // row by row, the fixed row and column included

Cells cellsOf(const grid::GridModel& model)
{
    Cells cells;
    for (int r = 0; r < model.rows(); ++r) {
        QStringList row;
        for (int c = 0; c < model.cols(); ++c)
            row.append(model.textMatrix(r, c));
        cells.append(row);
    }
    return cells;
}

QString blockText(const Cells& cells, const Block& block)
{
    QString text;
    for (int r = block.r0; r <= block.r1; ++r) {
        for (int c = block.c0; c <= block.c1; ++c)
            text += cells[r][c] + u'\t';
        text += u'\r';
    }
    return text;
}

// The text's rows and cells placed from (row, col), what falls outside the grid dropped.
void place(Cells& cells, const QString& text, int row, int col)
{
    const QStringList lines = text.split(u'\r', Qt::SkipEmptyParts);
    for (int i = 0; i < lines.size() && row + i < cells.size(); ++i) {
        const QStringList values = lines[i].split(u'\t');
        for (int j = 0; j + 1 < values.size() && col + j < cells[row + i].size(); ++j)
            cells[row + i][col + j] = values[j];
    }
}

// Edit Factors ties a pasted point's pair at once: a frequency and gain pasted without their
// factor give it, a factor pasted alone gives its gain; a gain and factor pasted together stay.
void tiePastedPoints(Cells& cells, int row, int col)
{
    const auto number = [&cells](int r, int c) { return text::parseUserNumber(cells[r][c]); };
    for (int r = row; r < row + 2 && r < int(cells.size()); ++r) { // the pasted block has two lines
        const auto frequency = number(r, 1);
        if (!frequency)
            continue;
        if (col == 1) {
            if (const auto gain = number(r, 2))
                if (const auto factor = ostrane::antennafactor::factorOf(*frequency, *gain))
                    cells[r][3] = ostrane::antennafactor::shown(*factor, u"##.00");
        } else if (col == 3) {
            if (const auto factor = number(r, 3))
                if (const auto gain = ostrane::antennafactor::gainOf(*frequency, *factor))
                    cells[r][2] = ostrane::antennafactor::shown(*gain, u"#0.00");
        }
    }
}

class GridBlockCommands : public editorcolumns::ListEditorColumns,
                          public testing::WithParamInterface<BlockCase>
{
protected:
    // The columns typed into rows 1 to 3: the name and two values (the antenna's frequency and
    // gain, its factor computed from them); the antenna list shows names and descriptions.
    static int lastFilledCol(Grid grid) { return grid == Grid::AntennaList ? 2 : 3; }

    void startGrid(Grid grid, const char* locale)
    {
        const Editor editor = grid == Grid::CableCurrent ? Editor::CableCurrent
            : grid == Grid::CableOld                     ? Editor::CableOld
            : grid == Grid::Waveguide                    ? Editor::Waveguide
                                                         : Editor::AntennaPoints;
        start(editor, locale);
        // The user works in the editor's window, which takes the Edit menu's keys.
        frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    }

    // A number in the user's form, as the grid shows it.
    static QString shown(const char* number) { return text::shownCellText(QString::fromLatin1(number)); }

    void fill(grid::GridView& view, Grid grid)
    {
        for (int r = 1; r <= 3; ++r) {
            const QString n = QString::number(r);
            const QStringList typed = grid == Grid::AntennaPoints
                ? QStringList {n + QStringLiteral("00"), n}
                : QStringList {QStringLiteral("N") + n, QStringLiteral("0.") + n, n + QStringLiteral("0")};
            if (grid == Grid::AntennaList) {
                // The list shows its table's antennas and takes no typing.
                view.cells().setTextMatrix(r, 1, QStringLiteral("Antenna ") + n);
                view.cells().setTextMatrix(r, 2, QStringLiteral("Description ") + n);
                continue;
            }
            for (int c = 1; c <= typed.size(); ++c)
                editortests::typeIntoCell(view, r, c, typed[c - 1]);
        }
    }

    static QPoint centreOf(const grid::GridView& view, int row, int col)
    {
        return view.visualRect(view.cells().index(row, col)).center();
    }

    static void clickCell(grid::GridView& view, int row, int col)
    {
        view.scrollTo(view.cells().index(row, col));
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, centreOf(view, row, col));
    }

    static void clickHeader(QHeaderView& header, int section)
    {
        const int middle = header.sectionViewportPosition(section) + header.sectionSize(section) / 2;
        const QPoint at = header.orientation() == Qt::Horizontal ? QPoint(middle, header.height() / 2)
                                                                 : QPoint(header.width() / 2, middle);
        QTest::mouseClick(header.viewport(), Qt::LeftButton, {}, at);
    }

    // Selects as the user does; the block that gives.
    static Block select(grid::GridView& view, Way way, int last)
    {
        const int lastRow = view.cells().rows() - 1;
        const int lastCol = view.cells().cols() - 1;
        view.setFocus();
        switch (way) {
        case Way::SelectAll:
            clickCell(view, 2, last);
            QTest::keyClick(&view, Qt::Key_A, Qt::ControlModifier);
            return {1, 1, lastRow, lastCol};
        case Way::RowNumber:
            clickHeader(*view.verticalHeader(), 3);
            return {3, 1, 3, lastCol};
        case Way::ColumnHeader:
            clickHeader(*view.horizontalHeader(), last - 1);
            return {1, last - 1, lastRow, last - 1};
        case Way::Drag:
            QTest::mousePress(view.viewport(), Qt::LeftButton, {}, centreOf(view, 1, last - 1));
            QTest::mouseMove(view.viewport(), centreOf(view, 2, last));
            QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, centreOf(view, 2, last));
            return {1, last - 1, 2, last};
        case Way::OneCell:
            clickCell(view, 2, last - 1);
            return {2, last - 1, 2, last - 1};
        case Way::ShiftArrows:
            clickCell(view, 3, last);
            QTest::keyClick(&view, Qt::Key_Up, Qt::ShiftModifier);
            QTest::keyClick(&view, Qt::Key_Left, Qt::ShiftModifier);
            return {2, last - 1, 3, last};
        case Way::LastCell:
            clickCell(view, lastRow, lastCol);
            return {lastRow, lastCol, lastRow, lastCol};
        }
        return {};
    }

    // Acts on the grid in its window, the last argument telling a dialog: the editor's frame, or
    // Edit Factors opened on the first antenna and closed with OK.
    void actInItsWindow(Grid grid, const std::function<void(grid::GridView&, QWidget&, bool)>& act)
    {
        editorframe::EditorDocument* document = frame->activeDocument();
        ASSERT_NE(document, nullptr);
        if (grid != Grid::AntennaPoints)
            return act(document->grid(), *frame, false);
        auto* editAntenna = document->findChild<QPushButton*>(QStringLiteral("CmdEditAntenna"));
        ASSERT_TRUE(testsupport::whileModalShown([editAntenna] { editAntenna->click(); },
            [&act](QWidget& dialog) {
                act(*dialog.findChild<grid::GridView*>(QStringLiteral("Grid")), dialog, true);
                dialog.findChild<QPushButton*>(QStringLiteral("CmdOK"))->click();
            }));
    }

    // Runs the command by its road, its keys pressed on the widget; the window holds the Edit menu.
    static void run(Road road, QWidget& view, QWidget& window, bool dialog)
    {
        const auto menu = [&window](const char* name) {
            QAction* action = window.findChild<QAction*>(QLatin1String(name));
            ASSERT_NE(action, nullptr) << name;
            action->trigger();
        };
        switch (road) {
        case Road::CtrlC:
            return QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier);
        case Road::CtrlInsert:
            return QTest::keyClick(&view, Qt::Key_Insert, Qt::ControlModifier);
        case Road::EditCopy:
            return menu(dialog ? "mnucopy" : "mnuEditCopy");
        case Road::CtrlX:
            return QTest::keyClick(&view, Qt::Key_X, Qt::ControlModifier);
        case Road::Delete:
            return QTest::keyClick(&view, Qt::Key_Delete);
        case Road::ShiftDelete:
            return QTest::keyClick(&view, Qt::Key_Delete, Qt::ShiftModifier);
        case Road::EditCut:
            return menu(dialog ? "mnucut" : "mnuEditCut");
        case Road::CtrlV:
            return QTest::keyClick(&view, Qt::Key_V, Qt::ControlModifier);
        case Road::ShiftInsert:
            return QTest::keyClick(&view, Qt::Key_Insert, Qt::ShiftModifier);
        case Road::EditPaste:
            return menu(dialog ? "mnupaste" : "mnuEditPaste");
        case Road::Insert:
            return QTest::keyClick(&view, Qt::Key_Insert);
        }
    }

    // The keys under which the list's file keeps grid columns 2 and 3.
    static QStringList fileKeys(Grid grid)
    {
        switch (grid) {
        case Grid::CableCurrent:
            return {QStringLiteral("PropagationVelocity"), QStringLiteral("Freq 1 (MHz)")};
        case Grid::CableOld:
            return {QStringLiteral("PropagationVelocity"), QStringLiteral("InsertionLoss")};
        case Grid::Waveguide:
            return {QStringLiteral("DtfWgCutoffFreq"), QStringLiteral("dtfWgInsertionLoss")};
        case Grid::AntennaList:
        case Grid::AntennaPoints:
            break;
        }
        return {};
    }

    static double number(const QString& shownText)
    {
        return shownText.trimmed().isEmpty() ? 0 : text::parseUserNumber(shownText.trimmed()).value_or(-1);
    }

    // The saved list holds what the grid shows: a section for each named row in row order with
    // its two values; for the antenna, the first antenna's frequencies and gains.
    static void expectFileHolds(const QByteArray& saved, Grid grid, const Cells& cells)
    {
        const ini::IniFile file = ini::IniFile::fromBytes(saved);
        const QStringList sections = ini::listEntryNames(saved);
        if (grid == Grid::AntennaPoints) {
            ASSERT_FALSE(sections.isEmpty());
            for (int r = 1; r < cells.size(); ++r) {
                const QString point = QString::number(r);
                EXPECT_EQ(
                    text::val(file.value(sections[0], QStringLiteral("Frequency_") + point).value_or("x")),
                    number(cells[r][1]))
                    << "point " << r;
                EXPECT_EQ(text::val(file.value(sections[0], QStringLiteral("Gain_") + point).value_or("x")),
                    number(cells[r][2]))
                    << "point " << r;
            }
            return;
        }
        QStringList names;
        for (int r = 1; r < cells.size(); ++r) {
            if (!cells[r][1].isEmpty())
                names.append(cells[r][1]);
        }
        ASSERT_EQ(sections, names);
        const QStringList keys = fileKeys(grid);
        for (int r = 1; r <= names.size(); ++r) {
            for (int c = 2; c <= 3; ++c) {
                const std::optional<QString> stored = file.value(cells[r][1], keys[c - 2]);
                ASSERT_TRUE(stored) << "row " << r << " " << keys[c - 2].toStdString();
                EXPECT_EQ(text::val(*stored), number(cells[r][c])) << "row " << r << " column " << c;
            }
        }
    }
};

TEST_P(GridBlockCommands, TakeTheSelectionsCellsOutsideTheFixedRowAndColumn)
{
    const BlockCase& blockCase = GetParam();
    const Grid grid = blockCase.grid;
    const Command command = commandOf(blockCase.road);
    startGrid(grid, blockCase.locale);
    const QString pasted = shown("0.7") + u'\t' + shown("0.8") + QStringLiteral("\t\r") + shown("0.9") + u'\t'
        + shown("0.6") + QStringLiteral("\t\r");
    const QString untouched = QStringLiteral("untouched");

    Cells before;
    Cells after;
    Block block {};
    QString clipboard;
    const auto act = [&](grid::GridView& view, QWidget& window, bool dialog) {
        fill(view, grid);
        before = cellsOf(view.cells());
        QApplication::clipboard()->setText(command == Command::Paste ? pasted : untouched);
        block = select(view, blockCase.way, lastFilledCol(grid));
        run(blockCase.road, view, window, dialog);
        after = cellsOf(view.cells());
        clipboard = QApplication::clipboard()->text();
    };
    actInItsWindow(grid, act);

    Cells expected = before;
    QString expectedClipboard = untouched;
    // The antenna list only shows its table: Copy copies, Cut and Paste leave it alone.
    const bool shows = grid == Grid::AntennaList;
    switch (command) {
    case Command::Copy:
        expectedClipboard = blockText(before, block);
        break;
    case Command::Cut:
        if (shows)
            break;
        expectedClipboard = blockText(before, block);
        for (int r = block.r0; r <= block.r1; ++r)
            for (int c = block.c0; c <= block.c1; ++c)
                expected[r][c].clear();
        break;
    case Command::Paste:
        expectedClipboard = pasted;
        if (!shows)
            place(expected, pasted, block.r0, block.c0);
        if (grid == Grid::AntennaPoints)
            tiePastedPoints(expected, block.r0, block.c0);
        break;
    case Command::Insert:
        expectedClipboard = blockText(before, block);
        place(expected, expectedClipboard, block.r0, block.c0);
        break;
    }
    EXPECT_EQ(clipboard, expectedClipboard);
    ASSERT_EQ(after, expected);
    EXPECT_TRUE(user.messages().isEmpty()) << editortests::allMessages(user);
    // The window after Select All and Cut shows every header and row number still in place.
    if (blockCase.way == Way::SelectAll && blockCase.road == Road::EditCut && grid != Grid::AntennaPoints)
        screenshot(QStringLiteral("grid-block-cut-") + QLatin1String(gridName(grid)));
    // A row without a name, as the last one is, is the save's own question.
    if (shows || blockCase.way == Way::LastCell)
        return;
    const std::optional<QByteArray> saved = savedAs();
    ASSERT_TRUE(saved) << "no file written: " << editortests::allMessages(user);
    expectFileHolds(*saved, grid, after);
}

std::string blockCaseName(const testing::TestParamInfo<BlockCase>& info)
{
    return std::string(gridName(info.param.grid)) + "_" + wayName(info.param.way) + "_"
        + roadName(info.param.road) + "_" + (std::string(info.param.locale) == "C" ? "C" : "de_DE");
}

INSTANTIATE_TEST_SUITE_P(EveryGrid, GridBlockCommands, testing::ValuesIn(blockCases()), blockCaseName);

// Every road of every grid, the block one cell.
std::vector<BlockCase> keysCases()
{
    std::vector<BlockCase> cases;
    for (Grid grid : AllGrids)
        for (Road road : roadsOf(grid))
            cases.push_back({grid, Way::OneCell, road, "de_DE"});
    return cases;
}

// What the user's keys reach: the widget with the window's focus, or the window itself.
QWidget& keysTarget(QWidget& window)
{
    return window.focusWidget() ? *window.focusWidget() : window;
}

std::string describe(const QWidget* widget)
{
    if (!widget)
        return "nothing";
    return std::string(widget->metaObject()->className()) + " " + widget->objectName().toStdString();
}

using GridKeepsTheKeysAfterBlockCommands = GridBlockCommands;

// After a block command the grid takes the user's next keys: an arrow moves its current cell,
// a typed number goes into that cell and nowhere else, and the command works again; OK and the
// save keep what the grid shows.
TEST_P(GridKeepsTheKeysAfterBlockCommands, ArrowsTypingAndTheNextCommandReachTheGrid)
{
    const BlockCase& keysCase = GetParam();
    const Grid grid = keysCase.grid;
    const Command command = commandOf(keysCase.road);
    startGrid(grid, keysCase.locale);
    const QString name = QStringLiteral("Yagi 806-960");
    const bool shows = grid == Grid::AntennaList;
    const int col = lastFilledCol(grid) - 1;
    const QString secondPaste = shown("0.4") + QStringLiteral("\t\r");
    Cells before;
    Cells typed;
    Cells last;
    QString clipboard;
    QString nameAfter;
    const auto act = [&](grid::GridView& view, QWidget& window, bool dialog) {
        fill(view, grid);
        auto* nameBox = window.findChild<QLineEdit*>(QStringLiteral("txtName"));
        if (nameBox) {
            QTest::mouseClick(nameBox, Qt::LeftButton);
            nameBox->selectAll();
            QTest::keyClicks(nameBox, name);
        }
        QApplication::clipboard()->setText(shown("0.7") + QStringLiteral("\t\r"));
        select(view, keysCase.way, lastFilledCol(grid));
        run(keysCase.road, view, window, dialog);
        EXPECT_EQ(window.focusWidget(), &view) << "the focus went to " << describe(window.focusWidget());
        before = cellsOf(view.cells());

        // The user's keys go to the window, which hands them to the widget with its focus.
        QTest::keyClick(window.windowHandle(), Qt::Key_Down);
        EXPECT_EQ(view.cells().row(), 3) << "the arrow did not reach the grid";
        if (!shows) {
            QTest::keyClick(window.windowHandle(), Qt::Key_1);
            QTest::keyClick(window.windowHandle(), Qt::Key_Return);
            EXPECT_TRUE(testsupport::waitFor([&view] { return editortests::openEditor(view) == nullptr; }));
        }
        typed = cellsOf(view.cells());
        if (nameBox)
            nameAfter = nameBox->text();
        if (keysCase.road == Road::CtrlC) {
            EXPECT_TRUE(window.grab().save(
                QDir(testsupport::artifactsDir())
                    .filePath(QStringLiteral("keys-after-copy-%1.png").arg(QLatin1String(gridName(grid))))));
        }

        QApplication::clipboard()->setText(
            command == Command::Paste ? secondPaste : QStringLiteral("untouched"));
        run(keysCase.road, keysTarget(window), window, dialog);
        clipboard = QApplication::clipboard()->text();
        last = cellsOf(view.cells());
        EXPECT_EQ(window.focusWidget(), &view) << "the focus went to " << describe(window.focusWidget());
    };
    actInItsWindow(grid, act);
    if (grid == Grid::AntennaPoints) {
        EXPECT_EQ(nameAfter, name) << "the typed number went into the antenna's name";
    }

    // The typed number is in the cell the arrow made current, and only there.
    Cells expected = before;
    if (!shows)
        expected[3][col] = shown("1");
    if (grid == Grid::AntennaPoints)
        tiePastedPoints(expected, 3, 1);
    EXPECT_EQ(typed, expected);
    // The second command takes that cell.
    const QString cell = typed[3][col] + u'\t' + u'\r';
    switch (command) {
    case Command::Copy:
    case Command::Insert:
        EXPECT_EQ(clipboard, cell);
        break;
    case Command::Cut:
        EXPECT_EQ(clipboard, shows ? QStringLiteral("untouched") : cell);
        EXPECT_EQ(last[3][col], shows ? typed[3][col] : QString());
        break;
    case Command::Paste:
        EXPECT_EQ(last[3][col], shows ? typed[3][col] : shown("0.4"));
        break;
    }
    EXPECT_TRUE(user.messages().isEmpty()) << editortests::allMessages(user);
    if (shows)
        return;
    const std::optional<QByteArray> saved = savedAs();
    ASSERT_TRUE(saved) << "no file written: " << editortests::allMessages(user);
    if (grid == Grid::AntennaPoints) {
        EXPECT_EQ(ini::listEntryNames(*saved).value(0), name);
    }
    expectFileHolds(*saved, grid, last);
}

INSTANTIATE_TEST_SUITE_P(
    EveryRoad, GridKeepsTheKeysAfterBlockCommands, testing::ValuesIn(keysCases()), blockCaseName);

} // namespace

#include "PellaroFixture.h"

#include <QHeaderView>
#include <QTest>

#include <GridView.h>
#include <SignalFile.h>
#include <TestSupport.h>
#include <gtest/gtest.h>

namespace {

// How the user selects standards in the list; each way's block is rows 2 to 4 of the five, or
// all five after Select All.
enum class Way
{
    SelectAll, // Ctrl+A with row 2 current
    RowNumbers, // a click on row number 2, a Shift+click on row number 4
    ShiftUp // a click on row 4, Shift+Up twice
};

enum class Command
{
    Copy, // Edit > Copy, then Edit > Paste over the first row of a new list
    Cut, // Edit > Cut
    DeleteKey // the Delete key on the list
};

struct ListCase
{
    Way way;
    Command command;
};

std::string caseName(const testing::TestParamInfo<ListCase>& info)
{
    const char* ways[] = {"SelectAll", "RowNumbers", "ShiftUp"};
    const char* commands[] = {"Copy", "Cut", "DeleteKey"};
    return std::string(ways[int(info.param.way)]) + "_" + commands[int(info.param.command)];
}

QStringList namesOf(const pellaro::SignalTable& table)
{
    QStringList names;
    for (const pellaro::SignalStandardEntry& entry : table.records())
        names.append(entry.Name);
    return names;
}

class GridBlockCommands : public PellaroFixture, public testing::WithParamInterface<ListCase>
{
protected:
    void clickRowNumber(grid::GridView& view, int row, Qt::KeyboardModifiers modifiers)
    {
        QHeaderView& numbers = *view.verticalHeader();
        QTest::mouseClick(numbers.viewport(), Qt::LeftButton, modifiers,
            QPoint(numbers.width() / 2, numbers.sectionViewportPosition(row) + numbers.sectionSize(row) / 2));
    }

    // Selects as the user does; the standards of the block.
    QStringList select(Way way)
    {
        grid::GridView& list = active()->GridList();
        list.setFocus();
        switch (way) {
        case Way::SelectAll:
            clickListRow(*active(), 2);
            QTest::keyClick(&list, Qt::Key_A, Qt::ControlModifier);
            return {"A", "B", "C", "D", "E"};
        case Way::RowNumbers:
            clickRowNumber(list, 2, {});
            clickRowNumber(list, 4, Qt::ShiftModifier);
            break;
        case Way::ShiftUp:
            clickListRow(*active(), 4);
            QTest::keyClick(&list, Qt::Key_Up, Qt::ShiftModifier);
            QTest::keyClick(&list, Qt::Key_Up, Qt::ShiftModifier);
            break;
        }
        return {"B", "C", "D"};
    }
};

// The standards of the block, whichever way it was selected, are copied, cut or deleted whole;
// the saved list holds what the window lists.
TEST_P(GridBlockCommands, TakeTheSelectedStandards)
{
    start();
    documentWith({pellarotest::record("A"), pellarotest::record("B"), pellarotest::record("C"),
        pellarotest::record("D"), pellarotest::record("E")});
    const QStringList all {"A", "B", "C", "D", "E"};
    const QStringList block = select(GetParam().way);
    QStringList expected = all;
    switch (GetParam().command) {
    case Command::Copy:
        triggerMenu("mnuEditCopy");
        triggerMenu("mnuFileNew");
        documentWith({pellarotest::record("P")});
        triggerMenu("mnuEditPaste");
        expected = block + QStringList {"P"};
        break;
    case Command::Cut:
        triggerMenu("mnuEditCut");
        break;
    case Command::DeleteKey:
        QTest::keyClick(&active()->GridList(), Qt::Key_Delete);
        break;
    }
    if (GetParam().command != Command::Copy) {
        for (const QString& name : block)
            expected.removeOne(name);
    }
    if (GetParam().command != Command::DeleteKey) {
        EXPECT_EQ(namesOf(pellarotest::tableOf(main->shared().SS_Clipboard)), block);
    }
    EXPECT_EQ(namesOf(active()->table()), expected);

    const QString saved = path(QStringLiteral("saved.sig"));
    user.queueFiles({saved});
    triggerMenu("mnuFileSaveAs");
    const signalfile::ReadResult file = signalfile::read(testsupport::fileBytes(saved));
    ASSERT_TRUE(file.loaded || expected.isEmpty());
    EXPECT_EQ(namesOf(file.table), expected);
    EXPECT_TRUE(user.messages().isEmpty()) << user.messages().first().text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(List, GridBlockCommands,
    testing::ValuesIn(std::vector<ListCase> {{Way::SelectAll, Command::Copy}, {Way::SelectAll, Command::Cut},
        {Way::SelectAll, Command::DeleteKey}, {Way::RowNumbers, Command::Copy},
        {Way::RowNumbers, Command::Cut}, {Way::RowNumbers, Command::DeleteKey}, {Way::ShiftUp, Command::Copy},
        {Way::ShiftUp, Command::Cut}, {Way::ShiftUp, Command::DeleteKey}}),
    caseName);

} // namespace

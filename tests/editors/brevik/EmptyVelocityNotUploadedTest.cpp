#include "BrevikTransfer.h"

#include <QLineEdit>
#include <QTest>

#include <GridTyping.h>
#include <GridView.h>
#include <PtySimulator.h>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

const QString VelocityRefused = QStringLiteral("Row 1, Prop. Vel.: must be above 0 and at most 1.");

// A named cable in row 1 whose velocity was typed and then erased in the cell's editor, which
// takes the empty cell.
void typeRowWithErasedVelocity(grid::GridView& view, const QStringList& restOfRow)
{
    editortests::typeIntoCell(view, 1, 1, QStringLiteral("LDF4"));
    editortests::typeIntoCell(view, 1, 2, QStringLiteral("0.88"));
    for (int i = 0; i < restOfRow.size(); ++i)
        editortests::typeIntoCell(view, 1, 3 + i, restOfRow[i]);
    view.cells().select(1, 2, 1, 2);
    view.setFocus();
    QTest::keyClick(&view, '5');
    QLineEdit* editor = editortests::openEditor(view);
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_Backspace);
    QTest::keyClick(editor, Qt::Key_Return);
    ASSERT_TRUE(testsupport::waitFor([&view] { return editortests::openEditor(view) == nullptr; }));
    QCoreApplication::sendPostedEvents();
}

struct LayoutCase
{
    const char* name;
    const char* model;
    const char* firmware;
    double platform; // the answer to the platform question
    QStringList restOfRow; // typed after the velocity
};

// The cell may stay empty while the list is edited and saved, but the instrument is not sent a
// cable of velocity 0.
class EmptyVelocityNotUploaded : public BrevikTransfer, public ::testing::WithParamInterface<LayoutCase>
{
};

TEST_P(EmptyVelocityNotUploaded, TheRowIsRefusedAndTheFileKeepsTheEmptyCell)
{
    const LayoutCase& c = GetParam();
    brevik::Cable_Platform = c.platform;
    startInstrument(c.model, c.firmware);
    start();
    typeRowWithErasedVelocity(active()->grid(), c.restOfRow);
    EXPECT_EQ(cell(1, 2), "");
    EXPECT_TRUE(user.messages().isEmpty())
        << "the editor takes the empty cell: " << editortests::allMessages(user);

    chooseUpload("cmdReplace");
    triggerMenu("mnuToolsUpload");
    EXPECT_EQ(lastMessage(), VelocityRefused) << editortests::allMessages(user);
    EXPECT_FALSE(shown(QStringLiteral("Cable upload completed!")));
    EXPECT_EQ(commandsReceived(0x50), 0) << "no cable went to the instrument";

    const QString list = path(QStringLiteral("erased.lst"));
    user.queueFiles({list});
    triggerMenu("mnuFileSaveAs");
    const QByteArray saved = testsupport::fileBytes(list);
    EXPECT_TRUE(saved.contains("[LDF4]\r\nPropagationVelocity=\r\n")) << saved.toStdString();
    EXPECT_EQ(cell(1, 2), "");
}

INSTANTIATE_TEST_SUITE_P(Layouts, EmptyVelocityNotUploaded,
    ::testing::Values(LayoutCase {"current", "R917H", "2.10", 2, {"1000", "0.1"}},
        LayoutCase {"old", "R862H", "1.95", 1, {"0.1"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The simulator program on a pseudo-terminal, COM1 pointed at it: no cable goes over the real
// port.
using EmptyVelocityNotUploadedOverPty = BrevikFrame;

TEST_F(EmptyVelocityNotUploadedOverPty, NoCableIsSent)
{
    testsupport::PtySimulator simulator;
    ASSERT_NO_FATAL_FAILURE(startPtyInstrument(simulator));
    start();
    typeRowWithErasedVelocity(active()->grid(), {"1000", "0.1"});
    chooseUpload("cmdReplace");
    triggerMenu("mnuToolsUpload");
    EXPECT_EQ(editortests::lastMessage(user), VelocityRefused) << editortests::allMessages(user);
    EXPECT_FALSE(editortests::shown(user, QStringLiteral("Cable upload completed!")));
    EXPECT_FALSE(cableListSentOverPty());
}

} // namespace

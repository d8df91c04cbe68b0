#include "ToolWindow.h"

#include "MessageBox.h"
#include "QtUiService.h"
#include "TestSupport.h"

#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

// A main window with a button and a tool window of its own with a close button, as the programs
// have the calculator and the Smith values box.
class ToolWindowBeside : public ::testing::Test
{
protected:
    void SetUp() override
    {
        main_.setCentralWidget(mainButton_);
        QObject::connect(mainButton_, &QPushButton::clicked, &main_, [this] { ++mainClicks_; });
        main_.resize(400, 300);
        main_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&main_));
        QObject::connect(toolClose_, &QPushButton::clicked, tool_, &QDialog::close);
        tool_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(tool_));
    }

    QMainWindow main_;
    QPushButton* mainButton_ = new QPushButton(QStringLiteral("Main"));
    int mainClicks_ = 0;
    QPointer<QDialog> tool_ = new QDialog(&main_, Qt::Tool);
    QPushButton* toolClose_ = new QPushButton(QStringLiteral("Close"), tool_);
};

enum class Owner
{
    MainWindow,
    ToolWindow,
    None
};

struct OwnerCase
{
    const char* name;
    Owner owner;
    bool toolWindowCloses;
};

class ToolWindowBesideDialog : public ToolWindowBeside, public ::testing::WithParamInterface<OwnerCase>
{
};

// A dialog of the main window leaves the tool window usable and the main window blocked; one of
// the tool window blocks it; one of no window blocks the whole program.
TEST_P(ToolWindowBesideDialog, ClicksReachOnlyTheWindowsTheDialogLeavesFree)
{
    QWidget* owner = GetParam().owner == Owner::MainWindow ? static_cast<QWidget*>(&main_)
        : GetParam().owner == Owner::ToolWindow            ? static_cast<QWidget*>(tool_)
                                                           : nullptr;
    QDialog dialog(owner);
    EXPECT_TRUE(testsupport::whileModalShown([&] { ui::ExecBesideToolWindows(dialog); },
        [&](QWidget& modal) {
            EXPECT_EQ(&modal, &dialog);
            testsupport::clickThroughWindow(*mainButton_);
            EXPECT_EQ(mainClicks_, 0) << "the main window stays blocked";
            testsupport::clickThroughWindow(*toolClose_);
            EXPECT_EQ(
                testsupport::waitFor([&] { return !tool_->isVisible(); }, 500), GetParam().toolWindowCloses);
            EXPECT_TRUE(dialog.isVisible());
        }));
    testsupport::clickThroughWindow(*mainButton_);
    EXPECT_EQ(mainClicks_, 1) << "the main window is usable again once the dialog is closed";
}

INSTANTIATE_TEST_SUITE_P(DialogFrames, ToolWindowBesideDialog,
    ::testing::Values(OwnerCase {"OfTheMainWindow", Owner::MainWindow, true},
        OwnerCase {"OfTheToolWindow", Owner::ToolWindow, false},
        OwnerCase {"OfNoWindow", Owner::None, false}),
    [](const ::testing::TestParamInfo<OwnerCase>& info) { return std::string(info.param.name); });

using DialogFrames = ToolWindowBeside;

// A message box over the main window leaves the tool window closable; once the box is answered
// the tool window belongs to the main window again, so X keeps it above that window.
TEST_F(DialogFrames, TheToolWindowClosesWhileAMessageBoxIsOpenAndBelongsToItsWindowAgainAfter)
{
    QDialog stays(&main_, Qt::Tool);
    stays.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&stays));
    main_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main_));
    ui::QtUiService service;
    ui::ShownMessage warning;
    warning.text = QStringLiteral("Warning!");
    warning.icon = vbExclamation;
    EXPECT_TRUE(testsupport::whileModalShown([&] { service.messageBox(warning); },
        [&](QWidget& modal) {
            EXPECT_NE(qobject_cast<QMessageBox*>(&modal), nullptr);
            EXPECT_EQ(modal.windowModality(), Qt::WindowModal);
            testsupport::clickThroughWindow(*toolClose_);
            EXPECT_TRUE(testsupport::waitFor([&] { return !tool_->isVisible(); }));
        }));
    EXPECT_EQ(stays.windowHandle()->transientParent(), main_.windowHandle());
}

} // namespace

/*
 * Checks where the compiled help for a help file is looked for and what happens when it can't be
 * used. ShowHelp is called on a temporary folder whose .qch file is absent or unusable, with a
 * ScriptedUi alive to record the message. Failure must show in the return value, in exactly one
 * message, and in no window being left open.
 */
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <HelpViewer.h>
#include <MessageBox.h>
#include <ProgramHelp.h>
#include <TestSupport.h>
#include <UiService.h>
#include <gtest/gtest.h>

namespace {

TEST(ProgramHelp, TheCompiledHelpStandsBesideTheHelpFileUnderItsName)
{
    EXPECT_EQ(ui::CompiledHelpFile(QStringLiteral("/opt/suite/kvtl32.hlp")),
        QStringLiteral("/opt/suite/kvtl32.qch"));
    EXPECT_EQ(ui::CompiledHelpFile(QStringLiteral("/opt/suite/Waveguide.hlp")),
        QStringLiteral("/opt/suite/Waveguide.qch"));
}

// When written is false no file is made at all, which keeps a missing file apart from an empty
// one.
struct BadHelp
{
    const char* name;
    QByteArray bytes;
    bool written;
};

void PrintTo(const BadHelp& bad, std::ostream* os)
{
    *os << bad.name;
}

// A compiled help file that is missing, empty or not compiled help at all.
class HelpMissingFile : public ::testing::TestWithParam<BadHelp>
{
};

TEST_P(HelpMissingFile, IsReportedWithTheFileAndOpensNoWindow)
{
    QTemporaryDir folder;
    // The .hlp file is never created; its path only serves to derive the .qch path that the
    // message names.
    const QString helpFile = folder.filePath(QStringLiteral("program.hlp"));
    const QString compiled = folder.filePath(QStringLiteral("program.qch"));
    if (GetParam().written) {
        ASSERT_TRUE(testsupport::writeFileBytes(compiled, GetParam().bytes));
    }
    ui::ScriptedUi user;
    // Counted before the call, so that a help window created and left behind, even a hidden one,
    // shows as a difference.
    const int windows = QApplication::topLevelWidgets().size();

    EXPECT_FALSE(ui::ShowHelp(helpFile, ui::HelpRequest::topicPage(3), QStringLiteral("Frame")));
    ASSERT_EQ(user.messages().size(), 1);
    EXPECT_EQ(user.messages().first().text, QStringLiteral("Unable to open the help file ") + compiled + ".");
    EXPECT_EQ(user.messages().first().title, QStringLiteral("Frame"));
    EXPECT_EQ(user.messages().first().icon, ui::vbNoIcon);
    EXPECT_EQ(ui::ShownHelp(helpFile), nullptr);
    EXPECT_EQ(QApplication::topLevelWidgets().size(), windows);
    // The file is left as it was.
    EXPECT_EQ(QFile::exists(compiled), GetParam().written);
}

// Compiled Qt help is an SQLite database, so the third case starts with a genuine SQLite header.
// Its length is given as 30 because the bytes hold a zero, at which a plain C string would end.
INSTANTIATE_TEST_SUITE_P(Files, HelpMissingFile,
    ::testing::Values(BadHelp {"Missing", {}, false}, BadHelp {"Empty", {}, true},
        BadHelp {"NotCompiledHelp", QByteArray("SQLite format 3\0 but cut short", 30), true},
        BadHelp {"Text", QByteArray("<html>not a help file</html>"), true}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

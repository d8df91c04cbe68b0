#include "ListRefusal.h"
#include "PellaroFixture.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <SettingsStore.h>

namespace {

class EditorListsOwnTheirFiles : public PellaroFixture
{
protected:
    QString recentFile() const
    {
        return settings::GetSetting(
            QStringLiteral("Pellaro"), QStringLiteral("Recent Files"), QStringLiteral("RecentFile1"));
    }
    void open(const QString& file)
    {
        user.queueFiles({file});
        triggerMenu("mnuFileOpen");
    }
};

TEST_F(EditorListsOwnTheirFiles, TheSignalStandardEditorRefusesRandomBytesAndKeepsTheTableOpen)
{
    start();
    const QString table
        = writeFile(QStringLiteral("gsm.sig"), "State\r\n2\t0\tGSM\t890.2\t935.2\t1\t124\t0.2\t0.2\t1\r\n");
    open(table);
    ASSERT_NE(active(), nullptr);
    ASSERT_EQ(active()->windowTitle(), table);

    const QString garbage = writeFile(QStringLiteral("garbage.sig"), testsupport::noiseBytes(3000));
    const qsizetype shown = user.messages().size();
    open(garbage);
    ASSERT_EQ(user.messages().size(), shown + 1);
    EXPECT_EQ(user.messages().last().text,
        "Error loading " + garbage + "\r\nThe file is not a signal-standard table.");
    ASSERT_TRUE(testsupport::waitFor([this] { return main->area().subWindowList().size() == 1; }));
    EXPECT_EQ(active()->windowTitle(), table) << "the table open before stays as it was";
    EXPECT_EQ(recentFile(), table) << "a refused file is no recent file";
}

using EditorsRefuseOversizedFirst = EditorListsOwnTheirFiles;

TEST_F(EditorsRefuseOversizedFirst, FileOpenAndTheRecentFileRefuseAFiftyMegabyteTableUnread)
{
    start();
    const QByteArray row = "2\t0\tGSM\t890.2\t935.2\t1\t124\t0.2\t0.2\t1\r\n";
    const QString huge = writeFile(QStringLiteral("huge.sig"), "State\r\n" + row);
    open(huge);
    ASSERT_EQ(active()->windowTitle(), huge) << "the table is a recent file now";
    ASSERT_TRUE(testsupport::writeRepeatedLines(huge, "State\r\n", row, 50));

    const QString refusal = editortests::tooLargeMessage(huge, 50, 1);
    editortests::expectRefusedUnread(
        *main, user, huge, [&] { open(huge); }, refusal);
    editortests::expectRefusedUnread(
        *main, user, huge, [&] { triggerMenu("mnuRecentFile(1)"); }, refusal);
    EXPECT_EQ(active()->windowTitle(), huge) << "the table open before stays";
}

} // namespace

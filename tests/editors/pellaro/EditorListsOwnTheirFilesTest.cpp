/*
 * Opens good, damaged, missing and oversized signal-standard files through the menu, and checks
 * what the user is told, which windows stay open and what enters the recent list. The scripted
 * user supplies the file name, so each open runs to its end without a real dialog. Several suites
 * share the one fixture under alias names, which lets them be told apart in the results.
 */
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
        // Reads the stored setting rather than the menu, so the checks see what was saved for the
        // next start.
        return settings::GetSetting(
            QStringLiteral("Pellaro"), QStringLiteral("Recent Files"), QStringLiteral("RecentFile1"));
    }
    void open(const QString& file)
    {
        // The name has to be queued before the menu action, which asks for it at once.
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
    // Counted beforehand, so the check below demands exactly one new message, whatever was shown
    // earlier.
    const qsizetype shown = user.messages().size();
    open(garbage);
    ASSERT_EQ(user.messages().size(), shown + 1);
    EXPECT_EQ(user.messages().last().text,
        "Error loading " + garbage + "\r\nThe file is not a signal-standard table.");
    // Waits because a window may leave the area's list only after events have run. The one
    // remaining must be the table's.
    ASSERT_TRUE(testsupport::waitFor([this] { return main->area().subWindowList().size() == 1; }));
    EXPECT_EQ(active()->windowTitle(), table) << "the table open before stays as it was";
    EXPECT_EQ(recentFile(), garbage) << "the recent list takes what was asked for, also a refused file";
}

using SignalFilePartTextsRestored = EditorListsOwnTheirFiles;

TEST_F(SignalFilePartTextsRestored, AMissingNameEntersTheRecentList)
{
    start();
    // Only the path is formed; no file is written, so opening it has to fail.
    const QString missing = path(QStringLiteral("missing.sig"));
    open(missing);
    ASSERT_EQ(user.messages().size(), 1);
    EXPECT_EQ(user.messages().last().text, QStringLiteral("Can't open file: ") + missing);
    EXPECT_EQ(recentFile(), missing);
    EXPECT_EQ(active()->windowTitle(), "Untitled 1") << "no window opened";
}

// The first line is passed over whatever it holds: another program's header leaves the records
// whole, and a first line that is a record loses that record.
TEST_F(SignalFilePartTextsRestored, TheFirstLineIsPassedOverWhateverItHolds)
{
    start();
    const QByteArray gsm = "2\t0\tGSM\t890.2\t935.2\t1\t124\t0.2\t0.2\t1\r\n";
    const QByteArray pcs = "2\t0\tPCS\t1850.2\t1930.2\t512\t810\t0.2\t0.2\t1\r\n";
    // Both files hold the same two records. With a header in front, GSM and PCS are read; without
    // one, the GSM line is the first line and is passed over, which leaves PCS alone.
    const std::pair<QByteArray, QStringList> files[]
        = {{"Standard\tBands\tLabel\r\n" + gsm + pcs, {"GSM", "PCS"}}, {gsm + pcs, {"PCS"}}};
    for (const auto& [content, names] : files) {
        const QString table = writeFile(QStringLiteral("other.sig"), content);
        open(table);
        ASSERT_NE(active(), nullptr);
        ASSERT_EQ(active()->windowTitle(), table);
        QStringList read;
        // Unlike the antenna entries, this table is filled from index 0, and SS_Count is the
        // number of records in use.
        for (int i = 0; i < active()->table().SS_Count; ++i)
            read << active()->table().SS_Table[size_t(i)].Name;
        EXPECT_EQ(read, names);
        // Both rounds use the same path, so the window is closed to make the next round read the
        // new content into a fresh one.
        active()->parentWidget()->close();
    }
    EXPECT_TRUE(user.messages().isEmpty()) << user.messages().value(0).text.toStdString();
}

// Every failure but a file of one line that is no header says only "Error loading " and the path.
TEST_F(SignalFilePartTextsRestored, ALoadFailureSaysErrorLoadingAndThePath)
{
    start();
    // The first file shows that one empty line after a good record fails the whole load. The
    // second is empty, and only the third, a single line that is no header, gets a reason added.
    const std::pair<QByteArray, QString> files[]
        = {{"State\r\n2\t0\tGSM\t890.2\t935.2\t1\t124\t0.2\t0.2\t1\r\n\r\n", QString()},
            {QByteArray(), QString()},
            {"just words\r\n", QStringLiteral("\r\nThe file is not a signal-standard table.")}};
    for (const auto& [content, reason] : files) {
        const QString table = writeFile(QStringLiteral("failing.sig"), content);
        // The messages pile up over the rounds, so each round compares with its own starting
        // count.
        const qsizetype shown = user.messages().size();
        open(table);
        ASSERT_EQ(user.messages().size(), shown + 1);
        EXPECT_EQ(user.messages().last().text, QStringLiteral("Error loading ") + table + reason);
        EXPECT_EQ(user.messages().last().icon, ui::vbCritical);
        // No window is left at all, not even the untitled one from the start. A missing file
        // differs: there "Untitled 1" stays open.
        EXPECT_TRUE(testsupport::waitFor([this] { return main->area().subWindowList().isEmpty(); }));
    }
}

using EditorsRefuseOversizedFirst = EditorListsOwnTheirFiles;

TEST_F(EditorsRefuseOversizedFirst, FileOpenAndTheRecentFileRefuseAFiftyMegabyteTableUnread)
{
    start();
    const QByteArray row = "2\t0\tGSM\t890.2\t935.2\t1\t124\t0.2\t0.2\t1\r\n";
    // Written small at first, because only a file that opens properly gives both a table on screen
    // and a recent entry to use later.
    const QString huge = writeFile(QStringLiteral("huge.sig"), "State\r\n" + row);
    open(huge);
    ASSERT_EQ(active()->windowTitle(), huge) << "the table is a recent file now";
    // Replaces the content under the same path, so the recent entry now leads to the oversized
    // file.
    ASSERT_TRUE(testsupport::writeRepeatedLines(huge, "State\r\n", row, 50));

    const QString refusal = editortests::tooLargeMessage(huge, 50, 1);
    editortests::expectRefusedUnread(
        *main, user, huge, [&] { open(huge); }, refusal);
    // The recent-file menu is a second way to the same file and must refuse it with the same
    // message as File > Open.
    editortests::expectRefusedUnread(
        *main, user, huge, [&] { triggerMenu("mnuRecentFile(1)"); }, refusal);
    // The title is the same path, but the window still holds the small table read before the file
    // grew.
    EXPECT_EQ(active()->windowTitle(), huge) << "the table open before stays";
}

} // namespace

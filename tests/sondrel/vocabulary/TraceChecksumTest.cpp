/*
 * Tests trace checksums by letting the library fill one into a saved file and then verifying the
 * text read back, so no expected checksum is written down here. A rejected text must both return
 * false and show one message box, which the scripted UI records, while an accepted one must stay
 * silent. Further tests cover the temporary files and the clock the library uses.
 */
#include "TraceChecksum.h"

#include "Clock.h"
#include "MessageBox.h"
#include "TestSupport.h"
#include "TextFields.h"
#include "UiService.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Begins with a line end because the tests put the checksum line directly in front of it.
const QString Body = QStringLiteral("\r\nTrace length:\t120\r\nMode:\tPower Monitor Mode\r\n");
const QString Failed = QStringLiteral("Failed to open trace file.  Checksum failed.");

// The test framework builds a new fixture for each test, so the recorded messages start from none.
class TraceChecksum : public testing::Test
{
protected:
    // The text as a save leaves it: the checksum line filled by the library.
    QString filled(const QString& unfilled)
    {
        // The file stays in dir_ after the call, and a later test finds it again under this name.
        const QString path = dir_.filePath(QStringLiteral("saved.txt"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(unfilled.toLatin1());
        // Closing writes out the buffered text before the library opens the same path.
        file.close();
        EXPECT_TRUE(DecodeMod::FillTraceChecksum(path));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return QString::fromLatin1(file.readAll());
    }

    void expectFailureShown(qsizetype count = 1)
    {
        // The count is the total since the test began, as messages are not cleared. The assertion
        // also keeps last() from running on an empty list.
        ASSERT_EQ(ui_.messages().size(), count);
        EXPECT_EQ(ui_.messages().last().text, Failed);
        EXPECT_EQ(ui_.messages().last().title, u"File Open");
        EXPECT_EQ(ui_.messages().last().icon, ui::vbCritical);
    }

    QStringList checkFiles() const
    {
        // Relies on the prefix that the last test checks. tempPath() is read on each call.
        return QDir(QDir::tempPath()).entryList({QStringLiteral("son*")}, QDir::Files);
    }

    testsupport::ScopedConfigHome config_;
    testsupport::ScopedTempFolder temp_;
    ui::ScriptedUi ui_;
    QTemporaryDir dir_;
};

TEST_F(TraceChecksum, ATextTheLibraryFilledPassesSilentlyAndLeavesNoFile)
{
    // Taken before filling, so a file left behind by either the fill or the check would show.
    const QStringList before = checkFiles();
    const QString text = filled(QStringLiteral("CHECKSUM=0000000000") + Body);
    EXPECT_NE(DecodeMod::GetChecksumValue(text), u"0000000000");
    EXPECT_TRUE(DecodeMod::VerifyTraceChecksum(text, QString()));
    EXPECT_TRUE(ui_.messages().isEmpty());
    EXPECT_EQ(checkFiles(), before);
}

TEST_F(TraceChecksum, AnUnfilledOrAlteredTextFails)
{
    const QString text = filled(QStringLiteral("CHECKSUM=0000000000") + Body);
    QString altered = text;
    // The edit keeps the text's length, so the rejection cannot rest on length alone.
    altered.replace(QStringLiteral("120"), QStringLiteral("121"));
    EXPECT_FALSE(DecodeMod::VerifyTraceChecksum(QStringLiteral("CHECKSUM=0000000000") + Body, QString()));
    expectFailureShown(1);
    EXPECT_FALSE(DecodeMod::VerifyTraceChecksum(altered, QString()));
    expectFailureShown(2);
}

TEST_F(TraceChecksum, OnlyTheFirstCapitalChecksumLineCounts)
{
    const QString text
        = filled(QStringLiteral("CHECKSUM=0000000000") + Body + QStringLiteral("CHECKSUM=9999999999\r\n"));
    // The fill must leave the second checksum line exactly as it was.
    EXPECT_TRUE(text.endsWith(u"CHECKSUM=9999999999\r\n"));
    EXPECT_TRUE(DecodeMod::VerifyTraceChecksum(text, QString()));
    EXPECT_TRUE(ui_.messages().isEmpty());

    QString lower = text;
    // Changes both lines, so no capital keyword remains to be found.
    lower.replace(QStringLiteral("CHECKSUM="), QStringLiteral("Checksum="));
    EXPECT_EQ(DecodeMod::GetChecksumValue(lower), u"");
    // Nine digits are one short of the ten the field holds.
    EXPECT_EQ(DecodeMod::GetChecksumValue(QStringLiteral("CHECKSUM=123456789")), u"");
    EXPECT_FALSE(DecodeMod::VerifyTraceChecksum(lower, QString()));
    expectFailureShown();
}

TEST_F(TraceChecksum, AnUnusableTemporaryFolderFailsAndLeavesTheCallersFileWhole)
{
    const QString text = filled(QStringLiteral("CHECKSUM=0000000000") + Body);
    const QString callers = dir_.filePath(QStringLiteral("saved.txt"));
    const QByteArray before = text.toLatin1();

    // A plain file stands where the folder should be, so no temporary file can be created inside
    // it.
    const QString notAFolder = dir_.filePath(QStringLiteral("plain-file"));
    QFile plain(notAFolder);
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    const QByteArray previous = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(notAFolder));
    EXPECT_EQ(DecodeMod::GetTempFile(), u"");
    const bool passed = DecodeMod::VerifyTraceChecksum(text, callers);
    // Put back before the assertions below, since a failing ASSERT leaves the test at once and
    // later tests would inherit the bad folder.
    qputenv("TMPDIR", previous);

    EXPECT_FALSE(passed);
    expectFailureShown();
    QFile file(callers);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
}

TEST_F(TraceChecksum, TheLibraryUsesTheProcessesOneClock)
{
    timing::VirtualClock clock;
    timing::ScopedClock current(clock);
    // The wait must advance the virtual clock by the full 2500 ms, without real time having to
    // pass.
    DecodeMod::WaitMs(2500);
    EXPECT_EQ(clock.nowMs(), 2500);
}

TEST_F(TraceChecksum, TempFilesBeginWithTheLibrarysPrefix)
{
    const QString path = DecodeMod::GetTempFile();
    ASSERT_FALSE(path.isEmpty());
    EXPECT_TRUE(QFileInfo(path).fileName().startsWith(u"son"));
    EXPECT_EQ(QFileInfo(path).size(), 0);
    QFile::remove(path);
}

} // namespace

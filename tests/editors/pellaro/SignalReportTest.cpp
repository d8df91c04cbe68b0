/*
 * Checks the HTML report of a signal table and the table's properties message. The first tests
 * compare the generated text directly; the window tests go through the File menu, with file names
 * queued beforehand and messages and launched addresses recorded. Number and date texts depend on
 * the default locale, so the tests that compare grouped numbers or dates pin it first.
 */
#include "PellaroFixture.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QUrl>

#include <FullDisk.h>
#include <Launcher.h>
#include <MessageBox.h>
#include <TableReport.h>

using pellarotest::record;

namespace {

// Numbers in the C locale's regional form: "," groups, "." the decimals.
class CLocale
{
public:
    CLocale() { QLocale::setDefault(QLocale::c()); }
    // Goes back to the system locale, not to the default found before, so two of these must not be
    // nested.
    ~CLocale() { QLocale::setDefault(QLocale::system()); }
};

// Has the path /tables/gsm.sig built in, so it only fits reports made for that name.
const char* const ReportHead
    = "<HTML><Table border=1 cellspacing=0 cellpadding=4><tr><td colspan=9 align=center "
      "bgcolor=lightgreen><big>File: /tables/gsm.sig</td></tr>\r\n"
      "<tr><td><big>Name</big></td><td align=center><big>Type</big></td><td align=center><big>Uplink Start "
      "Freq. (MHz)</big></td><td align=center><big>Downlink Start Freq. (MHz)</big></td><td "
      "align=center><big>Start Channel</big></td><td align=center><big>Stop Channel</big></td><td "
      "align=center><big>Occupied Bandwidth</big></td><td align=center><big>Channel Spacing</big></td><td "
      "align=center><big>Channel Step</big></td></tr>";

} // namespace

TEST(SignalReport, AStandardWithTwoSubbandsReportsAsThreeRows)
{
    const CLocale c;
    // Two sub-bands are announced, so the next two records belong to this one and their name cells
    // come out empty. The downlink is the uplink plus 45 MHz here: 1850.2 gives 1,895.200000 and
    // 0.5 gives 45.500000.
    pellaro::SignalStandardEntry standard = record("GSM 900", 2, 1850.2);
    standard.State = "129";
    standard.StartChannel = 1024;
    const pellaro::SignalTable table
        = pellarotest::tableOf({standard, record("GSM 900(A)", 0, 890), record("GSM 900(B)", 0, 0.5)});
    EXPECT_EQ(pellaro::tablereport::reportText(table, "/tables/gsm.sig"),
        QLatin1String(ReportHead)
            + "<tr><td>GSM 900</td><td>129</td><td>1,850.200000</td><td>1,895.200000</td><td>1,024</td>"
              "<td>124</td><td>0.200</td><td>0.2000</td><td>1</td></tr>\r\n"
              "<tr><td></td><td>2</td><td>890.000000</td><td>935.000000</td><td>1</td>"
              "<td>124</td><td>0.200</td><td>0.2000</td><td>1</td></tr>\r\n"
              "<tr><td></td><td>2</td><td>0.500000</td><td>45.500000</td><td>1</td>"
              "<td>124</td><td>0.200</td><td>0.2000</td><td>1</td></tr>\r\n"
              "</table></html>");
    // Without records the closing tags follow the head directly, with no line break between them.
    EXPECT_EQ(pellaro::tablereport::reportText({}, "/tables/gsm.sig"),
        QLatin1String(ReportHead) + "</table></html>");
}

TEST(SignalReport, InsertedTextsAreWrittenAsEntities)
{
    // Both records have no sub-bands and so count as standards, which puts their names in the
    // first cell. The file name goes through the same replacement as the names.
    const QString html = pellaro::tablereport::reportText(
        pellarotest::tableOf({record("R&D <test>"), record("\"Q\"")}), "a<b>&c.sig");
    EXPECT_TRUE(html.contains("<big>File: a&lt;b&gt;&amp;c.sig</td>"));
    EXPECT_TRUE(html.contains("<tr><td>R&amp;D &lt;test&gt;</td>"));
    EXPECT_TRUE(html.contains("<tr><td>&quot;Q&quot;</td>"));
}

class SignalReportWindow : public PellaroFixture
{
protected:
    void SetUp() override
    {
        // Set before the editor starts, so that no report can reach a real program.
        launcher::setLauncher(&opened);
        start();
    }
    void TearDown() override
    {
        // The editor goes first and the launcher is reset after it, while the recording member
        // still exists; the pointer set in SetUp must not outlive this fixture.
        PellaroFixture::TearDown();
        launcher::setLauncher(nullptr);
    }

    // Opens the properties and returns the text of the newest message, so it can be called several
    // times in one test.
    QString properties()
    {
        triggerMenu("mnuFileProperties");
        EXPECT_FALSE(user.messages().isEmpty());
        // ASSERT cannot be used in a function that returns a value, hence the EXPECT above and
        // this exit, which keeps last() from being called on an empty list.
        if (user.messages().isEmpty())
            return {};
        EXPECT_EQ(user.messages().last().title, "Table Properties");
        EXPECT_EQ(user.messages().last().icon, ui::vbInformation);
        return user.messages().last().text;
    }

    launcher::RecordingLauncher opened;
};

TEST_F(SignalReportWindow, ReportProposesTheFileTitleWritesTheTableAndOpensIt)
{
    const QString table = writeFile("B.SIG", QByteArray());
    documentWith({record("GSM")});
    // The window title stands for the table's path, and the proposed report name is made from it:
    // folder and extension go, so B.SIG becomes B.htm. The user then picks another name, and that
    // one is written.
    active()->setWindowTitle(table);
    const QString report = path("B report.htm");
    user.queueFiles({report});
    triggerMenu("mnuFileReport");

    ASSERT_EQ(user.fileRequests().size(), 1);
    EXPECT_EQ(user.fileRequests()[0].fileName, "B.htm");
    QFile written(report);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    EXPECT_TRUE(bytes.startsWith("<HTML><Table"));
    // The file ends with a line break that the generated text itself does not have.
    EXPECT_TRUE(bytes.endsWith("</table></html>\r\n"));
    EXPECT_EQ(opened.openedUrls(), QList<QString>({QUrl::fromLocalFile(report).toString()}));
}

TEST_F(SignalReportWindow, AReportThatNoProgramCanShowIsToldWhereItIs)
{
    // The launcher now reports failure. The report is still written, and the message gives its
    // path so that the user can open it by hand.
    opened.setAnswer(false);
    documentWith({record("GSM")});
    const QString report = path("report.htm");
    user.queueFiles({report});
    triggerMenu("mnuFileReport");
    EXPECT_TRUE(QFileInfo::exists(report));
    ASSERT_EQ(user.messages().size(), 1);
    EXPECT_EQ(user.messages()[0].text,
        "The report was written to " + report + ".\r\nNo program could be started to show it.");
    EXPECT_EQ(user.messages()[0].title, "Report");
}

using SafeSaveFullDiskReport = SignalReportWindow;

TEST_F(SafeSaveFullDiskReport, KeepsTheEarlierFileAndSaysSo)
{
    testsupport::FullDisk disk;
    ASSERT_TRUE(disk.refusal().isEmpty()) << disk.refusal().toStdString();
    const QString report = disk.filePath(QStringLiteral("report.htm"));
    const QByteArray earlier = "<HTML>an earlier report</html>\r\n";
    ASSERT_TRUE(testsupport::writeFileBytes(report, earlier));
    // Filled only after the earlier report is in place; the new report then finds no room, and the
    // old bytes must survive the attempt.
    ASSERT_TRUE(disk.fill());
    documentWith({record("GSM")});
    user.queueFiles({report});

    triggerMenu("mnuFileReport");
    ASSERT_EQ(user.messages().size(), 1);
    EXPECT_EQ(user.messages()[0].text,
        "The report could not be written to " + report + ".\r\nNo space left on device");
    EXPECT_EQ(testsupport::fileBytes(report), earlier);
    // The old report is the only file left, so the failed save leaves no partial or temporary file
    // behind.
    EXPECT_EQ(disk.files(), QStringList {QStringLiteral("report.htm")});
    EXPECT_TRUE(opened.openedUrls().isEmpty());
}

TEST_F(SignalReportWindow, AnUnwritableReportIsToldAndNothingOpens)
{
    documentWith({record("GSM")});
    user.queueFiles({path("missing/folder/report.htm")});
    triggerMenu("mnuFileReport");
    ASSERT_EQ(user.fileRequests().size(), 1);
    EXPECT_EQ(user.fileRequests()[0].fileName, "Untitled.htm");
    ASSERT_EQ(user.messages().size(), 1);
    EXPECT_EQ(user.messages()[0].title, "Report");
    EXPECT_TRUE(user.messages()[0].text.startsWith(
        "The report could not be written to " + path("missing/folder/report.htm") + ".\r\n"));
    EXPECT_TRUE(opened.openedUrls().isEmpty());

    // Cancelling the file dialog is no error: the message count stays at the one from the failed
    // write.
    user.queueCancel();
    triggerMenu("mnuFileReport");
    EXPECT_EQ(user.messages().size(), 1);
    EXPECT_TRUE(opened.openedUrls().isEmpty());
}

TEST_F(SignalReportWindow, PropertiesOfAnUntitledAndOfTheFactoryTable)
{
    documentWith({record("GSM", 1), record("GSM(A)"), record("PCS")});
    // GSM announces one sub-band and GSM(A) fills it, so three records make two standards and one
    // sub-band.
    EXPECT_EQ(properties(),
        "File:             \tUnsaved\r\n\r\n"
        "Record count:     \t3 of 200\r\n"
        "Signal Standards: \t2\r\n"
        "Sub-bands:        \t1");
    triggerMenu("menuFileDefault");
    EXPECT_TRUE(properties().startsWith("Factory Default Signal Standards\r\n\r\nRecord count:     \t"));
}

TEST_F(SignalReportWindow, PropertiesOfAFileGiveItsSizeAndLocalTimes)
{
    // Fixes the comma in 1,234 and the English month names that the parsing below relies on.
    const CLocale c;
    const QString file = writeFile("gsm.sig", QByteArray(1234, 'x'));
    documentWith({record("GSM"), record("PCS"), record("DCS")});
    active()->setWindowTitle(file);
    const QStringList lines = properties().split("\r\n");
    // Path, blank line, size, three times and another blank come before the record count at index
    // 7, and two more lines follow it. The size is checked first because the indexing below would
    // run past a shorter list.
    ASSERT_EQ(lines.size(), 10) << testsupport::joined(lines);
    EXPECT_EQ(lines[0], file);
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], "File size:      \t1,234 bytes");
    const QString written
        = QLocale::c().toString(QFileInfo(file).lastModified(), "MMMM dd, yyyy  hh:mm:ss AP");
    EXPECT_EQ(lines[4], "Modified:   \t" + written);
    // Only the modified time is compared with the file's own; the created and accessed times just
    // have to parse in the same format.
    for (int line : {3, 4, 5})
        EXPECT_TRUE(
            QDateTime::fromString(lines[line].section('\t', 1), "MMMM dd, yyyy  hh:mm:ss AP").isValid())
            << lines[line].toStdString();
    EXPECT_TRUE(lines[3].startsWith("Created:    \t"));
    EXPECT_TRUE(lines[5].startsWith("Accessed:   \t"));
    EXPECT_EQ(lines[6], "");
    EXPECT_EQ(lines[7], "Record count:     \t3 of 200");
}

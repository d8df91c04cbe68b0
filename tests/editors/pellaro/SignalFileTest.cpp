/*
 * Pins down the tab-separated format that signalfile writes and reads, and what the editor does
 * when opening or saving such a file fails. The plain tests pass byte arrays straight to read and
 * write, while the window tests put files on disk and go through Open_List_File and the Save
 * command. lines builds both the input and the bytes that an old file must still hold after a
 * failed save. Answers to dialogs are queued in user before the command that asks, and the
 * messages shown are read from it afterwards.
 */
#include "PellaroFixture.h"

#include <QFile>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <FullDisk.h>
#include <MessageBox.h>
#include <SignalFile.h>

using pellarotest::record;
using pellarotest::tableOf;

namespace {

const QByteArray Header
    = "State\tSubbands\tName\tUplink Start Freq.\tDownlink Stop Freq.\tStart Channel\tStop "
      "Channel\tBandwidth\tSpacing\tStep\r\n";

QByteArray lines(int count)
{
    // A count of 0 gives the header alone. Each record line has ten fields in the order of the
    // header and ends with CR LF, as the reader expects.
    QByteArray all = Header;
    for (int i = 0; i < count; ++i)
        all += "2\t0\tR" + QByteArray::number(i) + "\t900\t945\t1\t124\t0.2\t0.2\t1\r\n";
    return all;
}

} // namespace

TEST(SignalFileTest, WritesTheHeaderAndShortestNumbersAndReadsThemBackToTheSameBytes)
{
    // The blanks around the name must survive the round trip. So must the channel of -3, since
    // reading and writing do not judge ranges.
    pellaro::SignalStandardEntry r = record(" PCS ", 0, 1850.2);
    r.State = QStringLiteral("129");
    r.DownlinkFreq = 900;
    r.Bandwidth = 1e-7;
    r.StartChannel = -3;
    const QByteArray written = signalfile::write(tableOf({r}));
    // Numbers take their shortest form, without trailing zeros, and 1e-7 goes out with a capital E
    // and a two-digit exponent.
    EXPECT_EQ(written, Header + "129\t0\t PCS \t1850.2\t900\t-3\t124\t1E-07\t0.2\t1\r\n");
    const signalfile::ReadResult read = signalfile::read(written);
    ASSERT_TRUE(read.loaded);
    EXPECT_EQ(signalfile::write(read.table), written);
    EXPECT_EQ(read.table.SS_Table[0], r);
}

struct FieldCase
{
    const char* uplink;
    const char* subbands;
    const char* state;
    double readUplink;
    int readSubbands;
    const char* readState;
};

class SignalFileFieldTest : public ::testing::TestWithParam<FieldCase>
{
};

TEST_P(SignalFileFieldTest, ReadsNumbersThroughBlanksAndUpToTheirEnd)
{
    const FieldCase& c = GetParam();
    const QByteArray file
        = Header + c.state + "\t" + c.subbands + "\tN\t" + c.uplink + "\t1\t2\t3\t4\t5\t6\r\n";
    const signalfile::ReadResult read = signalfile::read(file);
    ASSERT_TRUE(read.loaded);
    EXPECT_EQ(read.table.SS_Table[0].UplinkStartFreq, c.readUplink);
    EXPECT_EQ(read.table.SS_Table[0].Subbands, c.readSubbands);
    EXPECT_EQ(read.table.SS_Table[0].State, QString::fromLatin1(c.readState));
}

// Blanks inside a number are skipped, so 1 850.2 reads as 1850.2; reading stops at the first
// character that does not fit, and xyz gives 0. Sub-band counts round halves to the even
// neighbour: 0.5 to 0, 1.5 and 2.5 to 2, 3.5 to 4. A state is kept as the text of its number, so
// 129.0 becomes 129, and an empty field or x becomes 0.
INSTANTIATE_TEST_SUITE_P(Fields, SignalFileFieldTest,
    ::testing::Values(FieldCase {"1 850.2", "1.5", "129.0", 1850.2, 2, "129"},
        FieldCase {"824.2MHz", "0.5", "", 824.2, 0, "0"}, FieldCase {"xyz", "2.5", "6", 0, 2, "6"},
        FieldCase {"-0.5", "3.5", "x", -0.5, 4, "0"}));

TEST(SignalFileTest, FailsWholeOnShortEmptyOrOutOfRangeLines)
{
    // In turn: no header at all, a blank line after the records, a line with nine fields instead
    // of ten, and a step too large for a 32-bit integer.
    for (const QByteArray& bad : {QByteArray(), lines(2) + "\r\n", lines(1) + "2\t0\tN\t1\t2\t3\t4\t5\t6\r\n",
             lines(1) + "2\t0\tN\t1\t2\t3\t4\t5\t6\t99999999999\r\n"}) {
        const signalfile::ReadResult read = signalfile::read(bad);
        EXPECT_FALSE(read.loaded) << bad.toStdString();
        // The good records before the bad line are not kept either, so a caller never gets half a
        // table.
        EXPECT_EQ(read.table.SS_Count, 0);
    }
    const signalfile::ReadResult headerOnly = signalfile::read(Header);
    EXPECT_TRUE(headerOnly.loaded);
    EXPECT_EQ(headerOnly.table.SS_Count, 0);
}

TEST(SignalFileTest, KeepsTwoHundredRecordsAndSaysWhenThereWereMore)
{
    for (int count : {200, 201, 250}) {
        const signalfile::ReadResult read = signalfile::read(lines(count));
        EXPECT_TRUE(read.loaded);
        EXPECT_EQ(read.table.SS_Count, 200);
        // Exactly 200 records fill the table without being reported as cut; the flag starts at
        // 201.
        EXPECT_EQ(read.truncated, count > 200) << count;
    }
}

TEST(SignalFileTest, TitleIsTheNameUpToItsFirstFullStop)
{
    // The folders are taken off first, with either kind of slash, and then everything from the
    // first full stop on, so pcs.v2.sig gives pcs and not pcs.v2.
    EXPECT_EQ(signalfile::File_Title(QStringLiteral("/tables/pcs.v2.sig")), "pcs");
    EXPECT_EQ(signalfile::File_Title(QStringLiteral("C:\\Tables\\gsm.old.sig")), "gsm");
    EXPECT_EQ(signalfile::File_Title(QStringLiteral("Untitled 1")), "Untitled 1");
}

class SignalFileWindowTest : public PellaroFixture
{
};

TEST_F(SignalFileWindowTest, AFileThatFailsToLoadClosesItsWindow)
{
    start();
    const QString bad = writeFile(QStringLiteral("bad.sig"), lines(3) + "\r\n");
    main->Open_List_File(bad);
    ASSERT_FALSE(user.messages().isEmpty());
    EXPECT_EQ(user.messages().last().text, QStringLiteral("Error loading ") + bad);
    EXPECT_EQ(user.messages().last().icon, ui::vbCritical);
    // The window need not be gone yet when Open_List_File returns, so the test waits for it.
    ASSERT_TRUE(testsupport::waitFor([this] { return main->area().subWindowList().isEmpty(); }));
    EXPECT_FALSE(main->documentSlots().Any_Document_Open())
        << "the untouched Untitled 1 was reused and closed";

    main->Open_List_File(path(QStringLiteral("missing.sig")));
    EXPECT_EQ(user.messages().last().text,
        QStringLiteral("Can't open file: ") + path(QStringLiteral("missing.sig")));
}

TEST_F(SignalFileWindowTest, TooManyRecordsWarnOnceAndLoad)
{
    start();
    main->Open_List_File(writeFile(QStringLiteral("big.sig"), lines(201)));
    ASSERT_EQ(user.messages().size(), 1);
    EXPECT_EQ(user.messages().first().text,
        QStringLiteral("There are too many records in the file, truncating at 200."));
    EXPECT_EQ(user.messages().first().title, QStringLiteral("File Error"));
    ASSERT_NE(active(), nullptr);
    EXPECT_EQ(active()->table().SS_Count, 200);
}

TEST_F(SignalFileWindowTest, TheFactoryTableOpensReadOnlyAndSaveAsksForAName)
{
    start();
    const QString factory = writeFile(QStringLiteral("SORVANIC.DGC"), lines(2));
    // The content is that of any small table, so it is the file's name that makes the window the
    // factory one.
    main->Open_List_File(factory);
    ASSERT_NE(active(), nullptr);
    EXPECT_EQ(active()->windowTitle(), QStringLiteral("Factory Default (Read-Only)"));
    user.queueCancel();
    triggerMenu("mnuFileSave");
    ASSERT_EQ(user.fileRequests().size(), 1);
    // The dialog proposes no name, so the user is not led to save over the factory file.
    EXPECT_TRUE(user.fileRequests().first().fileName.isEmpty());
    EXPECT_EQ(user.fileRequests().first().filter,
        QStringLiteral("All Files (*.*)|*.*|Signal Standard Files(*.sig)|*.sig"));
}

using SafeSaveFullDiskTable = SignalFileWindowTest;

TEST_F(SafeSaveFullDiskTable, KeepsTheEarlierFileAndSaysSo)
{
    testsupport::FullDisk disk;
    ASSERT_TRUE(disk.refusal().isEmpty()) << disk.refusal().toStdString();
    const QString kept = disk.filePath(QStringLiteral("site.sig"));
    ASSERT_TRUE(testsupport::writeFileBytes(kept, lines(2)));
    // The disk is filled only after the table is on it, so opening works and the later save finds
    // no room.
    ASSERT_TRUE(disk.fill());
    start();
    main->Open_List_File(kept);
    ASSERT_NE(active(), nullptr);
    // Changes the document, so a save that wrongly went through would leave bytes other than
    // lines(2).
    active()->InsertBlank();

    triggerMenu("mnuFileSave");
    ASSERT_EQ(user.messages().size(), 1);
    EXPECT_EQ(user.messages()[0].text, QStringLiteral("No space left on device"));
    EXPECT_EQ(user.messages()[0].title, QStringLiteral("Error Saving File"));
    EXPECT_EQ(testsupport::fileBytes(kept), lines(2));
    // Nothing half written may stay beside the old file.
    EXPECT_EQ(disk.files(), QStringList {QStringLiteral("site.sig")});
}

TEST_F(SignalFileWindowTest, AFailingSaveLeavesTheOldFileWholeAndTheWindowModified)
{
    start();
    // A name so long that no file of the same name and a suffix can stand beside it: the new
    // table cannot be written next to the old one.
    const QString kept = writeFile(QString(250, u'k'), lines(2));
    main->Open_List_File(kept);
    pellaro::frmDocument* document = active();
    ASSERT_NE(document, nullptr);
    document->InsertBlank();
    triggerMenu("mnuFileSave");
    ASSERT_FALSE(user.messages().isEmpty());
    EXPECT_EQ(user.messages().last().title, QStringLiteral("Error Saving File"));
    // The wording of the reason is not fixed here, only that there is one.
    EXPECT_FALSE(user.messages().last().text.isEmpty());
    QFile file(kept);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), lines(2));
    // The flag must stay up, or the window would pass for saved while the blank standard is not in
    // the file.
    EXPECT_TRUE(main->documentSlots().state(document->slot()).Modified);
    EXPECT_EQ(document->windowTitle(), kept);
}

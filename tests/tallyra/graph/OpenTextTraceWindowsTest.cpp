/*
 * Runs File > Open on trace files prepared in a temporary folder and checks what the user ends up
 * with: a window of the right kind, or a message and no window. The accepted cases build a control
 * record, write it as a trace and, for the table of extensions, compare the window with a second
 * control fed the same record directly. The refusals cover a blank version, a full temporary
 * folder, oversized files and a file of another format. Messages gather in ui_ during a test, so
 * tests that open several files compare counts before and after.
 */
#include "PlotHostFixture.h"

#include <QDir>
#include <QFile>

#include <Clock.h>
#include <DatWriter.h>
#include <FullDisk.h>
#include <Plot.h>
#include <TraceStore.h>
#include <cerrno>
#include <cstring>

namespace {

// One row of the parameterized test: the record kind decides which record is written, while the
// pool kind and class name say which window must answer.
struct OpenCase
{
    const char* extension;
    quint8 recordKind;
    WindowKind kind;
    const char* className;
};

// GoogleTest finds this by argument-dependent lookup and prints the extension in failure output
// instead of the bytes of the struct.
void PrintTo(const OpenCase& c, std::ostream* os)
{
    *os << c.extension;
}

// Extension and record kind are not one to one: .PM and .PMET both carry kind 64, and kinds 64, 65
// and 67 open the same power meter window.
const OpenCase openCases[] = {
    {".GSM", 145, WindowKind::GSMGraph, "frmGSMGraph"},
    {".ET1", 112, WindowKind::E1T1Graph, "frmE1T1Graph"},
    {".CDMA", 144, WindowKind::NewPECDMA, "frmNewPECDMA"},
    {".EVDO", 146, WindowKind::EvDOGraph, "frmEvDOGraph"},
    {".CS", 57, WindowKind::CSGraph, "frmCSGraph"},
    {".SPG", SpectrogramRecordKind, WindowKind::SpectroGraph, "frmSpectroGraph"},
    {".PM", 64, WindowKind::NewPowerMeter, "frmNewPowerMeter"},
    {".PMET", 64, WindowKind::NewPowerMeter, "frmNewPowerMeter"},
    {".HIPM", 67, WindowKind::NewPowerMeter, "frmNewPowerMeter"},
    {".GPST", 148, WindowKind::iDenGPSGraph, "frmiDenGPSGraph"},
    {".IDEN", 147, WindowKind::iDenGraph, "frmiDenGraph"},
    {".PMON", 65, WindowKind::NewPowerMeter, "frmNewPowerMeter"},
};

class OpenTextTraceWindows : public PlotHostTest, public testing::WithParamInterface<OpenCase>
{
};

TEST_P(OpenTextTraceWindows, FileOpenShowsTheTraceInAWindowOfItsKind)
{
    const OpenCase& c = GetParam();
    const QString path = folder_.filePath(QStringLiteral("Site4") + QLatin1String(c.extension));
    const QByteArray record = controlRecord(c.recordKind);
    ASSERT_TRUE(writeTextTrace(record, path));
    sondrel::Plot reference;
    // DisplayTraceB gets a separate copy because record is const; the reference control then tells
    // which trace type the window must show.
    QByteArray shown = record;
    ASSERT_TRUE(reference.DisplayTraceB(shown));

    openFromMenu(path);

    PlotHostWindow* host = activeHost();
    ASSERT_NE(host, nullptr) << ui_.messages().value(0).text.toStdString();
    EXPECT_EQ(host->Name(), QLatin1String(c.className));
    EXPECT_EQ(host->windowTitle(), path);
    EXPECT_EQ(App_Main::Pool(c.kind).States(host->Tag.toInt())->Modified, 0)
        << "a trace as opened closes unasked";
    // The name the file holds; a spectrogram's holds none and keeps the file's.
    EXPECT_EQ(host->TraceName(),
        c.recordKind == SpectrogramRecordKind ? QStringLiteral("Site4") : QStringLiteral("Site 4"));
    EXPECT_EQ(host->control().TraceType(), reference.TraceType());
    EXPECT_TRUE(ui_.messages().isEmpty()) << ui_.messages().value(0).text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Extensions, OpenTextTraceWindows, testing::ValuesIn(openCases));

using OpenTextTraceVersions = PlotHostTest;

TEST_F(OpenTextTraceVersions, ACdmaFileOfVersion320LoadsThroughTheNewerLoader)
{
    const QString path = folder_.filePath(QStringLiteral("New.CDMA"));
    ASSERT_TRUE(writeTextTrace(controlRecord(144, "3.20"), path));
    openFromMenu(path);
    ASSERT_NE(activeHost(), nullptr);
    EXPECT_EQ(Public_Trace_Header[0].FirmwareVersion.trimmed(), QStringLiteral("3.20"));
    EXPECT_EQ(activeHost()->control().TraceType(), QStringLiteral("CDMA"));
}

TEST_F(OpenTextTraceVersions, ABlankVersionLeavesNoWindowAndNoUsedSlot)
{
    const QString written = folder_.filePath(QStringLiteral("Blank.CDMA"));
    ASSERT_TRUE(writeTextTrace(controlRecord(144), written));
    QFile file(written);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray text = file.readAll();
    file.close();
    // The search text is 10 bytes long, so the value starts at at + 10 and ends before the
    // carriage return. For the 4 bytes of 3.20, end is at + 14 and end - at - 10 gives 4; the line
    // itself stays, with nothing after the tab.
    const qsizetype at = text.indexOf("\nVersion:\t");
    ASSERT_GE(at, 0);
    const qsizetype end = text.indexOf('\r', at);
    text.replace(at + 10, end - at - 10, "");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
    file.close();

    openFromMenu(written);

    ASSERT_EQ(ui_.messages().size(), 1);
    EXPECT_EQ(ui_.messages().first().text, QStringLiteral("Error open file ") + written);
    EXPECT_EQ(ui_.messages().first().title, QStringLiteral("File Open Error"));
    EXPECT_EQ(main_->ActiveForm(), nullptr);
    // No slot may stay marked as used after a failed open, since no window would be left to free
    // it.
    EXPECT_EQ(usedSlots(WindowKind::NewPECDMA), 0);
}

TEST_F(OpenTextTraceVersions, APowerMeterDatFileOpensAfterThreeHundredVirtualMilliseconds)
{
    // Write_Dat_File receives just a path, so the trace comes from the public header; the reset
    // clears what an earlier load left there.
    App_Main::ResetPublicHeader();
    TraceHeader& h = Public_Trace_Header[0];
    h.MeasMode = 64;
    h.TraceCount = 1;
    h.Model = QStringLiteral("KV-2000");
    h.Designator = QStringLiteral("Meter");
    const QString path = folder_.filePath(QStringLiteral("Meter.dat"));
    ASSERT_EQ(File_IO::Write_Dat_File(path), 1);

    const qint64 before = clock_.nowMs();
    openFromMenu(path);

    PlotHostWindow* host = activeHost();
    ASSERT_NE(host, nullptr) << ui_.messages().value(0).text.toStdString();
    EXPECT_EQ(host->Name(), QStringLiteral("frmNewPowerMeter"));
    EXPECT_EQ(host->TraceName(), QStringLiteral("Meter.dat"));
    EXPECT_EQ(host->windowTitle(), path);
    EXPECT_EQ(host->control().TraceType(), QStringLiteral("PM"));
    // The clock is virtual, so the wait costs no real time, and the check is a lower bound because
    // other steps may advance it too.
    EXPECT_GE(clock_.nowMs() - before, 300);
}

using ChecksumTempFolderFull = PlotHostTest;

TEST_F(ChecksumTempFolderFull, AGoodTraceIsRefusedForTheWriteFailureAndTheFolderKeepsNothing)
{
    const QString path = folder_.filePath(QStringLiteral("Site4.GSM"));
    ASSERT_TRUE(writeTextTrace(controlRecord(145), path));
    testsupport::FullDisk disk;
    ASSERT_TRUE(disk.refusal().isEmpty()) << disk.refusal().toStdString();
    ASSERT_TRUE(disk.fill());
    // The trace lies in folder_, outside the full disk, so reading it is unaffected and just the
    // work in the temporary folder can run out of space.
    const QByteArray temporaryFolder = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(disk.filePath(QString())));

    openFromMenu(path);
    // Put back before the first assertion, because a failed ASSERT leaves the test at once and the
    // process would go on with the full folder as its temporary one.
    qputenv("TMPDIR", temporaryFolder);

    ASSERT_FALSE(ui_.messages().isEmpty());
    // The expected text is asked of the C library, since its wording for ENOSPC differs between
    // platforms and locales.
    EXPECT_EQ(ui_.messages().first().text, QString::fromLocal8Bit(std::strerror(ENOSPC)));
    EXPECT_EQ(ui_.messages().first().title, QStringLiteral("File Open"));
    for (const ui::ShownMessage& shown : ui_.messages())
        EXPECT_FALSE(shown.text.contains(QStringLiteral("Checksum failed"))) << shown.text.toStdString();
    EXPECT_TRUE(disk.files().isEmpty()) << testsupport::joined(disk.files());
}

using OversizedFiles = PlotHostTest;

TEST_F(OversizedFiles, AFiftyMegabyteTraceIsRefusedAtOnceAndTheNextTraceOpens)
{
    struct Oversized
    {
        const char* name;
        QByteArray head;
        QByteArray line;
    };
    const Oversized traces[] = {{"huge.dat", "GRAPH 2.10\r\n", "1000.5\t-12.25\t0\r\n"},
        {"huge.GSM", "CHECKSUM=0000000000\r\nMode:\tGSM\r\n", "Point:\t-12.25\r\n"}};
    for (const Oversized& trace : traces) {
        SCOPED_TRACE(trace.name);
        const qsizetype earlier = ui_.messages().size();
        const QString huge = folder_.filePath(QLatin1String(trace.name));
        ASSERT_TRUE(testsupport::writeRepeatedLines(huge, trace.head, trace.line, 50));
        openFromMenu(huge);
        ASSERT_EQ(ui_.messages().size(), earlier + 1);
        EXPECT_EQ(ui_.messages().last().text,
            "Error open file " + huge
                + "\r\nThe file is too large: 50.0 MB, where a file of its kind is at most 8.0 MB.");
        EXPECT_EQ(ui_.messages().last().title, QStringLiteral("File Open Error"));
        EXPECT_EQ(main_->ActiveForm(), nullptr);
    }

    const QString trace = folder_.filePath(QStringLiteral("Site4.GSM"));
    ASSERT_TRUE(writeTextTrace(controlRecord(145), trace));
    openFromMenu(trace);
    ASSERT_NE(activeHost(), nullptr);
    EXPECT_EQ(activeHost()->windowTitle(), trace);
}

using ClearFailureTexts = PlotHostTest;

TEST_F(ClearFailureTexts, ATraceJustOverItsLimitIsToldAsLargerThanTheLimit)
{
    const QString atLimit = folder_.filePath(QStringLiteral("at-limit.dat"));
    // The 8 fills the file exactly to the limit, which the single byte appended below then passes.
    ASSERT_TRUE(testsupport::writeRepeatedLines(atLimit, "GRAPH 2.10\r\n", "1000.5\t-12.25\t0\r\n", 8));
    openFromMenu(atLimit);
    for (const ui::ShownMessage& shown : ui_.messages())
        EXPECT_FALSE(shown.text.contains(QStringLiteral("too large"))) << "a file at its limit is read";

    const QString over = folder_.filePath(QStringLiteral("over.dat"));
    ASSERT_TRUE(QFile::copy(atLimit, over));
    QFile grown(over);
    ASSERT_TRUE(grown.open(QIODevice::Append) && grown.write("\n") == 1);
    grown.close();
    const qsizetype earlier = ui_.messages().size();
    openFromMenu(over);
    ASSERT_EQ(ui_.messages().size(), earlier + 1);
    // One byte over 8 MB would round to 8.0 and read as equal to the limit, so the size is
    // expected rounded up, as 8.1.
    EXPECT_EQ(ui_.messages().last().text,
        "Error open file " + over
            + "\r\nThe file is too large: 8.1 MB, where a file of its kind is at most 8.0 MB.");
    EXPECT_EQ(main_->ActiveForm(), nullptr);
}

TEST_F(ClearFailureTexts, AnAntennaListNamedAsATraceGetsTheReadersMessage)
{
    const QString renamed = folder_.filePath(QStringLiteral("antennas.dat"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(TALLYRA_BIN_DIR "/samples/antennas.ant"), renamed));
    openFromMenu(renamed);
    // Two messages are expected in order: the reader's reason first, then the general one naming
    // the file.
    ASSERT_EQ(ui_.messages().size(), 2);
    EXPECT_EQ(ui_.messages().first().text, renamed + " : File Format is not valid.");
    EXPECT_EQ(ui_.messages().last().text, "Error open file " + renamed);
    EXPECT_EQ(main_->ActiveForm(), nullptr);
}

} // namespace

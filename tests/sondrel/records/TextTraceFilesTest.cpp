/*
 * Covers the writing and reopening of traces as checksummed text files, with a scripted user
 * interface answering the file dialogs and recording messages. Raw records are converted straight
 * to a file without disturbing the trace shown, while SaveTrace writes the current trace and asks
 * for a name until it has been saved once. Failures are provoked through a failing checksum step,
 * unwritable targets and a full disk, and each must leave the earlier file as it was. The last
 * tests cover how a file name selects its loader and which files are refused.
 */
#include "AnalyserRecordBytes.h"
#include "FileDialog.h"
#include "FullDisk.h"
#include "MessageBox.h"
#include "PlotCore.h"
#include "PlotInterface.h"
#include "RecordBytes.h"
#include "RecordEntry.h"
#include "RecordFixtures.h"
#include "TestSupport.h"
#include "TraceChecksum.h"
#include "TraceKindTables.h"
#include "UiService.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using sondrel::PlotCore;

// A file that cannot be opened gives the same empty result as an empty one, so comparisons against
// known content fail in both cases.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Stands in for the checksum step through setChecksumStep, so a save can fail before it has a
// checksum.
bool failingStep(QByteArray&)
{
    return false;
}

class TextTraceFiles : public testing::Test
{
protected:
    // Kind 65 decides the dialog's filter and extension, and the trace name is what the dialog
    // offers. The single line is a marker: if it is still there, the list was not rebuilt.
    TextTraceFiles()
    {
        core_.state().Record_Header.Kind = 65;
        core_.state().Trace_Name = QStringLiteral("Site 4");
        core_.state().lstParameters = {QStringLiteral("shown")};
    }

    // The checksum step is set outside the core and outlives it, so a failing step left in place
    // would spoil the saves of later tests.
    ~TextTraceFiles() override { DecodeMod::setChecksumStep(nullptr); }

    QString path(const QString& name) const { return dir_.filePath(name); }

    // Members are built in this order and destroyed in reverse, so the configuration folder and
    // the scripted interface exist for the core's whole life.
    testsupport::ScopedConfigHome config_;
    ui::ScriptedUi ui_;
    QTemporaryDir dir_;
    PlotCore core_;
};

TEST_F(TextTraceFiles, ARawRecordBecomesAChecksummedTextFileBesideTheShownTrace)
{
    // The dot in the folder name must not be taken for the file's extension, or no extension would
    // be added to the name.
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("data.old")));
    QString name = path(QStringLiteral("data.old/trace"));
    // The name is passed by reference and comes back with the extension that was added.
    ASSERT_TRUE(core_.SaveRawTraceB(monitorRecord(), name));
    EXPECT_EQ(name, path(QStringLiteral("data.old/trace.PMON")));
    EXPECT_TRUE(ui_.fileRequests().isEmpty()) << "a name was given";

    const QByteArray content = readFile(name);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^CHECKSUM=\\d{10}\r\n"))
                    .match(QString::fromLatin1(content))
                    .hasMatch());
    const QList<QByteArray> lines = content.split('\n');
    // One checksum line, 8 header lines and 11 monitor lines make 20, and the split adds an empty
    // part after the final line end.
    ASSERT_EQ(lines.size(), 21) << content.constData();
    EXPECT_TRUE(lines.last().isEmpty()) << "the last line ends too";
    // Splitting at the line feed leaves the carriage return on each line; the last part is empty
    // and is skipped.
    for (qsizetype i = 0; i + 1 < lines.size(); ++i)
        EXPECT_TRUE(lines[i].endsWith('\r')) << i;
    EXPECT_EQ(lines[1], "Trace length:\t118\r");
    EXPECT_EQ(lines[4], "Mode:\tPower Monitor Mode\r");
    EXPECT_EQ(lines[7], "Ref Number:\tSite 4\r") << "the field's zero fill is cut";
    EXPECT_EQ(lines[8], "DataPoints:\t1\r");

    EXPECT_TRUE(DecodeMod::VerifyTraceChecksum(QString::fromLatin1(content), name));
    EXPECT_TRUE(ui_.messages().isEmpty());
    // The record went to the file alone: the marker line and the empty model show that the core's
    // own trace was not replaced.
    EXPECT_EQ(core_.state().lstParameters, QStringList {QStringLiteral("shown")});
    EXPECT_EQ(core_.state().Record_Header.Model, u"");
    EXPECT_FALSE(core_.state().Trace_Saved);
}

TEST_F(TextTraceFiles, RefusedRawRecordsWriteNothing)
{
    QString name = path(QStringLiteral("short"));
    // The length word asks for 200 bytes after itself, but the whole record has 120.
    EXPECT_FALSE(core_.SaveRawTraceB(RecordBytes(120).u16(1, 200).bytes(), name));
    EXPECT_FALSE(core_.SaveRawTrace(QStringLiteral("\u4E00") + QString(119, u'x'), name));
    // The folder must be empty, so neither a target nor a temporary file may be left behind.
    EXPECT_TRUE(QDir(dir_.path()).isEmpty());
}

TEST_F(TextTraceFiles, SavingAsksForTheNameInTheKindsDialog)
{
    // Answers are queued before the call, because the dialog takes them while SaveTrace is
    // running.
    ui_.queueCancel();
    QString name;
    EXPECT_FALSE(core_.SaveTrace(name));
    EXPECT_EQ(name, u"");
    ASSERT_EQ(ui_.fileRequests().size(), 1);
    const ui::FileDialogRequest& request = ui_.fileRequests()[0];
    EXPECT_EQ(request.title, u"Save Current Trace");
    EXPECT_EQ(request.filter, u"All Files (*.*)|*.*|Power Monitor Files (*.pmon)|*.pmon");
    // Filter entries count from 1, so 2 preselects the kind's own files and not All Files.
    EXPECT_EQ(request.filterIndex, 2);
    EXPECT_EQ(request.defaultExt, u"pmon");
    EXPECT_TRUE(request.flags & ui::cdlOFNOverwritePrompt);
    EXPECT_EQ(request.fileName, u"Site 4");
    EXPECT_TRUE(QDir(dir_.path()).isEmpty());

    ui_.queueFiles({path(QStringLiteral("chosen.pmon"))}, 2);
    name = QStringLiteral("given");
    ASSERT_TRUE(core_.SaveTrace(name)) << "a trace not saved yet asks even with a name";
    EXPECT_EQ(ui_.fileRequests().size(), 2);
    EXPECT_EQ(ui_.fileRequests()[1].fileName, u"given");
    EXPECT_EQ(name, path(QStringLiteral("chosen.pmon")));
    EXPECT_TRUE(core_.state().Trace_Saved);
    // Eight header lines plus eleven monitor lines replace the marker line set by the fixture.
    EXPECT_EQ(core_.state().lstParameters.size(), 8 + 11) << "the list is rebuilt from the records";

    // The previous save set Trace_Saved, so no dialog answer is queued here. The missing extension
    // is still added to the given name.
    name = path(QStringLiteral("again"));
    ASSERT_TRUE(core_.SaveTrace(name));
    EXPECT_EQ(ui_.fileRequests().size(), 2) << "a saved trace writes straight to the name";
    EXPECT_EQ(name, path(QStringLiteral("again.PMON")));
}

TEST_F(TextTraceFiles, AKindWithoutAnEntryOffersOnlyAllFiles)
{
    // Kind 7 has no filter of its own, so one entry remains and the preselected index drops to 1.
    core_.state().Record_Header.Kind = 7;
    ui_.queueCancel();
    QString name;
    EXPECT_FALSE(core_.SaveTrace(name));
    ASSERT_EQ(ui_.fileRequests().size(), 1);
    EXPECT_EQ(ui_.fileRequests()[0].filter, u"All Files (*.*)|*.*");
    EXPECT_EQ(ui_.fileRequests()[0].filterIndex, 1);
}

TEST_F(TextTraceFiles, AFailingChecksumStepSaysSoAndKeepsTheEarlierFile)
{
    // Marking the trace as saved skips the dialog, so the save goes straight to the given name.
    core_.state().Trace_Saved = true;
    QString name = path(QStringLiteral("kept.PMON"));
    const QByteArray earlier = "CHECKSUM=1234567890\r\nTrace length:\t120\r\n";
    ASSERT_TRUE(testsupport::writeFileBytes(name, earlier));
    DecodeMod::setChecksumStep(failingStep);
    EXPECT_FALSE(core_.SaveTrace(name));
    ASSERT_EQ(ui_.messages().size(), 1);
    EXPECT_EQ(ui_.messages()[0].text, u"File save operation failed:  Could not create Checksum.");
    EXPECT_EQ(ui_.messages()[0].title, u"File Save");
    EXPECT_EQ(ui_.messages()[0].icon, ui::vbCritical);
    EXPECT_EQ(readFile(name), earlier);
    EXPECT_TRUE(core_.state().Trace_Saved) << "it was saved before";

    // The second round goes through the dialog. A failed save must not mark the trace as saved, or
    // the next one would write without asking.
    core_.state().Trace_Saved = false;
    ui_.queueFiles({name}, 2);
    EXPECT_FALSE(core_.SaveTrace(name));
    EXPECT_FALSE(core_.state().Trace_Saved);
}

TEST_F(TextTraceFiles, AnUnwritableTargetFailsWithoutAMessageAndKeepsWhatWasThere)
{
    core_.state().Trace_Saved = true;
    QString name = path(QStringLiteral("missing-folder/trace.PMON"));
    EXPECT_FALSE(core_.SaveTrace(name));
    // A folder that bears the target's name cannot be replaced by a file, and it must still be a
    // folder afterwards.
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("busy.PMON")));
    name = path(QStringLiteral("busy.PMON"));
    EXPECT_FALSE(core_.SaveTrace(name));
    EXPECT_TRUE(QFileInfo(name).isDir());
    // Unlike a failed checksum, a failed write is reported through the return value alone.
    EXPECT_TRUE(ui_.messages().isEmpty());
}

// Every kind the control saves as a text trace, small and large alike.
class SafeSaveFullDisk : public testing::TestWithParam<int>
{
protected:
    // Kinds 0, 48 and 87 have their own record builders. The others use a record of the largest
    // size that has a header, with a body of zeros and the kind byte changed.
    QByteArray record() const
    {
        const auto kind = quint8(GetParam());
        if (kind == 0)
            return analyserrecords::vnaRecord(kind, AnalyserPoints).bytes();
        if (kind == 48)
            return analyserrecords::spaRecord(AnalyserPoints).bytes();
        return kind == 87 ? spectrogramRecord() : monitorRecord(RecordSize, kind);
    }

    static constexpr int AnalyserPoints = 401;
    // The longest record that still carries a header.
    static constexpr int RecordSize = int(sondrel::MaxHeaderRecordLength);
    testsupport::ScopedConfigHome config_;
    ui::ScriptedUi ui_;
    PlotCore core_;
};

TEST_P(SafeSaveFullDisk, TextTraceKeepsTheEarlierFile)
{
    QTemporaryDir roomy;
    QString written = roomy.filePath(QStringLiteral("trace"));
    // This save proves that the record is valid, so the later refusal can be blamed on the disk.
    // It also adds the kind's extension to the name, which is reused below.
    ASSERT_TRUE(core_.SaveRawTraceB(record(), written)) << "the kind saves where there is room";

    testsupport::FullDisk disk;
    ASSERT_TRUE(disk.refusal().isEmpty()) << disk.refusal().toStdString();
    QString name = disk.filePath(QFileInfo(written).fileName());
    const QByteArray earlier = "CHECKSUM=1234567890\r\nTrace length:\t120\r\n";
    // The earlier file has to be written before the disk is filled, since there would be no room
    // for it afterwards.
    ASSERT_TRUE(testsupport::writeFileBytes(name, earlier));
    ASSERT_TRUE(disk.fill());

    EXPECT_FALSE(core_.SaveRawTraceB(record(), name));
    EXPECT_EQ(readFile(name), earlier);
    // The earlier file must be the single entry, so a partly written temporary file would be
    // caught here.
    EXPECT_EQ(disk.files(), QStringList {QFileInfo(written).fileName()});
    EXPECT_TRUE(ui_.messages().isEmpty()) << "a failed write gives False without a message";
}

// The names are built from the kind number, such as Kind48, because GoogleTest accepts just
// letters, digits and underscores in them.
INSTANTIATE_TEST_SUITE_P(Kinds, SafeSaveFullDisk,
    testing::Values(0, 48, 57, 64, 65, 67, 87, 96, 144, 145, 146, 147, 148),
    [](const testing::TestParamInfo<int>& info) { return "Kind" + std::to_string(info.param); });

TEST_F(TextTraceFiles, TextFilesOpenByTheExtensionOfTheirName)
{
    // The last extension decides, in any letter case and after either kind of slash: a.b.gsm is a
    // GSM file, and Hipm matches as well.
    const std::pair<const char*, const char*> loaders[] = {{"a.b.gsm", "LoadGSMText"},
        {"x.IDEN", "LoadiDen_Tester_Text"}, {"C:\\t\\a.pm", "LoadPowerMeterText"},
        {"t/run.1.Hipm", "LoadPowerMeter_Orlath_Text"}, {"GPS.gpst", "LoadiDen_GPS_Tester_Text"}};
    for (const auto& [name, loader] : loaders) {
        const sondrel::TextLoaderRow* row = sondrel::findTextLoader(QString::fromLatin1(name));
        ASSERT_NE(row, nullptr) << name;
        EXPECT_STREQ(row->name, loader) << name;
    }
    // The dot belongs to the folder, so this name has no extension and finds no loader.
    EXPECT_EQ(sondrel::findTextLoader(QStringLiteral("t/data.old/trace")), nullptr);
    EXPECT_EQ(sondrel::findTextLoader(QStringLiteral("trace.dat")), nullptr);

    // Every text loader of the interface reaches its kind's loader by its name.
    for (const sondrel::PlotMember& member : sondrel::plotInterface()) {
        const QLatin1StringView name(member.name);
        if (name.startsWith(u"Load") && name.endsWith(u"Text")) {
            EXPECT_NE(sondrel::findNamedTextLoader(member.name), nullptr) << member.name;
        }
    }
    EXPECT_FALSE(core_.LoadNamedText("LoadNothing", QString(), QString()));

    // Set beforehand so that the change is visible: trying to load a missing file clears the mark,
    // although the lines shown stay.
    core_.state().Trace_Saved = true;
    core_.loadTextFile(path(QStringLiteral("nothing.gsm")));
    EXPECT_FALSE(core_.state().Trace_Saved);
    EXPECT_EQ(core_.state().lstParameters, QStringList {QStringLiteral("shown")});
}

TEST_F(TextTraceFiles, RawFilesTooShortOrMissingAreRefused)
{
    // One byte cannot hold even the two-byte length word at the start of a record.
    QFile one(path(QStringLiteral("one.RAW")));
    ASSERT_TRUE(one.open(QIODevice::WriteOnly));
    one.write("x");
    one.close();
    core_.state().Trace_Saved = true;
    EXPECT_FALSE(core_.LoadRawTrace(one.fileName()));
    EXPECT_FALSE(core_.LoadRawTrace(path(QStringLiteral("missing.RAW"))));
    // The general entry must refuse the file as well, leaving the trace name and the marker line
    // untouched.
    core_.loadTextFile(one.fileName());
    EXPECT_EQ(core_.state().Trace_Name, u"Site 4");
    EXPECT_EQ(core_.state().lstParameters, QStringList {QStringLiteral("shown")});
}

} // namespace

/*
 * Checks that GetUpLoadTrace and GetUpLoadTraceB give empty results for certain record kinds held
 * in the core's state, and that GetUpLoadTrace does so for files of an unhandled kind and for a
 * missing file.
 */
#include "PlotCore.h"
#include "RecordBytes.h"
#include "TestSupport.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class UploadEntry : public testing::Test
{
protected:
    // The QFile is destroyed on return, which flushes and closes it, so the content is on disk
    // before the caller opens the path.
    QString writeFile(const QString& name, const QByteArray& content)
    {
        QFile file(dir_.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return file.fileName();
    }

    QTemporaryDir dir_;
    sondrel::PlotCore core_;
};

TEST_F(UploadEntry, KindsAndFilesWithoutABuilderGiveNoRecord)
{
    for (quint8 kind : {65, 67, 87, 89, 147, 148}) {
        core_.state().Record_Header.Kind = kind;
        EXPECT_EQ(core_.GetUpLoadTrace(QString()).text, u"") << int(kind);
        EXPECT_TRUE(core_.GetUpLoadTraceB(QString()).bytes.isEmpty()) << int(kind);
    }
    EXPECT_EQ(
        core_.GetUpLoadTrace(writeFile(QStringLiteral("monitor.RAW"), RecordBytes(120).u8(16, 65).bytes()))
            .text,
        u"");
    EXPECT_EQ(
        core_.GetUpLoadTrace(writeFile(QStringLiteral("scan.cs"), "CHECKSUM=0000000000\r\n")).text, u"");
    EXPECT_EQ(core_.GetUpLoadTrace(QStringLiteral("missing.RAW")).text, u"");
}

} // namespace

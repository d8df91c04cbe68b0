#include "Plot.h"
#include "RecordBytes.h"
#include "UploadFixture.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

// A trace-view window of the control's kinds: the trace its control shows is what it uploads.
class PlotWindow : public HeldTraceWindow
{
public:
    using HeldTraceWindow::HeldTraceWindow;

    sondrel::Plot* plot = new sondrel::Plot(this);

    bool GetUpLoadTrace(QByteArray& TraceString) override
    {
        const sondrel::UploadRecord record = plot->GetUpLoadTraceB(QString());
        if (record.failed() || record.bytes.isEmpty())
            return false;
        TraceString = record.bytes;
        return true;
    }
};

class ControlUploadE2E : public UploadTest
{
protected:
    QTemporaryDir dir_;
};

TEST_F(ControlUploadE2E, ShownCdmaTraceGoesToTheInstrumentAsItsRecord)
{
    startInstrument(instrument(23));
    const QString raw = dir_.filePath(QStringLiteral("pilot.RAW"));
    QFile file(raw);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(RecordBytes(1839)
                   .text(5, "KV-3000")
                   .text(12, "3.14")
                   .u8(16, 144)
                   .text(21, "12/15/2026")
                   .text(31, "16:45:00")
                   .text(39, "Site 9")
                   .u16(55, 128)
                   .u32(166, 60000)
                   .bytes());
    file.close();

    PlotWindow* window = openWindowOf<PlotWindow>(
        WindowKind::NewPECDMA, FixtureAnswers {controlTypeOf(WindowKind::NewPECDMA)});
    ASSERT_TRUE(window->plot->LoadRawTrace(raw));
    const QByteArray expected = window->plot->GetUpLoadTraceB(QString()).bytes;
    ASSERT_EQ(expected.size(), 1826);

    chooseUpload();
    EXPECT_EQ(messageTexts(), QStringList {UploadCompleted});
    ASSERT_EQ(engine->uploads().size(), 1u);
    EXPECT_EQ(engine->uploads()[0].bytes, expected);
    // The channel power of 0 dBm at L = 60000, as the record's own table gives it.
    EXPECT_EQ(engine->uploads()[0].bytes.mid(152, 4), QByteArray::fromHex("0000EA60"));
}

} // namespace

/*
 * Exercises the plot upload from windows that hand their raw record to a hosted control instead of
 * holding a trace. A helper opens such a window and feeds it a record built byte by byte; the
 * tests then ask the control itself for its upload record. Where it has one, those same bytes must
 * reach the engine, so the expected value is derived and not typed. Where it has none, the upload
 * must end in a message with nothing sent.
 */
#include "../graph/ScopedPlotHostWindows.h"
#include "UploadFixture.h"

#include <Plot.h>
#include <PlotHostWindows.h>
#include <RecordBytes.h>

namespace {

class UploadFromHostWindow : public UploadTest
{
protected:
    // Kind and size must belong together, as 144 goes with 1839 bytes; a refused record is
    // reported here, next to its cause.
    PlotHostWindow* showing(WindowKind kind, quint8 recordKind, int recordSize)
    {
        auto* host = dynamic_cast<PlotHostWindow*>(showNewWindow(kind));
        QByteArray record = RecordBytes(recordSize).text(12, "3.20").u8(16, recordKind).u16(55, 128).bytes();
        EXPECT_TRUE(host->DisplayTraceB(record));
        return host;
    }

    ScopedPlotHostWindows hosts_;
};

TEST_F(UploadFromHostWindow, ACdmaWindowSendsTheControlsRecord)
{
    startInstrument(instrument(23));
    PlotHostWindow* host = showing(WindowKind::NewPECDMA, 144, 1839);
    // Read before the upload and checked for content, since two empty records would also compare
    // equal.
    const QByteArray record = host->control().GetUpLoadTraceB(QString()).bytes;
    ASSERT_FALSE(record.isEmpty());
    chooseUpload();
    ASSERT_EQ(engine->uploads().size(), 1u);
    EXPECT_EQ(engine->uploads().front().command, 0x24);
    EXPECT_EQ(engine->uploads().front().bytes, record);
    EXPECT_EQ(messageTexts(), QStringList {UploadCompleted});
}

struct NoRecordCase
{
    WindowKind kind;
    quint8 recordKind;
    int recordSize;
};

void PrintTo(const NoRecordCase& c, std::ostream* os)
{
    *os << int(c.recordKind);
}

// The power-meter and EV-DO windows have Upload Current Plot disabled, so the windows without
// an upload record that reach the upload are the iDEN and GPS-tester ones.
class UploadFromHostWindowWithoutRecord : public UploadFromHostWindow,
                                          public testing::WithParamInterface<NoRecordCase>
{
};

TEST_P(UploadFromHostWindowWithoutRecord, SendsNothingAndSaysSo)
{
    const NoRecordCase& c = GetParam();
    startInstrument(instrument(23));
    PlotHostWindow* host = showing(c.kind, c.recordKind, c.recordSize);
    ASSERT_TRUE(host->control().GetUpLoadTraceB(QString()).bytes.isEmpty());
    chooseUpload();
    EXPECT_TRUE(engine->uploads().empty());
    // 24 is the command byte a sent plot carries in the test above, so its absence shows that not
    // even the command went out.
    EXPECT_FALSE(commands().contains(QStringLiteral("24")));
    EXPECT_EQ(messageTexts(),
        QStringList {QStringLiteral("Plot Upload does not support this display mode, \r\n"
                                    "please try other display modes.")});
}

INSTANTIATE_TEST_SUITE_P(Kinds, UploadFromHostWindowWithoutRecord,
    testing::Values(
        NoRecordCase {WindowKind::iDenGraph, 147, 3599}, NoRecordCase {WindowKind::iDenGPSGraph, 148, 150}));

TEST_F(UploadFromHostWindow, APowerMeterWindowOffersNoUpload)
{
    startInstrument(instrument(23));
    showing(WindowKind::NewPowerMeter, 67, 126);
    dropDown(*main_, main_->menus().mnuCapture);
    // Read while the Capture menu is dropped down, so this is the state a user would see.
    EXPECT_FALSE(main_->menus().mnuCaptureUploadPlot->isEnabled());
    closeMenus(*main_);
}

} // namespace

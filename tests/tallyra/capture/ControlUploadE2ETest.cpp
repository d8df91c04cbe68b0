/*
 * Loads a CDMA record into a plot host window, uploads it through the menu choice and compares
 * what the simulated instrument received with what the control produced.
 */
#include "../graph/ScopedPlotHostWindows.h"
#include "UploadFixture.h"

#include <QFile>
#include <QTemporaryDir>

#include <Plot.h>
#include <PlotHostWindows.h>

namespace {

class ControlUploadE2E : public UploadTest
{
protected:
    QTemporaryDir dir_;
    ScopedPlotHostWindows hosts_;
};

TEST_F(ControlUploadE2E, ShownCdmaTraceGoesToTheInstrumentAsItsRecord)
{
    startInstrument(instrument(23));
    const QString raw = dir_.filePath(QStringLiteral("pilot.RAW"));
    QFile file(raw);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(controlCdmaRecord());
    // Closed before loading, so that the buffered bytes are in the file when the control reads it.
    file.close();

    auto* window = dynamic_cast<PlotHostWindow*>(showNewWindow(WindowKind::NewPECDMA));
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->control().LoadRawTrace(raw));
    const QByteArray expected = window->control().GetUpLoadTraceB(QString()).bytes;
    // The record built for the file has 1839 bytes; the upload is 13 shorter.
    ASSERT_EQ(expected.size(), 1826);

    chooseUpload();
    EXPECT_EQ(messageTexts(), QStringList {UploadCompleted});
    ASSERT_EQ(engine->uploads().size(), 1u);
    EXPECT_EQ(engine->uploads()[0].bytes, expected);
    // The channel power of 0 dBm at L = 60000, as the record's own table gives it.
    EXPECT_EQ(engine->uploads()[0].bytes.mid(152, 4), QByteArray::fromHex("0000EA60"));
}

} // namespace

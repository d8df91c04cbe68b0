#include "../graph/ScopedPlotHostWindows.h"
#include "UploadFixture.h"

#include <QFile>
#include <QTemporaryDir>

#include <Plot.h>
#include <PlotHostWindows.h>

namespace {

// One key of a spectrum text trace with more digits than a 32-bit float keeps, the 1-based
// position of its 32-bit field in the record, and the field the instrument receives (hex), or
// none when the value does not fit.
struct TextFieldCase
{
    const char* name;
    const char* line;
    qint32 position;
    const char* carried;
};

class TextRoadExact : public UploadTest, public ::testing::WithParamInterface<TextFieldCase>
{
protected:
    QTemporaryDir dir_;
    ScopedPlotHostWindows hosts_;
};

// The trace-view control of the program's window builds the record from the text file's own
// digits; the record goes to the instrument as a trace-view window hands it over.
TEST_P(TextRoadExact, TheInstrumentReceivesTheTextsOwnDigits)
{
    const TextFieldCase& c = GetParam();
    startInstrument(instrument(23));
    const QString trace = dir_.filePath(QStringLiteral("wide.SPA"));
    QFile file(trace);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray("Ref Number:\tWIDE\r\nDataPoints:\t1\r\n") + c.line + "\r\n");
    file.close();

    auto* window = dynamic_cast<PlotHostWindow*>(showNewWindow(WindowKind::NewPECDMA));
    ASSERT_NE(window, nullptr);
    const sondrel::UploadRecord record = window->control().GetUpLoadTraceB(trace);
    if (!c.carried) {
        EXPECT_TRUE(record.bytes.isEmpty());
        EXPECT_TRUE(record.failure.contains(QStringLiteral("does not fit 32 bits")))
            << record.failure.toStdString();
        return;
    }
    ASSERT_FALSE(record.failed()) << record.failure.toStdString();
    ASSERT_EQ(record.bytes.size(), 2004);

    openTraces(WindowKind::GSMGraph, {})->preparedRecord = record.bytes;
    chooseUpload();
    EXPECT_EQ(messageTexts(), QStringList {UploadCompleted});
    ASSERT_EQ(engine->uploads().size(), 1u);
    EXPECT_EQ(engine->uploads()[0].bytes, record.bytes);
    EXPECT_EQ(engine->uploads()[0].bytes.mid(c.position - 1, 4).toHex().toStdString(), c.carried);
}

INSTANTIATE_TEST_SUITE_P(SpectrumText, TextRoadExact,
    ::testing::Values(
        TextFieldCase {"just_below_two_to_32_hertz", "Start Frequency:\t4294.96729", 44, "fffffffa"},
        TextFieldCase {"top_hertz", "Start Frequency:\t4294.967295", 44, "ffffffff"},
        TextFieldCase {"below_the_tie_past_top", "Stop Frequency:\t4294.9672954999", 48, "ffffffff"},
        TextFieldCase {"tie_past_top", "Stop Frequency:\t4294.9672955", 48, nullptr},
        TextFieldCase {"nine_digit_level", "Ref Level:\t123456.789", 60, "075febc5"},
        TextFieldCase {"top_signed_level", "Single Limit:\t2147213.647", 80, "7fffffff"},
        TextFieldCase {"top_unsigned", "Min Sweep Time:\t4294967295", 306, "ffffffff"},
        TextFieldCase {"past_top_unsigned", "Min Sweep Time:\t4294967296", 306, nullptr},
        TextFieldCase {"bottom_signed", "Min Sweep Time:\t-2147483648", 306, "80000000"},
        TextFieldCase {"past_bottom_signed", "Min Sweep Time:\t-2147483649", 306, nullptr},
        TextFieldCase {"point_level", "1:\t-98765.4321", 401, "fa211438"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

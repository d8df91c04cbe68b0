#include "../graph/ScopedPlotHostWindows.h"
#include "UploadE2EFixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProgressBar>
#include <QTimer>

#include <StalledWindows.h>
#include <StopDoors.h>
#include <functional>

namespace {

// The instrument's own quiet gap, which ends a record at the first pause as long.
constexpr int InstrumentGapMs = 200;

struct UploadRoad
{
    const char* name;
    int family;
    // Opens the window whose trace goes up; false when it could not.
    std::function<bool(class RecordsWholeWhateverTheWindowsDo&)> openWindow;
    // The records and setup blocks the instrument stores, by their command.
    QStringList stored;
    // The progress bar says the record is going out.
    std::function<bool(const QProgressBar&)> recordGoing;
};

std::function<bool(const QProgressBar&)> barAt(int value)
{
    return [value](const QProgressBar& bar) { return bar.value() == value; };
}

// The cable record's bar counts its points.
bool pointsGoing(const QProgressBar& bar)
{
    return bar.value() > 0 && bar.maximum() != 100;
}

void PrintTo(const UploadRoad& road, std::ostream* os)
{
    *os << road.name;
}

// The main program uploads over a pseudo-terminal while its windows hold the event loop for
// 400 ms at a time, twice the instrument's gap.
class RecordsWholeWhateverTheWindowsDo : public UploadE2E, public ::testing::WithParamInterface<UploadRoad>
{
public:
    bool openDatFile(const SampleTrace& sample)
    {
        openAsDatFile(sample);
        return main_->ActiveForm() != nullptr;
    }
    bool openControlWindow() { return !openControlCdmaTrace().isEmpty(); }

protected:
    ScopedPlotHostWindows hosts;
};

TEST_P(RecordsWholeWhateverTheWindowsDo, TheInstrumentGetsEveryRecordWhole)
{
    const UploadRoad& road = GetParam();
    startInstrument(road.family, {}, InstrumentGapMs);
    ASSERT_TRUE(road.openWindow(*this));
    {
        const auto* bar = App_Main::InProgress()->findChild<QProgressBar*>(QStringLiteral("ProgressBar1"));
        const testsupport::StalledWindows slowPaint([bar, &road] { return road.recordGoing(*bar); });
        upload();
    }
    EXPECT_EQ(messageTexts(), QStringList {UploadCompleted});
    QStringList stored;
    for (const QString& file : QDir(uploads()).entryList(QDir::Files))
        stored << file.section(u'-', 2).section(u'.', 0, 0);
    EXPECT_EQ(stored, road.stored);
    EXPECT_EQ(testsupport::cutRecords(transcript()), QString());
    EXPECT_LT(testsupport::longestPauseInACommand(transcript()), InstrumentGapMs / 2);
}

INSTANTIATE_TEST_SUITE_P(UploadE2E, RecordsWholeWhateverTheWindowsDo,
    ::testing::Values(
        UploadRoad {"CableRecordFromAGraphWindow", 23,
            [](RecordsWholeWhateverTheWindowsDo& test) { return test.openDatFile(returnLossSample()); },
            {"24"}, pointsGoing},
        UploadRoad {"SpectrumRecordAndItsSetupBlocks", 23,
            [](RecordsWholeWhateverTheWindowsDo& test) {
                return test.openDatFile(spectrumWithMeasurementsSample());
            },
            {"24", "55", "57"}, barAt(75)},
        UploadRoad {"RssiRecord", 17,
            [](RecordsWholeWhateverTheWindowsDo& test) { return test.openDatFile(rssiSample(17, "2.18")); },
            {"24"}, barAt(20)},
        UploadRoad {"PreparedRecordFromAControlWindow", 23,
            [](RecordsWholeWhateverTheWindowsDo& test) { return test.openControlWindow(); }, {"24"},
            barAt(75)}),
    [](const ::testing::TestParamInfo<UploadRoad>& info) { return std::string(info.param.name); });

using ARecordCutByThePort = RecordsWholeWhateverTheWindowsDo;

// The instrument goes away while the cable record's points go out: the write ends at the byte the
// port refuses, and the upload ends in its error at once.
TEST_F(ARecordCutByThePort, EndsTheUploadInItsError)
{
    startInstrument(23, {}, InstrumentGapMs);
    ASSERT_TRUE(openDatFile(returnLossSample()));
    const auto* bar = App_Main::InProgress()->findChild<QProgressBar*>(QStringLiteral("ProgressBar1"));
    QElapsedTimer sinceTheEnd;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (pointsGoing(*bar) && !sinceTheEnd.isValid()) {
            simulator.stop();
            sinceTheEnd.start();
        }
    });
    watch.start(1);
    upload();
    ASSERT_TRUE(sinceTheEnd.isValid()) << "the points went out";
    // Ending remote mode on the dead line takes its 500 ms.
    EXPECT_LT(sinceTheEnd.elapsed(), 1500);
    EXPECT_EQ(
        messageTexts(), QStringList {QStringLiteral("Error in serial communication.\rPlot Upload ended.")});
}

} // namespace

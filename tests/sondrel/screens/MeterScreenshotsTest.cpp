/*
 * Photographs the power meter, line tester, channel scanner and spectrogram screens in an
 * offscreen host and checks that telling colours appear. For the meters, shoot loads an empty
 * record of the kind, lets the test fill in the control's state, redraws and grabs the picture.
 * The spectrogram goes another way: its record is built byte by byte and loaded whole, and its
 * drawing and mouse readout are timed before the picture is taken. The pictures are also saved
 * among the test artifacts for viewing.
 */
#include "MeterFixtures.h"
#include "PictureBox.h"
#include "PlotHost.h"
#include "ScreenShots.h"
#include "TestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QLocale>
#include <QMouseEvent>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <iostream>

namespace {

using sondrel::PlotState;

using screenshots::hasPixel;
using screenshots::ShotSize;

// Writes one position through its arguments, for the PM, HIPM and CS records alike;
// driftingCarrier stores the same three numbers in its header.
void fillPosition(qint32& latitude, qint32& longitude, qint16& altitude)
{
    latitude = 33123400;
    longitude = -117456789;
    altitude = 120;
}

// A carrier drifting up the band over the 80 sweeps of a spectrogram, on a noisy floor.
QByteArray driftingCarrier()
{
    // 58 bytes of header and 80 sweeps of 405 bytes make 32458. Offsets count from 1, so the first
    // sweep starts at 59.
    RecordBytes record(32458);
    record.text(1, "12/15/2026")
        .text(11, "16:45:00")
        .u32(19, 1960000000)
        .u32(23, 20000000)
        .s32(27, 30000)
        .s32(31, 10000)
        .u32(35, 250000)
        .u32(39, 10000)
        .u32(43, 4800)
        .u16(47, 60)
        .s32(49, 33123400)
        .s32(53, -117456789)
        .u16(57, 120);
    for (int s = 1; s <= 80; ++s) {
        const int base = 59 + 405 * (s - 1);
        // The carrier moves 2.8 points a sweep, from point 92.8 in the first to 314 in the last,
        // and so stays within the 401 points.
        const double carrier = 90.0 + 2.8 * s;
        for (int p = 1; p <= 401; ++p) {
            // A bell curve: 205 at the carrier, about 75 at 9 points away and next to nothing at
            // 30.
            const double peak = 205.0 * std::exp(-std::pow((p - carrier) / 9.0, 2.0));
            // Computed from point and sweep, 0 to 22, so the picture is the same on every run.
            const int noise = (p * 37 + s * 11) % 23;
            // The peak is subtracted, so a smaller byte is a stronger signal: about 10 to 32 on
            // the carrier and 215 to 237 on the floor. The clamp keeps the value within a byte if
            // these constants change.
            record.u8(base + p - 1, quint32(std::clamp(215.0 - peak + noise, 0.0, 255.0)));
        }
        // The sweep's time follows its 401 levels and fills the last 4 of the 405 bytes; each
        // sweep is 60 later than the one before.
        record.s32(base + 401, 1797353100 + 60 * (s - 1));
    }
    return record.bytes();
}

// Takes a copy because it sorts. For an even count it gives the upper of the two middle values,
// the sixth of ten, in milliseconds. The list must not be empty.
double median(std::vector<qint64> nanoseconds)
{
    std::sort(nanoseconds.begin(), nanoseconds.end());
    return double(nanoseconds[nanoseconds.size() / 2]) / 1e6;
}

// A control with its panel offscreen in a plain host window, shot once its screen is drawn from a
// record edited as a field instrument would have filled it.
class MeterScreenshots : public testing::Test
{
protected:
    MeterScreenshots() { QLocale::setDefault(QLocale::c()); }

    QImage shoot(quint8 kind, const char* name, const std::function<void(PlotState&)>& edit, const char* file)
    {
        // An expectation rather than an assertion, as a fatal assertion cannot leave a function
        // that returns an image.
        EXPECT_TRUE(host.plot->DisplayTraceB(meterfixtures::kindRecord(kind)));
        host.plot->setTraceName(QLatin1String(name));
        // The edit comes after loading, which fills the state from the record, and before the
        // redraw, which puts the edited values on the screen.
        edit(host.plot->core().state());
        host.plot->core().RedrawTrace();
        const QImage image = host.plot->grab().toImage().convertToFormat(QImage::Format_RGB32);
        image.save(QDir(testsupport::artifactsDir()).filePath(QLatin1String(file)));
        return image;
    }

    // Declared before host, so the settings folder is in place when the control is built and
    // outlives it.
    testsupport::ScopedConfigHome config;
    PlotHost host {ShotSize, 0, true};
};

TEST_F(MeterScreenshots, PowerMeters)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host.window));
    const QImage meter = shoot(
        64, "/field/site4/tower2.PM",
        [](PlotState& s) {
            sondrel::PM_Record& r = s.PM_Record;
            r.Reading = -23.4f;
            r.MeterUnit = 1;
            r.CenterFreq = 881.52f;
            r.FreqSpan = 1.25f;
            // Start and stop agree with the centre and span: 881.52 less and plus half of 1.25
            // gives 880.895 and 882.145, rounded here to two decimals.
            r.StartFrequency = 880.9f;
            r.StopFrequency = 882.15f;
            r.PowerRelativeStatus = QStringLiteral("OFF");
            r.PowerOffsetStatus = QStringLiteral("CAL ON");
            r.PowerOffset = 2.5f;
            r.AveragingLevel = QStringLiteral("Medium");
            r.SignalStandard = QStringLiteral("CDMA 800");
            r.SignalStandardLinkType = QStringLiteral("Downlink");
            r.ChannelSelection = 384;
            fillPosition(r.GPSLatitude, r.GPSLongitude, r.GPSAltitude);
        },
        "pmet-db.png");
    ASSERT_EQ(meter.size(), ShotSize);
    EXPECT_TRUE(hasPixel(meter, QColor(170, 170, 170))) << "the panel";
    EXPECT_TRUE(hasPixel(meter, QColor(105, 245, 105))) << "band and bar";
    EXPECT_TRUE(hasPixel(meter, QColor(172, 255, 255))) << "the parameter panel";

    const QImage monitor = shoot(
        65, "/field/site4/feed.PMON",
        [](PlotState& s) {
            // Kind 65 is drawn from PM_Record too, just like kind 64 above.
            s.PM_Record.Reading = -47.0f;
            s.PM_Record.MeterUnit = 0;
            s.PM_Record.PowerRelativeStatus = QStringLiteral("OFF");
            s.PM_Record.PowerOffsetStatus = QStringLiteral("ON");
            s.PM_Record.PowerOffset = 1.5f;
            fillPosition(s.PM_Record.GPSLatitude, s.PM_Record.GPSLongitude, s.PM_Record.GPSAltitude);
        },
        "pmon-watts.png");
    EXPECT_TRUE(hasPixel(monitor, QColor(105, 245, 105)));

    const QImage hipm = shoot(
        67, "/field/site4/sensor.HIPM",
        [](PlotState& s) {
            sondrel::HIPM_Record& r = s.HIPM_Record;
            r.Reading = -17.25f;
            r.CenterFreq = 1960.0f;
            // With the limits on, the reading of -17.25 lies above the upper limit of -20, which
            // is what turns the labels red.
            r.LimitStatusMask = QStringLiteral("ON");
            r.LowerLimit = -30.0f;
            r.UpperLimit = -20.0f;
            r.ErrorMesStatus = QStringLiteral("0");
            r.PowerRelativeStatus = QStringLiteral("OFF");
            r.PowerOffsetStatus = QStringLiteral("OFF");
            r.SignalStandard = QStringLiteral("PCS 1900");
            r.RANValue = QStringLiteral("16");
            r.UTCTime = QStringLiteral("16:44:58");
            fillPosition(r.GPSLatitude, r.GPSLongitude, r.GPSAltitude);
        },
        "hipm-fail.png");
    EXPECT_TRUE(hasPixel(hipm, QColor(255, 0, 0))) << "the failed labels";
}

TEST_F(MeterScreenshots, LineTesters)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host.window));
    // The settings shared by the three line tester pictures; each adds its own DisplayType and the
    // fields that go with it.
    const auto settings = [](sondrel::E1T1_Record& r) {
        r.CarrierStatus = QStringLiteral("In Sync");
        r.FrameSyncStatus = QStringLiteral("In Sync");
        // The one status that is out of sync, for the red lamp checked in the histogram picture.
        r.PatternSyncStatus = QStringLiteral("Out-of-Sync");
        r.RxAlarms = QStringLiteral("Receiving AIS");
        r.FramingMode = QStringLiteral("PCM30CRC");
        r.ReceiveInput = QStringLiteral("Terminate");
        r.Pattern = QStringLiteral("PRBS-15");
        r.LineCoding = QStringLiteral("HDB3");
        r.Impedance = QStringLiteral("120 Ohm");
        r.ClockSource = QStringLiteral("Internal");
        r.ErrorInsertType = QStringLiteral("Bit Errors");
        r.TxLevel = QStringLiteral("0 dB");
        r.MeasurementDuration = QStringLiteral("15 min.");
        r.HistogramResolution = QStringLiteral("10 sec.");
        r.MeasurementStartTime = QStringLiteral("16:30:00");
        r.MeasurementStopTime = QStringLiteral("16:45:00 PM");
        r.ElapsedTime = QStringLiteral("00:00:15:00");
        r.BitErrorRate = QStringLiteral("2.4E-06 ");
        r.ErroredSeconds = 12;
        r.UnavailableSeconds = 3;
        r.BitErrors = 4410;
        r.CRCErrorCount = 40;
        r.EBitErrorCount = 7;
    };
    const QImage histogram = shoot(
        112, "/field/site4/line7.ET1",
        [&](PlotState& s) {
            settings(s.E1T1_Record);
            s.E1T1_Record.DisplayType = QStringLiteral("Histogram");
            for (int i = 0; i < 100; ++i) {
                // The first test that holds wins. Bars 3, 20, 37, 54, 71 and 88 get 25000;
                // multiples of 7 get eleven times their number, so bar 0 stays empty and bar 98
                // gets 1078; the other multiples of 5 get 3. This puts very tall, middling and
                // tiny bars side by side.
                const float count = i % 17 == 3 ? 25000.0f
                    : i % 7 == 0                ? float(i * 11)
                    : i % 5 == 0                ? 3.0f
                                                : 0.0f;
                // Written by index, so slot 0 must already hold at least 100 points from loading
                // the record.
                s.Trace_Slots[0].Y[i] = count;
                // The flags follow the count: 27 sets four bits and goes to the tall bars and to
                // 91 and 98, whose counts are 1001 and 1078; 5 sets two bits for smaller counts;
                // an empty bar has none.
                s.E1T1_Record.Histogram[i].ErrorFlags = count > 1000 ? 27 : count > 0 ? 5 : 0;
            }
        },
        "e1-histogram.png");
    EXPECT_TRUE(hasPixel(histogram, QColor(255, 255, 0))) << "bars and marks";
    EXPECT_TRUE(hasPixel(histogram, QColor(255, 0, 0))) << "the pattern lamp";

    const QImage vpp = shoot(
        96, "/field/site4/span3.T1",
        [&](PlotState& s) {
            settings(s.E1T1_Record);
            s.E1T1_Record.DisplayType = QStringLiteral("Vpp");
            s.E1T1_Record.VppScaling = 1;
            s.E1T1_Record.VppValue = -18.4f;
            s.E1T1_Record.VppImpedance = QStringLiteral("100 Ohms");
            s.E1T1_Record.VppRxConfig = QStringLiteral("Bridged");
        },
        "t1-vpp.png");
    EXPECT_TRUE(hasPixel(vpp, QColor(255, 0, 0))) << "the level bar";

    const QImage vf = shoot(
        112, "/field/site4/voice.ET1",
        [&](PlotState& s) {
            settings(s.E1T1_Record);
            // The kind is 112 as for the histogram; this text is what selects the other screen.
            s.E1T1_Record.DisplayType = QStringLiteral("VF Testor");
            s.E1T1_Record.DS0ReceiveFrequency = 1004;
            s.E1T1_Record.DS0ReceiveLevel = -13.2f;
            s.E1T1_Record.DS0ChannelNumber = 12;
            s.E1T1_Record.DS0AudioMonitorVolume = 50;
            s.E1T1_Record.DS0SendLevel = -13.0f;
            s.E1T1_Record.DS0SendFrequency = 1004;
        },
        "e1-vf.png");
    EXPECT_TRUE(hasPixel(vf, QColor(0, 255, 0))) << "the lamps";
}

TEST_F(MeterScreenshots, ChannelScanner)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host.window));
    const QImage scan = shoot(
        57, "/field/site4/band.CS",
        [](PlotState& s) {
            sondrel::CS_Record& r = s.CS_Record;
            r.RefLevel = -20.0f;
            r.ScaleDivision = 8.0f;
            r.StartFrequency = 869.04f;
            r.SpanFrequency = 25.0f;
            r.ChannelStep = 1;
            r.ChannelFreqStep = 0.03f;
            // Must match the loop below, which fills this many channels and levels.
            r.ChannelsDisplayed = 24;
            r.SignalStandard = QStringLiteral("CDMA 800");
            fillPosition(r.GPSLatitude, r.GPSLongitude, r.GPSAltitude);
            for (int k = 0; k < 24; ++k) {
                r.Channels[k] = float(1013 + k);
                // The levels scatter between -45 and -83 without chance. Channel 9 is raised by
                // 30, from -58 to -28, one division of 8 below the reference level, and so stands
                // out as the strongest.
                r.Levels[k] = -45.0f - float((k * 37) % 40) + (k == 9 ? 30.0f : 0.0f);
            }
        },
        "channel-scanner.png");
    EXPECT_TRUE(hasPixel(scan, QColor(255, 0, 0))) << "the bars";
    EXPECT_TRUE(hasPixel(scan, QColor(255, 255, 200))) << "the value band";
}

TEST_F(MeterScreenshots, Spectrogram)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host.window));
    sondrel::Plot& plot = *host.plot;
    // The record carries its own data, so shoot, which starts from a body of zeros, is not used
    // here.
    ASSERT_TRUE(plot.DisplayTraceB(driftingCarrier()));
    plot.setTraceName(QStringLiteral("/field/site4/drive-north/pcs-band.SPG"));

    std::vector<qint64> drawings;
    for (int i = 0; i < 10; ++i) {
        QElapsedTimer timer;
        timer.start();
        plot.core().RedrawTrace();
        drawings.push_back(timer.nsecsElapsed());
    }
    picturebox::PictureBoxModel& box = plot.core().boxes().SpectroBox;
    QWidget* boxWindow = plot.window(box);
    // The move's own handling, delivered at once; the repaint it asks for follows on the next
    // pass of the event loop and is timed apart, as the machine's load sways it most.
    std::vector<qint64> moves;
    std::vector<qint64> repaints;
    for (int i = 0; i < 10; ++i) {
        // Given in the box's own scale and turned into pixels. Each move lands one unit further
        // right, so no two are at the same place.
        const QPointF at = box.toPixels(QPointF(190.5 + i, 40.5));
        QMouseEvent move(QEvent::MouseMove, at, boxWindow->mapToGlobal(at), Qt::NoButton, Qt::NoButton, {});
        QElapsedTimer timer;
        timer.start();
        // Calls the handler directly and returns when it is done, so the timer covers just the
        // handling; a posted event would wait for the event loop.
        QCoreApplication::sendEvent(boxWindow, &move);
        moves.push_back(timer.nsecsElapsed());
        timer.restart();
        // Paints at once, whereas update would only schedule it and the timer would measure
        // nothing.
        plot.repaint();
        repaints.push_back(timer.nsecsElapsed());
    }
    std::cout << "spectrogram drawing median " << median(drawings) << " ms, readout move median "
              << median(moves) << " ms, repaint median " << median(repaints) << " ms" << std::endl;
    // The limits apply to medians, so a single slow pass on a busy machine does not fail the test.
    // The repaint time is only printed.
    EXPECT_LT(median(drawings), 200.0);
    EXPECT_LT(median(moves), 20.0);

    // Grabbed after the moves, so the box is shown as the last one, at 199.5, left it.
    const QImage image = plot.grab().toImage().convertToFormat(QImage::Format_RGB32);
    image.save(QDir(testsupport::artifactsDir()).filePath(QStringLiteral("spectrogram.png")));
    ASSERT_EQ(image.size(), ShotSize);
    EXPECT_TRUE(hasPixel(image, QColor(255, 0, 255))) << "the carrier's strongest band and its swatch";
    EXPECT_TRUE(hasPixel(image, QColor(0, 0, 192))) << "the floor";
    EXPECT_TRUE(hasPixel(image, QColor(255, 255, 0))) << "the strip trace";
    EXPECT_TRUE(hasPixel(image, QColor(172, 255, 255))) << "the parameter panel";
}

} // namespace

/*
 * Runs the antenna upload and query from the Tools menu against a simulated instrument, then
 * checks the bytes on the line, the messages shown and the antennas held afterwards. A typical
 * test configures the instrument with startInstrument, opens the program with start, fills
 * antennas with setAntenna, queues the user's answers and then triggers the menu. The order
 * matters: the menu call runs the whole transfer, so answers, scheduled clicks and observers must
 * be in place before it. Results are read from the fixture's shared state: messages(),
 * uploadedRecords(), received() and the active document. Parameterized suites cover record
 * layouts, rounding, value ranges, acknowledgements, gaps in the points and slot counts.
 */
#include "OstraneTransfer.h"

#include <QPushButton>
#include <QTest>

#include <AbortDuringLabel.h>
#include <AntennaRecords.h>
#include <Clock.h>
#include <MessageBox.h>
#include <ShownMessageBoxes.h>
#include <SimEngine.h>
#include <SimulatedPort.h>
#include <WhileAsked.h>
#include <frmInProgress.h>
#include <gtest/gtest.h>
#include <optional>

namespace {

using testsupport::bytes;

const QString UploadFailed = QStringLiteral(
    "An Error occurred during antenna factors upload!\r\nPlease check your cable connection and try again.");

// Points are given in the units of the wire, not those of the document: hertz and hundredths of a
// dB. With multiplier 1, {100000000, 1222} is a point at 100 MHz with 12.22 dB.
sim::SimAntenna simAntenna(
    const char* name, std::vector<std::pair<quint32, quint16>> points, quint16 multiplier = 1)
{
    return {QByteArray(name), multiplier, std::move(points)};
}

using AntennaTransfer = OstraneTransfer;

// One model and firmware pair with the record layout it must produce. The layouts differ in the
// head after the name: the plain one has the point count alone, the extended one adds a two-byte
// multiplier.
struct LayoutCase
{
    const char* name;
    QByteArray model;
    const char* firmware;
    double factorDb;
    QByteArray recordHead; // number, then bytes 18 on: point count and multiplier
    // The factor in hundredths of a dB, high byte first, negative values in two's complement:
    // -0.75 dB is -75, sent as FF B5.
    QByteArray factorBytes;
};

class AntennaTransferLayouts : public OstraneTransfer, public ::testing::WithParamInterface<LayoutCase>
{
};

TEST_P(AntennaTransferLayouts, TheRecordFollowsModelAndFirmware)
{
    const LayoutCase& c = GetParam();
    // With one slot exactly one record goes out, so index 0 below is antenna 1.
    startInstrument(
        c.model, c.firmware, {}, [](sim::SimConfig& config) { config.antennaStore.slotCount = 1; });
    start();
    setAntenna(1, QStringLiteral("Biconical"), {{30, c.factorDb}});
    // An instrument with fewer than ten slots makes the upload show its slot warning first; this
    // OK answers it.
    user.queueAnswer(ui::vbOK);
    triggerMenu("mnuToolsUpload");
    EXPECT_EQ(messages().constLast(), "Antenna Factors upload completed!");
    ASSERT_EQ(uploadedRecords().size(), 1);
    const QByteArray record = uploadedRecords()[0];
    // A record starts with the antenna number and the name padded with spaces to 16 bytes, 17
    // bytes together. The literal is split because the B of the name is a hex digit and would
    // otherwise be read as part of the \x01 escape.
    EXPECT_EQ(record.left(17),
        "\x01"
        "Biconical       ");
    EXPECT_EQ(record.mid(17, c.recordHead.size()).toHex(' '), c.recordHead.toHex(' '));
    // The frequency follows the head, so its offset moves with the layout: byte 18 in the plain
    // one, byte 20 in the extended one. 30 MHz is 30000000 Hz, or 01 C9 C3 80.
    EXPECT_EQ(record.mid(17 + c.recordHead.size(), 4).toHex(' '), bytes({0x01, 0xC9, 0xC3, 0x80}).toHex(' '));
    // The slice runs to the end of the record, so the comparison also fails if anything follows
    // the factor of the single point.
    EXPECT_EQ(record.mid(21 + c.recordHead.size()).toHex(' '), c.factorBytes.toHex(' '));
}

// The cases pin the choice of layout from both model and firmware. R984H is plain at 1.84 and
// extended at 2.10, and VQ3645F at 0.90 is plain. 12.345 dB gives 1234, or 04 D2, because the
// third decimal is dropped, and 2.5 dB gives 250, or 00 FA.
INSTANTIATE_TEST_SUITE_P(AntennaTransfer, AntennaTransferLayouts,
    ::testing::Values(LayoutCase {"extended_negative", "VQ3645E", "2.10", -0.75, bytes({0x01, 0x00, 0x01}),
                          bytes({0xFF, 0xB5})},
        LayoutCase {"plain_before_1_85", "R984H", "1.84", 12.345, bytes({0x01}), bytes({0x04, 0xD2})},
        // The instrument pads its model with 0 bytes: the model is still the R984H.
        LayoutCase {"extended_zero_padded_model", QByteArray("R984H\0\0", 7), "2.10", -0.75,
            bytes({0x01, 0x00, 0x01}), bytes({0xFF, 0xB5})},
        LayoutCase {"plain_before_1_0", "VQ3645F", "0.90", 2.5, bytes({0x01}), bytes({0x00, 0xFA})}),
    [](const auto& info) { return std::string(info.param.name); });

// One point as the user holds it, and its six bytes on the wire: the decimal that was typed, by
// the record's rule (frequency and factor rounded down).
struct PointCase
{
    const char* name;
    const char* model;
    const char* firmware;
    double frequencyMHz;
    double factorDb;
    // Four bytes of frequency, then two of factor, both high byte first.
    QByteArray pointBytes;
};

class AntennaPointEncoding : public OstraneTransfer, public ::testing::WithParamInterface<PointCase>
{
protected:
    // Uploads the point to a one-slot instrument and checks the six bytes it received.
    void uploadThePoint()
    {
        const PointCase& c = GetParam();
        // The fixture's helper does the whole upload, so the checks below can read its outcome
        // directly.
        uploadOnePoint(c.model, c.firmware, c.frequencyMHz, c.factorDb);
        ASSERT_EQ(messages().constLast(), "Antenna Factors upload completed!");
        ASSERT_EQ(uploadedRecords().size(), 1);
        // A point is the last thing in a one-point record, so taking six bytes from the right
        // works for both layouts without knowing the length of the head.
        EXPECT_EQ(uploadedRecords()[0].right(6).toHex(' '), c.pointBytes.toHex(' '));
    }
};

TEST_P(AntennaPointEncoding, TheInstrumentGetsAndGivesBackTheDecimal)
{
    const PointCase& c = GetParam();
    // A failed ASSERT inside uploadThePoint returns from that helper alone. The wrapper ends the
    // test as well, so that the query does not run after an upload that went wrong.
    ASSERT_NO_FATAL_FAILURE(uploadThePoint());

    triggerMenu("mnuToolsQuery");
    ASSERT_EQ(messages().constLast(), "Antenna query completed!");
    // Antennas and points in the document count from 1, hence the index 1 for the antenna here and
    // for its point below.
    const ostrane::AntennaEntry& queried = active()->Local_Antenna_Header()[1];
    EXPECT_DOUBLE_EQ(queried.Frequency[1], c.frequencyMHz);
    EXPECT_DOUBLE_EQ(queried.Factor[1], c.factorDb);
}

// Many of these decimals have no exact double, so plain scaling and rounding down would lose a
// hundredth. 18.15 * 100 gives 1814.9999999999998 in doubles, which would go out as 07 16 instead
// of 07 17. For negatives the error shows the other way: -1.11 * 100 lies just below -111, and
// rounding down would give -112. In the 10 Hz case 4700.11 MHz becomes 470011000 steps, or 1C 03
// CC 78.
INSTANTIATE_TEST_SUITE_P(EncodersKeepEveryHundredth, AntennaPointEncoding,
    ::testing::Values(
        PointCase {"x_x5", "R984H", "2.00", 4.1, 18.15, bytes({0x00, 0x3E, 0x8F, 0xA0, 0x07, 0x17})},
        PointCase {"x_x1", "R984H", "2.00", 2.01, 19.81, bytes({0x00, 0x1E, 0xAB, 0x90, 0x07, 0xBD})},
        PointCase {"x_x9", "R984H", "2.00", 0.57, 0.29, bytes({0x00, 0x08, 0xB2, 0x90, 0x00, 0x1D})},
        PointCase {"negative", "R984H", "2.00", 30, -1.11, bytes({0x01, 0xC9, 0xC3, 0x80, 0xFF, 0x91})},
        PointCase {"extended_top", "VQ3645E", "2.10", 4294.967295, 327.67,
            bytes({0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0xFF})},
        PointCase {
            "extended_bottom", "VQ3645E", "2.10", 30, -327.68, bytes({0x01, 0xC9, 0xC3, 0x80, 0x80, 0x00})},
        PointCase {"plain_top", "R984H", "1.84", 4.1, 655.35, bytes({0x00, 0x3E, 0x8F, 0xA0, 0xFF, 0xFF})},
        PointCase {
            "ten_hz_steps", "VK5093H", "1.85", 4700.11, 4.35, bytes({0x1C, 0x03, 0xCC, 0x78, 0x01, 0xB3})}),
    [](const auto& info) { return std::string(info.param.name); });

// A point's decimals scaled exactly and rounded down, as the instrument receives them.
using AntennaExactPoint = AntennaPointEncoding;

TEST_P(AntennaExactPoint, TheRecordCarriesTheDecimalRoundedDown)
{
    // There is no query here, unlike in the suite above: digits beyond the wire's scale are
    // dropped, so the typed value cannot come back. 18.149999999999 dB is sent as 1814 and would
    // return as 18.14.
    uploadThePoint();
}

// Rounding goes towards minus infinity, not towards zero: -0.005 dB is -0.5 hundredths and goes
// out as -1, or FF FF. Digits just short of the next unit must not round up either:
// 1000.0000009995 MHz is 1000000000.9995 Hz and stays 3B 9A CA 00. An excess far below one unit is
// dropped as well, so 0.01000000000001 dB is sent as 1.
INSTANTIATE_TEST_SUITE_P(ExactDecimalEncoders, AntennaExactPoint,
    ::testing::Values(PointCase {"fifteen_digits", "R984H", "2.00", 1000.0000009995, 18.149999999999,
                          bytes({0x3B, 0x9A, 0xCA, 0x00, 0x07, 0x16})},
        PointCase {"one_decimal_and_negative_half", "R984H", "2.00", 0.1, -0.005,
            bytes({0x00, 0x01, 0x86, 0xA0, 0xFF, 0xFF})},
        PointCase {"six_and_twelve_decimals", "R984H", "2.00", 1234.567891, 12.345678901234,
            bytes({0x49, 0x96, 0x02, 0xD3, 0x04, 0xD2})},
        PointCase {"one_unit_above_a_whole_hundredth", "R984H", "2.00", 4294.967295, 0.01000000000001,
            bytes({0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x01})},
        PointCase {"zero_factor_and_bottom", "VQ3645E", "2.10", 30.0000001, -327.68,
            bytes({0x01, 0xC9, 0xC3, 0x80, 0x80, 0x00})}),
    [](const auto& info) { return std::string(info.param.name); });

// The text names the antenna and the point, both counted from 1. These cases upload one point of
// antenna 1, so one constant serves them all.
const QString PointDoesNotFit
    = QStringLiteral("Antenna 1, point 1: the value does not fit the instrument's record.");
// The leading space belongs to the message and is compared with it.
const QString NoNegativeFactor
    = QStringLiteral(" Sorry, negative antenna factor is not supported in this Model/Firmware version.");

// One point at an end of its fields' ranges, at the wire's scale and one digit below it: the
// frequency as whole hertz (10 Hz in 10-Hz steps) from 1 to 2^32 - 1, the factor as whole
// hundredths of a dB rounded down, 0 to 65535 in the plain layout and -32768 to 32767 in the
// extended one. What the record would not carry as it stands is refused before the antenna goes.
struct CheckedPointCase
{
    const char* name;
    const char* model;
    const char* firmware;
    double frequencyMHz;
    double factorDb;
    QByteArray pointBytes;
    // Empty when the point must be sent; otherwise the message expected, and pointBytes stays
    // empty.
    QString refusal;
};

class AntennaChecksOnTheValueSent : public OstraneTransfer,
                                    public ::testing::WithParamInterface<CheckedPointCase>
{
};

TEST_P(AntennaChecksOnTheValueSent, TheCheckJudgesTheWholeNumberTheRecordCarries)
{
    const CheckedPointCase& c = GetParam();
    uploadOnePoint(c.model, c.firmware, c.frequencyMHz, c.factorDb);
    // The refusal text decides which half of the test runs. An accepted point must arrive with the
    // exact bytes, and a refused one must leave no trace on the line.
    if (c.refusal.isEmpty()) {
        ASSERT_EQ(messages().constLast(), "Antenna Factors upload completed!")
            << messages().join(u'|').toStdString();
        ASSERT_EQ(uploadedRecords().size(), 1);
        EXPECT_EQ(uploadedRecords()[0].right(6).toHex(' '), c.pointBytes.toHex(' '));
        return;
    }
    EXPECT_TRUE(messages().contains(c.refusal)) << messages().join(u'|').toStdString();
    EXPECT_FALSE(messages().contains(QStringLiteral("Antenna Factors upload completed!")));
    // Looks for the upload command itself, so even a record that was started and broken off would
    // fail the test.
    EXPECT_TRUE(received(0x52).isEmpty()) << "the antenna did not go out";
}

// Limits apply after scaling and rounding down, so a value slightly past a limit can still fit.
// 655.359 dB becomes 65535 and goes, 655.36 becomes 65536 and is refused; 0.0000009 MHz is 0.9 Hz,
// becomes 0 and is refused. On VQ3645E, -0.001 dB becomes -1, while -327.681 becomes -32769 and is
// refused. VQ3645F at 1.00 is narrower than either range: it refuses 327.68 dB as not fitting and
// -0.001 dB as negative.
INSTANTIATE_TEST_SUITE_P(Points, AntennaChecksOnTheValueSent,
    ::testing::Values(CheckedPointCase {"frequency_least", "R984H", "1.84", 0.000001, 0,
                          bytes({0x00, 0x00, 0x00, 0x01, 0x00, 0x00}), {}},
        CheckedPointCase {"frequency_below_a_hertz", "R984H", "1.84", 0.0000009, 0, {}, PointDoesNotFit},
        CheckedPointCase {"frequency_largest", "R984H", "1.84", 4294.9672959, 0,
            bytes({0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}), {}},
        CheckedPointCase {"frequency_past_largest", "R984H", "1.84", 4294.967296, 0, {}, PointDoesNotFit},
        CheckedPointCase {"ten_hz_largest", "VK5093H", "1.85", 42949.6729599, 0,
            bytes({0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}), {}},
        CheckedPointCase {"ten_hz_past_largest", "VK5093H", "1.85", 42949.67296, 0, {}, PointDoesNotFit},
        CheckedPointCase {"plain_factor_largest", "R984H", "1.84", 30, 655.359,
            bytes({0x01, 0xC9, 0xC3, 0x80, 0xFF, 0xFF}), {}},
        CheckedPointCase {"plain_factor_past_largest", "R984H", "1.84", 30, 655.36, {}, PointDoesNotFit},
        CheckedPointCase {"plain_factor_below_least", "R984H", "1.84", 30, -0.001, {}, NoNegativeFactor},
        CheckedPointCase {"extended_factor_least", "VQ3645E", "2.10", 30, -327.68,
            bytes({0x01, 0xC9, 0xC3, 0x80, 0x80, 0x00}), {}},
        CheckedPointCase {
            "extended_factor_below_least", "VQ3645E", "2.10", 30, -327.681, {}, PointDoesNotFit},
        CheckedPointCase {"extended_factor_a_thousandth_below_zero", "VQ3645E", "2.10", 30, -0.001,
            bytes({0x01, 0xC9, 0xC3, 0x80, 0xFF, 0xFF}), {}},
        CheckedPointCase {"extended_factor_largest", "VQ3645E", "2.10", 30, 327.679,
            bytes({0x01, 0xC9, 0xC3, 0x80, 0x7F, 0xFF}), {}},
        CheckedPointCase {"extended_factor_past_largest", "VQ3645E", "2.10", 30, 327.68, {}, PointDoesNotFit},
        CheckedPointCase {
            "unsigned_extended_factor_past_largest", "VQ3645F", "1.00", 30, 327.68, {}, PointDoesNotFit},
        CheckedPointCase {
            "unsigned_extended_factor_below_least", "VQ3645F", "1.00", 30, -0.001, {}, NoNegativeFactor}),
    [](const auto& info) { return std::string(info.param.name); });

using UploadIconPartTextsRestored = OstraneTransfer;

TEST_F(UploadIconPartTextsRestored, TheCompletedUploadIsSaidWithTheExclamationIcon)
{
    startInstrument("VK5093H", "2.00", {}, [](sim::SimConfig& config) { config.antennaStore.slotCount = 1; });
    start();
    setAntenna(1, QStringLiteral("Biconical"), {{30, 12}});
    user.queueAnswer(ui::vbOK);
    triggerMenu("mnuToolsUpload");
    ASSERT_EQ(messages().constLast(), "Antenna Factors upload completed!");
    // user.messages() holds each box with its title, icon and buttons, while messages() gives the
    // texts alone. Both keep the same order, so one index serves both.
    EXPECT_EQ(user.messages().constLast().title, "Antenna Factors Upload");
    EXPECT_EQ(user.messages().constLast().icon, ui::vbExclamation);
}

TEST_F(AntennaTransfer, HighFrequenciesGoInTenHzStepsAndComeBackAsTheyWere)
{
    startInstrument("VQ3645E", "1.90", {}, [](sim::SimConfig& config) { config.antennaStore.slotCount = 1; });
    start();
    // 6000 MHz is 6000000000 Hz, more than four bytes can hold (4294967295), so this antenna has
    // to go in steps of 10 Hz.
    setAntenna(1, QStringLiteral("Horn"), {{6000, 20}, {6500, 21}});
    user.queueAnswer(ui::vbOK);
    triggerMenu("mnuToolsUpload");
    ASSERT_EQ(uploadedRecords().size(), 1);
    // Seven bytes after number and name: 02 points, multiplier 00 0A for 10, then the first
    // frequency as 600000000 steps, or 23 C3 46 00.
    EXPECT_EQ(uploadedRecords()[0].mid(17, 7).toHex(' '),
        bytes({0x02, 0x00, 0x0A, 0x23, 0xC3, 0x46, 0x00}).toHex(' '));

    triggerMenu("mnuToolsQuery");
    EXPECT_EQ(messages().constLast(), "Antenna query completed!");
    EXPECT_EQ(active()->windowTitle(), "Untitled(Query)  1");
    const ostrane::AntennaEntry& queried = active()->Local_Antenna_Header()[1];
    EXPECT_EQ(queried.Name, "Horn");
    // The stored steps must be multiplied back by the instrument's multiplier: 600000000 * 10 Hz
    // is 6000 MHz. Without that the query would show 600 MHz.
    EXPECT_EQ(queried.Frequency[1], 6000);
    EXPECT_EQ(queried.Frequency[2], 6500);
    EXPECT_EQ(queried.Factor[2], 21);
    EXPECT_EQ(active()->grid().cells().textMatrix(1, 1), "Horn");
    EXPECT_EQ(active()->grid().cells().row(), 1);
    EXPECT_EQ(active()->grid().cells().col(), 1);
}

TEST_F(AntennaTransfer, AUnitOfFourSlotsIsQueriedAndUploadedUpToFour)
{
    // Slot 3 has no name and three of the slots hold no points; the query must still go through
    // all four.
    startInstrument("R984H", "2.00",
        {simAntenna("Dipole", {{100000000, 1222}}), simAntenna("Log", {}), simAntenna("", {}),
            simAntenna("Loop", {})},
        [](sim::SimConfig& config) { config.antennaStore.slotCount = 4; });
    start();
    triggerMenu("mnuToolsQuery");
    EXPECT_EQ(messages().constLast(), "Antenna query completed!");
    QList<QByteArray> requests = received(0x53);
    // Slot 1 is asked for twice before the others follow, which makes five requests for four
    // slots. Tests that count requests or skip some of them depend on this.
    EXPECT_EQ(requests, (QList<QByteArray> {"\x53\x01", "\x53\x01", "\x53\x02", "\x53\x03", "\x53\x04"}));
    EXPECT_EQ(active()->Local_Antenna_Header()[1].Factor[1], 12.22);
    EXPECT_EQ(active()->Local_Antenna_Header()[4].Name, "Loop");

    user.queueAnswer(ui::vbOK);
    triggerMenu("mnuToolsUpload");
    const QStringList shown = messages();
    // Guards the index arithmetic below. At least three messages are due: the end of the query,
    // the slot warning and the end of the upload.
    ASSERT_GE(shown.size(), 3);
    // The two spaces before the number are part of the text, as in the label "Sending Antenna  1
    // of  10".
    EXPECT_EQ(shown[shown.size() - 2], "Warning - Only the first  4 Antenna will be uploaded!");
    EXPECT_EQ(user.messages()[shown.size() - 2].title, "Antenna Upload");
    EXPECT_EQ(shown.constLast(), "Antenna Factors upload completed!");
    EXPECT_EQ(uploadedRecords().size(), 4);
    // The instrument's store counts from 0, so index 1 is slot 2, whereas the document's entries
    // count from 1. The name is kept padded to 16 bytes.
    EXPECT_EQ(engine->antennaStore().antennas[1].name, "Log             ");

    // Every byte leaves at least 10 ms after the one before it.
    qint64 last = -10;
    // Starting from -10 lets a first write at 0 ms pass. Reads and other events are skipped, so
    // each gap is measured from one write to the next, over the query as well as the upload.
    for (const auto& event : ports->events()) {
        if (event.kind != sim::SimulatedPort::EventKind::Write)
            continue;
        EXPECT_GE(event.timeMs - last, 10) << event.bytes.toHex().toStdString();
        last = event.timeMs;
    }
}

TEST_F(AntennaTransfer, AWrongAcknowledgementEndsTheUploadAtThatAntenna)
{
    startInstrument("R984H", "2.00", {}, [](sim::SimConfig& config) {
        sim::FaultRule zero;
        zero.command = 0x52;
        // The first record is answered normally, and the fault then applies to one command, the
        // second record, whose answer becomes a single 00 instead of FF.
        zero.skip = 1;
        zero.count = 1;
        zero.kind = sim::FaultKind::Fill;
        zero.bytes = 1;
        zero.seed = 0x00;
        config.faults = {zero};
    });
    start();
    setAntenna(1, QStringLiteral("One"), {{30, 1}});
    setAntenna(2, QStringLiteral("Two"), {{30, 2}});
    triggerMenu("mnuToolsUpload");
    // The comparison is with the whole list: no slot warning came before the failure, which is
    // also why no answer is queued.
    EXPECT_EQ(messages(), QStringList {UploadFailed});
    // The simulated instrument kept the second record although its answer was wrong, so two are
    // counted. The upload stops there and antenna 3 is not sent.
    EXPECT_EQ(uploadedRecords().size(), 2);
    EXPECT_EQ(user.messages()[0].title, "Antenna Factors Upload");
}

TEST_F(AntennaTransfer, AReplyThatDoesNotHoldWhatItAnnouncesIsRefused)
{
    // Count, name, one point and L, in the plain layout, then the point.
    const QByteArray head = QByteArray("\x02"
                                       "Second")
        + QByteArray(10, '\0') + char(1);
    const QByteArray point = bytes({0x01, 0xC9, 0xC3, 0x80, 0x04, 0xD2});
    // Feeds the reply parser directly, without an instrument, so that the announced length and the
    // bytes that follow can be varied independently. The final false selects the plain layout,
    // which has no multiplier.
    const auto read = [&](const QByteArray& length, const QByteArray& points) {
        return ostrane::antennarecords::readReply(head + length + points, false);
    };
    const auto whole = read(bytes({0x00, 0x06}), point);
    // Must hold before whole is dereferenced in the next checks.
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->name, "Second");
    // 01 C9 C3 80 is 30000000 Hz and 04 D2 is 1234 hundredths, which read as 30 MHz and 12.34 dB.
    EXPECT_EQ(whole->points, (std::vector<std::pair<double, double>> {{30, 12.34}}));
    // The length agrees with the four bytes that follow, so it is refused for not being six bytes
    // per point. In the next check the length is right but one byte is missing.
    EXPECT_FALSE(read(bytes({0x00, 0x04}), point.left(4))) << "L is not 6p";
    EXPECT_FALSE(read(bytes({0x00, 0x06}), point.left(5))) << "shorter than announced";
}

TEST_F(AntennaTransfer, AFailedQueryShowsWhatTheTableHolds)
{
    startInstrument("R984H", "1.50", {simAntenna("First", {{30000000, 100}}), simAntenna("Second", {})},
        [](sim::SimConfig& config) {
            config.antennaStore.slotCount = 2;
            sim::FaultRule silent;
            silent.command = 0x53;
            // Slot 1 is requested twice, so skipping two commands lets it be read in full and the
            // silence begins with slot 2.
            silent.skip = 2;
            silent.kind = sim::FaultKind::Silence;
            config.faults = {silent};
        });
    start();
    triggerMenu("mnuToolsQuery");
    EXPECT_EQ(messages().constLast(), "An Error occurred during antenna query!");
    // What arrived before the failure is still put into the grid, so the user sees slot 1 in spite
    // of the error message.
    EXPECT_EQ(active()->grid().cells().textMatrix(1, 1), "First");
    EXPECT_EQ(active()->Local_Antenna_Header()[1].Factor[1], 1);
}

TEST_F(AntennaTransfer, AbortDuringTheQueryEndsItAfterTheExchangeWithTheGridRefilled)
{
    startInstrument("R984H", "2.00", {simAntenna("First", {}), simAntenna("Second", {})},
        [](sim::SimConfig& config) { config.antennaStore.slotCount = 2; });
    start();
    qint64 abortedAt = 0;
    // Within the query: the identification first waits half a second for a quiet line.
    virtualClock.schedule(virtualClock.nowMs() + 545, [&] {
        // Runs from the virtual clock while triggerMenu is busy with the query. The Yes has to be
        // queued before the click, because the click leads to the question it answers.
        abortedAt = virtualClock.nowMs();
        user.queueAnswer(ui::vbYes);
        frame->progress().findChild<QPushButton*>("CmdAbort")->click();
    });
    triggerMenu("mnuToolsQuery");
    EXPECT_EQ(messages().constLast(), "Antenna query cancelled!");
    // Two slots take three requests: slot 1 twice, then slot 2. All of them went out, and the
    // second name is in the grid below although the query counts as cancelled.
    EXPECT_EQ(received(0x53).size(), 3) << "the exchange ran to its end";
    EXPECT_GE(virtualClock.nowMs() - abortedAt, 2000);
    EXPECT_EQ(active()->grid().cells().textMatrix(2, 1), "Second");
}

TEST_F(AntennaTransfer, ValuesTheRecordCannotHoldStopTheUploadBeforeAnyAntenna)
{
    startInstrument("R984H", "1.50", {}, [](sim::SimConfig& config) { config.antennaStore.slotCount = 2; });
    start();
    setAntenna(1, QStringLiteral("One"), {{30, 1}});
    // 700 dB is 70000 hundredths, above the 65535 of the plain layout used by this firmware. It
    // sits in the last point of the second antenna, so the test shows that every point is checked
    // before antenna 1, which would fit, is sent.
    setAntenna(2, QStringLiteral("Loud"), {{30, 1}, {40, 700}});
    user.queueAnswer(ui::vbOK);
    triggerMenu("mnuToolsUpload");
    EXPECT_TRUE(uploadedRecords().isEmpty());
    EXPECT_EQ(messages().constLast(), "Antenna 2, point 2: the value does not fit the instrument's record.");
    EXPECT_EQ(user.messages().constLast().icon, ui::vbCritical);
    EXPECT_EQ(user.messages().constLast().title, "Antenna Factors Upload");
    // Stronger than an empty list of stored records: the instrument did not even see an upload
    // command.
    EXPECT_TRUE(received(0x52).isEmpty());
}

TEST_F(AntennaTransfer, RangeAndNegativeFactorRefusalsAreSpecificMessages)
{
    startInstrument("VQ3645F", "1.90", {}, [](sim::SimConfig& config) { config.antennaStore.slotCount = 1; });
    start();
    setAntenna(1, QStringLiteral("High"), {{5000, 1}});
    user.queueAnswer(ui::vbOK);
    triggerMenu("mnuToolsUpload");
    EXPECT_EQ(messages().constLast(),
        " Selected Antenna list doesn't match the frequency range of Handheld product");
    EXPECT_EQ(user.messages().constLast().title, "Antenna Editor Erro Message");

    // Replaces antenna 1, so the 5000 MHz point is gone and the range check passes. The negative
    // factor is then what stops the second upload.
    setAntenna(1, QStringLiteral("Low"), {{50, -2.5}});
    // Each upload warns of the single slot again and needs its own OK.
    user.queueAnswer(ui::vbOK);
    triggerMenu("mnuToolsUpload");
    EXPECT_EQ(messages().constLast(),
        " Sorry, negative antenna factor is not supported in this Model/Firmware version.");
    EXPECT_TRUE(uploadedRecords().isEmpty());
}

TEST_F(AntennaTransfer, APortThatDoesNotOpenEndsTheUploadWithoutAWarning)
{
    // Points COM1 at a device that does not exist. No instrument is started here, and the variable
    // is set before the program opens the port.
    qputenv("TALLYRA_COM1", "/nonexistent/tty-of-no-instrument");
    start();
    triggerMenu("mnuToolsUpload");
    // The environment belongs to the whole process, so the variable is removed before the checks,
    // and later tests find COM1 as usual.
    qunsetenv("TALLYRA_COM1");
    // The exact list shows that opening the port fails first and the upload's own failure follows,
    // with no slot warning in between.
    EXPECT_EQ(messages(), (QStringList {"Could not open COM1.", UploadFailed}));
    EXPECT_EQ(user.messages()[0].icon, ui::vbExclamation);
}

// One disturbed answer to the second record and its outcome. completed and stored are separate
// because an instrument may keep a record whose answer the upload does not accept.
struct AcknowledgementCase
{
    const char* name;
    sim::FaultRule fault; // on the second antenna record
    bool completed;
    int stored; // records the instrument kept
};

class UploadAcknowledgedOnlyAfterTheRecord : public OstraneTransfer,
                                             public ::testing::WithParamInterface<AcknowledgementCase>
{
};

// Antenna 2's factor -2.5 dB goes out as FF 06, inside the record: once a pause cut the record
// there, the instrument answers that FF as a command of its own, while the rest is still being
// sent. Only a lone FF after the record's last byte counts as its acknowledgement.
TEST_P(UploadAcknowledgedOnlyAfterTheRecord, TheUploadStopsAtTheFirstRecordNotAcknowledged)
{
    const AcknowledgementCase& c = GetParam();
    startInstrument("R984H", "2.00", {}, [&c](sim::SimConfig& config) {
        // Three slots leave one antenna after the disturbed record, which shows whether the upload
        // goes on.
        config.antennaStore.slotCount = 3;
        config.faults = {c.fault};
    });
    start();
    setAntenna(1, QStringLiteral("One"), {{30, 1}});
    // The second point puts six more bytes behind the FF 06, so the early FF arrives while part of
    // the record is still to be sent.
    setAntenna(2, QStringLiteral("Two"), {{30, -2.5}, {40, 1}});
    setAntenna(3, QStringLiteral("Three"), {{30, 3}});
    user.queueAnswer(ui::vbOK);
    triggerMenu("mnuToolsUpload");

    EXPECT_EQ(messages().constLast(), c.completed ? "Antenna Factors upload completed!" : UploadFailed);
    EXPECT_EQ(messages().count("Antenna Factors upload completed!"), c.completed ? 1 : 0);
    EXPECT_EQ(uploadedRecords().size(), c.stored);
    // Counts upload commands rather than stored records: two mean that the command for antenna 3
    // did not go out after the failure.
    EXPECT_EQ(received(0x52).size(), c.completed ? 3 : 2) << "nothing is sent after the record";
}

// Builds a fault that lets the first record pass and strikes once, at the second. For a pause,
// bytes says after how many bytes of the record it comes; for an extra answer, how many bytes are
// added.
sim::FaultRule secondRecord(sim::FaultKind kind, int bytes, int delayMs = 0)
{
    return {.command = 0x52,
        .trace = {},
        .skip = 1,
        .count = 1,
        .kind = kind,
        .bytes = bytes,
        .seed = 1,
        .delayMs = delayMs};
}

// 21 bytes are the command, the number, 16 of name, the count and two of multiplier. Both pauses
// cut the record, so the instrument keeps just the first antenna. With an extra byte after the FF
// the instrument has stored two records, yet the upload fails because the FF is not alone. An FF
// that comes 4900 ms late is still accepted, and all three antennas go.
INSTANTIATE_TEST_SUITE_P(Answers, UploadAcknowledgedOnlyAfterTheRecord,
    ::testing::Values(
        // 52, number, name, point count and multiplier: the points follow the pause.
        AcknowledgementCase {"pause_inside_the_record", secondRecord(sim::FaultKind::Pause, 21), false, 1},
        AcknowledgementCase {
            "pause_after_the_command_byte", secondRecord(sim::FaultKind::Pause, 1), false, 1},
        AcknowledgementCase {"a_second_byte_after_the_ff", secondRecord(sim::FaultKind::Extra, 1), false, 2},
        AcknowledgementCase {"a_late_lone_ff", secondRecord(sim::FaultKind::Late, 0, 4900), true, 3}),
    [](const auto& info) { return std::string(info.param.name); });

// The end of the question, the same for any number of antennas. The lines naming the antennas come
// before it, so tests recognise the question by this ending.
const QString GapTail = QStringLiteral("\r\nSort in Edit Factors moves the points without a frequency to the "
                                       "end.\r\nUpload the antennas as they "
                                       "stand?");

// Antennas of the document as points of MHz and dB, 0 MHz for a row without a frequency; the
// question the upload asks before its first record, if any, and the point counts the instrument
// then gets.
struct GapCase
{
    const char* name;
    std::vector<std::vector<std::pair<double, double>>> antennas;
    int slotCount;
    QString question; // empty: none
    // One count for each record sent, in slot order; its length is therefore also the number of
    // records expected.
    std::vector<int> countsSent;
};

class AntennaGapUpload : public OstraneTransfer
{
protected:
    // Fills the document from the case, queues the answers and runs the upload. The queue must
    // match the order of the boxes: the slot warning comes before the question about gaps.
    void upload(const GapCase& c, int answer)
    {
        startInstrument("R984H", "2.00", {},
            [&c](sim::SimConfig& config) { config.antennaStore.slotCount = c.slotCount; });
        start();
        for (size_t n = 0; n < c.antennas.size(); ++n)
            setAntenna(int(n + 1), QStringLiteral("Antenna%1").arg(n + 1), c.antennas[n]);
        // The document has ten antennas, so the warning appears just for instruments with fewer
        // slots. An OK queued without it would be taken by the next box.
        if (c.slotCount < 10)
            user.queueAnswer(ui::vbOK);
        user.queueAnswer(answer);
        triggerMenu("mnuToolsUpload");
    }

    QList<int> countsReceived() const
    {
        QList<int> counts;
        // Byte 17 is the point count, after one byte of number and 16 of name. The quint8 keeps a
        // count above 127 from turning negative where char is signed.
        for (const QByteArray& record : uploadedRecords())
            counts << quint8(record.at(17));
        return counts;
    }
};

class AntennaGapTold : public AntennaGapUpload, public ::testing::WithParamInterface<GapCase>
{
};

TEST_P(AntennaGapTold, YesSendsTheAntennasAsCounted)
{
    const GapCase& c = GetParam();
    upload(c, ui::vbYes);
    const QStringList shown = messages();
    if (c.question.isEmpty()) {
        for (const QString& text : shown)
            EXPECT_FALSE(text.endsWith(GapTail)) << text.toStdString();
    } else {
        // Must hold before the next line, where indexOf would give -1 for a missing question.
        ASSERT_TRUE(shown.contains(c.question + GapTail)) << shown.join(u'|').toStdString();
        const ui::ShownMessage& asked = user.messages()[shown.indexOf(c.question + GapTail)];
        EXPECT_EQ(asked.buttons, ui::vbYesNo);
        EXPECT_EQ(asked.icon, ui::vbQuestion);
        EXPECT_EQ(asked.title, "Antenna Upload");
    }
    EXPECT_EQ(shown.constLast(), "Antenna Factors upload completed!");
    EXPECT_EQ(countsReceived(), QList<int>(c.countsSent.begin(), c.countsSent.end()));
}

// An antenna's points are counted up to the first row without a frequency, even if that row has a
// factor, as (0, 5) does after eight points: 8 are sent and the one at 40 MHz is reported. A gap
// in row 1 gives count 0, and the antenna still goes as an empty record. Antennas without gaps get
// no line in the question, and several with gaps share one question. With a single slot, a gap in
// antenna 2 raises no question, since that antenna is not sent.
INSTANTIATE_TEST_SUITE_P(Points, AntennaGapTold,
    ::testing::Values(
        GapCase {"first_row_empty", {{{0, 0}, {30, 1}, {40, 2}}}, 10,
            "Antenna 1 \"Antenna1\": point 1 has no frequency; the 2 set points after it are not "
            "uploaded.\r\n",
            {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        GapCase {"gap_after_eight_one_past",
            {{{30, 1}, {31, 1}, {32, 1}, {33, 1}, {34, 1}, {35, 1}, {36, 1}, {37, 1}, {0, 5}, {40, 1}}}, 1,
            "Antenna 1 \"Antenna1\": point 9 has no frequency; the 1 set point after it is not uploaded.\r\n",
            {8}},
        GapCase {"two_antennas_in_one_question",
            {{{30, 1}}, {{0, 0}, {0, 0}, {50, 1}}, {{30, 1}, {0, 0}, {40, 1}, {50, 2}}}, 3,
            "Antenna 2 \"Antenna2\": point 1 has no frequency; the 1 set point after it is not uploaded.\r\n"
            "Antenna 3 \"Antenna3\": point 2 has no frequency; the 2 set points after it are not "
            "uploaded.\r\n",
            {1, 0, 1}},
        GapCase {"no_points_at_all", {{}}, 1, {}, {0}},
        GapCase {"points_without_a_gap", {{{30, 1}, {40, 2}, {50, 3}}}, 1, {}, {3}},
        GapCase {"gap_past_the_instruments_slots", {{{30, 1}}, {{0, 0}, {40, 1}}}, 1, {}, {1}}),
    [](const auto& info) { return std::string(info.param.name); });

using AntennaGapToldAnsweredNo = AntennaGapUpload;

TEST_F(AntennaGapToldAnsweredNo, NothingIsSentAndNoFailureIsReported)
{
    const QString question = QStringLiteral(
        "Antenna 2 \"Antenna2\": point 1 has no frequency; the 1 set point after it is not uploaded.\r\n");
    // Ten slots mean no warning, so the No is the first answer used and goes to the question about
    // antenna 2.
    upload({"", {{{30, 1}}, {{0, 0}, {40, 1}}}, 10, question, {}}, ui::vbNo);
    EXPECT_TRUE(uploadedRecords().empty());
    EXPECT_TRUE(received(0x52).isEmpty());
    // The user chose: no failure message follows, and remote mode is left.
    EXPECT_EQ(messages().constLast(), question + GapTail);
    // Keeps constLast below from reading an empty list.
    ASSERT_FALSE(engine->transcript().entries().isEmpty());
    EXPECT_EQ(engine->transcript().entries().constLast().note.left(2), "FF");
}

// The slots the instrument reports against the document's ten antennas: fewer are warned of
// before the first record, and only they go.
struct SlotCase
{
    const char* name;
    int slotCount;
    // The smaller of slotCount and the document's ten antennas.
    int sent;
};

class CountsPastTheInstrumentToldAntennas : public OstraneTransfer,
                                            public ::testing::WithParamInterface<SlotCase>
{
};

TEST_P(CountsPastTheInstrumentToldAntennas, OnlyTheSlotsTheInstrumentHoldsGo)
{
    const SlotCase& c = GetParam();
    startInstrument(
        "R984H", "2.00", {}, [&c](sim::SimConfig& config) { config.antennaStore.slotCount = c.slotCount; });
    start();
    for (int n = 1; n <= 10; ++n)
        setAntenna(n, QStringLiteral("A%1").arg(n), {{30, 1}});
    // Stays empty if the warning is not shown, which keeps "no warning" apart from "warned when 0
    // records had gone".
    std::optional<int> recordsWhenWarned;
    const QString warning
        = QStringLiteral("Warning - Only the first  %1 Antenna will be uploaded!").arg(c.sent);
    // The observer has to live while the menu runs. It looks at the instrument at the moment the
    // warning is up, which shows that the warning precedes the first record.
    const testsupport::WhileAsked reading(
        warning, [&] { recordsWhenWarned = int(uploadedRecords().size()); });
    triggerMenu("mnuToolsUpload");
    // Nine slots must warn; ten and eleven must not, because all ten antennas of the document fit.
    EXPECT_EQ(recordsWhenWarned.has_value(), c.sent < 10);
    if (recordsWhenWarned) {
        EXPECT_EQ(*recordsWhenWarned, 0);
    }
    EXPECT_EQ(messages().constLast(), "Antenna Factors upload completed!");
    EXPECT_EQ(int(uploadedRecords().size()), c.sent);
}

INSTANTIATE_TEST_SUITE_P(Slots, CountsPastTheInstrumentToldAntennas,
    ::testing::Values(SlotCase {"nine", 9, 9}, SlotCase {"ten", 10, 10}, SlotCase {"eleven", 11, 10}),
    [](const auto& info) { return std::string(info.param.name); });

using AntennaGapToldDrawnWhole = OstraneTransfer;

// The count warning and the question about points below a gap open whole over the progress
// window: text, icon and buttons in view.
TEST_F(AntennaGapToldDrawnWhole, TheWarningAndTheQuestionShowTheirTextAndButtons)
{
    startInstrument("R984H", "2.00", {}, [](sim::SimConfig& config) { config.antennaStore.slotCount = 3; });
    start();
    // Antenna 1 has a gap at point 2 and a name of 22 characters, so this one antenna raises both
    // the question about points and the one about long names.
    setAntenna(1, QStringLiteral("Biconical log-periodic"), {{30, 1}, {0, 0}, {50, 1}, {60, 1}});
    setAntenna(3, QStringLiteral("Horn"), {{0, 0}, {1000, 20}});
    // Here real boxes open instead of the scripted answers, so that their layout can be examined.
    // It must exist before the menu is triggered.
    shownboxes::RealMessageBoxes boxes(QStringLiteral("antenna-upload-boxes"));
    // One button for each box, in the order they open: the slot warning, the gap question, the
    // name question and the completion message. The & is Qt's shortcut mark and belongs to the
    // button's text.
    boxes.queueButton(QStringLiteral("OK"));
    boxes.queueButton(QStringLiteral("&Yes"));
    boxes.queueButton(QStringLiteral("&Yes"));
    boxes.queueButton(QStringLiteral("OK"));
    triggerMenu("mnuToolsUpload");
    // Guards the indexes below, and also shows that antennas 1 and 3 share a single gap question.
    ASSERT_EQ(boxes.shown().size(), 4);
    EXPECT_EQ(boxes.shown()[0].text, "Warning - Only the first  3 Antenna will be uploaded!");
    EXPECT_TRUE(boxes.shown()[0].textWhole);
    EXPECT_EQ(boxes.shown()[0].buttons, QStringList {"OK"});
    EXPECT_TRUE(boxes.shown()[1].text.startsWith("Antenna 1 \"Biconical log-periodic\": point 2"));
    EXPECT_TRUE(boxes.shown()[1].textWhole) << "the text is cut";
    EXPECT_EQ(boxes.shown()[1].buttons, (QStringList {"&Yes", "&No"}));
    // The first name is longer than the record's 16 bytes.
    EXPECT_TRUE(boxes.shown()[2].text.startsWith("Names longer than the instrument's 16 characters"));
    EXPECT_TRUE(boxes.shown()[2].textWhole) << "the text is cut";
    EXPECT_EQ(boxes.shown()[2].buttons, (QStringList {"&Yes", "&No"}));
    EXPECT_EQ(boxes.shown().constLast().text, "Antenna Factors upload completed!");
}

const QString AbortQuestion = QStringLiteral("Interrupting the current process?");

// Reading the question takes the user a second: a record stopped for so long would be cut on the line.
using AbortWaitsForTheRecordsEnd = OstraneTransfer;

TEST_F(AbortWaitsForTheRecordsEnd, TheQuestionComesOnceTheAntennaIsAnsweredAndNoneFollows)
{
    startInstrument("R984H", "2.00", {}, [](sim::SimConfig& config) { config.antennaStore.slotCount = 10; });
    start();
    setAntenna(1, QStringLiteral("One"), {{30, 1}, {40, 2}, {50, 3}});
    setAntenna(2, QStringLiteral("Two"), {{30, 1}});
    std::optional<size_t> storedAtQuestion;
    QString lastNoteAtQuestion;
    // Runs while the question is open: it notes what the instrument has stored and the last
    // exchange, then lets a second pass as if the user were reading.
    const testsupport::WhileAsked reading(AbortQuestion, [&] {
        storedAtQuestion = uploadedRecords().size();
        lastNoteAtQuestion = engine->transcript().entries().constLast().note;
        virtualClock.advance(1000);
    });
    // Starts as true so that the check below also fails if the click never happens and the
    // callback does not run.
    bool askedAtOnce = true;
    // The record of antenna 1 takes 40 bytes at 10 ms each: 100 ms in, it is under way.
    testsupport::clickAbortAfterLabel(virtualClock, frame->progress(),
        QStringLiteral("Sending Antenna  1 of  10"), 100,
        [&] { askedAtOnce = messages().contains(AbortQuestion); });
    // Ten slots bring no warning, so this Yes is kept for the abort question.
    user.queueAnswer(ui::vbYes);
    triggerMenu("mnuToolsUpload");

    EXPECT_FALSE(askedAtOnce) << "asked while the record was going out";
    EXPECT_EQ(messages().count(AbortQuestion), 1);
    ASSERT_TRUE(storedAtQuestion.has_value());
    EXPECT_EQ(*storedAtQuestion, 1u) << "antenna 1 taken before the question";
    EXPECT_TRUE(lastNoteAtQuestion.startsWith("52"))
        << "its answer read: " << lastNoteAtQuestion.toStdString();
    EXPECT_EQ(messages().constLast(), "Antenna Factors upload cancelled!");
    ASSERT_EQ(uploadedRecords().size(), 1u);
    // The explicit length of 20 is needed because the head contains a 0 byte, which would
    // otherwise end the string: 1 for the number, 16 of name, 1 for the count and 2 of multiplier.
    // Three points of six bytes follow, the second being 40 MHz as 02 62 5A 00 and 2 dB as 00 C8.
    EXPECT_EQ(uploadedRecords()[0].toHex(' '),
        QByteArray("\x01One             \x03\x00\x01", 20)
            .append(bytes({0x01, 0xC9, 0xC3, 0x80, 0x00, 0x64, 0x02, 0x62, 0x5A, 0x00, 0x00, 0xC8, 0x02, 0xFA,
                0xF0, 0x80, 0x01, 0x2C}))
            .toHex(' '));
    EXPECT_TRUE(engine->transcript().notTaken().isEmpty()) << "a record cut on the line";
}

TEST_F(AbortWaitsForTheRecordsEnd, NoToTheQuestionGoesOnWithTheNextAntenna)
{
    startInstrument("R984H", "2.00", {}, [](sim::SimConfig& config) { config.antennaStore.slotCount = 10; });
    start();
    setAntenna(1, QStringLiteral("One"), {{30, 1}, {40, 2}});
    setAntenna(2, QStringLiteral("Two"), {{30, 1}});
    // The same second of reading time as above, this time followed by more records: the wait must
    // not disturb the antennas still to come.
    const testsupport::WhileAsked reading(AbortQuestion, [&] { virtualClock.advance(1000); });
    testsupport::clickAbortAfterLabel(
        virtualClock, frame->progress(), QStringLiteral("Sending Antenna  1 of  10"), 100);
    user.queueAnswer(ui::vbNo);
    triggerMenu("mnuToolsUpload");
    EXPECT_EQ(messages().count(AbortQuestion), 1);
    EXPECT_EQ(messages().constLast(), "Antenna Factors upload completed!");
    // All ten slots are sent, so the eight antennas that were not set go out as records too.
    EXPECT_EQ(uploadedRecords().size(), 10u);
}

} // namespace

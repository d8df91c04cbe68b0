/*
 * Builds power-meter, power-monitor and high-accuracy meter records byte by byte, decodes them
 * through DisplayTraceB and compares the resulting fields and parameter lines. Decoded values stay
 * in the core's state for the length of a test, so several tests decode one record after another
 * to show that nothing leaks from the earlier one. The round trips then save the decoded trace as
 * text, decode something different and load the file, which must bring the first lines back.
 * Edited files need a fresh checksum before their changed keys are read.
 */
#include "HighAccuracyPowerRecord.h"
#include "KindFileFixture.h"
#include "PowerMeterRecord.h"
#include "SettingVocabulary.h"
#include "TraceKinds.h"

#include <QFile>

namespace {

using sondrel::PlotState;

// The accessors return references into the core's live state, so after each decode or load they
// show the newest values. Copy what must be compared across two decodes.
class PowerRecords : public KindFileFixture
{
protected:
    // A power-meter record: 900 000 000 in the four frequency fields, the given divisor word.
    static RecordBytes meterRecord(const char* version = "3.20")
    {
        // Positions count from 1. A caller can set a field again on the returned record, since a
        // later write to the same position replaces the earlier one.
        RecordBytes record = kindRecord(158, 64, version);
        record.u8(57, 2).u8(58, 1);
        // The four fields are four bytes each and adjoin, filling bytes 59 to 74, so the status
        // byte at 75 follows directly.
        for (int pos : {59, 63, 67, 71})
            record.u32(pos, 900000000);
        // Scaled fields hold integers: 2500 and -1500 are listed as 2.5 and -1.5, the 10000000 at
        // 88 as 10, and the -12345 at 151 as -12.345. Bytes 75, 80, 86 and 87 are on/off flags,
        // and byte 155 is left alone here because it can override byte 75.
        record.u8(75, 1)
            .u32(76, 2500)
            .u8(80, 0)
            .s32(81, -1500)
            .u8(85, 2)
            .u8(86, 1)
            .u8(87, 0)
            .u32(88, 10000000)
            .u16(92, 3)
            .u16(94, 42)
            .u16(96, 9)
            .s32(106, 4012345)
            .s32(110, -7412345)
            .u16(114, 120)
            .u8(116, 1)
            .text(117, "GSM 900")
            .s32(151, -12345);
        return record;
    }

    const sondrel::PM_Record& meter() const { return core_.state().PM_Record; }
    const sondrel::HIPM_Record& hipm() const { return core_.state().HIPM_Record; }
};

struct DivisorCase
{
    quint32 word;
    float megahertz;
};

class PowerRecordsDivisor : public PowerRecords, public testing::WithParamInterface<DivisorCase>
{
};

TEST_P(PowerRecordsDivisor, TheWordAt96ChoosesTheFrequencyUnit)
{
    // One word scales all four frequencies, so each of them is checked. Exact float comparison
    // works because 900 and 9000 have exact float values.
    ASSERT_TRUE(core_.DisplayTraceB(meterRecord().u16(96, GetParam().word).bytes()));
    EXPECT_EQ(meter().StartFrequency, GetParam().megahertz);
    EXPECT_EQ(meter().StopFrequency, GetParam().megahertz);
    EXPECT_EQ(meter().CenterFreq, GetParam().megahertz);
    EXPECT_EQ(meter().FreqSpan, GetParam().megahertz);
}

// The raw value is 900000000. Word 9 divides it by 1000000 and gives 900, word 10 divides by
// 100000 and gives 9000, and 0xFFFF gives the same result as 9.
INSTANTIATE_TEST_SUITE_P(Words, PowerRecordsDivisor,
    testing::Values(DivisorCase {9, 900.0f}, DivisorCase {10, 9000.0f}, DivisorCase {0xFFFF, 900.0f}));

TEST_F(PowerRecords, APowerMeterRecordListsItsTwentyOneLines)
{
    ASSERT_TRUE(core_.DisplayTraceB(meterRecord().bytes()));
    EXPECT_EQ(core_.state().Trace_Mode, 64);
    EXPECT_EQ(core_.state().Trace_Firmware_Version, 3.2);
    // The averaging and link-type texts come from the decoder's own tables, so this list pins the
    // order and the raw values passed in, not the wording of those two entries.
    EXPECT_EQ(kindLines(),
        QStringList({"Power Meter Mode:\t2", "Power Meter Unit:\t1", "Start Frequency:\t900",
            "Stop Frequency:\t900", "Center Freq:\t900", "Freq Span:\t900", "Power Offset Status:\tON",
            "Power Offset:\t2.5", "Power Relative Status:\tOFF", "Power Relative:\t-1.5",
            "RMS Averaging Level:\t" + DecodeMod::AveragingToText(2), "Power Zero Status:\tON",
            "External Ref Status:\tOFF", "External Ref Freq:\t10", "Signal Standard:\tGSM 900",
            "Signal Standard Link Type:\t" + DecodeMod::LinkTypeToText(1), "Channel Selection:\t42",
            "GPS Latitude:\t4012345", "GPS Longitude:\t-7412345", "GPS Altitude:\t120",
            "Power Meter Reading:\t-12.345"}));
    // The calibration flag has no line of its own in the list above, so it is checked through the
    // field.
    EXPECT_EQ(meter().CalFlag, u"0");
}

TEST_F(PowerRecords, OlderFirmwareNamesTheStandardByItsIndex)
{
    // Version 3.10 takes the index 3 from the word at 92 and ignores the text at 117. At 3.15 the
    // text is used instead, so the switch lies above 3.10 and no later than 3.15.
    ASSERT_TRUE(core_.DisplayTraceB(meterRecord("3.10").bytes()));
    EXPECT_EQ(meter().SignalStandard, DecodeMod::SignalStdToText(3));
    EXPECT_NE(meter().SignalStandard, u"GSM 900");
    ASSERT_TRUE(core_.DisplayTraceB(meterRecord("3.15").bytes()));
    EXPECT_EQ(meter().SignalStandard, u"GSM 900");
    // The text written is 25 characters long. The name field covers bytes 117 to 140, so the final
    // 4 falls outside it.
    ASSERT_TRUE(core_.DisplayTraceB(meterRecord("3.20").text(117, "0123456789012345678901234").bytes()));
    EXPECT_EQ(meter().SignalStandard, u"012345678901234567890123") << "24 characters";
}

TEST_F(PowerRecords, StatusBytesOfThePowerMeter)
{
    ASSERT_TRUE(core_.DisplayTraceB(meterRecord().u8(155, 0).bytes()));
    EXPECT_EQ(meter().PowerOffsetStatus, u"ON") << "byte 75 stands";
    // Byte 155 set to 1 wins over byte 75: the status would read OFF from byte 75 alone, yet
    // becomes CAL ON.
    ASSERT_TRUE(core_.DisplayTraceB(meterRecord().u8(75, 0).u8(155, 1).bytes()));
    EXPECT_EQ(meter().PowerOffsetStatus, u"CAL ON");
    EXPECT_EQ(meter().CalFlag, u"1");
    // A status beyond the known values is shown as two hex digits, while an unknown averaging
    // level becomes empty text. Its line is still listed with nothing after the tab, because
    // contains compares whole entries.
    ASSERT_TRUE(core_.DisplayTraceB(meterRecord().u8(75, 7).u8(85, 4).bytes()));
    EXPECT_EQ(meter().PowerOffsetStatus, u"Unknown(07h)");
    EXPECT_EQ(meter().AveragingLevel, u"");
    EXPECT_TRUE(kindLines().contains(u"RMS Averaging Level:\t"));
}

TEST_F(PowerRecords, AShortRecordReadsZerosPastItsEnd)
{
    // The length word counts the bytes after itself, so 120 bytes need 118. Its high byte is
    // already zero, and without this change to the low byte the word would claim more bytes than
    // remain.
    QByteArray record = meterRecord().bytes().left(120);
    record[1] = char(118);
    ASSERT_TRUE(core_.DisplayTraceB(record));
    // The reading starts at byte 151, past the cut. The name field is cut after its fourth byte
    // and comes out empty, not as a partial name.
    EXPECT_EQ(meter().Reading, 0.0f);
    EXPECT_EQ(meter().SignalStandard, u"") << "the name field is cut";
    EXPECT_EQ(meter().CalFlag, u"0");
}

TEST_F(PowerRecords, AMonitorStartsFromAResetRecordAndListsElevenLines)
{
    // This fills the frequencies and the standard's name, which the monitor record does not carry,
    // so leftovers would show in the checks below.
    ASSERT_TRUE(core_.DisplayTraceB(meterRecord().bytes()));
    // The altitude word is signed: 0x8AD0 is 35536, and 35536 - 65536 gives the -30000 listed
    // below.
    const QByteArray monitor = kindRecord(158, 65)
                                   .u8(57, 3)
                                   .u8(58, 2)
                                   .u8(75, 0)
                                   .u32(76, 500)
                                   .u8(80, 1)
                                   .s32(81, 3000)
                                   .u8(86, 0)
                                   .s32(106, -1)
                                   .s32(110, -1)
                                   .u16(114, 0x8AD0)
                                   .s32(151, 5250)
                                   .bytes();
    ASSERT_TRUE(core_.DisplayTraceB(monitor));
    EXPECT_EQ(meter().CenterFreq, 0.0f) << "not the earlier meter's";
    EXPECT_EQ(meter().SignalStandard, u"");
    const QStringList decoded = kindLines();
    EXPECT_EQ(decoded,
        QStringList({"Power Monitor Mode:\t3", "Power Monitor Unit:\t2", "Power Offset Status:\tOFF",
            "Power Offset:\t0.5", "Power Relative Status:\tON", "Power Relative:\t3",
            "Power Zero Status:\tOFF", "GPS Latitude:\t-1", "GPS Longitude:\t-1", "GPS Altitude:\t-30000",
            "Power Monitor Reading:\t5.25"}));

    const QString file = save(QStringLiteral("monitor"));
    EXPECT_TRUE(file.endsWith(u".PMON"));
    // Decoding a meter record in between makes the load replace another kind's values; without it
    // the monitor's state would still be in place and the checks would prove nothing.
    ASSERT_TRUE(core_.DisplayTraceB(meterRecord().bytes()));
    core_.loadTextFile(file);
    EXPECT_EQ(core_.state().Trace_Mode, 65);
    EXPECT_EQ(kindLines(), decoded) << "a load lists what the decode listed";
    EXPECT_EQ(meter().AveragingLevel, u"") << "a monitor file has no averaging line";
    EXPECT_EQ(meter().CenterFreq, 0.0f);
}

TEST_F(PowerRecords, APowerMeterTraceSurvivesSaveAndLoad)
{
    // 0xFFFF reads as -1 and is written as N/A, so the load has to turn N/A back into -1. Byte 155
    // does the same for CAL ON, which must survive as text.
    ASSERT_TRUE(core_.DisplayTraceB(meterRecord().u8(155, 1).u16(94, 0xFFFF).bytes()));
    const QStringList decoded = core_.state().lstParameters;
    EXPECT_TRUE(decoded.contains(u"Channel Selection:\tN/A"));
    const QString file = save(QStringLiteral("meter"));
    EXPECT_TRUE(file.endsWith(u".PMET"));

    ASSERT_TRUE(core_.DisplayTraceB(kindRecord(158, 65).bytes()));
    // Both extensions must lead to the same loader, so the same content is loaded under each.
    ASSERT_TRUE(QFile::copy(file, path(QStringLiteral("meter.PM"))));
    for (const QString& name : {file, path(QStringLiteral("meter.PM"))}) {
        core_.loadTextFile(name);
        EXPECT_EQ(core_.state().lstParameters, decoded) << name.toStdString();
        EXPECT_EQ(core_.state().Trace_Mode, 64);
        EXPECT_EQ(meter().ChannelSelection, -1);
        EXPECT_EQ(meter().Reading, -12.345f);
        EXPECT_EQ(meter().PowerOffsetStatus, u"CAL ON");
    }
}

TEST_F(PowerRecords, MissingOrBadKeysGiveResetValuesAndABadChecksumChangesNothing)
{
    ASSERT_TRUE(core_.DisplayTraceB(meterRecord().bytes()));
    QString content = fileText(save(QStringLiteral("meter")));
    // The line end is removed with the key, so the line is truly missing and not left blank.
    content.replace(QStringLiteral("Freq Span:\t900\r\n"), QString());
    content.replace(QStringLiteral("Power Zero Status:\tON\r\n"), QString());
    content.replace(QStringLiteral("Power Meter Mode:\t2"), QStringLiteral("Power Meter Mode:\t300"));
    content.replace(QStringLiteral("Center Freq:\t900"), QStringLiteral("Center Freq:\tabc"));

    const PlotState before = core_.state();
    // The edits no longer match the checksum saved with the content, so the loader refuses it
    // before touching the state.
    EXPECT_FALSE(sondrel::LoadPowerMeterText(core_, content, QString()));
    EXPECT_EQ(core_.state().lstParameters, before.lstParameters);
    EXPECT_EQ(meter().FreqSpan, 900.0f);
    EXPECT_EQ(ui_.messages().size(), 1) << "the checksum check tells the user";

    // With a checksum that fits the edited text the keys are read one by one. Missing or
    // unreadable ones fall back to their reset values, and the untouched start frequency still
    // loads as 900.
    core_.loadTextFile(writeChecksummed(QStringLiteral("edited.PMET"), content));
    EXPECT_EQ(meter().FreqSpan, 0.0f);
    EXPECT_EQ(meter().PowerZeroStatus, u"");
    EXPECT_EQ(meter().MeterMode, 0) << "beyond a byte";
    EXPECT_EQ(meter().CenterFreq, 0.0f);
    EXPECT_EQ(meter().StartFrequency, 900.0f);
}

TEST_F(PowerRecords, TheHighAccuracyMeterReadsItsHundredths)
{
    // The centre frequency is in thousandths: 0x000DBBA0 is 900000, giving 900. The levels are
    // signed hundredths: 0x012C is 300, giving 3, and 0xF830 is -2000, giving -20. The time field
    // needs bytes 119 to 126, one more than this record has.
    const QByteArray record = kindRecord(125, 67)
                                  .u32(57, 0x000DBBA0)
                                  .u16(61, 0x012C)
                                  .u8(63, 1)
                                  .u8(64, 0)
                                  .u16(65, 0xFF38)
                                  .u8(67, 1)
                                  .u16(68, 0xFF9C)
                                  .u16(70, 250)
                                  .u8(72, 7)
                                  .u16(73, 8)
                                  .u16(75, 3)
                                  .u16(77, 2)
                                  .u8(101, 1)
                                  .u8(102, 0)
                                  .u16(103, 0xFF9C)
                                  .u16(105, 0xF830)
                                  .u8(107, 1)
                                  .u8(108, 5)
                                  .s32(109, 4012345)
                                  .s32(113, -7412345)
                                  .u16(117, 80)
                                  .text(119, "12:34:5")
                                  .bytes();
    ASSERT_TRUE(core_.DisplayTraceB(record));
    EXPECT_EQ(core_.state().Trace_Mode, 67);
    EXPECT_EQ(kindLines(),
        QStringList({"Center Freq:\t900", "Power Meter Reading:\t3", "MaxHold:\tON",
            "Power Offset Status:\tOFF", "Power Offset:\t-2", "Meas Offset Status:\tON", "Meas Offset:\t-1",
            "Power Relative:\t2.5", "Power Relative Status:\tUnknown(07h)", "RAN Value:\t8",
            "Signal Standard:\t" + DecodeMod::SignalStdToText(3), "Signal Standard Link Type:\t2",
            "Power Zero Status:\tON", "Limit Status Mask:\tOFF", "Upper Limit dBm:\t-1",
            "Lower Limit dBm:\t-20", "Limit Unit Display:\t1", "Error Mes Status:\t5",
            "GPS Latitude:\t4012345", "GPS Longitude:\t-7412345", "GPS Altitude:\t80",
            "Signal Std Link Type:\t2", "UTC Time:\t"}))
        << "the record ends before the time's last byte";

    const QStringList decoded = core_.state().lstParameters;
    // Appending a byte leaves the length word unchanged, yet the time is now read whole.
    ASSERT_TRUE(core_.DisplayTraceB(record + "8"));
    EXPECT_EQ(hipm().UTCTime, u"12:34:58");
    const QString file = save(QStringLiteral("high"));
    EXPECT_TRUE(file.endsWith(u".HIPM"));
    const QStringList whole = core_.state().lstParameters;
    // The shorter record empties the time again, so the load below must restore it from the file.
    ASSERT_TRUE(core_.DisplayTraceB(record));
    EXPECT_EQ(core_.state().lstParameters, decoded);
    core_.loadTextFile(file);
    EXPECT_EQ(core_.state().lstParameters, whole);
    EXPECT_EQ(hipm().MeasOffset, -1.0f);
    EXPECT_EQ(hipm().LowerLimit, -20.0f);
}

TEST_F(PowerRecords, TheHighAccuracyFileNormalisesItsNumbers)
{
    ASSERT_TRUE(core_.DisplayTraceB(kindRecord(126, 67).u16(73, 8).u8(108, 5).bytes()));
    QString content = fileText(save(QStringLiteral("high")));
    content.replace(QStringLiteral("RAN Value:\t8"), QStringLiteral("RAN Value:\t8.0"));
    content.replace(QStringLiteral("Error Mes Status:\t5"), QStringLiteral("Error Mes Status:\t05"));
    // The replacement matches just the second link-type line, since the first spells out Standard.
    // The first keeps its 0, which is what the load must return.
    content.replace(QStringLiteral("Signal Std Link Type:\t0"), QStringLiteral("Signal Std Link Type:\t9"));
    core_.loadTextFile(writeChecksummed(QStringLiteral("edited.HIPM"), content));
    EXPECT_EQ(hipm().RANValue, u"8");
    EXPECT_EQ(hipm().ErrorMesStatus, u"5");
    EXPECT_EQ(hipm().SignalStandardLinkType, u"0") << "the second link-type line is not read";
}

} // namespace

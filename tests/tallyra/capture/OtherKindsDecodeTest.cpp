/*
 * Feeds hand-built records to the decoders of RSSI, power meter, E1/T1 and legacy traces and
 * checks what they leave in the global header, trace arrays and readout. Each test writes fields
 * at fixed byte offsets, sets the layout for the family, then decodes a copy of the bytes. The
 * layout has to be set first, since the decoder finds the fields through it. Results are global,
 * so they are reset between cases.
 */
#include "LinkFixture.h"
#include "RecordBytes.h"

#include <QDir>

#include <CaptureGlobals.h>
#include <PowerMeterReadout.h>
#include <RegionalNumbers.h>
#include <RequestValues.h>
#include <TestSupport.h>
#include <TraceDecoders.h>
#include <frmPowerMeter.h>

namespace {

class OtherKindsDecode : public LinkFixture
{
protected:
    // The decoders write to globals that outlive a test, so the header and the capture modes start
    // from known values here.
    void SetUp() override
    {
        LinkFixture::SetUp();
        openPort();
        App_Main::ResetPublicHeader();
        Current_Plot_Capture = 0;
        Captured_Trace_Mode = 0;
    }

    static const TraceHeader& header() { return Public_Trace_Header[0]; }
};

TEST_F(OtherKindsDecode, RssiLevelsPositionAndFirmwareGatedStatusByte)
{
    struct Case
    {
        const char* firmware;
        qint16 status;
    };
    // Both records carry status byte 7, but only firmware 3.2 lets it through. That fits a
    // comparison as decimal numbers, where 3.2 is above 3.11.
    for (const Case& c : {Case {"3.11", 0}, Case {"3.2", 7}}) {
        SCOPED_TRACE(c.firmware);
        App_Main::ResetPublicHeader();
        // A head of 208 bytes, then eight for each of the three points announced at offset 55.
        RecordBytes record(208 + 8 * 3);
        record.text(12, c.firmware).u16(55, 3).u32(57, 1900000000).u32(61, 250000).u32(65, 10000);
        // Levels are thousandths above an offset of 270000: (250000 - 270000) / 1000 gives the top
        // of -20. Ten divisions of 10000 below it give the bottom of -120.
        record.u32(78, 270000).u16(83, 65534).s32(103, 12300000).u8(152, 7);
        record.u32(208, 250000).u16(212, 17).u16(214, 18);
        KorvCapture::Set_RSSI_Layout(SA_Layout);
        // The decoder takes the reply by reference and leaves it empty on success, so it needs a
        // variable of its own.
        QByteArray reply = record.bytes();
        ASSERT_TRUE(KorvCapture::Decode_RSSI_Trace(25, reply, SA_Layout));
        EXPECT_TRUE(reply.isEmpty());
        EXPECT_DOUBLE_EQ(header().ScaleMax, -20.0);
        EXPECT_DOUBLE_EQ(header().ScaleMin, -120.0);
        EXPECT_DOUBLE_EQ(header().GpsLatitudeDeg, 12.3);
        EXPECT_DOUBLE_EQ(header().GpsLatitudeMin, 30.0);
        EXPECT_DOUBLE_EQ(header().StartFrequency, 950.0);
        EXPECT_DOUBLE_EQ(Public_Trace_Mag[0][0], -20.0);
        EXPECT_DOUBLE_EQ(Public_GPS_Lat_Offset.at(0, 0), 17.0);
        EXPECT_EQ(header().SaStatusFlag, c.status);
    }
}

TEST_F(OtherKindsDecode, RssiRecordLongerThanTheGpsOffsetsFails)
{
    // The record really holds all 402 points, so the refusal comes from the count and not from
    // missing bytes.
    RecordBytes record(208 + 8 * 402);
    record.text(12, "3.2").u16(55, 402);
    KorvCapture::Set_RSSI_Layout(SA_Layout);
    QByteArray reply = record.bytes();
    const DecodeOutcome outcome = KorvCapture::Decode_RSSI_Trace(25, reply, SA_Layout);
    EXPECT_FALSE(outcome);
    EXPECT_EQ(outcome.step, QStringLiteral("points"));
}

TEST_F(OtherKindsDecode, PowerMeterReadingLabels)
{
    struct Case
    {
        const char* what;
        quint32 unit;
        qint32 reading;
        quint32 relative;
        quint32 zero;
        const char* pmr;
        const char* units;
    };
    // A reading of -23456 thousandths rounds to -23.46 dBm. In watts, a reading of 0 dBm is one
    // milliwatt. A percentage of a zero reference has no value and shows dashes.
    for (const Case& c :
        {Case {"dBm", 1, -23456, 0, 0, "-23.46 dBm", "dBm"}, Case {"watts", 0, 0, 0, 0, "1.00mW", "Watt"},
            Case {"percent of a zero reference", 0, 0, 1, 1, "----", "%"}}) {
        SCOPED_TRACE(c.what);
        App_Main::ResetPublicHeader();
        Captured_Trace_Mode = 64;
        RecordBytes record(160);
        record.u8(16, 64).text(39, "Meter 1").u8(58, c.unit).u8(80, c.relative).s32(81, 0).u8(86, c.zero);
        record.u16(94, 65534).s32(151, c.reading);
        ASSERT_TRUE(KorvCapture::Set_PowerMeter_Layout(23, SA_Layout, QStringLiteral("2.31")));
        QByteArray reply = record.bytes();
        ASSERT_TRUE(KorvCapture::Decode_PowerMeter_Trace(23, reply, SA_Layout));
        EXPECT_EQ(Power_Meter_Readout.lblPMR, QLatin1String(c.pmr));
        EXPECT_EQ(Power_Meter_Readout.lblUnits, QLatin1String(c.units));
        EXPECT_EQ(Power_Meter_Readout.lblselectchan, QStringLiteral("----"));
        EXPECT_EQ(Power_Meter_Readout.caption, QStringLiteral("Meter 1"));
    }
}

using ShownNumbersRegional = OtherKindsDecode;

TEST_F(ShownNumbersRegional, ThePowerMeterWindowWritesTheUsersDecimalSeparator)
{
    // Stays in force to the end of the test, so that decoding and presenting both run under the
    // German locale.
    const regionalnumbers::LocaleScope german("de_DE");
    Captured_Trace_Mode = 64;
    Capture_To_Store = 0;
    Save_Selected_As_Dat = 0;
    RecordBytes record(160);
    // The relative flag at offset 80 turns the unit from dBm to dB, and the reference 2500 shows
    // as 2,50 dB. The reading itself still shows as -23,46. The frequencies, never written here,
    // show zero without a leading digit.
    record.u8(16, 64).text(39, "Meter 1").u8(58, 1).u8(80, 1).s32(81, 2500).u8(86, 0);
    record.u16(94, 65534).s32(151, -23456);
    ASSERT_TRUE(KorvCapture::Set_PowerMeter_Layout(23, SA_Layout, QStringLiteral("2.31")));
    QByteArray reply = record.bytes();
    ASSERT_TRUE(KorvCapture::Decode_PowerMeter_Trace(23, reply, SA_Layout));
    KorvCapture::Present_Power_Meter_Reading();

    frmPowerMeter& window = ::PowerMeterWindow();
    ASSERT_TRUE(window.isVisible());
    EXPECT_EQ(window.lblPMR->text(), QStringLiteral("-23,46 dB"));
    EXPECT_EQ(window.lblPRV->text(), QStringLiteral("2,50 dB"));
    EXPECT_EQ(window.lblStartF->text(), QStringLiteral(",00 MHz"));
    EXPECT_EQ(window.lblSpan->text(), QStringLiteral(",000 MHz"));
    EXPECT_TRUE(window.grab().save(
        QDir(testsupport::artifactsDir()).filePath(QStringLiteral("power-meter-window-de.png"))));
    // The window comes from a global accessor and is not the test's own, so it is hidden rather
    // than left open.
    window.hide();
}

TEST_F(OtherKindsDecode, E1T1HistogramFillsAHundredEntriesWhateverTheCount)
{
    RecordBytes record(662);
    // The count at offset 55 is zero, yet all hundred entries are read, five bytes apart from 156.
    // In the first, byte 156 is the 3 and byte 159 counts 256, as in a number stored high byte
    // first. The last starts at 156 + 5 * 99 = 651.
    record.u8(16, 112).u16(55, 0).text(156, "\x03").u8(159, 1).u8(156 + 5 * 99, 9);
    // An error count with its top bit set must keep all 32 bits, so the check compares it as
    // unsigned.
    record.u32(82, 0xFFFFFFF0);
    ASSERT_TRUE(KorvCapture::Set_E1T1_Layout(23, SA_Layout, QStringLiteral("2.31")));
    QByteArray reply = record.bytes();
    ASSERT_TRUE(KorvCapture::Decode_E1T1_Trace(23, reply, SA_Layout));
    EXPECT_DOUBLE_EQ(Public_Trace_Mag[0][0], 3.0);
    EXPECT_DOUBLE_EQ(Public_Trace_Phase[0][0], 256.0);
    EXPECT_DOUBLE_EQ(Public_Trace_Mag[0][99], 9.0);
    EXPECT_EQ(header().MeasMode, 112);
    EXPECT_EQ(quint32(header().E1T1_BPVErrorCount), 0xFFFFFFF0u);
}

class OtherKindsDecodeLegacy : public OtherKindsDecode
{
protected:
    // Sets the layout from the family's text, then writes family and firmware into it by hand, as
    // no instrument is identified here. The decoder gets a copy, so the caller's record stays as
    // built.
    static DecodeOutcome decode(
        const QString& familyText, qint16 family, const char* firmware, const RecordBytes& record)
    {
        KorvCapture::Set_Legacy_Layout(familyText, Legacy_Layout);
        Legacy_Layout.Family = family;
        Legacy_Layout.Firmware = QLatin1String(firmware);
        QByteArray bytes = record.bytes();
        return KorvCapture::Decode_Legacy_Trace(family, bytes, Legacy_Layout);
    }
};

TEST_F(OtherKindsDecodeLegacy, FamilyFourModeByte)
{
    struct Case
    {
        quint32 mode;
        qint16 measMode;
        qint16 window;
        qint16 biasTee;
        double power;
    };
    // One byte carries all four settings. The window equals its low two bits: 0x35 gives 1, 0x5C
    // gives 0 and 0x03 gives 3.
    for (const Case& c :
        {Case {0x35, 7, 1, 0, 6.0}, Case {0x5C, 0, 0, 0, -30.0}, Case {0x03, 1, 3, -1, 6.0}}) {
        SCOPED_TRACE(c.mode);
        App_Main::ResetPublicHeader();
        RecordBytes record(93 + 8 * 130);
        // Time and date are digit pairs: 100500 becomes 10:05:00, and 011005 becomes 1/10/2005,
        // with the leading zero dropped and the century added.
        record.text(16, "100500").text(24, "011005").u8(92, c.mode);
        ASSERT_TRUE(decode(QStringLiteral("4"), 4, "5.10", record));
        EXPECT_EQ(header().MeasMode, c.measMode);
        EXPECT_EQ(header().DtfWindow, c.window);
        EXPECT_EQ(header().BiasTeeStatus, c.biasTee);
        EXPECT_DOUBLE_EQ(header().PowerOutput, c.power);
        EXPECT_EQ(header().StampDate.trimmed(), QStringLiteral("1/10/2005"));
        EXPECT_EQ(header().StampTime.trimmed(), QStringLiteral("10:05:00"));
    }
}

TEST_F(OtherKindsDecodeLegacy, FamilyOneDitherByFirmware)
{
    struct Case
    {
        const char* firmware;
        qint16 dither;
    };
    // The same status bytes give -999 at 4.10 alone, with 0 both below and above it, so this is no
    // plain "from this firmware on" rule.
    for (const Case& c : {Case {"4.05", 0}, Case {"4.10", -999}, Case {"4.15", 0}}) {
        SCOPED_TRACE(c.firmware);
        App_Main::ResetPublicHeader();
        RecordBytes record(85 + 4 * 130);
        record.u8(83, 128).u8(84, 0x10);
        ASSERT_TRUE(decode(QStringLiteral("1"), 1, c.firmware, record));
        EXPECT_EQ(header().DitherStatus, c.dither);
        EXPECT_EQ(header().MainTitle, QStringLiteral("Return Loss"));
    }
}

TEST_F(OtherKindsDecodeLegacy, ReplyTooShortForItsStatusByteFails)
{
    // Sixty bytes end before offsets 83 and 84, where the family 1 record above has its status
    // bytes.
    RecordBytes record(60);
    const DecodeOutcome outcome = decode(QStringLiteral("1"), 1, "4.05", record);
    EXPECT_FALSE(outcome);
    EXPECT_EQ(outcome.step, QStringLiteral("status"));
}

} // namespace

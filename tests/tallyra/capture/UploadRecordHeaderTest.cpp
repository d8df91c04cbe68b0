#include "UploadGolden.h"

#include <UploadRecordHeader.h>
#include <gtest/gtest.h>

using KorvCapture::UploadRecordKind;

namespace {

struct UploadNameCase
{
    UploadRecordKind kind;
    qint16 family;
    QString name;
    QByteArray expected;
};

class UploadRecordHeaderName : public ::testing::TestWithParam<UploadNameCase>
{
};

TEST_P(UploadRecordHeaderName, IsCutOrFilledToSixteenBytes)
{
    const UploadNameCase& c = GetParam();
    EXPECT_EQ(KorvCapture::Upload_Trace_Name(c.kind, c.family, c.name).toHex(' '), c.expected.toHex(' '));
}

const QString WithNul = QStringLiteral("ab") + QChar(u'\0') + QStringLiteral("c");

INSTANTIATE_TEST_SUITE_P(UploadRecordHeader, UploadRecordHeaderName,
    ::testing::Values(UploadNameCase {UploadRecordKind::Spectrum, 23, QStringLiteral("Twenty characters!!!"),
                          Golden().text("Twenty character", 16)},
        UploadNameCase {
            UploadRecordKind::CableAntenna, 30, QStringLiteral("ABC"), Golden().text("ABC", 16, '\0')},
        UploadNameCase {
            UploadRecordKind::Spectrum, 30, QStringLiteral("ABC"), Golden().text("ABC", 16, '\0')},
        UploadNameCase {
            UploadRecordKind::CableAntenna, 12, QStringLiteral("ABC"), Golden().text("ABC", 16, ' ')},
        UploadNameCase {UploadRecordKind::Spectrum, 12, QStringLiteral("ABC"), Golden().text("ABC", 16, ' ')},
        // Family 16 fills its cable records with NULs but its spectrum records with blanks.
        UploadNameCase {
            UploadRecordKind::CableAntenna, 16, QStringLiteral("ABC"), Golden().text("ABC", 16, '\0')},
        UploadNameCase {UploadRecordKind::Spectrum, 16, QStringLiteral("ABC"), Golden().text("ABC", 16, ' ')},
        UploadNameCase {
            UploadRecordKind::Rssi, 22, QStringLiteral("Sites"), Golden().text("Sites", 16, '\0')},
        UploadNameCase {UploadRecordKind::Rssi, 12, QStringLiteral("Sites"), Golden().text("Sites", 16, ' ')},
        UploadNameCase {
            UploadRecordKind::CableAntenna, 31, WithNul, Golden().text("ab", 2).zeros(1).text("c", 13, '\0')},
        UploadNameCase {UploadRecordKind::CableAntenna, 12, WithNul, Golden().text("ab c", 16, ' ')},
        UploadNameCase {UploadRecordKind::Spectrum, 17, QString(), Golden().zeros(16)}));

struct StampCase
{
    QString text;
    QByteArray date;
    QByteArray time;
};

class UploadRecordHeaderStamp : public ::testing::TestWithParam<StampCase>
{
};

TEST_P(UploadRecordHeaderStamp, DateAndTimeHaveTheirFixedForm)
{
    const StampCase& c = GetParam();
    EXPECT_EQ(KorvCapture::Upload_Stamp_Date(c.text), c.date);
    EXPECT_EQ(KorvCapture::Upload_Stamp_Time(c.text), c.time);
}

INSTANTIATE_TEST_SUITE_P(UploadRecordHeader, UploadRecordHeaderStamp,
    ::testing::Values(StampCase {QStringLiteral("7/4/2005"), "07/04/2005", "        "},
        StampCase {QStringLiteral("12/31/99 "), "12/31/1999", "        "},
        StampCase {QStringLiteral("9:05:00"), "          ", "09:05:00"},
        StampCase {QStringLiteral("2:30 PM"), "          ", "14:30:00"},
        StampCase {QStringLiteral("13/45/2005"), "          ", "        "},
        StampCase {QStringLiteral("Sunny day"), "          ", "        "},
        StampCase {QString(), "          ", "        "}));

struct CommandCase
{
    UploadRecordKind kind;
    qint16 family;
    const char* firmware;
    quint8 command;
};

class UploadRecordHeaderCommand : public ::testing::TestWithParam<CommandCase>
{
};

TEST_P(UploadRecordHeaderCommand, FollowsTheTracesFamilyAndFirmware)
{
    const CommandCase& c = GetParam();
    TraceHeader trace;
    trace.InstrumentFamily = c.family;
    trace.FirmwareVersion = c.firmware;
    EXPECT_EQ(KorvCapture::Upload_Command_Byte(c.kind, trace), c.command);
}

INSTANTIATE_TEST_SUITE_P(UploadRecordHeader, UploadRecordHeaderCommand,
    ::testing::Values(CommandCase {UploadRecordKind::Spectrum, 16, "4.20", 0x1A},
        CommandCase {UploadRecordKind::Spectrum, 17, "1.00", 0x24},
        CommandCase {UploadRecordKind::Spectrum, 19, "1.58", 0x1A},
        CommandCase {UploadRecordKind::Spectrum, 19, "1.59", 0x24},
        CommandCase {UploadRecordKind::Spectrum, 24, "4.20", 0x1A},
        CommandCase {UploadRecordKind::Spectrum, 31, "1.00", 0x24},
        CommandCase {UploadRecordKind::Rssi, 12, "1.00", 0x1A},
        CommandCase {UploadRecordKind::Rssi, 22, "1.00", 0x24},
        CommandCase {UploadRecordKind::CableAntenna, 16, "1.00", 0x24},
        CommandCase {UploadRecordKind::CableAntenna, 24, "1.00", 0x24},
        CommandCase {UploadRecordKind::CableAntenna, 12, "9.99", 0x1A},
        CommandCase {UploadRecordKind::CableAntenna, 19, "1.58", 0x1A}));

TEST(UploadRecordHeader, CarriesLengthModeStampNameAndPointCount)
{
    TraceHeader trace;
    trace.InstrumentFamily = 23;
    trace.StampDate = "7/4/2005";
    trace.StampTime = "9:05:00";
    trace.NumPoints = 401;
    const QByteArray expected = Golden()
                                    .u16(1888)
                                    .u8(48)
                                    .zeros(4)
                                    .text("07/04/2005", 10)
                                    .text("09:05:00", 8)
                                    .text("Antenna 3", 16, '\0')
                                    .u16(401);
    const QByteArray header = KorvCapture::UpLoadRecordHeader(
        UploadRecordKind::Spectrum, 1888, 48, trace, QStringLiteral("Antenna 3"));
    EXPECT_EQ(header.size(), 43);
    EXPECT_EQ(header.toHex(' '), expected.toHex(' '));
}

TEST(UploadRecordHeader, FirmwareTextComparesCharacterByCharacter)
{
    TraceHeader trace;
    for (const char* passing : {"4.20", "4.3", "4.2"}) {
        trace.FirmwareVersion = passing;
        EXPECT_TRUE(KorvCapture::Firmware_Text_At_Least(trace, u"4.2")) << passing;
    }
    for (const char* failing : {"10.1", "4.15", ""}) {
        trace.FirmwareVersion = failing;
        EXPECT_FALSE(KorvCapture::Firmware_Text_At_Least(trace, u"4.2")) << failing;
    }
}

} // namespace

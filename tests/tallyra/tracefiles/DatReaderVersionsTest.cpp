/*
 * Parses texts put together by hand in the layouts of versions 2.0 to 3.4 and checks which values
 * each version takes from them. Shared pieces are joined in file order with the records peculiar
 * to a version, and the text goes straight to Parse_Dat_Text without a file. Reading is by
 * position, so one record too many or too few shifts all that follows; checks on the last records
 * reveal this. Values that a version must ignore are left in the text on purpose, and the tests
 * expect the matching fields to keep their defaults.
 */
#include "DatFixtures.h"
#include "DatReader.h"
#include "DatTestSupport.h"
#include "ProgramSettings.h"
#include "TraceStore.h"

#include <gtest/gtest.h>

namespace {

// Records typed in as older writers laid them out; the pieces every version shares are typed
// once.
const QStringList Titles = {
    "1,1",
    "\"Main\"",
    "\"Sub\"",
    "\"Trace 4\"",
    "1,\"10:11:12\",\"01/02/03\"",
};

// N7 to N15: frequency domain, mode 0, three points, limit code 1.
const QStringList Sweep = {
    "0,0",
    "1,3",
    "800,900",
    "850,100",
    "0,0",
    "0.5",
    "\"MHz\",1",
    "1,-40,0",
    "1,-12.5",
};

// N51 to N56.
const QStringList SetupRecords = {
    "0,1.5,0.1,0",
    "0,0,\"Coax\",\"WG\"",
    "1,0,0",
    "0,0",
    "0.1,0.1",
    "7",
};

// N86 and three points, then the end record.
const QStringList Tail = {
    "1.23",
    "800,-10,1",
    "850,-11,2",
    "900,-12,3",
    "\"\"",
};

// Records of the value 99, so that a record read in their place shows.
QStringList filler(int count)
{
    // Six values per record, so whichever field wrongly reads from here gets 99 instead of its
    // default.
    return QStringList(count, QStringLiteral("99,99,99,99,99,99"));
}

QStringList segments(int count)
{
    QStringList records;
    // Start frequencies rise by 1 so that the order shows: the tenth record is "1,809,-5,819,-6",
    // and 809 is what the version 2.3 test looks for in segment 9.
    for (int i = 0; i < count; ++i)
        records.append(QStringLiteral("1,%1,-5,%2,-6").arg(800 + i).arg(810 + i));
    return records;
}

QString datText(const QString& version, const QStringList& body)
{
    // The version line and a trace count of 1 come before the body, so each text describes a
    // single trace.
    return dattest::joinRecords(QStringList {QStringLiteral("\"GRAPH %1\"").arg(version), "1"} + body);
}

class DatReaderVersions : public testing::Test
{
protected:
    void SetUp() override
    {
        datfixtures::clearStore();
        // A global program setting, set before each test so that the outcome does not depend on
        // what ran earlier.
        Footer_ACPR_Status = 1;
    }
    void TearDown() override { datfixtures::clearStore(); }

    // Bound once to header 0. Clearing and parsing change that header in place, so the tests see
    // the parsed values through it.
    const TraceHeader& h = Public_Trace_Header[0];

    void expectTailRead()
    {
        // These come from Tail, the program version and the last of three points "900,-12,3". They
        // are right only if the reader used up exactly the records before them.
        EXPECT_EQ(h.ProgramVersion, 1.23);
        EXPECT_EQ(Public_Trace_Freq[0][2], 900.0);
        EXPECT_EQ(Public_Trace_Phase[0][2], 3.0);
    }
};

TEST_F(DatReaderVersions, Version20ReadsFourMarkersNoSegmentsAndSkipsDisplayRecords)
{
    // The 13 filler records must be passed over, where version 2.3 has nine. The model record
    // carries a family and an operator, which this version does not take.
    const QString text = datText("2.0",
        Titles + QStringList {"\"VK1300\",\"1.00\",1234,13,\"Op\""} + Sweep
            + QStringList {"1,0,1,0", "1,2,0,1", "0,1,0,0", "1,0,1"} + SetupRecords + QStringList {"1,0,1,0"}
            + filler(9) + filler(4) + Tail);
    ASSERT_EQ(File_IO::Parse_Dat_Text(text), 1);
    EXPECT_EQ(File_IO::File_Format_Version, 2.0f);
    EXPECT_EQ(h.InstrumentFamily, 0);
    EXPECT_TRUE(h.OperatorName.isBlank());
    // The limit code in the text is 1. Version 2.0 turns it into 3, while version 2.3 keeps it as
    // 1.
    EXPECT_EQ(h.LimitStatus, 3);
    EXPECT_EQ(h.YStyle, -1);
    // A flag of 1 in the text is stored as -1, so "1,0,1,0" gives -1, 0, -1, 0. The fifth marker
    // has no value in this layout and keeps its 0.
    EXPECT_EQ((std::array {h.MarkerOn1, h.MarkerOn2, h.MarkerOn3, h.MarkerOn4, h.MarkerOn5}),
        (std::array<qint16, 5> {-1, 0, -1, 0, 0}));
    EXPECT_EQ(h.MarkerPoint2, 2);
    EXPECT_EQ(h.MarkerDeltaRef2, 1);
    EXPECT_EQ(h.CalStatus, -1);
    EXPECT_EQ(h.DitherStatus, -1);
    EXPECT_EQ(h.Attenuation, 7.0);
    EXPECT_EQ(h.LimitSegments[0].SegmentOn, 0);
    EXPECT_EQ(h.ThickLines, 0);
    expectTailRead();
}

TEST_F(DatReaderVersions, Version23ReadsThicknessAndDetectionWithoutAntennaName)
{
    // Ten segments now follow the setup, then line thickness and the detection record. "Horn" is
    // there to be ignored: detection and amplitude unit are taken from its record, the antenna
    // name is not.
    const QString text = datText("2.3",
        Titles + QStringList {"\"VK1300\",\"1.00\",1234"} + Sweep
            + QStringList {"1,0,0,0", "0,0,0,0", "0,0,0,0", "0,0,0"} + SetupRecords + QStringList {"1,0,1,0"}
            + segments(10) + QStringList {"-1", "1,3,2,\"Horn\""} + filler(9) + Tail);
    ASSERT_EQ(File_IO::Parse_Dat_Text(text), 1);
    EXPECT_EQ(h.LimitStatus, 1);
    EXPECT_EQ(h.LimitSegments[9].StartFreq, 809.0);
    EXPECT_EQ(h.ThickLines, -1);
    EXPECT_EQ(h.Detection, 3);
    EXPECT_EQ(h.AmplitudeUnit, 2);
    EXPECT_TRUE(h.AntennaName.isBlank());
    EXPECT_EQ(h.AntennaFactorOn, 0);
    expectTailRead();
}

TEST_F(DatReaderVersions, Version25ReadsSixMarkersButThreeModelValues)
{
    // Marker records have grown to six values and the display record has a fifth, 0.66, the
    // propagation velocity. The model record is still read only up to the serial number, so family
    // 13 and "Op" must not arrive.
    const QString text = datText("2.5",
        Titles + QStringList {"\"VK1300\",\"1.00\",1234,13,\"Op\""} + Sweep
            + QStringList {"0,0,0,0,1,1", "0,0,0,0,1,2", "0,0,0,0,0,4", "1,0,1"} + SetupRecords
            + QStringList {"1,0,1,1,0.66"} + segments(10) + QStringList {"0", "0,1,0"} + filler(9) + Tail);
    ASSERT_EQ(File_IO::Parse_Dat_Text(text), 1);
    EXPECT_EQ(h.InstrumentFamily, 0);
    EXPECT_TRUE(h.OperatorName.isBlank());
    EXPECT_EQ(h.SerialNumber, 1234u);
    EXPECT_EQ(h.MarkerOn6, -1);
    EXPECT_EQ(h.MarkerPoint6, 2);
    EXPECT_EQ(h.MarkerDeltaRef6, 4);
    EXPECT_EQ(h.PropVelocity, 0.66);
    EXPECT_EQ(h.Detection, 1);
    expectTailRead();
}

TEST_F(DatReaderVersions, Version305Family19ReadsItsOwnBlockWithoutTheAttenuationRecord)
{
    // Three records belong to family 19 alone, and the unit, reference level and calibration
    // records come after them. There is also one record more between thickness and detection than
    // in version 2.5.
    const QString text = datText("3.05",
        Titles + QStringList {"\"VK1900\",\"1.58\",1234,19,\"Op\""} + Sweep
            + QStringList {"0,0,0,0,0,0", "0,0,0,0,0,0", "0,0,0,0,0,0"}
            + QStringList {"2,10,17,62,1,0.2", "2.5,935.2,2,25,0.005,-40", "\"GSM 900\""}
            + QStringList {"\"dBm\",1,0", "4.5", "1,0,1,1"} + SetupRecords + QStringList {"1,0,1,0,0.8"}
            + segments(10) + QStringList {"-1", "0", "0,2,0"} + filler(9) + Tail);
    ASSERT_EQ(File_IO::Parse_Dat_Text(text), 1);
    EXPECT_EQ(h.InstrumentFamily, 19);
    EXPECT_EQ(h.CalibrationKind, 2);
    EXPECT_EQ(h.Channel, 62.0);
    EXPECT_EQ(h.VideoTriggerLevel, -40.0);
    EXPECT_EQ(h.SignalStdName, QStringLiteral("GSM 900"));
    // Stays at its default because this layout has no record for it; had the reader looked for
    // one, the values below would have shifted.
    EXPECT_EQ(h.DynamicAttenuation, 0);
    EXPECT_EQ(h.LinearUnitVolts, 1);
    EXPECT_EQ(h.ShowMeasurements, 1);
    EXPECT_EQ(h.RefLevelOffset, 4.5);
    EXPECT_EQ(h.ICalStatus, -1);
    EXPECT_EQ(h.Detection, 2);
    expectTailRead();
}

TEST_F(DatReaderVersions, Version34RssiOfFamily16SkipsNoRssiRecords)
{
    // Copied first, because the shared piece is constant and the other tests need its mode 0.
    QStringList sweep = Sweep;
    sweep[0] = QStringLiteral("0,59");
    // Mode 59 changes the points to magnitude, latitude offset and longitude offset, so Tail does
    // not fit and the text ends with records of its own.
    const QString text = datText("3.4",
        Titles + QStringList {"\"VK1600\",\"3.00\",1234,16,\"Op\""} + sweep
            + QStringList {"0,0,0,0,0,0", "0,0,0,0,0,0", "0,0,0,0,0,0"}
            + QStringList {"1,0,2,1.5,11", "5.7,0,\"1\"", "\"GSM\",62", "17", "1,2.5,0.005,-40,2,25",
                "3,10,2,4"}
            + QStringList {"\"dBm\",0,0", "-71,\"Broadband\",-80,1,-75,2", "-45,1,935.2,0.2", "1",
                "1,99,26,3,7", "880.5,890.75,1", "51,-1,123.5", "30.25,15.5"}
            + QStringList {"1,0,1,0"} + SetupRecords + QStringList {"1,0,1,0,0.8"} + segments(10)
            + QStringList {"0", "0", "0,0,0"} + filler(9)
            + QStringList {"1.23", "-50,0.00001,-0.00002", "-51,0.00003,-0.00004", "-52,0,0", "\"\""});
    ASSERT_EQ(File_IO::Parse_Dat_Text(text), 1);
    // The text holds no RSSI limits, so this keeps its default, and the reader must not pass over
    // records in their place. The program version and points checked below would otherwise be
    // wrong.
    EXPECT_EQ(h.RssiMin, 0);
    EXPECT_EQ(h.CalStatus, -1);
    EXPECT_EQ(h.SignalStdIndex, 17.0);
    EXPECT_EQ(h.LinkedTraceNumber, 0.0);
    EXPECT_EQ(h.CarrierPower, -45.0);
    EXPECT_EQ(h.GpsLongitudeMin, 15.5);
    EXPECT_EQ(h.ProgramVersion, 1.23);
    EXPECT_EQ(Public_Trace_Mag[0][1], -51.0);
    EXPECT_EQ(Public_GPS_Lat_Offset.at(0, 1), 0.00003);
    EXPECT_EQ(Public_GPS_Lon_Offset.at(0, 1), -0.00004);
    // The first value of a mode 59 point goes to the magnitude, so no frequency is stored.
    EXPECT_EQ(Public_Trace_Freq[0][1], 0.0);
}

} // namespace

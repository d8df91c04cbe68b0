/*
 * Loads the comma-separated text export of a meter into the core and checks the header, the 21
 * lines and the record it yields. Each test writes plain fields, and load scrambles them before
 * handing them over. Fields are found by their position alone, so most tests turn on how quotes,
 * line ends and empty fields affect the count. Values from an earlier trace are planted first
 * where a test must show that the record starts afresh.
 */
#include "Codepage.h"
#include "KindFileFixture.h"
#include "PowerMeterRecord.h"
#include "Scramble.h"
#include "SettingVocabulary.h"
#include "TraceKinds.h"

namespace {

class PowerMeterDat : public KindFileFixture
{
protected:
    // The export as the meter writes it: scrambled past its first 14 characters.
    void load(const QByteArray& plain)
    {
        sondrel::LoadPowerMeterDat(core_, text::fromCp1252(File_IO::Scramble_Dat_Text(plain)));
    }

    const sondrel::PM_Record& meter() const { return core_.state().PM_Record; }
    const sondrel::PlotRecordHeader& header() const { return core_.state().Record_Header; }
};

// Fields 0 to 28 over three lines, quoted and not; field 9 is an empty quoted field.
const QByteArray Export
    = "\"PMDAT\",\"1\",\"2\",\"3\",\"Site 12\",\"09:30:15\",\"12/15/2026\",\"KV-2000x\",\r\n"
      "\"3.20\",\"\",\"10\",\"2\",1,\"13\",\"1\",\"850.5\",\"894.5\",872.5,\"44\",\r\n"
      "\"19\",\"1\",\"0.5\",\"0\",\"-3.25\",\"3\",\"10\",\"5\",\"-1\",\"-12.5 dBm\"\r\n";

TEST_F(PowerMeterDat, QuotedAndPlainFieldsOverThreeLinesReadAsOneRecord)
{
    // Planted so that the empty flag checked below proves the old record was replaced.
    core_.state().PM_Record.CalFlag = QStringLiteral("1");
    load(Export);
    EXPECT_EQ(header().RecordLength, 152);
    EXPECT_EQ(header().Kind, 64);
    EXPECT_EQ(header().RefName, u"Site 12");
    EXPECT_EQ(header().Time, u"09:30:15");
    EXPECT_EQ(header().Date, u"12/15/2026");
    EXPECT_EQ(header().Model, u"KV-2000") << "cut to 7";
    EXPECT_EQ(header().Version, u"3.20");
    EXPECT_EQ(header().DataPoints, 1);
    EXPECT_EQ(core_.state().Trace_Mode, 64);
    // Field 20 holds 1 and gives ON, field 27 holds -1 and gives N/A, and the unit after the
    // reading in field 28 is dropped. The zero status, reference status, link type and GPS lines
    // have fixed values, which an empty export yields as well.
    EXPECT_EQ(kindLines(),
        QStringList({"Power Meter Mode:\t2", "Power Meter Unit:\t1", "Start Frequency:\t850.5",
            "Stop Frequency:\t894.5", "Center Freq:\t872.5", "Freq Span:\t44", "Power Offset Status:\tON",
            "Power Offset:\t0.5", "Power Relative Status:\tOFF", "Power Relative:\t-3.25",
            "RMS Averaging Level:\t" + DecodeMod::AveragingToText(3), "Power Zero Status:\tOFF",
            "External Ref Status:\tOFF", "External Ref Freq:\t10",
            "Signal Standard:\t" + DecodeMod::SignalStdToText(5), "Signal Standard Link Type:\tUnknown",
            "Channel Selection:\tN/A", "GPS Latitude:\t-1", "GPS Longitude:\t-1", "GPS Altitude:\t-30000",
            "Power Meter Reading:\t-12.5"}));
    EXPECT_EQ(meter().CalFlag, u"") << "a fresh record";

    const QString file = save(QStringLiteral("export"));
    EXPECT_TRUE(file.endsWith(u".PMET"));
    const QStringList loaded = core_.state().lstParameters;
    // The saved text must give the same lines as the export, although it is read by a different
    // loader.
    core_.loadTextFile(file);
    EXPECT_EQ(core_.state().lstParameters, loaded);
}

TEST_F(PowerMeterDat, AnEmptyQuotedFieldKeepsTheLaterNumbering)
{
    // If the empty field were skipped, the time would move from position 5 to 4 and become the
    // reference name.
    load("\"PMDAT\",\"1\",\"2\",\"3\",\"\",\"09:30:15\"");
    EXPECT_EQ(header().RefName, u"");
    EXPECT_EQ(header().Time, u"09:30:15");
}

struct StatusCase
{
    const char* field;
    const char* status;
};

class PowerMeterDatStatus : public PowerMeterDat, public testing::WithParamInterface<StatusCase>
{
};

TEST_P(PowerMeterDatStatus, TheOffsetStatusIsAByteOfItsOwn)
{
    // All 29 fields are 0 except number 20. The first is replaced by the quoted PMDAT, and the
    // rest go in without quotes.
    QList<QByteArray> fields(29, "0");
    fields[20] = GetParam().field;
    load("\"PMDAT\"," + fields.mid(1).join(','));
    EXPECT_EQ(meter().PowerOffsetStatus, QLatin1StringView(GetParam().status));
}

// A byte other than 0 or 1 is shown in hex, as 7 is. Text that isn't a number and 256, one above
// the byte range, leave the status empty.
INSTANTIATE_TEST_SUITE_P(Fields, PowerMeterDatStatus,
    testing::Values(StatusCase {"1", "ON"}, StatusCase {"0", "OFF"}, StatusCase {"7", "Unknown(07h)"},
        StatusCase {"x", ""}, StatusCase {"256", ""}));

TEST_F(PowerMeterDat, AnEmptyFileIsAPowerMeterTraceOfTheFixedValues)
{
    // These three values belong to an earlier trace, and each must be gone after the load.
    core_.state().Record_Header.Model = QStringLiteral("KV-1000");
    core_.state().PM_Record.Reading = 7.0f;
    core_.state().PM_Record.SignalStandard = QStringLiteral("earlier");
    load(QByteArray());
    EXPECT_EQ(header().Kind, 64);
    EXPECT_EQ(header().RecordLength, 152);
    EXPECT_EQ(header().Model, u"");
    EXPECT_EQ(meter().SignalStandardLinkType, u"Unknown");
    EXPECT_EQ(meter().GPSLatitude, -1);
    EXPECT_EQ(meter().GPSLongitude, -1);
    EXPECT_EQ(meter().GPSAltitude, -30000);
    EXPECT_EQ(meter().PowerZeroStatus, u"OFF");
    EXPECT_EQ(meter().ExternalRefStatus, u"OFF");
    EXPECT_EQ(meter().Reading, 0.0f);
    EXPECT_EQ(meter().SignalStandard, u"");
    EXPECT_EQ(meter().PowerOffsetStatus, u"");
    // Even with no fields the trace has its full set of lines, so the number of lines doesn't tell
    // an empty export from a filled one.
    EXPECT_EQ(core_.state().lstParameters.size(), 8 + 21);
}

} // namespace

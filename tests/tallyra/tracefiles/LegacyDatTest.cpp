/*
 * Runs the reader for legacy text .dat files over sample files and checks what it leaves in the
 * public trace store. A table pairs each sample with the expected return code and a check
 * function; the parameterized test reads the file, compares the code, then hands header 0 to the
 * check, which may also look at the global frequency, magnitude and phase arrays. Those globals
 * outlive a test, so the fixture clears them before and after each one. A separate test damages
 * one good sample in several ways and expects the reader to refuse it.
 */
#include "DatFixtures.h"
#include "DatTestSupport.h"
#include "LegacyDatReader.h"
#include "TraceStore.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// TRACEFILES_TEST_DATA has to be a string literal, because it is joined with the folder name at
// compile time inside QStringLiteral.
QString legacyFile(const char* name)
{
    return QStringLiteral(TRACEFILES_TEST_DATA "/legacy/") + QLatin1String(name);
}

// Rounds to float and widens again, so that an expectation matches a value held in single
// precision. As a float 0.1 is about 0.1000000015, which is not equal to the double 0.1; numbers
// such as -12.5 or 900.0 are exact in both and need no call.
double single(double value)
{
    return static_cast<float>(value);
}

struct LegacyCase
{
    const char* file;
    qint16 result;
    // A plain function pointer, so the checks in the table must be lambdas without captures. They
    // get header 0 and read further traces and the point arrays from the globals.
    void (*check)(const TraceHeader& h);
};

// googletest finds this overload by argument lookup and prints the file name for a failing
// parameter instead of the raw bytes of the struct.
void PrintTo(const LegacyCase& c, std::ostream* os)
{
    *os << c.file;
}

const LegacyCase LegacyCases[] = {
    {"two_string_titles.dat", 1,
        [](const TraceHeader& h) {
            EXPECT_EQ(h.MainTitle, QStringLiteral("Return Loss"));
            EXPECT_EQ(h.YUnits, QStringLiteral("dB"));
            EXPECT_EQ(h.SubTitle, QStringLiteral("Site 4"));
            EXPECT_EQ(h.XAxisTitle, QStringLiteral("Frequency (800.0 - 900.0 MHz)"));
            EXPECT_EQ(h.XUnit.trimmed(), QStringLiteral("MHz"));
            EXPECT_EQ(h.MeasUnit.trimmed(), QStringLiteral("dB"));
            EXPECT_EQ(h.MeasMode, 0);
            EXPECT_EQ(h.NumPoints, 3);
            EXPECT_EQ(h.TraceCount, 1);
            EXPECT_EQ(h.StopFrequency, 900.0);
            EXPECT_EQ(h.FreqMultiplierToHz, 1e6F);
            EXPECT_EQ(h.ThickLines, -1);
            EXPECT_EQ(h.ScaleMax, single(0.1));
            EXPECT_EQ(h.LimitStatus, 3);
            EXPECT_EQ(h.LimitValue, -12.5);
            EXPECT_EQ(h.MarkerOn1, -1);
            EXPECT_EQ(h.MarkerOn3, -1);
            EXPECT_EQ(h.MarkerPoint1, 1);
            EXPECT_EQ(h.MarkerPoint2, 0);
            EXPECT_EQ(h.MarkerPoint3, 0);
            // Marker points count from 0: of the three points, marker 6 at point 2 sits on the
            // last, whose frequency is the stop frequency of 900.0.
            EXPECT_EQ(h.MarkerPoint6, 2);
            EXPECT_EQ(h.MarkerFreq6, 900.0);
            EXPECT_EQ(h.MarkerValue1, -11.0);
            EXPECT_EQ(h.MarkerDeltaRef2, 1);
            EXPECT_EQ(h.CalType, 1);
            EXPECT_EQ(h.CalStatus, -1);
            EXPECT_EQ(h.DitherStatus, 1);
            EXPECT_EQ(h.DtfType, 0);
            EXPECT_EQ(h.DtfCableType.trimmed(), QStringLiteral("LMR-400"));
            EXPECT_EQ(h.DielectricConstant, single(2.3));
            EXPECT_EQ(h.InsertionLoss, single(0.05));
            EXPECT_EQ(h.DtfWaveguideType.trimmed(), QStringLiteral("N/A"));
            EXPECT_EQ(h.WaveguideCutoffFreq, -999.0);
            EXPECT_EQ(h.DtfWindow, 1);
            EXPECT_EQ(h.StampTime.text(), QStringLiteral("12:34:56"));
            EXPECT_EQ(h.StampDate.trimmed(), QStringLiteral("15/12/26"));
            EXPECT_EQ(h.Designator, QStringLiteral("Trace A"));
            EXPECT_EQ(h.BiasTeeStatus, -1);
            EXPECT_EQ(h.PowerOutputStatus, -1);
            EXPECT_EQ(h.PowerOutput, -5.5);
            EXPECT_EQ(Public_Trace_Mag[0][1], -11.25);
            EXPECT_EQ(Public_Trace_Phase[0][2], 55.0);
        }},
    {"one_string_vswr.dat", 1,
        [](const TraceHeader& h) {
            EXPECT_EQ(h.MainTitle, QStringLiteral("VSWR Sweep"));
            EXPECT_EQ(h.SubTitle, QStringLiteral("Site cal off"));
            EXPECT_EQ(h.YUnits, QStringLiteral("VSWR"));
            EXPECT_EQ(h.XAxisTitle, QStringLiteral("Frequency (MHz)"));
            EXPECT_EQ(h.MeasMode, 1);
            EXPECT_TRUE(h.MeasUnit.isBlank());
            EXPECT_EQ(h.CalType, 0);
            EXPECT_EQ(h.CalStatus, 0);
            // Where two_string_titles.dat yields real values, this sample gives -999 in several
            // numeric fields and "N/A" or blanks in text fields. Calibration status is an
            // exception with 0.
            EXPECT_EQ(h.DitherStatus, -999);
            EXPECT_EQ(h.DtfCableType.trimmed(), QStringLiteral("N/A"));
            EXPECT_EQ(h.DielectricConstant, -999.0);
            EXPECT_TRUE(h.StampTime.isBlank());
            EXPECT_TRUE(h.Designator.isEmpty());
            EXPECT_EQ(h.BiasTeeStatus, -999);
            EXPECT_EQ(h.PowerOutput, -30.0);
            EXPECT_EQ(h.NumPoints, 3);
            EXPECT_EQ(Public_Trace_Freq[0][2], 900.0);
            EXPECT_EQ(Public_Trace_Mag[0][1], 1.25);
        }},
    {"smith.dat", 1,
        [](const TraceHeader& h) {
            EXPECT_EQ(h.MeasMode, 3);
            EXPECT_EQ(h.MeasDomain, 0);
            EXPECT_EQ(h.FreqMultiplierToHz, 1e9F);
            // The x title follows the domain code even where the Smith flag sets the domain.
            EXPECT_EQ(h.XAxisTitle, QStringLiteral("Distance (GHz)"));
            EXPECT_EQ(h.YUnits, QStringLiteral("dB"));
            EXPECT_EQ(h.CalStatus, -999);
            EXPECT_EQ(h.StartFrequency, 1.8);
            EXPECT_EQ(Public_Trace_Phase[0][1], 20.0);
        }},
    {"distance.dat", 1,
        [](const TraceHeader& h) {
            EXPECT_EQ(h.MeasDomain, 1);
            EXPECT_EQ(h.MeasMode, 0);
            // The axis range of a distance file goes to the distance fields, here 0 to 100 feet,
            // and the frequency fields are expected to be 0.
            EXPECT_EQ(h.StartFrequency, 0.0);
            EXPECT_EQ(h.StopFrequency, 0.0);
            EXPECT_EQ(h.SingleFrequency, 0);
            EXPECT_EQ(h.StartDistance, 0.0);
            EXPECT_EQ(h.StopDistance, 100.0);
            EXPECT_EQ(h.XAxisTitle, QStringLiteral("Distance (Feet)"));
            EXPECT_EQ(h.XUnit.trimmed(), QStringLiteral("Feet"));
            EXPECT_EQ(h.MeasUnit.trimmed(), QStringLiteral("dB"));
        }},
    {"two_traces.dat", 1,
        [](const TraceHeader& h) {
            EXPECT_EQ(h.TraceCount, 2);
            EXPECT_EQ(h.CalStatus, 0);
            EXPECT_EQ(h.DitherStatus, -999);
            EXPECT_EQ(h.DtfType, 1);
            EXPECT_EQ(h.DtfWaveguideType.trimmed(), QStringLiteral("WR-90"));
            EXPECT_EQ(h.WaveguideCutoffFreq, 6557.0);
            EXPECT_EQ(h.WaveguideInsertLoss, single(0.1));
            EXPECT_EQ(h.DtfCableType.trimmed(), QStringLiteral("N/A"));
            EXPECT_EQ(h.InsertionLoss, -999.0);
            EXPECT_EQ(h.DtfWindow, 0);
            EXPECT_TRUE(h.StampDate.isBlank());
            EXPECT_EQ(h.BiasTeeStatus, -999);
            EXPECT_EQ(h.PowerOutputStatus, 0);
            EXPECT_EQ(h.PowerOutput, 3.0);
            // The second header repeats the titles, cable data and trace count of the first, while
            // its points are stored under trace index 1.
            const TraceHeader& second = Public_Trace_Header[1];
            EXPECT_EQ(second.MainTitle, h.MainTitle);
            EXPECT_EQ(second.XAxisTitle, h.XAxisTitle);
            EXPECT_EQ(second.DtfWaveguideType, h.DtfWaveguideType);
            EXPECT_EQ(second.NumPoints, 2);
            EXPECT_EQ(second.TraceCount, 2);
            EXPECT_EQ(Public_Trace_Freq[1][1], 1100.0);
            EXPECT_EQ(Public_Trace_Mag[1][1], -4.0);
            EXPECT_EQ(Public_Trace_Phase[1][1], 40.0);
            EXPECT_EQ(Public_Trace_Mag[0][1], -3.0);
        }},
    {"short_point_line.dat", 1,
        [](const TraceHeader& h) {
            EXPECT_EQ(h.NumPoints, 4);
            EXPECT_EQ(Public_Trace_Freq[0][1], 850.0);
            // SetUp put 99 here and 77 in the next point. Zeros show that the reader writes a
            // missing value as 0 instead of leaving what an earlier trace had stored.
            EXPECT_EQ(Public_Trace_Mag[0][1], 0.0);
            EXPECT_EQ(Public_Trace_Phase[0][1], 0.0);
            EXPECT_EQ(Public_Trace_Mag[0][2], 0.0);
            EXPECT_EQ(Public_Trace_Freq[0][3], 950.0);
            EXPECT_EQ(h.StopFrequency, 950.0);
        }},
    {"points_entry_zero.dat", 1,
        [](const TraceHeader& h) {
            EXPECT_EQ(h.NumPoints, 111);
            EXPECT_EQ(h.StopFrequency, 910.0);
        }},
    {"too_many_points.dat", 0, [](const TraceHeader&) {}},
};

class LegacyDat : public testing::TestWithParam<LegacyCase>
{
protected:
    void SetUp() override
    {
        datfixtures::clearStore();
        // Values a point line without them must not leave behind.
        Public_Trace_Mag[0][1] = 99;
        Public_Trace_Mag[0][2] = 77;
    }
    // Clears the globals again, so that a later test in the same program does not see this
    // sample's traces.
    void TearDown() override { datfixtures::clearStore(); }
};

TEST_P(LegacyDat, ReadsTheFile)
{
    // An ASSERT, because the check function would only report follow-up errors on a store that a
    // wrong read has left behind.
    ASSERT_EQ(File_IO::Read_Old_Dat_File(legacyFile(GetParam().file)), GetParam().result);
    GetParam().check(Public_Trace_Header[0]);
}

INSTANTIATE_TEST_SUITE_P(
    Files, LegacyDat, testing::ValuesIn(LegacyCases), [](const testing::TestParamInfo<LegacyCase>& info) {
        std::string name = info.param.file;
        // Test names may hold only letters, digits and underscores, so the name is cut at the dot:
        // "smith.dat" becomes "smith".
        return name.substr(0, name.find('.'));
    });

// Runs once, outside the parameter table. GetParam must not be called in here, since googletest
// aborts when a test without a parameter asks for one.
TEST_F(LegacyDat, RefusesWhatIsNoLegacyFile)
{
    QFile file(legacyFile("two_string_titles.dat"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // QByteArray::replace works in place, so each change is made on a temporary copy and bytes
    // stays whole. If a search text were not in the sample, the copy would remain readable, return
    // 1 and fail the check, so a stale search text cannot go unnoticed.
    EXPECT_EQ(File_IO::Read_Old_Dat_Bytes(QByteArray(bytes).replace("\"GRAPH\"", "GRAPH")), 0);
    EXPECT_EQ(File_IO::Read_Old_Dat_Bytes(
                  QByteArray(bytes).replace("\"MHz\",\"dB\",0,0,3", "\"MHz\",\"dB\",0,0,551")),
        0);
    // 40000 is above 32767, the largest value a qint16 can hold; forced into one it would turn
    // into -25536.
    EXPECT_EQ(File_IO::Read_Old_Dat_Bytes(QByteArray(bytes).replace("0,0,1\r\n", "0,0,40000\r\n")), 0);
    EXPECT_EQ(File_IO::Read_Old_Dat_Bytes(bytes.left(bytes.indexOf("unused"))), 0);
    EXPECT_EQ(File_IO::Read_Old_Dat_File(legacyFile("missing.dat")), 0);
    // The undamaged bytes must still read after all the refusals, which shows that the damage
    // caused them and that a refusal does not spoil the next read.
    EXPECT_EQ(File_IO::Read_Old_Dat_Bytes(bytes), 1);
}

} // namespace

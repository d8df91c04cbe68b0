/*
 * Checks the number patterns that marker readouts use for distance, amplitude and frequency. Each
 * table row runs one format procedure and compares the pattern it writes for x and for y. Distance
 * depends on the unit's name and amplitude on the measurement mode, while frequency also depends
 * on the span held in the global header of trace 0.
 */
#include "MarkerReadoutFormats.h"

#include "TraceStore.h"

#include <gtest/gtest.h>

namespace {

// Both outputs, which must always agree.
QString patternOf(void (*procedure)(qint16, QString&, QString&), qint16 mode)
{
    // Both start with the same text, so a procedure that writes neither still passes the equality
    // check; the returned "unset" then fails against the expected pattern.
    QString x = QStringLiteral("unset");
    QString y = QStringLiteral("unset");
    procedure(mode, x, y);
    EXPECT_EQ(x, y);
    return x;
}

struct DistanceCase
{
    const char* unit;
    const char* expected;
};

class MarkerFormatsDistance : public ::testing::TestWithParam<DistanceCase>
{
};

TEST_P(MarkerFormatsDistance, FollowsTheUnitName)
{
    QString x;
    QString y;
    KorvCapture::Get_Distance_Readout_Format(QString::fromLatin1(GetParam().unit), x, y);
    EXPECT_EQ(x, QString::fromLatin1(GetParam().expected));
    EXPECT_EQ(y, x);
}

// Names starting with "me" or "fe", in either case, give up to three decimals; the abbreviations,
// ns and an empty unit give one.
INSTANTIATE_TEST_SUITE_P(Table, MarkerFormatsDistance,
    ::testing::Values(DistanceCase {"Meter", "#.0##"}, DistanceCase {"Feet", "#.0##"},
        DistanceCase {"fe", "#.0##"}, DistanceCase {"mEtres", "#.0##"}, DistanceCase {"m", "##.0"},
        DistanceCase {"ft", "##.0"}, DistanceCase {"ns", "##.0"}, DistanceCase {"", "##.0"}));

struct ModeCase
{
    qint16 mode;
    const char* expected;
};

class MarkerFormatsAmplitude : public ::testing::TestWithParam<ModeCase>
{
};

TEST_P(MarkerFormatsAmplitude, FollowsTheMeasurementMode)
{
    EXPECT_EQ(patternOf(KorvCapture::Get_Amplitude_Readout_Format, GetParam().mode),
        QString::fromLatin1(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Table, MarkerFormatsAmplitude,
    ::testing::Values(ModeCase {1, "#.0##"}, ModeCase {4, "#.0##"}, ModeCase {0, "#.00"},
        ModeCase {6, "#.00"}, ModeCase {7, "#.00"}));

struct SpanCase
{
    qint16 mode;
    double start;
    double stop;
    const char* expected;
};

class MarkerFormatsFrequency : public ::testing::TestWithParam<SpanCase>
{
};

TEST_P(MarkerFormatsFrequency, FollowsTheSpanOfTheCurrentTrace)
{
    // The procedure receives only the mode, so the span must be in the global header before the
    // call.
    Public_Trace_Header[0].StartFrequency = GetParam().start;
    Public_Trace_Header[0].StopFrequency = GetParam().stop;
    EXPECT_EQ(patternOf(KorvCapture::Get_Frequency_Readout_Format, GetParam().mode),
        QString::fromLatin1(GetParam().expected));
}

// The limit lies between spans of 0.000104 and 0.00011. Modes 8 and 12 ignore the span: 12 keeps
// two decimals even at zero.
INSTANTIATE_TEST_SUITE_P(Table, MarkerFormatsFrequency,
    ::testing::Values(SpanCase {9, 100, 100, "#.00000"}, SpanCase {10, 100, 100.0001, "#.00000"},
        SpanCase {11, 100, 100.000104, "#.00000"}, SpanCase {9, 100, 100.00011, "#.0##"},
        SpanCase {9, 100, 110, "#.0##"}, SpanCase {8, 100, 110, "#.00"}, SpanCase {12, 100, 100, "#.00"}));

} // namespace

/*
 * Checks the tables that turn setting codes into the words of a trace file and back. A
 * parameterised test sends each listed code through a pair of functions and expects the same code
 * again. Plain tests then cover what the tables do not hold: codes without a text, texts without a
 * code, channels, and the number reader used as a fallback. The fallback differs from pair to
 * pair, so the expected values record each pair's own behaviour.
 */
#include "E1T1Vocabulary.h"
#include "SettingVocabulary.h"
#include "TestSupport.h"
#include "TraceKinds.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// One row of the round trip: the two directions of a setting and the codes its table knows.
struct BytePair
{
    const char* name;
    QString (*toText)(quint8);
    quint8 (*fromText)(const QString&);
    // Kept as int so that a failure prints a number; a quint8 would be printed as a character. The
    // values must fit a byte, since the test casts them.
    std::vector<int> codes;
};

// GoogleTest finds this through the type's namespace and prints the pair's name as the parameter;
// without it the struct would be dumped as raw bytes.
void PrintTo(const BytePair& pair, std::ostream* os)
{
    *os << pair.name;
}

class DecodeModPairs : public testing::TestWithParam<BytePair>
{
};

TEST_P(DecodeModPairs, EveryCodeGoesToTextAndBack)
{
    const BytePair& pair = GetParam();
    for (int code : pair.codes) {
        const QString text = pair.toText(quint8(code));
        // The round trip alone would not prove that a code is in the table. TextToMode reads
        // "Unknown(59)" back as 59, so a missing code could pass by way of its fallback text.
        EXPECT_FALSE(text.startsWith(u"Unknown(")) << pair.name << " " << code;
        EXPECT_EQ(pair.fromText(text), code) << pair.name << " " << text.toStdString();
    }
}

// The name is made from the first argument by stringizing, so it cannot drift from the function
// under test. The codes come last because their number varies, and their commas need the variadic
// part.
#define PAIR(to, from, ...)                                                                                  \
    BytePair                                                                                                 \
    {                                                                                                        \
#to, DecodeMod::to, DecodeMod::from,                                                                 \
        {                                                                                                    \
            __VA_ARGS__                                                                                      \
        }                                                                                                    \
    }

// The lists are not plain ranges: DataModulation goes 0, 1, 2, 4, 8, and InterferenceStd ends with
// 255. A code added to a table has to be added here as well to be covered.
INSTANTIATE_TEST_SUITE_P(Tables, DecodeModPairs,
    testing::Values(PAIR(ModeToText, TextToMode, 0, 1, 2, 16, 17, 48, 57, 64, 65, 67, 87, 96, 112, 144, 145,
                        146, 147, 148),
        PAIR(ReceiveInputToText, TextToReceiveInput, 0, 1, 2),
        PAIR(FramingModeToText, TextToFramingMode, 1, 2, 3, 4, 5, 6),
        PAIR(LineCodingToText, TextToLineCoding, 1, 2, 3), PAIR(TxLevelToText, TextToTxLevel, 1, 2, 3),
        PAIR(ClockSourceToText, TextToClockSource, 0, 1),
        PAIR(ErrorInsertTypeToText, TextToErrorInsertType, 0, 1, 2, 3, 4, 5),
        PAIR(LoopCodeToText, TextToLoopCode, 0, 1, 2, 3), PAIR(LoopTypeToText, TextToLoopType, 0, 1),
        PAIR(CRCMethodToText, TextToCRCMethod, 0, 1),
        PAIR(E1T1DisplayTypeToText, TextToE1T1DisplayType, 0, 1, 2, 3),
        PAIR(ImpedanceToText, TextToImpedance, 1, 2),
        PAIR(PatternToText, TextToPattern, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14),
        PAIR(RxAlarmsToText, TextToRxAlarms, 1, 2, 3), PAIR(PatternInvertToText, TextToPatternInvert, 0, 1),
        PAIR(MeasDurationToText, TextToMeasDuration, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9),
        PAIR(HistResolutionToText, TextToHistResolution, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9),
        PAIR(VppRxConfigToText, TextToVppRxConfig, 0, 1), PAIR(VppImpedanceToText, TextToVppImpedance, 1, 2),
        PAIR(SyncStatusToText, TextToSyncStatus, 0, 1),
        PAIR(GSMDisplayTypeToText, TextToGSMDisplayType, 0, 1, 2),
        PAIR(EvDODisplayTypeToText, TextToEvDODisplayType, 0, 1, 2, 3, 4),
        PAIR(DataModulationToText, TextToDataModulation, 0, 1, 2, 4, 8),
        PAIR(InterferenceStdToText, TextToInterferenceStd, 0, 1, 2, 3, 4, 255),
        PAIR(DisplayUnitsToText, TextToDisplayUnits, 0, 1),
        PAIR(CodeChannelToText, TextToCodeChannel, 0, 1, 2, 3, 4, 5, 6, 7),
        PAIR(LinkTypeToText, TextToLinkType, 0, 1, 2, 3), PAIR(OnOffToText, TextToOnOff, 0, 1),
        PAIR(AveragingToText, TextToAveraging, 0, 1, 2, 3),
        PAIR(SearchModeToText, TextToSearchMode, 0, 1, 2, 3, 4),
        PAIR(MeasStatusToText, TextToMeasStatus, 0, 255),
        PAIR(TriggerTypeToText, TextToTriggerType, 0, 1, 2, 3)));

// These two are tested apart because their codes are not passed as a quint8: the status goes in as
// a qint16 and reaches 1024 here.
TEST(DecodeModPairs, SignalStandardsAndSignalStatusGoToTextAndBack)
{
    for (int index = 1; index <= 88; ++index)
        EXPECT_EQ(DecodeMod::TextToSignalStd(DecodeMod::SignalStdToText(index)), index);
    for (int code : {0, 1, 2, 4, 8, 16, 32, 256, 512, 1024})
        EXPECT_EQ(DecodeMod::TextToSignalStatus(DecodeMod::SignalStatusToText(qint16(code))), code);
    EXPECT_EQ(DecodeMod::SignalStdToText(85), u"802.11b");
    EXPECT_EQ(DecodeMod::SignalStdToText(43), u"Digital Multimedia Broadcasting");
    // Numbers on either side of 1 to 88 share one text, so they cannot be told apart afterwards:
    // "N/A" reads back as 0.
    for (int index : {0, -1, 89})
        EXPECT_EQ(DecodeMod::SignalStdToText(index), u"N/A");
    EXPECT_EQ(DecodeMod::TextToSignalStd(QStringLiteral("N/A")), 0);
    // The trailing blank spoils the match, and the 900 in the text is not taken as a number.
    EXPECT_EQ(DecodeMod::TextToSignalStd(QStringLiteral("GSM 900 ")), 0);
}

// The fallback text is uppercase hex, but its form belongs to the pair. ModeToText writes two
// digits without an h, FramingModeToText two digits with one, and SignalStatusToText as many as
// needed, with -1 seen as the 16-bit FFFF. RxAlarms has a word of its own.
TEST(DecodeModPairs, CodesOutsideTheTablesTakeTheirPairsOwnText)
{
    EXPECT_EQ(DecodeMod::ModeToText(200), u"Unknown(C8)");
    EXPECT_EQ(DecodeMod::ModeToText(7), u"Unknown(07)");
    EXPECT_EQ(DecodeMod::FramingModeToText(0), u"Unknown(00h)");
    EXPECT_EQ(DecodeMod::PatternToText(15), u"Unknown(0Fh)");
    EXPECT_EQ(DecodeMod::SignalStatusToText(3), u"Unknown(3h)");
    EXPECT_EQ(DecodeMod::SignalStatusToText(4096), u"Unknown(1000h)");
    EXPECT_EQ(DecodeMod::SignalStatusToText(-1), u"Unknown(FFFFh)");
    EXPECT_EQ(DecodeMod::AveragingToText(4), u"");
    EXPECT_EQ(DecodeMod::RxAlarmsToText(0), u"None");
    EXPECT_EQ(DecodeMod::RxAlarmsToText(255), u"None");
    EXPECT_EQ(DecodeMod::VppImpedanceToText(0), u"Unknown(00h)");
}

TEST(DecodeModPairs, TextsOutsideTheTablesFallBackOnTheirNumber)
{
    EXPECT_EQ(DecodeMod::TextToSyncStatus(QStringLiteral("in sync")), 0);
    EXPECT_EQ(DecodeMod::TextToTxLevel(QStringLiteral("-7.5")), 0) << "-8 is no Byte";
    EXPECT_EQ(DecodeMod::TextToTxLevel(QStringLiteral("-7.5 dB")), 2);
    EXPECT_EQ(DecodeMod::TextToMode(QStringLiteral("Unknown(59)")), 59);
    EXPECT_EQ(DecodeMod::TextToMode(QStringLiteral("cdma")), 0);
    EXPECT_EQ(DecodeMod::TextToMode(QStringLiteral(" GSM")), 0);
    EXPECT_EQ(DecodeMod::TextToMode(QStringLiteral("300")), 0);
    EXPECT_EQ(DecodeMod::TextToPattern(QStringLiteral("3 in 8")), 3);
    EXPECT_EQ(DecodeMod::TextToRxAlarms(QStringLiteral("None")), 0);
    EXPECT_EQ(DecodeMod::TextToVppImpedance(QStringLiteral("100 Ohms")), 0);
    EXPECT_EQ(DecodeMod::TextToVppImpedance(QStringLiteral("75 Ohm")), 75);
    EXPECT_EQ(DecodeMod::TextToMeasDuration(QStringLiteral("2 days ")), 2);
    EXPECT_EQ(DecodeMod::TextToAveraging(QStringLiteral("off")), 0);
    // Averaging has no number to fall back on, unlike TextToMode, which takes 59 from
    // "Unknown(59)".
    EXPECT_EQ(DecodeMod::TextToAveraging(QStringLiteral("Unknown(02h)")), 0) << "no fallback";
    EXPECT_EQ(DecodeMod::TextToSignalStatus(QStringLiteral("Unknown(40h)")), 40);
    EXPECT_EQ(DecodeMod::TextToCodeChannel(QStringLiteral("Quick Page")), 0);
}

TEST(DecodeModPairs, ChannelsReadAsIntegers)
{
    // Only "N/A" in capitals means no channel, -1. Other texts are read as numbers with halves to
    // even, so 2.5 gives 2, blanks around 283 do not matter, and 40000 gives 0 because it exceeds
    // a signed 16-bit value.
    const std::pair<const char*, int> cases[]
        = {{"N/A", -1}, {"n/a", 0}, {"2.5", 2}, {"-5", -5}, {"40000", 0}, {" 283 ", 283}};
    for (const auto& [text, channel] : cases)
        EXPECT_EQ(DecodeMod::TextToChannel(QString::fromLatin1(text)), channel) << text;
    EXPECT_EQ(DecodeMod::ChannelToText(-1), u"N/A");
    EXPECT_EQ(DecodeMod::ChannelToText(1175), u"1175");
}

TEST(DecodeModPairs, NumberInParensReadsTheFilesNumberRule)
{
    // A number inside parentheses is used if there is one, otherwise the text itself. Blanks
    // between digits vanish, so "1 2 3" is 123; &H marks hex; an exponent counts, so 2.5E1 is 25.
    // Reading stops at the first character that does not fit, which makes "Unknown(1Ah)" 1. Halves
    // go to even: 2.5 gives 2, but 3.5 and -3.5 give 4 and -4.
    const std::pair<const char*, int> cases[] = {{"&H1F", 31}, {"1 2 3", 123}, {"2.5E1", 25}, {"x(-3.5)", -4},
        {"Unknown(7)", 7}, {"(1 2)", 12}, {"2.5", 2}, {"3.5", 4}, {"", 0}, {"abc", 0}, {"Unknown(1Ah)", 1},
        {"40000", 0}, {"-32768", -32768}};
    for (const auto& [text, number] : cases)
        EXPECT_EQ(DecodeMod::NumberInParens(QString::fromLatin1(text)), number) << text;
    EXPECT_EQ(DecodeMod::ByteToHex(10), u"0A");
    EXPECT_EQ(DecodeMod::ByteToHex(255), u"FF");
}

TEST(DecodeModPairs, OneWayTextsAndColours)
{
    EXPECT_EQ(DecodeMod::CDMADisplayTypeToText(2), u"Over the Air");
    EXPECT_EQ(DecodeMod::TriggerEdgeToText(3), u"Rise Edge");
    EXPECT_EQ(DecodeMod::TriggerEdgeToText(254), u"Fall Edge");
    EXPECT_EQ(DecodeMod::CDMAOptionsToText(0), u"CDMA");
    EXPECT_EQ(DecodeMod::CDMAOptionsToText(7), u"CDMA/OTA/RF");
    EXPECT_EQ(DecodeMod::PowerWarningToText(QStringLiteral("16")),
        u"Warning! Temperature has changed. Zero sensor again.");
    // The warning code is compared as text and not as a number, so a leading zero is enough to
    // miss the entry for 16.
    EXPECT_EQ(DecodeMod::PowerWarningToText(QStringLiteral("016")), u"");
    EXPECT_EQ(DecodeMod::PowerWarningToText(QStringLiteral("3")), u"");
    // Red is in the lowest byte of the colour and blue in the third, so pure red is 0000FF and
    // cyan FFFF00. Code 8, beyond the eight that have texts above, takes the colour of 6.
    EXPECT_EQ(DecodeMod::CodeChannelToColor(0), 0x0000FF) << "RGB(255,0,0)";
    EXPECT_EQ(DecodeMod::CodeChannelToColor(8), DecodeMod::CodeChannelToColor(6));
    EXPECT_EQ(DecodeMod::CodeChannelToColor(6), 0xFFFF00) << "RGB(0,255,255)";
}

} // namespace

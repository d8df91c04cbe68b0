/*
 * Translates setting codes of instrument records into display text and back, using one constant
 * table per field. The DECODEMOD_BYTE_PAIR lines bind a table to a to-text and a from-text
 * function. The functions written out below them serve fields that need their own fallback, go one
 * way only, or hold flag bits or plain numbers. No function changes shared state, so they can be
 * called in any order.
 */
#include "SettingVocabulary.h"

#include "CodeText.h"
#include "Color.h"

#include <iterator>

namespace DecodeMod {
namespace settingvocabulary {

constexpr CodeText GSMDisplayTypes[] = {
    {0, "Spectrum"},
    {1, "Frame View"},
    {2, "Slot View"},
};

constexpr CodeText EvDODisplayTypes[] = {
    {0, "CDP"},
    {1, "Text only"},
    {2, "CDP Bit Reverse"},
    {3, "Over the Air"},
    {4, "RF Measurement"},
};

// The codes skip from 2 to 4 and 8, so a row's position is not its code. Keep the code written in
// each row.
constexpr CodeText DataModulations[] = {
    {0, "Auto"},
    {1, "QPSK"},
    {2, "8-PSK"},
    {4, "16-QAM"},
    {8, "Idle"},
};

// 255 means the measurement is off, which is distinct from 4, a standard that is not known.
constexpr CodeText InterferenceStandards[] = {
    {0, "1250 kHz CDMA"},
    {1, "GSM"},
    {2, "TDMA"},
    {3, "AMPS"},
    {4, "Unknown"},
    {255, "Interference Analysis Measurement OFF"},
};

constexpr CodeText DisplayUnits[] = {
    {0, "dBm"},
    {1, "Watts"},
};

// The codes here also index CodeChannelColors, so a new channel type needs its colour at the same
// position there.
constexpr CodeText CodeChannels[] = {
    {0, "PILOT"},
    {1, "PAGE"},
    {2, "SYNC"},
    {3, "QUICK PAGE"},
    {4, "IS95 TRAFFIC"},
    {5, "CDMA2000 TRAFFIC"},
    {6, "UNKNOWN"},
    {7, "NOISE"},
};

constexpr CodeText LinkTypes[] = {
    {0, "N/A"},
    {1, "Uplink"},
    {2, "Downlink"},
    {3, "Both"},
};

constexpr CodeText OnOffStates[] = {
    {0, "OFF"},
    {1, "ON"},
};

constexpr CodeText SearchModes[] = {
    {0, "GPS Auto"},
    {1, "GPS Manual"},
    {2, "Ext Auto"},
    {3, "Ext Manual"},
    {4, "Untriggered"},
};

constexpr CodeText MeasurementStates[] = {
    {0, "Complete/Valid"},
    {255, "In Progress/Invalid"},
};

constexpr CodeText TriggerTypes[] = {
    {0, "Single"},
    {1, "Free Run"},
    {2, "Video"},
    {3, "External"},
};

constexpr CodeText CDMADisplayTypes[] = {
    {0, "CDP Histogram"},
    {1, "CDP Text only"},
    {2, "Over the Air"},
    {3, "RF Measurement"},
};

constexpr CodeText Averagings[] = {
    {0, "Off"},
    {1, "Low"},
    {2, "Medium"},
    {3, "High"},
};

// The codes above 0 are single bits, up to 1024, which is why this field takes 16 bits. The table
// has no rows for combinations: 3 (1 + 2) shows as "Unknown(3h)".
constexpr CodeText SignalStates[] = {
    {0, "Measurement OK"},
    {1, "Level Under"},
    {2, "Signal Abnormal"},
    {4, "Short Code Not Found"},
    {8, "Amplifier Saturation"},
    {16, "ADC OTR"},
    {32, "Overpower"},
    {256, "Lock Fail"},
    {512, "DDC Not Responding"},
    {1024, "No External Trigger"},
};

constexpr CodeText PowerWarnings[] = {
    {1, "Warning! Power Supply Error."},
    {2, "Warning! RF power level is too high."},
    {4, "Warning! Sensor not zeroed properly. Zero sensor again."},
    {8, "Warning! Specified temperature range exceeded."},
    {16, "Warning! Temperature has changed. Zero sensor again."},
};

// One colour per CodeChannels row, in code order: PILOT is red, PAGE green, SYNC blue. The
// position is the code, so this list must not be reordered on its own.
constexpr qint32 CodeChannelColors[]
    = {ui::rgb(255, 0, 0), ui::rgb(0, 255, 0), ui::rgb(0, 0, 255), ui::rgb(255, 0, 255), ui::rgb(255, 255, 0),
        ui::rgb(255, 177, 0), ui::rgb(0, 255, 255), ui::rgb(216, 216, 216)};

} // namespace settingvocabulary

// Each line names the to-text function, the from-text function and their table. The text has to
// lead back to one code, so the texts within a table must stay distinct.
DECODEMOD_BYTE_PAIR(GSMDisplayTypeToText, TextToGSMDisplayType, settingvocabulary::GSMDisplayTypes)
DECODEMOD_BYTE_PAIR(EvDODisplayTypeToText, TextToEvDODisplayType, settingvocabulary::EvDODisplayTypes)
DECODEMOD_BYTE_PAIR(DataModulationToText, TextToDataModulation, settingvocabulary::DataModulations)
DECODEMOD_BYTE_PAIR(InterferenceStdToText, TextToInterferenceStd, settingvocabulary::InterferenceStandards)
DECODEMOD_BYTE_PAIR(DisplayUnitsToText, TextToDisplayUnits, settingvocabulary::DisplayUnits)
DECODEMOD_BYTE_PAIR(CodeChannelToText, TextToCodeChannel, settingvocabulary::CodeChannels)
DECODEMOD_BYTE_PAIR(LinkTypeToText, TextToLinkType, settingvocabulary::LinkTypes)
DECODEMOD_BYTE_PAIR(OnOffToText, TextToOnOff, settingvocabulary::OnOffStates)
DECODEMOD_BYTE_PAIR(SearchModeToText, TextToSearchMode, settingvocabulary::SearchModes)
DECODEMOD_BYTE_PAIR(MeasStatusToText, TextToMeasStatus, settingvocabulary::MeasurementStates)
DECODEMOD_BYTE_PAIR(TriggerTypeToText, TextToTriggerType, settingvocabulary::TriggerTypes)

QString CDMADisplayTypeToText(quint8 Code)
{
    return codeToText(settingvocabulary::CDMADisplayTypes, Code, unknownByteText(Code));
}

QString AveragingToText(quint8 Code)
{
    return codeToText(settingvocabulary::Averagings, Code, QString());
}

quint8 TextToAveraging(const QString& Text)
{
    // The match is exact, including case: "Low" gives 1, but "low" falls through to 0. A code such
    // as 9, shown as empty text, therefore comes back as 0, the code of "Off".
    for (const CodeText& row : settingvocabulary::Averagings) {
        if (Text == QLatin1StringView(row.text))
            return quint8(row.code);
    }
    return 0;
}

QString SignalStatusToText(qint16 Code)
{
    // The cast to quint16 makes -1 read "Unknown(FFFFh)"; without it the number would be written
    // with a minus sign. Only the digits are put in capitals, so the closing "h" stays small.
    return codeToText(settingvocabulary::SignalStates, Code,
        QStringLiteral("Unknown(") + QString::number(quint16(Code), 16).toUpper() + QStringLiteral("h)"));
}

qint16 TextToSignalStatus(const QString& Text)
{
    return textToIntegerCode(settingvocabulary::SignalStates, Text);
}

QString ChannelToText(qint16 Channel)
{
    // All negative channels share one text, so -5 is shown as "N/A" and reads back as -1.
    return Channel < 0 ? QStringLiteral("N/A") : QString::number(Channel);
}

qint16 TextToChannel(const QString& Text)
{
    if (Text == u"N/A")
        return -1;
    return readInteger(Text.trimmed());
}

qint32 CodeChannelToColor(quint8 Type)
{
    constexpr std::size_t Unknown = 6;
    // The range test must come before the indexing, because Type can be as high as 255 and the
    // list has eight entries. Types from 8 up take row 6, the position of "UNKNOWN" in
    // CodeChannels.
    const std::size_t row = Type < std::size(settingvocabulary::CodeChannelColors) ? Type : Unknown;
    return settingvocabulary::CodeChannelColors[row];
}

QString TriggerEdgeToText(quint8 Flags)
{
    // The other bits are ignored: 3 gives "Rise Edge" and 2 gives "Fall Edge".
    return (Flags & 1u) ? QStringLiteral("Rise Edge") : QStringLiteral("Fall Edge");
}

QString CDMAOptionsToText(quint8 Options)
{
    // The suffixes are added in a fixed order: 3 gives "CDMA/OTA/RF", 2 gives "CDMA/RF", and 0
    // leaves "CDMA" alone.
    QString text = QStringLiteral("CDMA");
    if (Options & 1u)
        text += QStringLiteral("/OTA");
    if (Options & 2u)
        text += QStringLiteral("/RF");
    return text;
}

QString PowerWarningToText(const QString& Status)
{
    // The status is compared as decimal text without trimming, so "4" finds its warning while "04"
    // finds none. A sum such as "3" matches no row either.
    for (const CodeText& row : settingvocabulary::PowerWarnings) {
        if (Status == QString::number(row.code))
            return QLatin1StringView(row.text).toString();
    }
    return {};
}

} // namespace DecodeMod

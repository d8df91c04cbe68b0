#pragma once

#include <QString>
#include <QtGlobal>

// The settings of the GSM, CDMA and EV-DO demodulator traces, the spectrum analyser and the
// power meters: code/text pairs and the few one-way texts and colours of the same fields.
namespace DecodeMod {

QString GSMDisplayTypeToText(quint8 Code);
quint8 TextToGSMDisplayType(const QString& Text);
QString EvDODisplayTypeToText(quint8 Code);
quint8 TextToEvDODisplayType(const QString& Text);
QString DataModulationToText(quint8 Code);
quint8 TextToDataModulation(const QString& Text);
QString InterferenceStdToText(quint8 Code);
quint8 TextToInterferenceStd(const QString& Text);
QString DisplayUnitsToText(quint8 Code);
quint8 TextToDisplayUnits(const QString& Text);
QString CodeChannelToText(quint8 Code);
quint8 TextToCodeChannel(const QString& Text);
QString LinkTypeToText(quint8 Code);
quint8 TextToLinkType(const QString& Text);
QString OnOffToText(quint8 Code);
quint8 TextToOnOff(const QString& Text);
QString SearchModeToText(quint8 Code);
quint8 TextToSearchMode(const QString& Text);
QString MeasStatusToText(quint8 Code);
quint8 TextToMeasStatus(const QString& Text);
QString TriggerTypeToText(quint8 Code);
quint8 TextToTriggerType(const QString& Text);

// No from-text function: the text is shown only.
QString CDMADisplayTypeToText(quint8 Code);

// A code outside the table gives ""; a text outside it gives 0, without the number fallback.
QString AveragingToText(quint8 Code);
quint8 TextToAveraging(const QString& Text);

// The 16-bit signal status; a code outside the table as "Unknown(" + hexadecimal digits
// without leading zeros (a negative code as its 16-bit two's complement) + "h)".
QString SignalStatusToText(qint16 Code);
qint16 TextToSignalStatus(const QString& Text);

// "N/A" for a negative channel, else its plain digits.
QString ChannelToText(qint16 Channel);
// "N/A" gives -1; otherwise the number the trimmed text begins with, rounded half to even, 0
// beyond the Integer range.
qint16 TextToChannel(const QString& Text);

// The colour (0x00BBGGRR) of the code-domain bar of a channel type; an unknown type takes the
// colour of "UNKNOWN".
qint32 CodeChannelToColor(quint8 Type);

// "Rise Edge" when bit 0 is set, else "Fall Edge".
QString TriggerEdgeToText(quint8 Flags);
// "CDMA", then "/OTA" for bit 0 and "/RF" for bit 1.
QString CDMAOptionsToText(quint8 Options);
// The high-accuracy sensor's warning for its status text; "" for any other text.
QString PowerWarningToText(const QString& Status);

} // namespace DecodeMod

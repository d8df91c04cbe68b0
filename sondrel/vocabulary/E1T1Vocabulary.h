#pragma once

#include <QString>
#include <QtGlobal>

// The line settings, test pattern, timing choices and status of the E1/T1 tester traces. Each
// pair turns the record's Byte code into the text shown and written, and the text back.
namespace DecodeMod {

QString ReceiveInputToText(quint8 Code);
quint8 TextToReceiveInput(const QString& Text);

QString FramingModeToText(quint8 Code);
quint8 TextToFramingMode(const QString& Text);

QString LineCodingToText(quint8 Code);
quint8 TextToLineCoding(const QString& Text);

QString TxLevelToText(quint8 Code);
quint8 TextToTxLevel(const QString& Text);

QString ClockSourceToText(quint8 Code);
quint8 TextToClockSource(const QString& Text);

QString ErrorInsertTypeToText(quint8 Code);
quint8 TextToErrorInsertType(const QString& Text);

QString LoopCodeToText(quint8 Code);
quint8 TextToLoopCode(const QString& Text);

QString LoopTypeToText(quint8 Code);
quint8 TextToLoopType(const QString& Text);

QString CRCMethodToText(quint8 Code);
quint8 TextToCRCMethod(const QString& Text);

QString E1T1DisplayTypeToText(quint8 Code);
quint8 TextToE1T1DisplayType(const QString& Text);

QString ImpedanceToText(quint8 Code);
quint8 TextToImpedance(const QString& Text);

QString PatternToText(quint8 Code);
quint8 TextToPattern(const QString& Text);

QString PatternInvertToText(quint8 Code);
quint8 TextToPatternInvert(const QString& Text);

QString MeasDurationToText(quint8 Code);
quint8 TextToMeasDuration(const QString& Text);

QString HistResolutionToText(quint8 Code);
quint8 TextToHistResolution(const QString& Text);

QString VppRxConfigToText(quint8 Code);
quint8 TextToVppRxConfig(const QString& Text);

QString SyncStatusToText(quint8 Code);
quint8 TextToSyncStatus(const QString& Text);

// Every code without an alarm gives "None".
QString RxAlarmsToText(quint8 Code);
quint8 TextToRxAlarms(const QString& Text);
// "100 Ohms" reads back as 0, a code that has no text of its own.
QString VppImpedanceToText(quint8 Code);
quint8 TextToVppImpedance(const QString& Text);

} // namespace DecodeMod

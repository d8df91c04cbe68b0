#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// The value forms of the kinds' parameter lines: written as the files hold them, read back by
// key with a field that does not convert keeping its value.
namespace sondrel {

// Key, TAB, value.
QString ParamLine(const QString& Key, const QString& Value);
// A single as its general decimal text, with the user's decimal separator.
QString SingleParam(float Value);
QString IntegerParam(qint64 Value);

// Label + the index + 1 in Digits digits or more + ":" ("CDP Data 005:", "CDP MAC Data 05:").
QString NumberedKey(const char* Label, int Index, int Digits);
// Label + the index + 1 ("Pilot Scan Power 3"); Colon adds ":".
QString IndexedKey(const char* Label, int Index, bool Colon = false);

// A value of a parameter line as a number in the user's format; nullopt when it is not one.
std::optional<double> FileNumber(const QString& Text);

// The value of the key's line read as a number in the user's format; nullopt when the line is
// missing or does not hold a number.
std::optional<double> ParamNumber(const QString& TraceString, const QString& Key);

// The firmware version of a text trace's "Version" line, written as the instrument sends it
// ("3.20"), whatever the user's decimal separator; nullopt when missing or not a number.
std::optional<double> TextTraceVersion(const QString& TraceString);

// The key's number into the field, whole-number fields rounded half to even; a missing line or
// a number the field cannot hold leaves it.
void ReadParam(const QString& TraceString, const QString& Key, float& Field);
void ReadParam(const QString& TraceString, const QString& Key, quint8& Field);
void ReadParam(const QString& TraceString, const QString& Key, qint16& Field);
void ReadParam(const QString& TraceString, const QString& Key, qint32& Field);

} // namespace sondrel

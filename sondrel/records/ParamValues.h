#pragma once

#include "Numbers.h"

#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <limits>
#include <optional>

// The value forms of the kinds' parameter lines: written as the files hold them, read back by
// key with a field that does not convert keeping its value.
namespace sondrel {

// Key, TAB, value.
QString ParamLine(const QString& Key, const QString& Value);
// A single as its general decimal text, with "." as the files hold numbers.
QString SingleParam(float Value);
QString IntegerParam(qint64 Value);

// Label + the index + 1 in Digits digits or more + ":" ("CDP Data 005:", "CDP MAC Data 05:").
QString NumberedKey(const char* Label, int Index, int Digits);
// Label + the index + 1 ("Pilot Scan Power 3"); Colon adds ":".
QString IndexedKey(const char* Label, int Index, bool Colon = false);

// A value of a parameter line as a number ("." or ","); nullopt when it is not one.
std::optional<double> FileNumber(const QString& Text);

// The value of the key's line read as a number; nullopt when the line is missing or does not
// hold a number.
std::optional<double> ParamNumber(const QString& TraceString, const QString& Key);

// The firmware version of a text trace's "Version" line, written as the instrument sends it
// ("3.20"), whatever the user's decimal separator; nullopt when missing or not a number.
std::optional<double> TextTraceVersion(const QString& TraceString);

// A number as a whole number of the type, rounded half to even; nullopt for no number or one
// beyond the type's range.
template<typename Whole> std::optional<Whole> WholeNumber(std::optional<double> Number)
{
    constexpr double Lowest = double(std::numeric_limits<Whole>::min()) - 1;
    constexpr double Highest = double(std::numeric_limits<Whole>::max()) + 1;
    if (!Number || !(*Number > Lowest && *Number < Highest))
        return std::nullopt;
    const qint64 rounded = text::roundHalfEven(*Number);
    if (rounded < std::numeric_limits<Whole>::min() || rounded > std::numeric_limits<Whole>::max())
        return std::nullopt;
    return Whole(rounded);
}

// A whole trimmed number text ("." or ",") as a single; nullopt for no number or one beyond a
// single.
std::optional<float> SingleNumber(QStringView Text);

// A value text's number into the field, whole-number fields rounded half to even; a text that
// is no number, or one the field cannot hold, leaves it.
void ReadNumber(const QString& Text, float& Field);
void ReadNumber(const QString& Text, quint8& Field);
void ReadNumber(const QString& Text, qint16& Field);
void ReadNumber(const QString& Text, qint32& Field);

// The key's number into the field, by ReadNumber; a missing line leaves it.
void ReadParam(const QString& TraceString, const QString& Key, float& Field);
void ReadParam(const QString& TraceString, const QString& Key, quint8& Field);
void ReadParam(const QString& TraceString, const QString& Key, qint16& Field);
void ReadParam(const QString& TraceString, const QString& Key, qint32& Field);

} // namespace sondrel

#pragma once

#include <QLocale>
#include <QString>
#include <QStringView>

#include <optional>

// Number <-> text conversions that do not depend on the user's locale: "." is always the
// decimal point.
namespace text {

// Formats a value with a picture of '0' (a digit always shown), '#' (a digit shown only when
// significant), one '.', a ',' between the integer placeholders for thousands grouping and
// literal characters ("0.00", "##0.0", "0.0 dB", "#,##0.000"). The last digit is rounded half
// away from zero; integer digits beyond the picture are all shown; a value that rounds to zero
// never gets a '-'. The picture "Scientific" gives a mantissa with two decimals, "E", the
// exponent's sign and at least two exponent digits (2.51E-04).
QString formatPicture(double value, QStringView picture);
// formatPicture with the group and decimal separators of the locale (the default: the user's):
// the one form of every number shown on a screen or printed; formatPicture is for files, the
// instrument and the clipboard.
QString formatLocalePicture(double value, QStringView picture, const QLocale& locale = QLocale());
// formatPicture as the graph's readouts and margin texts write numbers: a picture with a point
// shows it even when no fraction digit follows (12 in "#.###" gives "12.", 0 gives ".").
QString formatPictureWithPoint(double value, QStringView picture);

// The one invariant number text for files: at most 15 significant digits, no trailing zeros,
// exponent form ("1E-06", "1E+15") below 1e-5 and from 1e15 in absolute value, "0" for zero.
QString numberText(double value);
// The same with at most 7 significant digits.
QString singleText(float value);

// The general form of a single: at most 7 significant digits, no trailing zeros, exponent form
// where the value needs more digits than that (1E+07, 1E+09) and below 1e-5.
QString generalSingleText(float value);

// The general text of a value shown in a graph: at most 15 significant digits, no grouping, no
// trailing zeros, no point for whole numbers, a '-' for negatives, and no exponent from 1e-15
// to below 1e15 in absolute value.
QString plainNumberText(double value);
// plainNumberText with a blank ahead of values of 0 and above.
QString signedNumberText(double value);

// The number text the list editors write into their files: a blank ahead of values of 0 and
// above, else "-", then plainNumberText without a zero before the point (" .66", "-.5", " 0").
QString strText(double value);

// A number text of this module with its decimal point shown as the user's locale writes it.
QString toLocaleSeparator(const QString& numberText);

// The leading number of a text: leading blanks skipped, "" or no number gives 0, the rest
// after the number is ignored ("12abc" gives 12).
double val(QStringView text);

// The number a text begins with, read the way the trace files' keyed values and the upload
// records' fields are read: blanks, tabs and line feeds are ignored wherever they stand ("1 2"
// reads 12), then an optional sign, digits with an optional "." fraction and an optional "E" or
// "D" exponent, or "&H" / "&O" with hexadecimal or octal digits. Reading stops at the first
// character that cannot continue the number; a text that begins with none reads 0. A value
// beyond the double's range is an infinity, for the caller's range check to refuse.
double readNumber(QStringView text);
// The number readNumber reads, as a fixed-form text of exactly its digits ("-12.5E3"; a
// hexadecimal or octal number as its decimal digits); "" where it reads 0 for want of a number.
QString readNumberText(QStringView text);

// The whole trimmed text must be a number, with an optional exponent; else nullopt.
std::optional<double> parseNumber(QStringView text);

// A number field of a text trace, which a program of the suite may have written under a locale
// with "," for its decimal sign: parseNumber with "," taken as well as "." (these texts hold no
// grouping, so a text with both is no number).
std::optional<double> parseWrittenNumber(QStringView text);

// parseNumber in the user's number format: the locale's decimal separator in place of "."; a
// text with a "." where the locale writes another separator is not a number.
std::optional<double> parseLocaleNumber(QStringView text);

// What the user types into an editor's cell or box: parseNumber with "." or with the user's
// decimal separator, no grouping.
std::optional<double> parseUserNumber(QStringView text);
// The number parseUserNumber reads, as its trimmed text with "." for the decimal separator: the
// digits exactly as typed.
std::optional<QString> userNumberText(QStringView text);

// Integer conversion with halves rounded to even (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
qint64 roundHalfEven(double value);
// value rounded to places decimal places, an exact half going to the even last digit (0.125
// gives 0.12, 0.375 gives 0.38). A value too large to have a digit at that place, or not
// finite, is returned unchanged.
double roundHalfEven(double value, int places);

// parseNumber, rounded half to even; nullopt when not a number or outside the type's range.
std::optional<qint16> toInt16(QStringView text);
std::optional<qint32> toInt32(QStringView text);

// "True" / "False".
QString boolText(bool value);
// "True"/"False" in any case, "#TRUE#"/"#FALSE#", or a number (non-zero is true); else nullopt.
std::optional<bool> parseBool(QStringView text);

} // namespace text

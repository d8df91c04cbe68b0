/*
 * Splits a line's bytes into kind, name and value. New and changed lines are put together as bytes
 * and parsed again, so the fields describe the Windows-1252 bytes that will be saved, not the text
 * passed in.
 */
#include "IniLine.h"

#include "Blanks.h"
#include "Codepage.h"

namespace ini {
QString singleLine(QStringView text)
{
    QString line = text.toString();
    line.replace(QLatin1Char('\r'), QLatin1Char(' '));
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return line;
}

IniLine IniLine::parse(QByteArray bytes, QByteArray lineEnding)
{
    IniLine line;
    line.text = std::move(bytes);
    line.ending = std::move(lineEnding);
    const QString decoded = ::text::fromCp1252(line.text);
    const QStringView trimmed = ::text::trimBlanks(decoded);
    if (trimmed.isEmpty() || trimmed.front() == QLatin1Char(';'))
        return line;

    if (trimmed.front() == QLatin1Char('[')) {
        // The last "]" closes the name and what follows it is ignored: "[a]b] x" gives "a]b".
        // Without a "]" the line stays Other, even if it holds "=".
        const qsizetype close = trimmed.lastIndexOf(QLatin1Char(']'));
        if (close > 0) {
            line.kind = Kind::Section;
            line.name = ::text::trimBlanks(trimmed.sliced(1, close - 1)).toString();
        }
        return line;
    }

    // The first "=" divides the line, so "a=b=c" has the key "a" and the value "b=c".
    const qsizetype equals = decoded.indexOf(QLatin1Char('='));
    if (equals < 0)
        return line;
    const QStringView key = ::text::trimBlanks(QStringView(decoded).first(equals));
    if (key.isEmpty())
        return line;
    qsizetype valueStart = equals + 1;
    while (valueStart < decoded.size() && ::text::isBlank(decoded[valueStart]))
        ++valueStart;
    line.kind = Kind::Entry;
    line.name = key.toString();
    line.value = ::text::trimBlanks(QStringView(decoded).sliced(valueStart)).toString();
    // Counted in characters but used by replaceValue to cut bytes, which agrees because
    // Windows-1252 has one byte per character. For "k = v" it is 4.
    line.valueStart = valueStart;
    return line;
}

IniLine IniLine::section(QStringView name)
{
    return parse(::text::toCp1252(QStringLiteral("[%1]").arg(name)), {});
}

IniLine IniLine::entry(QStringView key, QStringView value)
{
    return parse(::text::toCp1252(QStringLiteral("%1=%2").arg(key, value)), {});
}

void IniLine::replaceValue(QStringView newValue)
{
    *this = parse(text.left(valueStart) + ::text::toCp1252(newValue), std::move(ending));
}

} // namespace ini

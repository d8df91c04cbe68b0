#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace ini {

// One line of a profile file: its bytes as read, and what the profile rules see in it.
struct IniLine
{
    enum class Kind
    {
        Other, // blank, comment, junk, or a line without '='
        Section, // "[name]"
        Entry, // "key=value"
    };

    QByteArray text; // without its line ending
    QByteArray ending; // "\r\n", "\n", "\r", or empty on a last line without one
    Kind kind = Kind::Other;
    QString name; // section or key, trimmed
    QString value; // entries only, trimmed
    qsizetype valueStart = 0; // where a new value replaces the old one: after '=' and its blanks

    static IniLine parse(QByteArray bytes, QByteArray lineEnding);
    static IniLine section(QStringView name);
    static IniLine entry(QStringView key, QStringView value);

    // Replaces the value and keeps the key as written, blanks around '=' included.
    void replaceValue(QStringView newValue);
};

// Line breaks become blanks, so that a name or value stays on its line.
QString singleLine(QStringView text);

} // namespace ini

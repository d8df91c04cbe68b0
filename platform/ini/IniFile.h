#pragma once

#include "IniLine.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

// Profile files ("[Section]" and "Key=Value" lines, Windows-1252). Sections and keys compare
// without regard to case, the first match wins, names and values are trimmed of blanks. A
// write changes one line and keeps every other line byte for byte, line endings included.
namespace ini {

class IniFile
{
public:
    // A missing, unreadable or garbled file gives an empty or partial file, never a failure.
    static IniFile load(const QString& path);
    // For a change that will be saved: a missing file is empty, but a file that exists and
    // cannot be read gives nullopt, so that saving cannot replace its content.
    static std::optional<IniFile> loadForUpdate(const QString& path);
    static IniFile fromBytes(const QByteArray& bytes);

    std::optional<QString> value(QStringView section, QStringView key) const;
    // The value cut to its first kept characters, "" when the section or key is missing: what a
    // read into a buffer of kept + 1 places gives. For text keys only: see numberValue.
    QString valueKept(QStringView section, QStringView key, int kept) const;
    // A number key's value as every list reader of the suite takes it: whole, whatever its
    // length, "" when the section or key is missing. A number cut to a width reads as another
    // number, so a list saved with every digit would reopen changed.
    QString numberValue(QStringView section, QStringView key) const;
    // Changes the first matching line, or adds the key after the last key of the section, or
    // adds the section at the end of the file. Line breaks in the texts become blanks, so a
    // value can never add lines; an empty key changes nothing.
    void setValue(QStringView section, QStringView key, const QString& value);
    // Removes every key of the section and keeps its other lines, or adds the empty section.
    void clearSection(QStringView section);
    // Keys of the first matching section, in file order, each once.
    QStringList keys(QStringView section) const;

    QByteArray toBytes() const;
    // Written whole or not at all: a failed save, a full disk among them, leaves the old file whole.
    bool save(const QString& path) const;

private:
    qsizetype findSection(QStringView section) const;
    qsizetype sectionEnd(qsizetype header) const;
    qsizetype findKey(qsizetype header, QStringView key) const;
    qsizetype addSection(QStringView section);
    void insertLine(qsizetype at, IniLine line);
    QByteArray newLineEnding() const;

    QList<IniLine> lines_;
};

// The section names of a list file in file order, as every reader of the suite's lists finds
// them: each trimmed line that begins with "[" and ends with "]", from the first "[" to the
// last "]", except the header "[File Information]" (exactly, letter case included). A reader
// that reads lines into a buffer of lineKept characters sees each line cut to them first.
QStringList listEntryNames(const QByteArray& bytes, qsizetype lineKept = -1);

// Reads one value; a missing file, section or key gives the default.
QString readString(
    const QString& path, QStringView section, QStringView key, const QString& defaultValue = {});
// Loads, changes one value and saves; false when the file could not be read or written.
bool writeString(const QString& path, QStringView section, QStringView key, const QString& value);

} // namespace ini

/*
 * Keeps a profile file as a list of parsed lines: lookups scan that list, and saving joins the
 * stored bytes again. A section lookup gives its header's index, and key searches run from there
 * to the next header. These indexes hold only until a line is inserted or removed, so each
 * operation finds them afresh. Edits change memory alone; nothing reaches the disk before save.
 */
#include "IniFile.h"

#include "Blanks.h"
#include "SafeSave.h"

#include <QFile>

namespace ini {
namespace {

constexpr char DefaultLineEnding[] = "\r\n";

bool sameName(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// A section's name as its header line holds it: line breaks as blanks, trimmed.
QString sectionName(QStringView section)
{
    return text::trimBlanks(singleLine(section)).toString();
}

} // namespace

IniFile IniFile::load(const QString& path)
{
    // A file that cannot be opened looks the same here as a missing one, so a result meant to be
    // saved back has to come from loadForUpdate.
    return loadForUpdate(path).value_or(IniFile {});
}

std::optional<IniFile> IniFile::loadForUpdate(const QString& path)
{
    QFile file(path);
    if (!file.exists())
        return IniFile {};
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return fromBytes(file.readAll());
}

IniFile IniFile::fromBytes(const QByteArray& bytes)
{
    IniFile file;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = start;
        while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n')
            ++end;
        // One ending is "\r\n", a lone "\r" or a lone "\n". "A\n\rB" therefore gives three lines,
        // the middle one empty. The ending is stored apart from the text, so toBytes can give back
        // the same bytes.
        qsizetype next = end;
        if (next < bytes.size() && bytes[next] == '\r')
            ++next;
        if (next < bytes.size() && bytes[next] == '\n')
            ++next;
        file.lines_.append(IniLine::parse(bytes.sliced(start, end - start), bytes.sliced(end, next - end)));
        start = next;
    }
    return file;
}

std::optional<QString> IniFile::value(QStringView section, QStringView key) const
{
    const qsizetype header = findSection(section);
    if (header < 0)
        return std::nullopt;
    const qsizetype line = findKey(header, key);
    if (line < 0)
        return std::nullopt;
    return lines_[line].value;
}

QString IniFile::valueKept(QStringView section, QStringView key, int kept) const
{
    return value(section, key).value_or(QString()).left(kept);
}

QString IniFile::numberValue(QStringView section, QStringView key) const
{
    return value(section, key).value_or(QString());
}

void IniFile::setValue(QStringView section, QStringView key, const QString& value)
{
    const QString keyText = singleLine(text::trimBlanks(key));
    if (keyText.isEmpty())
        return;
    const QString valueText = singleLine(value);

    qsizetype header = findSection(section);
    if (header < 0)
        header = addSection(section);
    if (const qsizetype line = findKey(header, keyText); line >= 0) {
        lines_[line].replaceValue(valueText);
        return;
    }
    // Starting at the header puts the first key of an empty section right below it. Otherwise the
    // key follows the last entry, ahead of trailing blank lines and comments: with the header at
    // 3, entries at 4 and 5 and a blank line at 6, the new line goes in at 6.
    qsizetype lastOfSection = header;
    for (qsizetype i = header + 1, end = sectionEnd(header); i < end; ++i) {
        if (lines_[i].kind == IniLine::Kind::Entry)
            lastOfSection = i;
    }
    insertLine(lastOfSection + 1, IniLine::entry(keyText, valueText));
}

void IniFile::clearSection(QStringView section)
{
    const qsizetype header = findSection(section);
    if (header < 0) {
        addSection(section);
        return;
    }
    // Runs backwards, so that a removal shifts only lines already checked and the end worked out
    // once stays good.
    for (qsizetype i = sectionEnd(header) - 1; i > header; --i) {
        if (lines_[i].kind == IniLine::Kind::Entry)
            lines_.removeAt(i);
    }
}

QStringList IniFile::keys(QStringView section) const
{
    QStringList names;
    const qsizetype header = findSection(section);
    if (header < 0)
        return names;
    for (qsizetype i = header + 1, end = sectionEnd(header); i < end; ++i) {
        // A repeated key is listed once, in the spelling of its first line, which is also the line
        // that value reads.
        if (lines_[i].kind == IniLine::Kind::Entry && !names.contains(lines_[i].name, Qt::CaseInsensitive))
            names.append(lines_[i].name);
    }
    return names;
}

QByteArray IniFile::toBytes() const
{
    QByteArray bytes;
    for (const IniLine& line : lines_)
        bytes += line.text + line.ending;
    return bytes;
}

bool IniFile::save(const QString& path) const
{
    return files::saveWhole(path, toBytes()).saved;
}

qsizetype IniFile::findSection(QStringView section) const
{
    const QString name = sectionName(section);
    for (qsizetype i = 0; i < lines_.size(); ++i) {
        if (lines_[i].kind == IniLine::Kind::Section && sameName(lines_[i].name, name))
            return i;
    }
    return -1;
}

qsizetype IniFile::sectionEnd(qsizetype header) const
{
    qsizetype end = header + 1;
    while (end < lines_.size() && lines_[end].kind != IniLine::Kind::Section)
        ++end;
    return end;
}

qsizetype IniFile::findKey(qsizetype header, QStringView key) const
{
    const QStringView name = text::trimBlanks(key);
    for (qsizetype i = header + 1, end = sectionEnd(header); i < end; ++i) {
        if (lines_[i].kind == IniLine::Kind::Entry && sameName(lines_[i].name, name))
            return i;
    }
    return -1;
}

qsizetype IniFile::addSection(QStringView section)
{
    insertLine(lines_.size(), IniLine::section(sectionName(section)));
    return lines_.size() - 1;
}

void IniFile::insertLine(qsizetype at, IniLine line)
{
    // A file that ended without a line break keeps ending so: the new last line takes over.
    line.ending = newLineEnding();
    // Without the swap the old last line would have no break after it, and the new line would run
    // on from it in the saved bytes.
    if (at == lines_.size() && !lines_.isEmpty() && lines_.back().ending.isEmpty())
        std::swap(line.ending, lines_.back().ending);
    lines_.insert(at, std::move(line));
}

QByteArray IniFile::newLineEnding() const
{
    // The first ending found serves for new lines, even where the file mixes several; the default
    // applies only when no line has one.
    for (const IniLine& line : lines_) {
        if (!line.ending.isEmpty())
            return line.ending;
    }
    return DefaultLineEnding;
}

} // namespace ini

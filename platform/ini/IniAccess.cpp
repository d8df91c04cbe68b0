/*
 * Reads and writes single profile values by path, loading the whole file anew on each call, and
 * lists section names straight from the raw bytes without an IniFile.
 */
#include "Codepage.h"
#include "IniFile.h"

namespace ini {

QStringList listEntryNames(const QByteArray& bytes, qsizetype lineKept)
{
    QStringList entries;
    for (QByteArray raw : bytes.split('\n')) {
        if (raw.endsWith('\r'))
            raw.chop(1);
        // The cut counts bytes and comes before the trimming: with lineKept 4, "[Ab]x" becomes
        // "[Ab]" and is listed, while "[Abc]" becomes "[Abc" and is not.
        const QString line = text::fromCp1252(lineKept < 0 ? raw : raw.left(lineKept)).trimmed();
        if (line.size() < 2 || line == QLatin1String("[File Information]"))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']')))
            entries << line.mid(1, line.size() - 2);
    }
    return entries;
}

QString readString(const QString& path, QStringView section, QStringView key, const QString& defaultValue)
{
    return IniFile::load(path).value(section, key).value_or(defaultValue);
}

bool writeString(const QString& path, QStringView section, QStringView key, const QString& value)
{
    std::optional<IniFile> file = IniFile::loadForUpdate(path);
    if (!file)
        return false;
    file->setValue(section, key, value);
    return file->save(path);
}

} // namespace ini

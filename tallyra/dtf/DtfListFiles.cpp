#include "DtfListFiles.h"

#include <QDir>
#include <QFile>

#include <APIDeclares.h>
#include <App_Main.h>
#include <Codepage.h>
#include <Numbers.h>

namespace dtflists {

QString cableListName(int coaxOption)
{
    static const char* const names[]
        = {"cables1000Mhz.lst", "cables2000Mhz.lst", "cables2500Mhz.lst", "cables6000Mhz.lst"};
    return QString::fromLatin1(names[coaxOption]);
}

QString waveguideListName()
{
    return QStringLiteral("wvguides.lst");
}

QString listPath(const QString& fileName)
{
    return QDir(App_Main::ProgramFolder()).filePath(fileName);
}

std::optional<QStringList> readEntries(const QString& path)
{
    if (APIDeclares::File_Exists(path) == 0)
        return std::nullopt;
    QStringList entries;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return entries;
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (const QByteArray& bytes : lines) {
        const QString line = text::fromCp1252(bytes).trimmed();
        if (line.isEmpty() || line == QLatin1String("[File Information]"))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']')) && line.size() >= 2)
            entries << line.mid(1, line.size() - 2);
    }
    return entries;
}

double entryValue(const QString& path, const QString& entry, const QString& key)
{
    return text::val(APIDeclares::Read_Ini_String(entry, key, path));
}

} // namespace dtflists

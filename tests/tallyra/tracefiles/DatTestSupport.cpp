/*
 * Turns .dat texts into records and back, and carries them to and from disk for the tests. Writing
 * encodes to Windows-1252 and then scrambles; reading applies the same scramble call again before
 * decoding, so the tests rely on that call undoing itself.
 */
#include "DatTestSupport.h"

#include "Codepage.h"
#include "DatWriter.h"
#include "Scramble.h"

#include <QFile>

namespace dattest {

QStringList records(const QString& text)
{
    return text.split(QStringLiteral("\r\n"));
}

QString joinRecords(const QStringList& records)
{
    return records.join(QStringLiteral("\r\n"));
}

QString builtText()
{
    QString text;
    return File_IO::Build_Dat_Text(text) == -1 ? text : QString();
}

void writeDatFile(const QString& path, const QString& text)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(File_IO::Scramble_Dat_Text(text::toCp1252(text)));
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString fileText(const QString& path)
{
    return text::fromCp1252(File_IO::Scramble_Dat_Text(fileBytes(path)));
}

// Walks to the longer length, so a surplus record on either side counts as a difference. The
// record number reported counts from 1, unlike the indices of records().
QString firstDifference(const QString& expected, const QString& actual)
{
    const QStringList a = records(expected);
    const QStringList b = records(actual);
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
        const QString left = i < a.size() ? a.at(i) : QStringLiteral("<none>");
        const QString right = i < b.size() ? b.at(i) : QStringLiteral("<none>");
        if (left != right)
            return QStringLiteral("record %1: expected %2, got %3").arg(i + 1).arg(left, right);
    }
    return {};
}

} // namespace dattest

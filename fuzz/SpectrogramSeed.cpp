/*
 * Keeps the first 60 and the last 41 pieces of the text and writes them back over the same file.
 */
#include "SpectrogramSeed.h"

#include <QByteArray>
#include <QFile>
#include <QList>

bool shortenSpectrogramText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QList<QByteArray> lines = file.readAll().split('\n');
    file.close();
    constexpr int HeadLines = 60;
    constexpr int StampLines = 41; // with the empty piece after the last line end
    QByteArray shortened;
    for (const QByteArray& line : lines.mid(0, HeadLines) + lines.mid(lines.size() - StampLines))
        shortened += line + '\n';
    // The loop ends the empty last piece with a line end too, which would add a blank line.
    shortened.chop(1);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(shortened) == shortened.size();
}

/*
 * Serves the rest of the program with text conversion, INI values, waiting, a tick count and file
 * tests, mostly by short calls into the codepage, INI and clock helpers. The wait and the tick
 * count ask the same timing::clock(), so a difference of ticks taken round a wait is measured on
 * the clock that did the waiting. The file tests use Qt's file classes, and nothing here keeps
 * state between calls.
 */
#include "APIDeclares.h"

#include "Clock.h"
#include "Codepage.h"
#include "IniFile.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace APIDeclares {

namespace {

// The platform's profile reader gets a buffer of 127 characters, one of them for the end mark.
constexpr qsizetype IniValueMaxLength = 126;

// Returns a view into the caller's characters, not a copy, so their owner must outlive the result.
QStringView trimmedOfSpaces(QStringView text)
{
    while (text.startsWith(u' '))
        text = text.sliced(1);
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

// Only * and ? are wildcards, as in the platform's directory search; every other character,
// brackets included, stands for itself.
QRegularExpression wildcardExpression(QStringView pattern)
{
    QString expression;
    for (const QChar c : pattern) {
        if (c == u'*')
            expression += QStringLiteral(".*");
        else if (c == u'?')
            expression += u'.';
        else
            expression += QRegularExpression::escape(QString(c));
    }
    // Anchoring makes the whole name match: "*.txt" becomes ".*\.txt" and takes "a.txt" but not
    // "a.txt.bak".
    return QRegularExpression(QRegularExpression::anchoredPattern(expression));
}

bool anyFileMatches(const QFileInfo& info)
{
    const QRegularExpression expression = wildcardExpression(info.fileName());
    // Only the last part of the path is a pattern; the directory part is taken literally.
    const QStringList files = QDir(info.path()).entryList(QDir::Files | QDir::Hidden);
    return std::any_of(files.cbegin(), files.cend(),
        [&expression](const QString& name) { return expression.match(name).hasMatch(); });
}

} // namespace

QString To_Unicode(QByteArrayView bytes)
{
    // The named string keeps the characters alive until toString() has copied the trimmed view.
    const QString converted = text::fromCp1252(bytes);
    return trimmedOfSpaces(converted).toString();
}

QByteArray To_Ansi(QStringView text)
{
    return text::toCp1252(text);
}

QString Read_Ini_String(const QString& section, const QString& key, const QString& file)
{
    return ini::readString(file, section, key).left(IniValueMaxLength);
}

void Wait_ms(int ms)
{
    timing::clock().waitMs(ms);
}

qint64 GetTickCount()
{
    return timing::clock().nowMs();
}

qint64 Get_File_Info(const QString& path, QDateTime& created, QDateTime& accessed, QDateTime& written)
{
    const QFileInfo file(path);
    if (!file.exists() || !file.isFile())
        return -1;
    // Cuts to whole seconds, so 12:00:05.730 is handed out as 12:00:05.000.
    const auto take = [](QDateTime& output, const QDateTime& time) {
        // Seconds are what the properties show.
        if (time.isValid())
            output = time.toLocalTime().addMSecs(-time.time().msec());
    };
    take(created, file.birthTime());
    take(accessed, file.lastRead());
    take(written, file.lastModified());
    return file.size();
}

qint16 File_Exists(const QString& path)
{
    if (path.isEmpty())
        return 0;
    const QFileInfo info(path);
    const QString name = info.fileName();
    // A plain name must be a file itself, so a directory gives 0.
    const bool found = name.contains(u'*') || name.contains(u'?') ? anyFileMatches(info) : info.isFile();
    return found ? -1 : 0;
}

} // namespace APIDeclares

/*
 * Turns arbitrary text into a usable file name by replacing characters one for one and then
 * trimming the ends.
 */
#include "SafeFileName.h"

namespace KorvCapture {

namespace {

bool isUnsafe(QChar c)
{
    static const QString reserved = QStringLiteral("/\\<>:\"|?*");
    return c.category() == QChar::Other_Control || reserved.contains(c);
}

} // namespace

QString Safe_File_Base_Name(const QString& text)
{
    QString name = text;
    for (QChar& c : name) {
        if (isUnsafe(c))
            c = QLatin1Char('_');
    }
    // Runs after the replacement, so a leading tab is already an underscore and stays.
    qsizetype start = 0;
    while (start < name.size() && (name[start] == QLatin1Char('.') || name[start].isSpace()))
        ++start;
    name = name.mid(start).trimmed();
    return name.isEmpty() ? QStringLiteral("Untitled") : name;
}

} // namespace KorvCapture

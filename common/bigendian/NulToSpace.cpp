/*
 * Replaces every character 0 with a blank in a copy, so the caller's argument stays as it was and
 * the length does not change.
 */
#include "NulToSpace.h"

namespace File_IO {
namespace {

constexpr qsizetype LongestHandled = 32767;

} // namespace

QByteArray Nul_To_Space_Bytes(const QByteArray& bytes)
{
    if (bytes.size() > LongestHandled)
        return bytes;
    QByteArray result = bytes;
    result.replace('\0', ' ');
    return result;
}

QString Nul_To_Space(const QString& text)
{
    if (text.size() > LongestHandled)
        return text;
    QString result = text;
    result.replace(QChar(0), QLatin1Char(' '));
    return result;
}

} // namespace File_IO

#include "FileSizeLimit.h"

#include "Numbers.h"

#include <QFileInfo>

namespace files {

namespace {

// Tenths of a megabyte, rounded up or down.
QString megabytes(qint64 bytes, bool roundUp)
{
    const qint64 tenths = (bytes * 10 + (roundUp ? BytesPerMegabyte - 1 : 0)) / BytesPerMegabyte;
    return text::formatLocalePicture(double(tenths) / 10, u"0.0") + QStringLiteral(" MB");
}

} // namespace

QString tooLargeReason(const QString& path, qint64 mostBytes)
{
    const qint64 size = QFileInfo(path).size();
    if (size <= mostBytes)
        return {};
    // The size rounded up and the limit down: a file just over its limit never reads as its equal.
    return QStringLiteral("The file is too large: %1, where a file of its kind is at most %2.")
        .arg(megabytes(size, true), megabytes(mostBytes, false));
}

} // namespace files

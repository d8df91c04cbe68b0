#include "FileSizeLimit.h"

#include "Numbers.h"

#include <QFileInfo>

namespace files {

QString tooLargeReason(const QString& path, qint64 mostBytes)
{
    const qint64 size = QFileInfo(path).size();
    if (size <= mostBytes)
        return {};
    const auto megabytes = [](qint64 bytes) {
        return text::formatLocalePicture(double(bytes) / BytesPerMegabyte, u"0.0") + QStringLiteral(" MB");
    };
    return QStringLiteral("The file is too large: %1, where a file of its kind is at most %2.")
        .arg(megabytes(size), megabytes(mostBytes));
}

} // namespace files

/*
 * Truncates the named file at each write, so no bytes of a longer earlier input remain, and
 * reports a short write as an empty path.
 */
#include "FuzzFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace fuzzfiles {

QString folderPath()
{
    static const QTemporaryDir folder;
    return folder.path();
}

QString write(const QString& name, QByteArrayView bytes)
{
    QFile file(QDir(folderPath()).filePath(name));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(bytes.data(), bytes.size()) != bytes.size())
        return {};
    return file.fileName();
}

} // namespace fuzzfiles

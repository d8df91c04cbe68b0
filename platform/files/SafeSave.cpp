/*
 * Writes the bytes through a QSaveFile and returns the outcome as a value, stopping at the first
 * step that fails.
 */
#include "SafeSave.h"

#include <QSaveFile>

namespace files {

SaveOutcome saveWhole(const QString& path, QByteArrayView bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {false, file.errorString()};
    if (file.write(bytes.data(), bytes.size()) != bytes.size() || !file.flush()) {
        // Taken before cancelWriting, which sets an error of its own.
        const QString error = file.errorString();
        file.cancelWriting();
        return {false, error};
    }
    if (!file.commit())
        return {false, file.errorString()};
    return {true, {}};
}

} // namespace files

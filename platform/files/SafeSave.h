#pragma once

#include <QByteArrayView>
#include <QString>

// Writing a file whole or not at all. QSaveFile alone can rename an empty temporary file over a
// good one when its buffer fails to flush at commit (a full disk), so every save of the suite
// goes through here: each write is checked, the buffer is flushed and checked, and on any
// failure the temporary file is dropped, leaving an earlier file byte for byte.
namespace files {

struct SaveOutcome
{
    bool saved = false;
    // The system's description of why the file was not saved; empty when it was.
    QString error;
};

[[nodiscard]] SaveOutcome saveWhole(const QString& path, QByteArrayView bytes);

} // namespace files

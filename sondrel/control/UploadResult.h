#pragma once

#include <QByteArray>
#include <QString>

// What an upload request gives its host: the record, no record (the trace has no upload), or a
// failed build with its reason, which then gives no bytes.
namespace sondrel {

struct UploadRecord
{
    QByteArray bytes; // empty when the trace has no upload or the build failed
    QString failure; // why the build failed; "" otherwise

    bool failed() const { return !failure.isEmpty(); }
};

// The same record as text, one character per byte.
struct UploadRecordText
{
    QString text;
    QString failure;

    bool failed() const { return !failure.isEmpty(); }
};

} // namespace sondrel

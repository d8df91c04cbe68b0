#pragma once

#include <QByteArrayView>
#include <QString>

// The files a target hands its input to, in one temporary folder of the process, made at the
// first call and removed at its end.
namespace fuzzfiles {

QString folderPath();
// Writes the bytes to the named file of the folder, replacing it; "" when they could not all be
// written.
QString write(const QString& name, QByteArrayView bytes);

} // namespace fuzzfiles

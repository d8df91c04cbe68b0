#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace harnel {

// The hand-over texts travel as bytes: each 16-bit unit as two bytes, low byte first, so that a
// NUL or a lone surrogate comes back unit for unit.
QByteArray encodeUnits(const QString& text);
// nullopt for an odd number of bytes.
std::optional<QString> decodeUnits(const QByteArray& bytes);

} // namespace harnel

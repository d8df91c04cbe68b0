#pragma once

#include <QByteArray>

// The instrument's 32-bit big-endian fields.
namespace sim {

void appendU32(QByteArray& bytes, quint32 value);
quint32 u32At(const QByteArray& bytes, qsizetype at);

} // namespace sim

#pragma once

#include <QString>
#include <QtGlobal>

// The suite reads its files whole. A file far larger than any of its kind (a list, a trace, a
// settings file) would hold a program for seconds and take its memory while it is read and
// parsed, only to be refused or to show nonsense: such a file is refused before it is read.
namespace files {

inline constexpr qint64 BytesPerMegabyte = 1024 * 1024;

// Why the file is too large for its kind, whose files are never larger than mostBytes; empty
// when it is not (or cannot be seen: the reader then reports that as it always has).
QString tooLargeReason(const QString& path, qint64 mostBytes);

} // namespace files

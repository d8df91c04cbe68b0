#pragma once

#include "TestSupport.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// Small helpers of the .dat tests: texts as lists of records, files written from a text.
namespace dattest {

QStringList records(const QString& text);
QString joinRecords(const QStringList& records);

// The record text the writer builds from the store now; empty when it fails.
QString builtText();

// Writes the text as a .dat file is stored (Windows-1252, scrambled).
void writeDatFile(const QString& path, const QString& text);
QByteArray fileBytes(const QString& path);
// The unscrambled text of a .dat file.
QString fileText(const QString& path);

// "" when both texts hold the same records, else the first differing record of each.
QString firstDifference(const QString& expected, const QString& actual);

} // namespace dattest

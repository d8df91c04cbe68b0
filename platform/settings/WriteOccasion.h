#pragma once

#include <QString>
#include <QStringList>

// A settings file that cannot be written (its folder read-only, its disk full) keeps what it held,
// and the run's change reaches it only if a later write finds room: the user hears of it once
// per occasion, as they see the writes (a program's exit, a dialog's OK, one command), not once
// per key.
namespace settings {

// Hears of the files of one occasion that could not be written, each named once.
using UnwrittenReport = void (*)(const QStringList& files);

// Makes report the one that hears from now on, and returns the one that heard so far; without
// one, the files are only logged.
UnwrittenReport setUnwrittenReport(UnwrittenReport report);

// The writes made while an occasion lives are one occasion; occasions inside it join it. Its
// unwritten files are reported when the outermost one ends. A write outside every occasion is an
// occasion of its own.
class WriteOccasion
{
public:
    WriteOccasion();
    ~WriteOccasion();
    WriteOccasion(const WriteOccasion&) = delete;
    WriteOccasion& operator=(const WriteOccasion&) = delete;
};

// The store's writes name here a file that they could not write.
void noteUnwritten(const QString& file);

} // namespace settings

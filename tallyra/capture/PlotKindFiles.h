#pragma once

#include <QByteArray>
#include <QLatin1StringView>
#include <QString>

#include <WindowPools.h>

namespace KorvCapture {

// A stored trace that the trace-view control saves: the window whose control writes it and the
// extension of its text trace file.
struct PlotKindFile
{
    qint16 entryMode;
    WindowKind window;
    QLatin1StringView extension;
};

// The row of a directory entry's mode; nullptr for a kind the program writes as a .dat file.
const PlotKindFile* plotKindFileOf(qint16 entryMode);

// Has a window of the kind that is never shown save the raw reply as the kind's text trace file
// at path; false when the control refused the record or could not write it.
bool Save_Plot_Kind_File(const PlotKindFile& kind, const QByteArray& payload, const QString& path);

} // namespace KorvCapture

#pragma once

#include "PlotCore.h"
#include "RecordBytes.h"

#include <QStringList>

// Records of the analyser kinds as the instruments send them: the common header, then a body of
// zeros that a test fills at the body tables' positions.
namespace analyserfixtures {

inline RecordBytes analyserRecord(quint8 kind, int points, int size)
{
    RecordBytes record(size);
    record.text(5, "SA-1000").text(12, "3.20").u8(16, kind).text(21, "12/15/2026").text(31, "16:45:00");
    record.text(39, "Mast 2").u16(55, quint32(points));
    return record;
}

// A network-analyser record with room for every point.
inline RecordBytes vnaRecord(quint8 kind, int points)
{
    return analyserRecord(kind, points, 324 + 8 * points);
}

// A SPA analyser record with room for every level.
inline RecordBytes spaRecord(int points)
{
    return analyserRecord(48, points, 431 + 4 * points);
}

// The value of the parameter line of the key; "<none>" when there is no such line.
inline QString paramValue(const sondrel::PlotCore& core, const QString& key)
{
    for (const QString& line : core.state().lstParameters) {
        if (line.startsWith(key + u'\t'))
            return line.mid(key.size() + 1);
    }
    return QStringLiteral("<none>");
}

} // namespace analyserfixtures

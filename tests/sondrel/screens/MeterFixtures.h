#pragma once

#include "PlotCore.h"
#include "RecordBytes.h"
#include "ScreenPrimitives.h"

#include <QLocale>

#include <functional>

// The power, E1/T1 and channel-scanner traces as their records arrive, with the settings a test
// needs written into the control's record afterwards, as a loaded file would leave them.
namespace meterfixtures {

// The record of the kind with the header the control reads and a body of zeros.
inline QByteArray kindRecord(quint8 kind)
{
    const int size = kind == 67 ? 126 : kind == 57 ? 626 : kind == 96 || kind == 112 ? 697 : 158;
    RecordBytes record(size);
    record.text(5, "KV-2000")
        .text(12, "3.20")
        .u8(16, kind)
        .text(21, "12/15/2026")
        .text(31, "16:45:00")
        .text(39, "Site 4")
        .u16(55, 1);
    return record.bytes();
}

} // namespace meterfixtures

class MeterScreenTest : public CellularScreenTest
{
protected:
    MeterScreenTest() { QLocale::setDefault(QLocale::c()); }

    // Shows a record of the kind, then redraws it with the record edited.
    void show(quint8 kind, const std::function<void(sondrel::PlotState&)>& edit)
    {
        ASSERT_TRUE(core_.DisplayTraceB(meterfixtures::kindRecord(kind)));
        edit(state());
        core_.RedrawTrace();
    }

    // The value the panel printed right of the label column on the row whose text starts at Y.
    QString valueOf(double textY, double labelColumnEnd = 186)
    {
        for (const picturebox::Primitive& p :
            screenprimitives::ofKind(boxes().ParamBox, picturebox::Primitive::Kind::Text)) {
            if (p.from.x() > labelColumnEnd && p.from.y() >= textY - 0.5 && p.from.y() < textY + 6)
                return p.text;
        }
        return QStringLiteral("<none>");
    }
};

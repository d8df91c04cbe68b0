#pragma once

#include "Plot.h"
#include "RecordBytes.h"
#include "UploadFixture.h"

// A trace-view window of the control's kinds: the trace its control shows is what it uploads.
class PlotWindow : public HeldTraceWindow
{
public:
    using HeldTraceWindow::HeldTraceWindow;

    sondrel::Plot* plot = new sondrel::Plot(this);

    bool GetUpLoadTrace(QByteArray& TraceString) override
    {
        const sondrel::UploadRecord record = plot->GetUpLoadTraceB(QString());
        if (record.failed() || record.bytes.isEmpty())
            return false;
        TraceString = record.bytes;
        return true;
    }
};

// A CDMA record of firmware 3.14 as the instrument sends it, its channel power at 0 dBm.
inline QByteArray controlCdmaRecord()
{
    return RecordBytes(1839)
        .text(5, "KV-3000")
        .text(12, "3.14")
        .u8(16, 144)
        .text(21, "12/15/2026")
        .text(31, "16:45:00")
        .text(39, "Site 9")
        .u16(55, 128)
        .u32(166, 60000)
        .bytes();
}

#pragma once

#include <QByteArray>
#include <QLatin1StringView>
#include <QString>
#include <QtGlobal>

// What a window that hosts the trace-view control takes from its openers and savers: the
// control's trace name and selected sweep, the raw instrument reply to decode and draw, the text
// trace files and power-meter .dat files to load, and the text trace files it writes.
class TraceViewHost
{
public:
    virtual ~TraceViewHost() = default;

    virtual QString TraceName() const = 0;
    // The text trace file the shown trace was opened from or last written to; empty when none.
    virtual QString TraceFile() const = 0;
    virtual void setTraceName(const QString& name) = 0;
    virtual void setTraceNum(qint16 number) = 0;
    virtual bool DisplayTraceB(QByteArray& StringBuffer) = 0;
    // Loads a text trace file by the control's loader of that name (the kinds table's names).
    virtual void loadText(QLatin1StringView loader, const QString& text, const QString& path) = 0;
    // A power-meter .dat file, raw, one character per byte; false when it cannot be read.
    virtual bool LoadPowerMeterDat(const QByteArray& raw) = 0;
    // The shown trace as the kind's text trace file; an empty path lets the control ask for one.
    // On return path holds the file written.
    virtual bool SaveTrace(QString& path) = 0;
    virtual bool SaveRawTraceB(const QByteArray& payload, QString& path) = 0;
};

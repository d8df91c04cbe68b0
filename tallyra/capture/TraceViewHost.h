#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// What a window that hosts the trace-view control takes from the opener of a captured trace:
// the control's trace name, its selected sweep and the raw instrument reply to decode and draw.
class TraceViewHost
{
public:
    virtual ~TraceViewHost() = default;

    virtual void setTraceName(const QString& name) = 0;
    virtual void setTraceNum(qint16 number) = 0;
    virtual bool DisplayTraceB(QByteArray& StringBuffer) = 0;
};

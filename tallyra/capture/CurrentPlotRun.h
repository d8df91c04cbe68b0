#pragma once

#include "CurrentPlotRoads.h"

#include <QByteArray>
#include <QString>

#include <LinkResult.h>

namespace KorvCapture {

// One capture of the instrument's current trace, from opening the port to one of its ends.
class CurrentPlotRun
{
public:
    void run();

private:
    enum class Ending
    {
        PortNotOpened, // the port never opened: nothing was sent
        Normal,
        Abort,
        Error,
    };

    Ending converse();
    Ending currentRoad();
    Ending deliverCurrentTrace(const QByteArray& reply);
    Ending deliverLinkedPair();
    Ending legacyRoad();
    Ending deliverLegacyTrace(const QByteArray& buffer);
    // Failed reads end the capture normally with a line in the capture-error window; a reply
    // that reads but does not decode (too short for its kind) takes the error end.
    Ending failedCapture(const QString& line);

    void requestTrace(CurrentTraceRequest request);
    bool linkedTraceAwaited() const;

    void finish(Ending ending);
    void normalEnd();
    void abortEnd();
    void errorEnd();
    void showAborting();
    void shutDownLink();

    QString familyText_;
    int family_ = 0;
    QString model_;
    QString firmware_;
    quint32 serial_ = 0;
    bool speedSwitched_ = false;
    LinkResult lastResult_ = LINK_OK;
};

} // namespace KorvCapture

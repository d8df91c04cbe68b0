#pragma once

#include "SimEngine.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QElapsedTimer>
#include <QString>

#include <csignal>

namespace sim {

// Serves the engine on a pseudo-terminal in real time. The slave side is what the program
// opens as its serial port; the PC side's speed is the slave's, read through the master.
class PtyServer
{
public:
    explicit PtyServer(SimEngine& engine);
    ~PtyServer();
    PtyServer(const PtyServer&) = delete;
    PtyServer& operator=(const PtyServer&) = delete;

    // Opens the pseudo-terminal; false with a message when it cannot.
    bool start(QString& error);
    QString slavePath() const { return slavePath_; }

    // Answers until stop becomes non-zero (a signal handler sets it).
    void serve(const volatile std::sig_atomic_t& stop);

private:
    qint32 pcBaud() const;
    // Reads what the PC sent until nothing waits; returns when the line was seen quiet.
    qint64 readFromPc();
    void writeDue(qint64 nowMs);
    // Writes all of bytes, waiting while the line is full; stops when the line has gone.
    void writeAll(QByteArrayView bytes);

    SimEngine& engine_;
    int master_ = -1;
    int slave_ = -1;
    QString slavePath_;
    QElapsedTimer clock_;
    QByteArray unwritten_; // due bytes held back by the pieces of the config
    qint64 nextPieceMs_ = 0;
    // The last time a read found nothing waiting.
    qint64 quietSeenMs_ = 0;
};

} // namespace sim

#pragma once

#include "SimEngine.h"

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
    void readFromPc(qint64 nowMs);
    void writeDue(qint64 nowMs);

    SimEngine& engine_;
    int master_ = -1;
    int slave_ = -1;
    QString slavePath_;
};

} // namespace sim

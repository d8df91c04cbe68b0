/*
 * Loads the configuration, opens the transcript, starts the server, then serves until a signal
 * handler sets the shared stop flag. Wrong arguments exit with 2, a failed startup step with 1.
 */
#include "PtyServer.h"
#include "SimConfig.h"
#include "SimEngine.h"

#include <QString>

#include <csignal>
#include <cstdio>

namespace {

// A handler may portably write this type while the main flow reads it.
volatile std::sig_atomic_t stopRequested = 0;

void requestStop(int)
{
    stopRequested = 1;
}

int usage()
{
    std::fputs("Usage: instrument-sim --config FILE\n", stderr);
    return 2;
}

} // namespace

// Answers as an instrument on a pseudo-terminal: prints the slave's path on one line, then
// serves until SIGTERM or SIGINT.
int main(int argc, char** argv)
{
    if (argc != 3 || QString::fromLocal8Bit(argv[1]) != QStringLiteral("--config")) {
        return usage();
    }
    const sim::ConfigLoad load = sim::loadSimConfig(QString::fromLocal8Bit(argv[2]));
    if (!load.config) {
        std::fprintf(stderr, "instrument-sim: %s\n", qPrintable(load.error));
        return 1;
    }
    sim::SimEngine engine(*load.config);
    if (!engine.transcript().openFile(load.config->transcriptPath)) {
        std::fprintf(stderr, "instrument-sim: cannot write the transcript %s\n",
            qPrintable(load.config->transcriptPath));
        return 1;
    }
    sim::PtyServer server(engine);
    QString error;
    if (!server.start(error)) {
        std::fprintf(stderr, "instrument-sim: %s\n", qPrintable(error));
        return 1;
    }
    // Installed before the path is printed, so a reader that signals at once already meets the
    // handlers.
    std::signal(SIGTERM, requestStop);
    std::signal(SIGINT, requestStop);
    std::printf("%s\n", qPrintable(server.slavePath()));
    // Piped stdout is normally block-buffered; unflushed, the path could stay unseen while serve
    // runs.
    std::fflush(stdout);
    server.serve(stopRequested);
    return 0;
}

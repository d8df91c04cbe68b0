#pragma once

#include "../shell/ShellFixture.h"
#include "ScopedPlotHostWindows.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <PlotHostWindows.h>

// A record of a trace-view kind as the instrument sends it: the identity the control reads and a
// body of zeros, of the kind's length.
int controlRecordSize(quint8 kind);
// Kind 87 gives the spectrogram record of 80 sweeps instead, whatever the version.
constexpr quint8 SpectrogramRecordKind = 87;
QByteArray controlRecord(quint8 kind, const char* version = "3.20");

// The text trace file the control writes for the record, at path; false when it could not.
bool writeTextTrace(const QByteArray& record, const QString& path);

// The main window with the control windows registered, on virtual time with a scripted user.
class PlotHostTest : public ShellTest
{
protected:
    void SetUp() override;

    // A window of the kind opened through its pool and shown in the main window.
    PlotHostWindow* openHost(WindowKind kind);
    // File > Open of the path, with the scripted dialog answering it.
    void openFromMenu(const QString& path);
    PlotHostWindow* activeHost() const;
    // The windows of the kind's pool whose slots are in use.
    int usedSlots(WindowKind kind) const;

    ScopedPlotHostWindows hosts_;
    QTemporaryDir folder_;
};

#pragma once

#include "CaptureWindowFixture.h"
#include "DecoderFixtures.h"
#include "StoredUiDriver.h"

#include <QTemporaryDir>

#include <CaptureDatabase.h>
#include <FrmDownloadDialogKV6.h>

// A stored-plot capture against the in-process simulator: the instrument's stored records,
// the capture commands of the main window, and the download dialog answered by clicks.
class StoredCaptureTest : public CurrentPlotTest
{
public:
    // A family-23 return-loss record of the given points and name, stored on 01/15/2024; with a
    // single limit that is on when its raw value is given.
    static QByteArray returnLoss(const char* name, const char* time = "10:30:00", int points = 130,
        std::optional<quint32> singleLimit = std::nullopt);
    // A newer-family spectrum record; with acpr its adjacent-channel block is asked for.
    static QByteArray spectrum(const char* name, bool acpr = false);
    // A power-meter record.
    static QByteArray powerMeter(const char* name);
    // A stored record of a trace-view kind, named as the instrument lists it.
    static QByteArray controlKind(quint8 kind, const char* name);

protected:
    void SetUp() override;
    void TearDown() override;

    static sim::SimConfig stored(
        quint16 family, const QByteArray& firmware, const QList<QByteArray>& records);
    // An instrument that keeps auto-saved spectrograms, with one in the slot, saved on 01/15/24 at
    // 09:00:00.
    static void withAutoSavedSpectrogram(sim::SimConfig& config, int slot);
    // A fault: the command's answers for trace n are replaced as kind says, skipping the first
    // skip of them, count times (-1 every one).
    static sim::FaultRule fault(
        quint8 command, std::optional<int> trace, sim::FaultKind kind, int skip = 0, int count = -1);

    // The dialog's answer: a click on each day node listed, then OK (or its .dat-file form).
    void selectDays(std::vector<int> days = {0});
    // The dialog's answer: a click on each trace node (day 0) listed, then OK.
    void selectTraces(std::vector<int> traces);
    void captureToScreen();
    void captureToDatFiles();
    void captureToDatabase();

    // The report lines of the capture-error window.
    QStringList reportLines() const;
    // The commands the instrument received from the first that starts with from (all: "").
    QStringList commandsFrom(const QString& from) const;
    bool received(const QString& command) const { return commands().contains(command); }
    // The last three commands (the release: C5 00, 13 00, FF after a speed switch).
    QStringList lastCommands() const { return commands().mid(commands().size() - 3); }

    class RecordingDatabase : public CaptureDatabaseClient
    {
    public:
        void Store_Plot(const QString& db_key, const QString& plot_name) override
        {
            stored << db_key + QLatin1Char(':') + plot_name;
        }
        void Report_Not_Written(const QString& db_key) override { notWritten << db_key; }
        QStringList stored;
        QStringList notWritten;
    };
    RecordingDatabase database;
    QTemporaryDir folder;
};

// What the PC sends to let the instrument go when a stored capture ends.
inline const QStringList ReleaseCommands {
    QStringLiteral("C5 00"), QStringLiteral("13 00"), QStringLiteral("FF")};

#pragma once

#include "ShellFixture.h"

#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <HarnelClient.h>
#include <Msgboxfrm.h>
#include <PrivateSessionBus.h>
#include <frmDbSelect.h>

// The main window with its database commands, the real server on a bus of the test's own, and
// a folder for the databases.
class DatabaseTest : public ShellTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    QString pathOf(const QString& name) const { return folder_.filePath(name); }

    // The menu command, then the selection dialog it shows.
    frmDbSelect* choose(QMenu* menu, QAction* item);
    frmDbSelect* chooseFileDatabase() { return choose(main_->menus().mnuFile, main_->menus().mnuDatabase); }
    static void clickEntry(frmDbSelect* dialog, int row);
    static void clickOk(frmDbSelect* dialog);
    // In mode "Open": entry 1 and OK, the save dialog answering path.
    void createThroughDialog(frmDbSelect* dialog, const QString& path);
    // In mode "Open": entry 0 and OK, the open dialog answering path.
    void openThroughDialog(frmDbSelect* dialog, const QString& path);

    // A new database of the collection with one empty session made current, as the dialog
    // leaves it for a store.
    harnel::client::Object createWithSession(const QString& path);
    harnel::client::Object databaseOf(const QString& path) const;
    // The record the server loads for a PlotID.
    harnel::client::Object loadRecord(const harnel::client::Object& database, qint32 plotId) const;
    QStringList headerLinesOf(const harnel::client::Object& record) const;

    // Closing the main window says farewell to the server, as the program's main installs it.
    static void sayFarewellOnClose();

    // From now on the save-changes box, whenever it shows, is answered with that button.
    void answerSaveChangesWith(QPushButton* Msgboxfrm::*button);

    // Every message box text shown so far.
    QStringList shownTexts() const;

    // Header 0 of the public store as a return-loss trace of points points, traces traces, the
    // magnitudes of trace t counting from -t - 1.
    static void fillReturnLoss(int traces, int points = 5);

    // The trace windows of the graph pool in use, in slot order.
    static QList<TraceWindow*> graphWindows();

    testsupport::PrivateSessionBus bus_;
    QTemporaryDir folder_;
    QTimer saveChangesAnswer_;
};

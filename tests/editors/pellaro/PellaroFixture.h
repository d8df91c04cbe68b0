#pragma once

#include <QTemporaryDir>

#include <SignalTable.h>
#include <TestSupport.h>
#include <UiService.h>
#include <frmDocument.h>
#include <frmMain.h>
#include <gtest/gtest.h>
#include <memory>

namespace pellarotest {

// A record with the fields a test cares about; the others are valid values of a GSM channel.
pellaro::SignalStandardEntry record(const QString& name, int subbands = 0, double uplink = 900);

// A table of the records, in order.
pellaro::SignalTable tableOf(const pellaro::SignalRecords& records);

} // namespace pellarotest

// Pellaro as its user starts it, with its own settings folder and a scripted user.
class PellaroFixture : public ::testing::Test
{
protected:
    void TearDown() override;

    void start();
    // The user's last placement of the main window, which the next start takes: 1000 × 680
    // pixels at the screen's corner.
    static void placeMainWindow();
    pellaro::frmDocument* active() const;
    pellaro::frmDocument* document(int slot) const;
    QString path(const QString& name) const { return files.filePath(name); }
    QString writeFile(const QString& name, const QByteArray& bytes) const;
    // A document holding the records, listed as a load would list them.
    pellaro::frmDocument* documentWith(const pellaro::SignalRecords& records);
    void triggerMenu(const char* objectName);
    // The upload's options box, once it shows, is answered with its Upload button.
    void answerUploadOptionsWithUpload();
    // Makes the list row current as a click on its name does.
    void clickListRow(pellaro::frmDocument& document, int row);
    void clickCell(grid::GridView& view, int row, int col);
    void typeInto(QWidget& widget, const QString& keys);

    testsupport::ScopedConfigHome config;
    QTemporaryDir files;
    ui::ScriptedUi user;
    std::unique_ptr<pellaro::frmMain> main;
};

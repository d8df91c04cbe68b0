#pragma once

#include <QTemporaryDir>

#include <CableGlobals.h>
#include <EditorFrame.h>
#include <MessageBox.h>
#include <PtySimulator.h>
#include <TestSupport.h>
#include <UiService.h>
#include <WinSeek.h>
#include <frmDocument.h>
#include <gtest/gtest.h>
#include <memory>

// A cable editor as its user starts it, with its own settings folder, a scripted user and the
// platform question answered beforehand.
class BrevikFrame : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the frame: "Untitled 1" in slot 1.
    void start();
    brevik::frmDocument* document(int slot) const;
    brevik::frmDocument* active() const;
    QString path(const QString& name) const { return files.filePath(name); }
    // A current list of the named cables.
    QString writeList(const QString& name, const QStringList& cables) const;
    // An old-layout list of one cable, "old-layout.lst".
    QString writeOldList() const;
    // The simulator program of an R917H on a pseudo-terminal, COM1 pointed at it, its transcript
    // in the test's folder.
    void startPtyInstrument(testsupport::PtySimulator& simulator);
    // Whether the PC sent a cable list over the pseudo-terminal, by the transcript; the
    // instrument must at least have been asked who it is.
    bool cableListSentOverPty() const;
    void triggerMenu(const char* objectName);
    // Answers the upload choice, which the upload asks modally, with the named button.
    void chooseUpload(const char* button);
    // Answers the platform question, which a new window asks modally once a list was opened.
    void choosePlatform(const char* button);
    // Tools > Convert to New Format on the test's folder, choosing the one file it holds; the
    // browser, after its button was clicked.
    brevik::WinSeek* convertTheOneFile();
    // Clicks the named button of the next modal window of the class, as soon as it is shown.
    void clickInModal(const char* className, const char* button);

    testsupport::ScopedConfigHome config;
    QTemporaryDir files;
    ui::ScriptedUi user;
    std::unique_ptr<editorframe::EditorFrame> frame;
};

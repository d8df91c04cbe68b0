#pragma once

#include <QTemporaryDir>

#include <EditorFrame.h>
#include <MessageBox.h>
#include <TestSupport.h>
#include <UiService.h>
#include <frmDocument.h>
#include <gtest/gtest.h>
#include <memory>

// A list of count waveguides "W1", "W2", ..., each with cut-off 6.5 and loss .1.
QByteArray waveguideListOf(int count);

// A waveguide editor as its user starts it, with its own settings folder and a scripted user.
class WaveguideFrame : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the frame: "Untitled 1" in slot 1.
    void start();
    waveguide::frmDocument* document(int slot) const;
    waveguide::frmDocument* active() const;
    grid::GridModel& cells() const { return active()->sheet().cells(); }
    QString path(const QString& name) const { return files.filePath(name); }
    void triggerMenu(const char* objectName);

    testsupport::ScopedConfigHome config;
    QTemporaryDir files;
    ui::ScriptedUi user;
    std::unique_ptr<editorframe::EditorFrame> frame;
};

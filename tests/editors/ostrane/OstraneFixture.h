#pragma once

#include <QTemporaryDir>

#include <EditorFrame.h>
#include <TestSupport.h>
#include <UiService.h>
#include <frmDocument.h>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

// An antenna editor as its user starts it, with its own settings folder and a scripted user.
class OstraneFrame : public ::testing::Test
{
protected:
    void TearDown() override;

    // Starts the frame: "Untitled 1" in slot 1.
    void start();
    ostrane::frmDocument* document(int slot) const;
    ostrane::frmDocument* active() const;
    QString path(const QString& name) const { return files.filePath(name); }
    void triggerMenu(const char* objectName);
    // Runs the action on the modal window of the type once it is shown.
    template<typename Window> static void whenModal(std::function<void(Window&)> action)
    {
        whenModalWidget([action](QWidget* widget) {
            auto* window = qobject_cast<Window*>(widget);
            ASSERT_NE(window, nullptr);
            action(*window);
        });
    }

    testsupport::ScopedConfigHome config;
    QTemporaryDir files;
    ui::ScriptedUi user;
    std::unique_ptr<editorframe::EditorFrame> frame;

private:
    static void whenModalWidget(std::function<void(QWidget*)> action);
};

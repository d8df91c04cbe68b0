/*
 * Installs process-wide replacements for the user and the launcher, so that no input waits for a
 * person. They are static because ui and launcher are handed their addresses, which must stay
 * valid after initialise() returns.
 */
#include "FuzzHarness.h"

#include "DatFixtures.h"
#include "Launcher.h"
#include "MessageBox.h"
#include "UiService.h"

#include <QCoreApplication>

namespace fuzzharness {
namespace {

class AnswersNo : public ui::UiService
{
public:
    int messageBox(const ui::ShownMessage& message) override
    {
        // Only the two button sets with a "No" get vbNo; the others get vbOK.
        const bool asks = message.buttons == ui::vbYesNo || message.buttons == ui::vbYesNoCancel;
        return asks ? ui::vbNo : ui::vbOK;
    }
    ui::FileDialogResult showOpen(const ui::FileDialogRequest&) override { return {}; }
    ui::FileDialogResult showSave(const ui::FileDialogRequest&) override { return {}; }
};

} // namespace

void initialise(int* argc, char*** argv)
{
    static QCoreApplication application(*argc, *argv);
    static AnswersNo user;
    static launcher::RecordingLauncher launcher;
    ui::setUiService(&user);
    launcher::setLauncher(&launcher);
}

void clearStore()
{
    datfixtures::clearStore();
}

} // namespace fuzzharness

#pragma once

#include <MessageBox.h>
#include <UiService.h>
#include <memory>

namespace editortests {

// Closes an editor's window as a test leaves it, answering No to any save question, so that no
// test's edits are written and the next test starts with a new window.
template<typename Window> void leaveAnsweringNo(std::unique_ptr<Window>& window, ui::ScriptedUi& user)
{
    if (!window)
        return;
    for (int n = 0; n < 10; ++n)
        user.queueAnswer(ui::vbNo);
    window->close();
    window.reset();
}

} // namespace editortests

/*
 * Builds and starts the frame of the chosen editor: three share EditorFrame and differ in the
 * profile passed in, while Pellaro has a frame class of its own.
 */
#include "StartedEditor.h"

#include <BrevikProfile.h>
#include <CableGlobals.h>
#include <EditorFrame.h>
#include <OstraneProfile.h>
#include <WaveguideProfile.h>
#include <frmMain.h>

namespace editortest {

std::unique_ptr<QMainWindow> started(Editor editor)
{
    switch (editor) {
    case Editor::Brevik: {
        // Both globals are set before the frame is built and stay set after the return, so
        // resetting them is left to the caller.
        brevik::Cable_Platform = 2;
        brevik::Skip_Platform_Prompt = 1;
        auto frame = std::make_unique<editorframe::EditorFrame>(brevik::brevikProfile());
        frame->start();
        return frame;
    }
    case Editor::Ostrane: {
        auto frame = std::make_unique<editorframe::EditorFrame>(ostrane::ostraneProfile());
        frame->start();
        return frame;
    }
    case Editor::Waveguide: {
        auto frame = std::make_unique<editorframe::EditorFrame>(waveguide::waveguideProfile());
        frame->start();
        return frame;
    }
    case Editor::Pellaro: {
        auto frame = std::make_unique<pellaro::frmMain>();
        frame->start();
        return frame;
    }
    }
    return {};
}

} // namespace editortest

#pragma once

#include <EditorProfile.h>

namespace brevik {

// The cable editor's values of the editor frame.
editorframe::EditorProfile brevikProfile();

} // namespace brevik

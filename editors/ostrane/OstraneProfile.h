#pragma once

#include <EditorProfile.h>

namespace ostrane {

// The antenna editor's values of the editor frame.
editorframe::EditorProfile ostraneProfile();

} // namespace ostrane

#pragma once

#include <EditorProfile.h>

namespace waveguide {

// The waveguide editor on the list-editor frame: its names, files, texts and document window.
editorframe::EditorProfile waveguideProfile();

} // namespace waveguide

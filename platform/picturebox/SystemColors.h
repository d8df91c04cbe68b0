#pragma once

#include "Color.h"

namespace picturebox {

// The window system's colour for the text of inactive captions, as the classic scheme has it.
constexpr qint32 InactiveCaptionText = ui::rgb(212, 208, 200);

} // namespace picturebox

#pragma once

#include "ToolbarImageList.h"

#include <QIcon>
#include <QString>

// The pictures of the toolbar buttons: our own drawings, kept as SVG in the program's
// resources, or the desktop theme's icon where the theme has a standard one for the command.
namespace toolbarpictures {

inline constexpr int Edge = ToolbarImageList::Edge;

// The drawing of that name ("open", "smith", ...); when themeName is given and the desktop's
// icon theme has that icon, the theme's icon instead.
QIcon picture(const QString& drawing, const QString& themeName = {});
// The flag of marker 1..6, carrying its number.
QIcon markerPicture(int marker);

} // namespace toolbarpictures

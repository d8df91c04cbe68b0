#pragma once

#include <QString>

namespace KorvCapture {

// A file name made from instrument text that stays inside the folder it is put in: folder
// separators, control characters and the characters file systems reserve become "_", leading
// dots and blanks go, and an empty result is "Untitled".
QString Safe_File_Base_Name(const QString& text);

} // namespace KorvCapture

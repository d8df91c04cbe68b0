#pragma once

#include <QString>

// Splitting paths into folder and file title, and the last-used folder they record. Both "/"
// and "\" separate folders; recorded folders end in their separator.
namespace File_IO {

// The text after the last separator, recording the folder up to and including it as the
// last-used folder. A path without a separator, or a Windows path whose only "\" is its first
// character, comes back unchanged and records nothing; "/x.dat" gives "x.dat" and records "/".
QString Get_File_Title(const QString& path);

// The name without the extension of its file part; a dot inside a folder name does not count,
// nor does a dot that starts the file part.
QString Strip_Extension(const QString& name);

// The folder part with its final separator; empty when the path names no folder.
QString Folder_Of(const QString& path);

// The file part alone, without recording anything.
QString fileTitleOf(const QString& path);

// "Last_Open_File_Dir$", or the program's folder with a final "/" when it was never set.
QString LastOpenFolder();
void RememberLastFolder(const QString& folder);

} // namespace File_IO

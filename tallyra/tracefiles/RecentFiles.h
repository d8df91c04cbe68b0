#pragma once

#include <QString>

// The recent-file list at the end of the File menu, kept under "KVTL32" / "Recent Files".
namespace App_Main {

// Shows the stored entries in the menu; entries are only ever made visible.
void Show_Recent_Files();
// Puts the path at the top of the stored list; the fifth entry drops out.
void Push_Recent_File(const QString& path);

} // namespace App_Main

namespace File_IO {

// True when the path is exactly the path of menu entry 1, 2, 3 or 4.
bool Is_Recent_File(const QString& path);
// Adds the path unless it is listed, then refreshes the menu.
void Update_Recent_Files(const QString& path);
// Reopens the file of menu entry 1..5, leaving the list's order as it is.
void Open_Recent_File(int entry);

} // namespace File_IO

#pragma once

#include <QString>

class frmMain;

// Connects the File menu's Open, Save, Save As, Export and recent-file entries.
void connectFileCommands(frmMain& main);

namespace File_IO {

// File > Export: the active window writes its graph in the format (1 picture, 2 text) to the
// file the user chooses, a name without an extension getting defaultExt; a cancel does nothing.
void Export_Active_Graph(qint16 fileFormat, const QString& filter, const QString& defaultExt = {});

} // namespace File_IO

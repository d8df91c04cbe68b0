#pragma once

#include <QString>

namespace File_IO {

// The filter list that Save and Save As offer, with its closing "|".
extern const QString DatSaveFilter;

// Asks for the file to save under, proposing the default path's file title in its folder (the
// last-used folder when it has none) and recording that folder. -1 with path and title of the
// confirmed file, which asks before it replaces one; 0 with both empty when the user cancelled
// or the dialog failed. A name the dialog rejects is proposed once more as "Untitled". A
// power-meter trace 0 takes the dialog's file name as its designator. A name typed without an
// extension gets defaultExt when one is given.
qint16 Save_Dialog(const QString& default_path, QString& path, QString& title, const QString& filter,
    const QString& dialogTitle, const QString& defaultExt = {});

} // namespace File_IO

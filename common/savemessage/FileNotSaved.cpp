/*
 * Reports a failed save in a box with only an OK button, the path trimmed.
 */
#include "FileNotSaved.h"

#include <MessageBox.h>

namespace savemessage {

void Say_File_Not_Saved(const QString& path)
{
    ui::MsgBox(QStringLiteral("Error saving file ") + path.trimmed(), ui::vbOKOnly + ui::vbExclamation,
        QStringLiteral("File Save Error"));
}

} // namespace savemessage

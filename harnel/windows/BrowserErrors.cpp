/*
 * Builds the box text: number 13 with description "Type mismatch" gives "Error Number 13 Type
 * mismatch".
 */
#include "BrowserErrors.h"

#include <MessageBox.h>

namespace harnel::windows {

void showErrorBox(int number, const QString& description, const QString& title)
{
    ui::MsgBox(QStringLiteral("Error Number ") + QString::number(number) + QLatin1Char(' ') + description,
        ui::vbInformation, title);
}

} // namespace harnel::windows

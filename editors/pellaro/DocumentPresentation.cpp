/*
 * Hands the document's table to the properties, print and report functions and shows their
 * failures. Printing and report writing both return an error text, and an empty one means success.
 */
#include "TablePrint.h"
#include "TableProperties.h"
#include "TableReport.h"
#include "frmDocument.h"

#include <GridView.h>
#include <MessageBox.h>
#include <WaitCursor.h>

namespace pellaro {

QString frmDocument::TableProperties() const
{
    // The heading row is taken off the list's row count.
    return tableproperties::propertiesText(windowTitle(), table_.SS_Count, GridList_->cells().rows() - 1);
}

void frmDocument::PrintSigs()
{
    QString error;
    {
        // The inner scope ends the wait cursor before a message box can open.
        const WaitCursor busy;
        error = tableprint::printTable(table_, windowTitle());
    }
    if (!error.isEmpty())
        ui::MsgBox(error, ui::vbExclamation, QStringLiteral("Printer Error"));
}

bool frmDocument::SigReport(const QString& ReportName)
{
    const QString error
        = tablereport::writeReport(ReportName, tablereport::reportText(table_, windowTitle()));
    if (error.isEmpty())
        return true;
    ui::MsgBox(
        QStringLiteral("The report could not be written to ") + ReportName + QStringLiteral(".\r\n") + error,
        ui::vbCritical, QStringLiteral("Report"));
    return false;
}

} // namespace pellaro

#include "ProgressDialogAccess.h"

#include "frmInProgress.h"

#include <QPointer>

namespace App_Main {

namespace {

// Guarded, so a destroyed dialog reads as none rather than as a dangling pointer.
QPointer<frmInProgress>& theDialog()
{
    static QPointer<frmInProgress> dialog;
    return dialog;
}

} // namespace

frmInProgress* InProgress()
{
    return theDialog();
}

void setInProgress(frmInProgress* dialog)
{
    theDialog() = dialog;
}

void HideInProgress()
{
    if (frmInProgress* dialog = theDialog())
        dialog->hide();
}

} // namespace App_Main

/*
 * Picks the destination of a trace, a database run winning over the .dat choice and the screen,
 * and mirrors the status text into its panel.
 */
#include "StoredCaptureRun.h"

#include <CaptureState.h>
#include <RequestValues.h>
#include <StatusPanels.h>

CaptureDestination StoredCaptureRun::destination() const
{
    if (toDatabase) {
        return CaptureDestination::Database;
    }
    return Save_Selected_As_Dat == 1.0 ? CaptureDestination::DatFiles : CaptureDestination::Screen;
}

void StoredCaptureRun::setStatus(const QString& text)
{
    status = text;
    if (Status_Message_Panel) {
        Status_Message_Panel->setText(text);
    }
}

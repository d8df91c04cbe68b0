/*
 * Holds the parts of a cable transfer that talk to the user and recognise the instrument. The
 * serial port and progress dialog are borrowed from the frame, so the frame must outlive the
 * transfer.
 */
#include "CableGlobals.h"
#include "CableRecords.h"
#include "CableTransfer.h"

#include <QCoreApplication>

#include <EditorFrame.h>
#include <MessageBox.h>
#include <SerialComm.h>
#include <frmInProgress.h>

namespace brevik {

CableTransfer::CableTransfer(editorframe::EditorFrame& frame, CableSheet& sheet, QWidget* document)
    : frame_(frame)
    , sheet_(sheet)
    , document_(document)
    , serial_(frame.serial())
    , progress_(frame.progress())
{
}

void CableTransfer::hideProgress()
{
    progress_.hide();
}

void CableTransfer::programMessage(const QString& text)
{
    ui::MsgBox(text, ui::vbOKOnly, QCoreApplication::applicationName());
}

bool CableTransfer::takeFamily(const QByteArray& identification)
{
    const std::optional<double> family = cablerecords::familyOf(identification);
    if (!family)
        return false;
    // Written only once the reply is recognised, so an unknown identification leaves the previous
    // family in place.
    Instrument_Family = *family;
    return true;
}

} // namespace brevik

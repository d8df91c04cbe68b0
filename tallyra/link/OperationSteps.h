#pragma once

#include "CommControl.h"
#include "InstrumentFamily.h"
#include "LinkResult.h"

#include <QString>

// The opening and closing sequences that every capture and upload shares.

// The line settings an operation opens at and leaves the port in when it ends.
extern const QString InitialLineSettings;

enum class OperationPurpose : qint16
{
    Capture = 1,
    Upload = 2
};

struct OpenedInstrument
{
    LinkResult result = LINK_ERROR; // LINK_OK, or where the opening stopped
    QString family; // decimal text
    QString model;
    QString firmware;
    quint32 serial = 0;
    FamilyRoad road;
    bool speedSwitched = false;
};

// Opens the port, identifies the instrument (asks a family-13 instrument on a capture for its
// options), reads its serial number and, on the capture road of the directory and newer
// families, applies the family's speed column to Transfer_Baud and switches to it. Stops at the
// first failure or abort request.
OpenedInstrument Open_Operation(CommControl& comm, OperationPurpose purpose);

enum class OperationEnding
{
    CaptureNormal, // speed back, end of transfer, 9600 settings, close; straight to the close
                   // when speed back or end of transfer fails
    UploadNormal, // end of transfer, 9600 settings, close
    AbortOrError, // speed back, 9600 settings, end of transfer, close
};

// Nothing is sent when the port is not open.
void Close_Operation(CommControl& comm, OperationEnding ending, bool speedSwitched);

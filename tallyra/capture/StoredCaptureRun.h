#pragma once

#include "CaptureDestination.h"
#include "SavedTraceEntry.h"

#include <QByteArray>
#include <QString>

#include <InstrumentFamily.h>
#include <LinkResult.h>
#include <memory>
#include <vector>

// How a step of a stored-plot capture lets the capture go on or end.
enum class CaptureStep
{
    Continue,
    NotDelivered, // the trace failed and got its report line; the capture goes on
    NormalEnd, // the normal end with its completion message
    QuietEnd, // the normal end without it (nothing selected, or the folder browser cancelled)
    AbortEnd,
    ErrorEnd,
};

// What one capture of stored plots keeps from its opening to its ending.
struct StoredCaptureRun
{
    bool toDatabase = false;
    QString dbKey;
    QString familyText;
    qint16 family = 0;
    QString model;
    QString firmware;
    quint32 serial = 0;
    FamilyRoad road;
    bool speedSwitched = false;
    qint16 count = 0;
    std::unique_ptr<SavedTraceTable> entries = std::make_unique<SavedTraceTable>();
    std::vector<qint16> selection;
    // The result of the last link step of the plot-number road (a request, decode or marker read).
    LinkResult lastLinkResult = LINK_OK;
    // .dat delivery: the folder chosen at the first trace, with its separator.
    QString folder;
    bool folderChosen = false;
    // .dat delivery: the files it set out to write, and how many of them were not written.
    int filesToWrite = 0;
    int filesNotWritten = 0;

    // The status text as the capture last wrote it.
    QString status;
    // Writes the status panel (when there is a main window) and keeps the text.
    void setStatus(const QString& text);

    // The destination of a trace delivered now: the download dialog's save button may have set
    // Save_Selected_As_Dat.
    CaptureDestination destination() const;
};

#pragma once

#include <QString>

// Where a capture of stored plots delivers its traces.
enum class CaptureDestination
{
    Screen,
    Database,
    DatFiles,
};

namespace KorvCapture {

// The destination the capture commands announce through Capture_To_Store and
// Capture_To_Dat_Files (what the download dialog shows and refuses).
CaptureDestination Announced_Destination();

// Why an entry of the list tag cannot go to the destination, or "" when it can: kinds the
// program does not know anywhere; for the database and .dat files the kinds only the trace-view
// control reads and the auto-saved spectrograms, except, for .dat files only, those the control
// writes as text trace files.
QString Refusal_Text(const QString& listTag, CaptureDestination destination);

} // namespace KorvCapture

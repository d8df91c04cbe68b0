#pragma once

#include <QString>

// The "CHECKSUM=" line of the control's text trace files: filling it in when a file is saved,
// and checking it before a file is loaded.
namespace DecodeMod {

// The ten characters after the first "CHECKSUM=" (capitals only); "" when fewer follow or none.
QString GetChecksumValue(const QString& Text);

// A new, empty file of this user's temporary folder whose name begins "son"; "" when none can
// be made.
QString GetTempFile();

// Fills the file's checksum line with the key of the settings; false when it was not written.
// Saving and checking both go through it, so they agree.
bool FillTraceChecksum(const QString& Path);

// The step FillTraceChecksum takes; nullptr restores the checksum library. Lets a test make
// the step fail.
using ChecksumStep = bool (*)(const QString& Path);
void setChecksumStep(ChecksumStep step);

// True when the text carries the checksum the library computes for it; otherwise the user has
// been told why. Works on a temporary copy: TracePath is never touched.
bool VerifyTraceChecksum(const QString& TraceText, const QString& TracePath);

} // namespace DecodeMod

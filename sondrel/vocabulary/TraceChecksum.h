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

// Fills the checksum line of a text trace's content with the key of the settings; false when it
// was not filled. A save fills the text in memory and writes the file once, checksum included.
bool FillTraceChecksum(QByteArray& Content);
// The same through the checksum library on a file (the check's temporary copy); false when the
// value was not written. Both use one key and one sum, so a saved file checks out.
bool FillTraceChecksum(const QString& Path);

// The step the in-memory FillTraceChecksum takes; nullptr restores the checksum library. Lets a
// test make the step fail.
using ChecksumStep = bool (*)(QByteArray& Content);
void setChecksumStep(ChecksumStep step);

// True when the text carries the checksum the library computes for it; otherwise the user has
// been told why. Works on a temporary copy: TracePath is never touched.
bool VerifyTraceChecksum(const QString& TraceText, const QString& TracePath);

} // namespace DecodeMod

/*
 * Opens one trace file and turns its result into messages and a remembered folder. The path's
 * extension selects either the text road, which reads the file, checks its mode marker, picks a
 * loader and calls the registered window maker, or the .dat road. Both roads answer with an
 * OpenOutcome, and Open_Trace_File alone reports Failed. The text road also writes the mode and,
 * for some kinds, the firmware version into trace 0 of the public store.
 */
#include "OpenTraceFile.h"

#include "DatOpenRoad.h"
#include "FileNameHelpers.h"
#include "TextValues.h"
#include "TraceStore.h"

#include <QFile>

#include <Codepage.h>
#include <FileSizeLimit.h>
#include <MessageBox.h>
#include <ProgramInfo.h>
#include <new>
#include <optional>

namespace File_IO {

namespace {

// Empty until SetTextTraceWindowMaker is called; calling an empty std::function would throw, so
// openTextTrace tests it first.
TextTraceWindowMaker textTraceWindowMaker;

// The largest trace file the suite writes is a spectrogram's text trace, 80 sweeps of 401 points
// in 1.6 MB; ten traces of 550 points in a .dat file make under 1 MB.
constexpr qint64 MostTraceFileBytes = 8 * files::BytesPerMegabyte;

void showOpenError(const QString& text)
{
    ui::MsgBox(text, ui::vbOKOnly | ui::vbExclamation, QStringLiteral("File Open Error"));
}

std::optional<QString> readWholeFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    // readAll returns whatever it got before an error, so this test keeps a partly read file from
    // passing as whole.
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return text::fromCp1252(bytes);
}

// CDMA and EV-DO: the loader by the file's "Version" line, which also becomes the firmware
// version of trace 0; nullopt when the version is no number.
std::optional<QLatin1StringView> loaderFor(const TextTraceKind& kind, const QString& text)
{
    // A kind without a second loader needs no version, so its text is not searched and the
    // firmware version stays untouched.
    if (kind.loaderV320Above.isEmpty())
        return kind.loader;
    Public_Trace_Header[0].FirmwareVersion = GetTextValue(text, QStringLiteral("Version"));
    bool isNumber = false;
    const double version = Public_Trace_Header[0].FirmwareVersion.trimmed().toDouble(&isNumber);
    if (!isNumber)
        return std::nullopt;
    // Version 3.2 itself takes the newer loader, while 3.19 takes the other one.
    return version >= 3.2 ? kind.loaderV320Above : kind.loader;
}

OpenOutcome openTextTrace(const TextTraceKind& kind, const QString& path)
{
    const std::optional<QString> text = readWholeFile(path);
    if (!text)
        return OpenOutcome::Failed;
    // Done before the marker check, so when a file of such a kind is refused, trace 0 is left with
    // mode 0.
    if (kind.modeFromText())
        Public_Trace_Header[0].MeasMode = 0;
    if (!hasModeMarker(kind, *text)) {
        ui::MsgBox(kind.refusal, ui::vbOKOnly | ui::vbInformation, App_Main::ProgramTitle);
        // The user has just been told why, so this must not be Failed, which would bring up a
        // second message.
        return OpenOutcome::Refused;
    }
    Public_Trace_Header[0].MeasMode = kind.modeFromText() ? e1t1ModeOf(*text) : kind.measMode;
    const std::optional<QLatin1StringView> loader = loaderFor(kind, *text);
    if (!loader)
        return OpenOutcome::Failed;
    if (!textTraceWindowMaker)
        return OpenOutcome::Failed;
    const QString title = fileTitleOf(path);
    // The trace name drops as many trailing characters from the title as the extension has. The
    // struct refers to kind instead of copying it.
    const TextTraceOpen open {kind, *loader, title.left(title.size() - kind.extension.size()), *text, path};
    return textTraceWindowMaker(open) ? OpenOutcome::Opened : OpenOutcome::Failed;
}

OpenOutcome openByExtension(const QString& path)
{
    // A path that matches no text kind, whatever its extension, is treated as a .dat file.
    if (const TextTraceKind* kind = textTraceKindOf(path))
        return openTextTrace(*kind, path);
    return openDatFileIntoWindow(path);
}

} // namespace

void SetTextTraceWindowMaker(TextTraceWindowMaker maker)
{
    textTraceWindowMaker = std::move(maker);
}

void Open_Trace_File(const QString& path, const QString& fileTitle, bool rememberFolder)
{
    // Checked before opening because a text trace is read into memory in one piece.
    if (const QString tooLarge = files::tooLargeReason(path, MostTraceFileBytes); !tooLarge.isEmpty()) {
        showOpenError(
            QStringLiteral("Error open file ") + path.trimmed() + QStringLiteral("\r\n") + tooLarge);
        return;
    }
    OpenOutcome outcome = OpenOutcome::Failed;
    try {
        outcome = openByExtension(path);
    } catch (const std::bad_alloc&) {
        showOpenError(QStringLiteral("Out of memory error"));
        return;
    }
    if (outcome == OpenOutcome::Failed) {
        showOpenError(QStringLiteral("Error open file ") + path.trimmed());
        return;
    }
    // Reached after Opened and Refused. The title must be the tail of the path, as its length is
    // all that is used: C:/t/a.dat less the five characters of a.dat leaves C:/t/.
    if (rememberFolder)
        RememberLastFolder(path.left(path.size() - fileTitle.size()));
}

} // namespace File_IO

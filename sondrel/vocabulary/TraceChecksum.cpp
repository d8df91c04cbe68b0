#include "TraceChecksum.h"

#include "Codepage.h"
#include "MessageBox.h"
#include "SettingsStore.h"
#include "TovrinChecksum.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>

#include <optional>

namespace DecodeMod {
namespace tracechecksum {

constexpr QStringView Marker = u"CHECKSUM=";
constexpr qsizetype ValueLength = 10;
// The key the saves and checks pass to the checksum library, unless the settings name another.
constexpr char DefaultKey[] = "Sondrel97";

QByteArray checksumKey()
{
    return text::toCp1252(settings::GetSetting(QStringLiteral("Sondrel"), QStringLiteral("Settings"),
        QStringLiteral("ChecksumKey$"), QString::fromLatin1(DefaultKey)));
}

bool libraryStep(QByteArray& content)
{
    return TovrinChecksum::fillChecksum(content, checksumKey());
}

ChecksumStep currentStep = nullptr;

void showOpenFailure(const QString& message)
{
    ui::MsgBox(message, ui::vbOKOnly + ui::vbCritical, QStringLiteral("File Open"));
}

// The checksum the library writes into a copy of the text; nullopt after an I/O failure, which
// has been reported.
std::optional<QString> recomputed(const QString& traceText, const QString& copyPath)
{
    QFile copy(copyPath);
    if (!copy.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        showOpenFailure(copy.errorString());
        return std::nullopt;
    }
    // A full temporary folder shows at the flush: the copy's failure is told as such, never
    // taken for a file whose checksum is wrong.
    const QByteArray bytes = text::toCp1252(traceText);
    if (copy.write(bytes) != bytes.size() || !copy.flush()) {
        showOpenFailure(copy.errorString());
        return std::nullopt;
    }
    copy.close();
    if (!FillTraceChecksum(copyPath))
        return QString();
    if (!copy.open(QIODevice::ReadOnly)) {
        showOpenFailure(copy.errorString());
        return std::nullopt;
    }
    return GetChecksumValue(text::fromCp1252(copy.readAll()));
}

} // namespace tracechecksum

QString GetChecksumValue(const QString& Text)
{
    const qsizetype marker = Text.indexOf(tracechecksum::Marker);
    if (marker < 0)
        return {};
    const qsizetype value = marker + tracechecksum::Marker.size();
    if (Text.size() - value < tracechecksum::ValueLength)
        return {};
    return Text.mid(value, tracechecksum::ValueLength);
}

QString GetTempFile()
{
    QTemporaryFile file(QDir(QDir::tempPath()).filePath(QStringLiteral("sonXXXXXX")));
    file.setAutoRemove(false);
    if (!file.open())
        return {};
    return file.fileName();
}

bool FillTraceChecksum(QByteArray& Content)
{
    return tracechecksum::currentStep ? tracechecksum::currentStep(Content)
                                      : tracechecksum::libraryStep(Content);
}

bool FillTraceChecksum(const QString& Path)
{
    return TovrinChecksumStdCall(QFile::encodeName(Path), tracechecksum::checksumKey()) != 0;
}

void setChecksumStep(ChecksumStep step)
{
    tracechecksum::currentStep = step;
}

bool VerifyTraceChecksum(const QString& TraceText, const QString& TracePath)
{
    Q_UNUSED(TracePath) // the check never touches the caller's file
    const QString carried = GetChecksumValue(TraceText);
    if (carried.size() == tracechecksum::ValueLength) {
        const QString copyPath = GetTempFile();
        if (!copyPath.isEmpty()) {
            const std::optional<QString> written = tracechecksum::recomputed(TraceText, copyPath);
            QFile::remove(copyPath);
            if (!written)
                return false;
            if (*written == carried)
                return true;
        }
    }
    tracechecksum::showOpenFailure(QStringLiteral("Failed to open trace file.  Checksum failed."));
    return false;
}

} // namespace DecodeMod

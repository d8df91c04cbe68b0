/*
 * Maps between saved text traces and fuzz inputs: ofFile() swaps the first line for a loader
 * index, and file() puts a zeroed checksum line back before the body. The index is a position in
 * LoaderExtensions, so reordering that table changes which loader existing inputs reach.
 */
#include "TextTraceFuzzInput.h"

#include <array>

namespace {

// One extension of each loader: ".PMET" files load as ".PM" ones do.
constexpr std::array<const char*, 13> LoaderExtensions {
    "GSM", "VNA", "SPA", "CDMA", "EVDO", "ET1", "PM", "PMON", "HIPM", "CS", "SPG", "GPST", "IDEN"};
constexpr char ChecksumLine[] = "CHECKSUM=0000000000\r\n";

} // namespace

TextTraceFuzzInput TextTraceFuzzInput::parse(const QByteArray& bytes)
{
    TextTraceFuzzInput input;
    if (!bytes.isEmpty()) {
        // The remainder makes any byte a valid index: 13 gives GSM again, 255 gives 8, HIPM.
        input.loader = int(quint8(bytes[0]) % LoaderExtensions.size());
        input.body = bytes.sliced(1);
    }
    return input;
}

std::optional<QByteArray> TextTraceFuzzInput::ofFile(const QString& extension, const QByteArray& file)
{
    const QString loaderExtension = extension == u"PMET" ? QStringLiteral("PM") : extension;
    for (std::size_t n = 0; n < LoaderExtensions.size(); ++n) {
        if (loaderExtension == QLatin1StringView(LoaderExtensions[n])) {
            const qsizetype lineEnd = file.indexOf('\n');
            // A file without a line end leaves only the loader byte.
            return QByteArray(1, char(n)) + (lineEnd < 0 ? QByteArray() : file.sliced(lineEnd + 1));
        }
    }
    return std::nullopt;
}

QString TextTraceFuzzInput::extension() const
{
    return QLatin1StringView(LoaderExtensions[std::size_t(loader)]).toString();
}

QByteArray TextTraceFuzzInput::file() const
{
    return ChecksumLine + body;
}

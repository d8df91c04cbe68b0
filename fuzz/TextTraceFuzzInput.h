#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <optional>

// One input of the text-trace fuzz target: the first byte chooses the kind's loader by its
// extension, the rest is the file after its checksum line.
struct TextTraceFuzzInput
{
    int loader = 0; // index into the loaders' extensions
    QByteArray body;

    static TextTraceFuzzInput parse(const QByteArray& bytes);
    // The input of a saved text trace with that extension (in capitals); none for an extension
    // that has no loader.
    static std::optional<QByteArray> ofFile(const QString& extension, const QByteArray& file);

    QString extension() const;
    // The file with a checksum line still to be filled.
    QByteArray file() const;
};

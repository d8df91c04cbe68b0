#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>

namespace sim {

// Bytes written as hexadecimal pairs; blanks and line breaks between pairs are allowed.
std::optional<QByteArray> parseHex(QStringView text);

// "00 17 4D": upper-case pairs separated by one blank.
QString hexText(QByteArrayView bytes);

} // namespace sim

/*
 * Splits a settings text at its commas, converts the four parts and returns them only if every one
 * passes its check.
 */
#include "LineSettings.h"

#include <QList>

namespace serial {

std::optional<LineSettings> parseLineSettings(QStringView text)
{
    const QList<QStringView> parts = text.split(u',');
    if (parts.size() != 4) {
        return std::nullopt;
    }
    bool baudOk = false;
    bool dataOk = false;
    bool stopOk = false;
    LineSettings result;
    result.baud = parts[0].trimmed().toInt(&baudOk);
    result.dataBits = parts[2].trimmed().toInt(&dataOk);
    result.stopBits = parts[3].trimmed().toInt(&stopOk);
    const QStringView parity = parts[1].trimmed();
    // Empty parts survive the split, so "9600,,8,1" has four parts and fails here on the parity's
    // length; the same check makes parity[0] below valid.
    if (!baudOk || !dataOk || !stopOk || parity.size() != 1 || result.baud <= 0) {
        return std::nullopt;
    }
    // A character outside Latin-1 becomes 0 and so matches no known parity.
    result.parity = parity[0].toUpper().toLatin1();
    const bool parityKnown = result.parity == 'N' || result.parity == 'E' || result.parity == 'O';
    const bool dataKnown = result.dataBits >= 5 && result.dataBits <= 8;
    const bool stopKnown = result.stopBits == 1 || result.stopBits == 2;
    if (!parityKnown || !dataKnown || !stopKnown) {
        return std::nullopt;
    }
    return result;
}

} // namespace serial

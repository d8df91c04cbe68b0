#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace serial {

// The parts of a settings text "speed,parity,data bits,stop bits", for example "9600,N,8,1".
struct LineSettings
{
    qint32 baud = 9600;
    char parity = 'N'; // 'N', 'E' or 'O'
    int dataBits = 8;
    int stopBits = 1;
};

// Parity may be given in either case; blanks around the parts are allowed. nullopt for any
// other text, a speed that is not positive, data bits outside 5 to 8 or stop bits other than
// 1 and 2.
std::optional<LineSettings> parseLineSettings(QStringView text);

} // namespace serial

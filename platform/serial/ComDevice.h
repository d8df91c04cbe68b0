#pragma once

#include <QString>

namespace serial {

// The device path of COM n (1 to 6): the environment variable TALLYRA_COM<n> when set (tests
// and the demo point it at a simulator), else the setting "ComDevice<n>$" in section
// "Settings" of the application "Tallyra", else /dev/ttyS<n-1>.
QString comDevicePath(int comPort);

} // namespace serial

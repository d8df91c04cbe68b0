#pragma once

#include <QString>

namespace serial {

// The device path of COM n (1 to 6): the environment variable TALLYRA_COM<n> when set (tests
// and the demo point it at a simulator), else the setting "ComDevice<n>$" in section
// "Settings" of the application "Tallyra", else /dev/ttyS<n-1>.
QString comDevicePath(int comPort);
// True when TALLYRA_COM<n> names the device of COM n, which no setting then changes.
bool comDeviceFromEnvironment(int comPort);
// Makes path the device of COM n from now on (the setting "ComDevice<n>$").
void saveComDevicePath(int comPort, const QString& path);

} // namespace serial

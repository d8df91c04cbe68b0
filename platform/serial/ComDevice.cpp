/*
 * Finds the device path of a COM port by asking the environment first, then the settings store,
 * with a path computed from the port number as the store's default; saving touches only the store.
 */
#include "ComDevice.h"

#include "SettingsStore.h"

namespace serial {

namespace {

const QString App = QStringLiteral("Tallyra");
const QString Section = QStringLiteral("Settings");

QByteArray environmentDevice(int comPort)
{
    return qgetenv(QStringLiteral("TALLYRA_COM%1").arg(comPort).toLatin1().constData());
}

QString settingKey(int comPort)
{
    return QStringLiteral("ComDevice%1$").arg(comPort);
}

} // namespace

QString comDevicePath(int comPort)
{
    const QByteArray override = environmentDevice(comPort);
    // A variable that is set but empty counts as unset, here and in comDeviceFromEnvironment().
    if (!override.isEmpty()) {
        return QString::fromLocal8Bit(override);
    }
    return settings::GetSetting(
        App, Section, settingKey(comPort), QStringLiteral("/dev/ttyS%1").arg(comPort - 1));
}

bool comDeviceFromEnvironment(int comPort)
{
    return !environmentDevice(comPort).isEmpty();
}

void saveComDevicePath(int comPort, const QString& path)
{
    settings::SaveSetting(App, Section, settingKey(comPort), path);
}

} // namespace serial

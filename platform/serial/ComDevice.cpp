#include "ComDevice.h"

#include "SettingsStore.h"

namespace serial {

QString comDevicePath(int comPort)
{
    const QByteArray override = qgetenv(QStringLiteral("TALLYRA_COM%1").arg(comPort).toLatin1().constData());
    if (!override.isEmpty()) {
        return QString::fromLocal8Bit(override);
    }
    return settings::GetSetting(QStringLiteral("Tallyra"), QStringLiteral("Settings"),
        QStringLiteral("ComDevice%1$").arg(comPort), QStringLiteral("/dev/ttyS%1").arg(comPort - 1));
}

} // namespace serial

#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <SettingsStore.h>

namespace testsupport {

// Puts the settings store's folder of the current config home on the given folder (a link in its
// place), so that the store meets a read-only folder or a full disk as a user's would. False when
// the link could not be made.
inline bool putSettingsFolderOn(const QString& folder)
{
    const QString store = QFileInfo(settings::settingsFilePath(QStringLiteral("any"))).path();
    QDir(store).removeRecursively();
    return QDir().mkpath(QFileInfo(store).path()) && QFile::link(folder, store);
}

} // namespace testsupport

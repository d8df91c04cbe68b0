#include "SettingsStore.h"

#include "FileSizeLimit.h"
#include "WriteOccasion.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

#include <optional>

namespace settings {

namespace {

constexpr qint64 MostFileBytes = files::BytesPerMegabyte;

QString storeFolder()
{
    // Read anew on every call: the user's config folder follows XDG_CONFIG_HOME as it is now.
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("Tallyra"));
}

std::optional<QString> findIgnoringCase(const QStringList& names, const QString& wanted)
{
    for (const QString& name : names) {
        if (name.compare(wanted, Qt::CaseInsensitive) == 0)
            return name;
    }
    return std::nullopt;
}

QStringList findAllIgnoringCase(const QStringList& names, const QString& wanted)
{
    QStringList found;
    for (const QString& name : names) {
        if (name.compare(wanted, Qt::CaseInsensitive) == 0)
            found.append(name);
    }
    return found;
}

// A new object per call: QSettings re-reads a file that changed on disk since it was last
// parsed, so every call sees the store as it is now.
class StoreFile
{
public:
    explicit StoreFile(const QString& path)
        : settings_(path, QSettings::IniFormat)
    {
    }

    QSettings& settings() { return settings_; }

    // Enters the stored spelling of the section; false when it does not exist.
    bool enterExistingSection(const QString& section)
    {
        const std::optional<QString> stored = findIgnoringCase(settings_.childGroups(), section);
        if (!stored)
            return false;
        settings_.beginGroup(*stored);
        return true;
    }

    // Every write of the store ends here: a file that could not be written is told of.
    void flush()
    {
        settings_.sync();
        if (settings_.status() == QSettings::AccessError)
            noteUnwritten(settings_.fileName());
    }

private:
    QSettings settings_;
};

// The store's file when it may be read: a file over the limit is neither read nor written.
std::optional<QString> usableFilePath(const QString& app)
{
    QString path = settingsFilePath(app);
    if (!files::tooLargeReason(path, MostFileBytes).isEmpty())
        return std::nullopt;
    return path;
}

} // namespace

QString settingsFilePath(const QString& app)
{
    const QDir folder(storeFolder());
    const QString fileName = app + QStringLiteral(".ini");
    const QStringList existing = folder.entryList({QStringLiteral("*.ini")}, QDir::Files);
    return folder.filePath(findIgnoringCase(existing, fileName).value_or(fileName));
}

QString refusedFileReason(const QString& app)
{
    return files::tooLargeReason(settingsFilePath(app), MostFileBytes);
}

QString GetSetting(
    const QString& app, const QString& section, const QString& key, const QString& defaultValue)
{
    const std::optional<QString> path = usableFilePath(app);
    if (!path)
        return defaultValue;
    StoreFile store(*path);
    if (!store.enterExistingSection(section))
        return defaultValue;
    const std::optional<QString> storedKey = findIgnoringCase(store.settings().childKeys(), key);
    if (!storedKey)
        return defaultValue;
    return store.settings().value(*storedKey).toString();
}

void SaveSetting(const QString& app, const QString& section, const QString& key, const QString& value)
{
    const std::optional<QString> path = usableFilePath(app);
    if (!path)
        return;
    QDir().mkpath(storeFolder());
    StoreFile store(*path);
    if (!store.enterExistingSection(section))
        store.settings().beginGroup(section);
    const QString storedKey = findIgnoringCase(store.settings().childKeys(), key).value_or(key);
    store.settings().setValue(storedKey, value);
    store.settings().endGroup();
    store.flush();
}

void DeleteSetting(const QString& app, const QString& section, const QString& key)
{
    const std::optional<QString> path = usableFilePath(app);
    if (!path)
        return;
    StoreFile store(*path);
    QSettings& settings = store.settings();
    // A file edited by hand may spell a section or key in several ways: all of them go.
    for (const QString& storedSection : findAllIgnoringCase(settings.childGroups(), section)) {
        if (key.isEmpty()) {
            settings.remove(storedSection);
            continue;
        }
        settings.beginGroup(storedSection);
        for (const QString& storedKey : findAllIgnoringCase(settings.childKeys(), key))
            settings.remove(storedKey);
        settings.endGroup();
    }
    store.flush();
}

QList<QPair<QString, QString>> GetAllSettings(const QString& app, const QString& section)
{
    QList<QPair<QString, QString>> all;
    const std::optional<QString> path = usableFilePath(app);
    if (!path)
        return all;
    StoreFile store(*path);
    if (!store.enterExistingSection(section))
        return all;
    for (const QString& key : store.settings().childKeys())
        all.append({key, store.settings().value(key).toString()});
    return all;
}

} // namespace settings

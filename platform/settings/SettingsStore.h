#pragma once

#include <QList>
#include <QPair>
#include <QString>

// The per-user settings store: text values addressed by application, section and key.
// Each application is one INI file under the user's config folder
// ($XDG_CONFIG_HOME/Tallyra/<app>.ini, default ~/.config). Applications, sections and keys
// compare without regard to letter case, so "settings" and "Settings" are one section.
// Every call reads what is on disk now; a missing, unreadable or garbled file reads as empty.
namespace settings {

// The stored value, or defaultValue when the application, section or key does not exist.
QString GetSetting(
    const QString& app, const QString& section, const QString& key, const QString& defaultValue = {});

// Writes the value, keeping the spelling of a section or key that is already stored. A file that
// cannot be written keeps what it held, and its write occasion tells of it (WriteOccasion.h).
void SaveSetting(const QString& app, const QString& section, const QString& key, const QString& value);

// Deletes one key, or the whole section when key is empty.
void DeleteSetting(const QString& app, const QString& section, const QString& key = {});

// Every key of the section with its value; empty when the section does not exist.
QList<QPair<QString, QString>> GetAllSettings(const QString& app, const QString& section);

// The file that holds the application's settings (for messages and tests).
QString settingsFilePath(const QString& app);

// A program writes a few kilobytes of settings. A file far larger is neither read nor written
// (it reads as empty and keeps its bytes): parsing it would hold every program that starts for
// seconds. Why the application's file is not used; empty when it is.
QString refusedFileReason(const QString& app);

} // namespace settings

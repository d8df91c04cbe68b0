#pragma once

#include "SettingKeys.h"

#include <QString>

// Typed reading and writing of the main program's keys (application "Tallyra", section
// "Settings" unless given). Values are stored in their plain text forms: integers as decimal
// digits, truth values as "True"/"False", numbers as their shortest text with a point. A
// stored text that is not a value of the requested type reads as the default.
namespace programsettings {

qint16 getSettingInt16(const QString& key, qint16 defaultValue, const QString& section = keys::Settings);
bool getSettingBool(const QString& key, bool defaultValue, const QString& section = keys::Settings);
float getSettingSingle(const QString& key, float defaultValue, const QString& section = keys::Settings);
double getSettingDouble(const QString& key, double defaultValue, const QString& section = keys::Settings);
QString getSettingText(
    const QString& key, const QString& defaultValue, const QString& section = keys::Settings);

void saveSettingInt(const QString& key, qint32 value, const QString& section = keys::Settings);
void saveSettingBool(const QString& key, bool value, const QString& section = keys::Settings);
void saveSettingSingle(const QString& key, float value, const QString& section = keys::Settings);
void saveSettingDouble(const QString& key, double value, const QString& section = keys::Settings);
void saveSettingText(const QString& key, const QString& value, const QString& section = keys::Settings);

} // namespace programsettings

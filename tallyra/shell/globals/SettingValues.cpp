/*
 * Converts between typed values and the texts of the settings store. Readers fetch the text, parse
 * it and fall back to the caller's default when parsing fails; writers format the value and pass
 * it to one shared store helper. The application name is fixed here, so callers choose only
 * section and key.
 */
#include "SettingValues.h"

#include "Numbers.h"
#include "SettingsStore.h"

#include <cmath>
#include <limits>

namespace programsettings {

namespace {

// The stored text, empty when the key is missing (which no conversion accepts).
QString storedText(const QString& key, const QString& section)
{
    return settings::GetSetting(keys::AppTitle, section, key);
}

void store(const QString& key, const QString& text, const QString& section)
{
    settings::SaveSetting(keys::AppTitle, section, key, text);
}

} // namespace

qint16 getSettingInt16(const QString& key, qint16 defaultValue, const QString& section)
{
    return text::toInt16(storedText(key, section)).value_or(defaultValue);
}

bool getSettingBool(const QString& key, bool defaultValue, const QString& section)
{
    return text::parseBool(storedText(key, section)).value_or(defaultValue);
}

float getSettingSingle(const QString& key, float defaultValue, const QString& section)
{
    const std::optional<double> number = text::parseNumber(storedText(key, section));
    // The range is tested before the cast because converting a double beyond the float range is
    // undefined. A stored 1e39 is a valid double but gives the default here.
    if (!number || !std::isfinite(*number) || std::abs(*number) > std::numeric_limits<float>::max())
        return defaultValue;
    return static_cast<float>(*number);
}

double getSettingDouble(const QString& key, double defaultValue, const QString& section)
{
    const std::optional<double> number = text::parseNumber(storedText(key, section));
    if (!number || !std::isfinite(*number))
        return defaultValue;
    return *number;
}

QString getSettingText(const QString& key, const QString& defaultValue, const QString& section)
{
    // Text needs no parsing, so the default goes to the store itself.
    return settings::GetSetting(keys::AppTitle, section, key, defaultValue);
}

void saveSettingInt(const QString& key, qint32 value, const QString& section)
{
    store(key, QString::number(value), section);
}

void saveSettingBool(const QString& key, bool value, const QString& section)
{
    store(key, text::boolText(value), section);
}

void saveSettingSingle(const QString& key, float value, const QString& section)
{
    // The float is formatted as a float: widened to double first, 0.1f would need the text
    // 0.10000000149011612.
    store(key, text::singleText(value), section);
}

void saveSettingDouble(const QString& key, double value, const QString& section)
{
    store(key, text::numberText(value), section);
}

void saveSettingText(const QString& key, const QString& value, const QString& section)
{
    store(key, value, section);
}

} // namespace programsettings

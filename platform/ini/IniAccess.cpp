#include "IniFile.h"

namespace ini {

QString readString(const QString& path, QStringView section, QStringView key, const QString& defaultValue)
{
    return IniFile::load(path).value(section, key).value_or(defaultValue);
}

bool writeString(const QString& path, QStringView section, QStringView key, const QString& value)
{
    std::optional<IniFile> file = IniFile::loadForUpdate(path);
    if (!file)
        return false;
    file->setValue(section, key, value);
    return file->save(path);
}

} // namespace ini

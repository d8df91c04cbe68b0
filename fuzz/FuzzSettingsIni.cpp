#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <IniFile.h>
#include <SettingsStore.h>
#include <cstddef>
#include <cstdint>

// A profile file from its bytes on, as the suite's INI reader and its settings store take it:
// the lines, which write back byte for byte; the section names a list reader finds; every key
// and value of those sections; a changed value that reads back after a save; and the settings
// store's reading of the same file as a program's settings.
namespace {

// Sections past these are not read: a file that long tells nothing more. A changed value is
// saved and read back, and the settings store reads its whole file for every value, each a
// parse of the whole file again, so those take fewer sections.
constexpr int ReadSections = 32;
constexpr int ChangedSections = 4;
constexpr int StoreSections = 4;
const QString App = QStringLiteral("fuzz");

void readIni(const QByteArray& bytes)
{
    const ini::IniFile file = ini::IniFile::fromBytes(bytes);
    if (file.toBytes() != bytes)
        __builtin_trap();
    const QStringList sections = ini::listEntryNames(bytes, 256).mid(0, ReadSections);
    for (const QString& section : sections) {
        for (const QString& key : file.keys(section))
            file.valueKept(section, key, 80);
    }
    for (const QString& section : sections.mid(0, ChangedSections)) {
        ini::IniFile changed = file;
        changed.setValue(section, u"FuzzKey", QStringLiteral("1"));
        if (ini::IniFile::fromBytes(changed.toBytes()).value(section, u"FuzzKey") != QStringLiteral("1"))
            __builtin_trap();
    }
}

void readSettings(const QByteArray& bytes)
{
    QFile store(settings::settingsFilePath(App));
    if (!store.open(QIODevice::WriteOnly | QIODevice::Truncate) || store.write(bytes) != bytes.size())
        return;
    store.close();
    for (const QString& section : ini::listEntryNames(bytes).mid(0, StoreSections)) {
        const QList<QPair<QString, QString>> all = settings::GetAllSettings(App, section);
        if (!all.isEmpty())
            settings::GetSetting(App, section, all.first().first);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication application(*argc, *argv);
    // The store's files go to a folder of the target's own.
    static QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path()));
    QDir(home.path()).mkpath(QStringLiteral("Tallyra"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    readIni(bytes);
    readSettings(bytes);
    return 0;
}

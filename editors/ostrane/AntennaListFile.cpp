/*
 * Carries an antenna table to and from a sectioned text file. Saving judges the section names of
 * all ten positions before anything is built, fills the whole file in memory and writes it in one
 * save. Loading reads the bytes once and takes from them first the section names, in order, and
 * then the values. An antenna's position is the rank of its section, so both directions depend on
 * that order.
 */
#include "AntennaListFile.h"

#include <QFile>
#include <QHash>

#include <IniFile.h>
#include <IniLine.h>
#include <Numbers.h>

namespace ostrane {

namespace antennafile {

const QString Header = QStringLiteral("File Information");
const QString Description = QStringLiteral("Description");
constexpr int LineKept = 150;
// "[" and "]" around the name must fit the reader's line.
constexpr int LongestName = LineKept - 2;
constexpr int DescriptionKept = 119;

// The number is the position, so an unnamed position 3 is written as "Empty_3". Different numbers
// also keep several unnamed positions from sharing a section.
QString emptyName(int n)
{
    return QStringLiteral("Empty_%1").arg(n);
}

// A name of blanks alone counts as no name, because the trimming comes before the test.
QString sectionName(const AntennaEntry& entry, int n)
{
    const QString name = ini::singleLine(entry.Name).trimmed();
    return name.isEmpty() ? emptyName(n) : name;
}

QString pointKey(const char* key, int i)
{
    return QLatin1String(key) + QString::number(i);
}

// Positions are compared by case-folded name, so "Horn" and "HORN" clash. The placeholders take
// part too: an antenna named "Empty_4" at position 2 clashes with an unnamed position 4. The hash
// keeps the earlier position so that the message can name both, and the first problem found ends
// the check.
std::optional<SaveFailure> refusal(const AntennaTable& table)
{
    QHash<QString, int> positionOf;
    for (int n = 1; n <= AntennaCount; ++n) {
        const QString section = sectionName(table[size_t(n)], n);
        if (section.size() > LongestName)
            return SaveFailure {
                QStringLiteral("Antenna %1: the name is longer than %2 characters.").arg(n).arg(LongestName)};
        const QString key = section.toCaseFolded();
        if (key == Header.toCaseFolded())
            return SaveFailure {
                QStringLiteral("Antenna %1: \"%2\" is the name of the file's header.").arg(n).arg(Header)};
        if (const auto earlier = positionOf.constFind(key); earlier != positionOf.constEnd())
            return SaveFailure {QStringLiteral("Antennas %1 and %2: the same name \"%3\".")
                                    .arg(*earlier)
                                    .arg(n)
                                    .arg(section)};
        positionOf.insert(key, n);
    }
    return std::nullopt;
}

} // namespace antennafile

std::optional<SaveFailure> SaveAntennaList(const AntennaTable& table, const QString& path)
{
    using namespace antennafile;
    if (auto refused = refusal(table))
        return refused;
    ini::IniFile file;
    file.clearSection(Header);
    file.setValue(Header, QStringLiteral("Model"), QStringLiteral("VK5093E"));
    for (int n = 1; n <= AntennaCount; ++n) {
        const AntennaEntry& entry = table[size_t(n)];
        const QString section = sectionName(entry, n);
        file.clearSection(section);
        file.setValue(section, Description, entry.Description);
        // All 60 points are written, unset ones as zeros, so gaps between set points keep their
        // place in the file.
        for (int i = 1; i <= PointCount; ++i) {
            file.setValue(section, pointKey("Frequency_", i), text::strText(entry.Frequency[size_t(i)]));
            file.setValue(section, pointKey("Factor_", i), text::strText(entry.Factor[size_t(i)]));
            file.setValue(section, pointKey("Gain_", i), text::strText(entry.Gain[size_t(i)]));
        }
    }
    if (!file.save(path))
        return SaveFailure {QStringLiteral("The file could not be written.")};
    return std::nullopt;
}

bool LoadAntennaList(AntennaTable& table, const QString& path)
{
    using namespace antennafile;
    QFile source(path);
    if (!source.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = source.readAll();
    // readAll has no failure result of its own, so the error state has to be asked. The table is
    // first written below this test, which is what leaves it untouched on failure.
    if (source.error() != QFileDevice::NoError)
        return false;
    source.close();
    const QStringList names = ini::listEntryNames(bytes, LineKept).mid(0, AntennaCount);
    const ini::IniFile file = ini::IniFile::fromBytes(bytes);
    for (int n = 1; n <= AntennaCount; ++n) {
        AntennaEntry& entry = table[size_t(n)];
        const auto number = [&](const QString& section, const QString& key) {
            return text::val(file.numberValue(section, key));
        };
        // With seven sections in the file, positions 8 to 10 are emptied here, gains included, so
        // nothing of the table's earlier content stays behind.
        if (n > names.size()) {
            entry.Name.clear();
            entry.Description = fittedDescription(QString());
            entry.Frequency.fill(0);
            entry.Factor.fill(0);
            entry.Gain.fill(0);
            continue;
        }
        const QString section = names[n - 1].trimmed();
        // Only the placeholder of this very position becomes an empty name: "Empty_3" as the third
        // section does, but as the second it stays a name.
        entry.Name = section == emptyName(n) ? QString() : section;
        entry.Description = fittedDescription(file.valueKept(section, Description, DescriptionKept));
        for (int i = 1; i <= PointCount; ++i) {
            entry.Frequency[size_t(i)] = number(section, pointKey("Frequency_", i));
            entry.Factor[size_t(i)] = number(section, pointKey("Factor_", i));
            entry.Gain[size_t(i)] = number(section, pointKey("Gain_", i));
        }
        // A gain the file holds is kept where its factor gives it, so that an untouched point is
        // written back as it was read.
        Keep_Agreeing_Gains(entry);
    }
    return true;
}

} // namespace ostrane

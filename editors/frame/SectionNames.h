#pragma once

#include <QHash>
#include <QString>

#include <optional>

namespace editorframe {

// The section names a list file is written with: each name once and never the header's,
// compared as the profile rules compare them (line breaks as blanks, trimmed, any letter case).
class SectionNames
{
public:
    explicit SectionNames(const QString& header);

    // Nullopt when the row takes the name; else the refusal, "Row r, <column>: ..." naming the
    // row that holds it already.
    std::optional<QString> claim(int row, const QString& name, const QString& column);

private:
    QString header_;
    QHash<QString, int> rowOfName_;
};

// A name as the profile rules compare it: line breaks as blanks, trimmed, any letter case.
QString sectionNameKey(const QString& name);

// "Error saving " + the path, a line break and the reason, with the critical icon.
void refuseSave(const QString& path, const QString& reason);

} // namespace editorframe

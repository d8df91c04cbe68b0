#pragma once

#include <QList>
#include <QString>
#include <QStringView>

namespace ui {

struct NameFilter
{
    QString description;
    // "description (pattern pattern)", the form a QFileDialog takes.
    QString qtFilter;
};

// Reads the platform's filter text "desc|pattern|desc|pattern" (patterns separated by ";", a
// closing "|" allowed). "*.*" becomes "*", which like the platform's matches names without an
// extension too. A description without a pattern is dropped.
QList<NameFilter> nameFilters(QStringView platformFilter);

// The 0-based index of the filter that QFileDialog::selectedNameFilter() names: Qt 6.4 gives
// the text shown for it (the description) when the details are hidden, later versions the
// whole filter. -1 when none matches.
qsizetype indexOfSelected(const QList<NameFilter>& filters, const QString& selected);

} // namespace ui

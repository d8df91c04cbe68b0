/*
 * Finds an unused file name by numbering the title until no such file exists.
 */
#include "DatFileNames.h"

#include <QFileInfo>

namespace KorvCapture {

QString Free_File_Path(
    const QString& folder, const QString& name, const QString& extension, QString& designator)
{
    QString path = folder + name + extension;
    for (int counter = 1; QFileInfo::exists(path); ++counter) {
        QString title = QFileInfo(path).fileName();
        title = title.left(title.indexOf(QLatin1Char('.')));
        // The last number is dropped before the next is added: with t.dat and t(1).dat taken, t(1)
        // goes back to t and becomes t(2).
        if (title.endsWith(QLatin1Char(')'))) {
            title = title.left(title.indexOf(QLatin1Char('(')));
        }
        const QString numbered = title + QStringLiteral("(%1)").arg(counter);
        path = folder + numbered + extension;
        designator = numbered;
    }
    return path;
}

} // namespace KorvCapture

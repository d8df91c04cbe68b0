#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <string>
#include <utility>

// Trace database files and hand-over records for the server's tests.
namespace harnel::fixtures {

// Writes a trace database of an older schema version (1.0, 1.1, 1.2, 1.3 or 2.0) as older
// servers made it: capture 1 with plot 1, a row of that record version whose header is
// "GRAPH " and the version with two decimals, DielectricConstant 3, PointsBuffer "1\n2\n3",
// and two marker rows. A 1.0 file keeps DielectricConstant and InsertionLoss as 16-bit
// integers.
void writeOlderFile(const QString& path, float version);
// The same with the plot row's columns given: each replaces the fixed value of its column or
// joins the row.
void writeOlderFile(
    const QString& path, float version, const QList<std::pair<QString, QVariant>>& plotColumns);

// A file the server must not take for one of its databases, and must leave as it is.
struct ForeignFile
{
    const char* name;
    void (*write)(const QString& path);
};
// Empty, text, another program's database, one of the server's databases cut short and one
// with a damaged page.
const QList<ForeignFile>& foreignFiles();
// Names the cases of a parameterised test over these files.
struct ForeignFileName
{
    template<class ParamInfo> std::string operator()(const ParamInfo& info) const { return info.param.name; }
};

// Another program's databases with the server's table names: other columns, the server's
// columns but for a link, only the key and link columns, the server's columns all of another
// kind, and views of the server's tables under the tables' names.
const QList<ForeignFile>& lookalikeFiles();

// The 73 header lines the main program sends for a trace, without a final line feed.
QStringList clientHeaderLines();
QString clientHeaderBuffer();

// A points text holding U+0000, a lone U+D800 and a lone U+DFFF among ordinary units.
QString awkwardPoints();

} // namespace harnel::fixtures

#include "WaveguideListFile.h"

#include <QFile>

#include <CellNumbers.h>
#include <FilledRows.h>
#include <IniFile.h>
#include <MessageBox.h>
#include <Numbers.h>
#include <PartlyReadFile.h>
#include <SectionNames.h>
#include <algorithm>
#include <variant>

namespace waveguide {

namespace {

const QString Header = QStringLiteral("File Information");
// The keys of grid columns 2 to 5, in file order.
const QStringList Keys {QStringLiteral("DtfWgCutoffFreq"), QStringLiteral("dtfWgInsertionLoss"),
    QStringLiteral("Frequency"), QStringLiteral("Description")};

constexpr int TextKept = 254;
constexpr int TextWritten = 255;
constexpr int LeastShownWaveguides = 24;

struct RowValues
{
    QString name;
    QStringList values; // in key order
};

// A number cell as the file writes it: empty stays empty, anything else must be a number.
std::optional<QString> numberValue(const QString& cell)
{
    QString compact = cell;
    compact.remove(u' ').remove(u'\t');
    if (compact.isEmpty())
        return QString();
    const std::optional<double> value = text::parseUserNumber(compact);
    return value ? std::optional<QString>(text::strText(*value)) : std::nullopt;
}

// The named rows' values, or the refusal that names the first row that cannot be written.
std::variant<QList<RowValues>, QString> convertRows(const WaveguideSheet& sheet)
{
    const grid::GridModel& cells = sheet.cells();
    editorframe::SectionNames sections(Header);
    QList<RowValues> rows;
    // Every row the user filled, also one below List_Total, which only counts what a load read.
    for (int r = 1; r < cells.rows(); ++r) {
        const QString name = cells.textMatrix(r, NameColumn);
        // A row without a name is no waveguide.
        if (name.trimmed().isEmpty())
            continue;
        if (const auto taken = sections.claim(r, name, cells.textMatrix(0, NameColumn)))
            return *taken;
        RowValues row {name, {}};
        for (const int col : {CutoffColumn, LossColumn}) {
            const std::optional<QString> value = numberValue(cells.textMatrix(r, col));
            if (!value)
                return QStringLiteral("Row %1, %2: not a number.").arg(r).arg(cells.textMatrix(0, col));
            row.values.append(*value);
        }
        for (const int col : {SpanColumn, DescriptionColumn})
            row.values.append(cells.textMatrix(r, col).left(TextWritten));
        rows.append(row);
    }
    return rows;
}

// The header, every section in row order, then each key for every row, so that each section
// holds its keys in key order.
ini::IniFile fileOf(const QList<RowValues>& rows)
{
    ini::IniFile list = ini::IniFile::fromBytes({});
    list.clearSection(Header);
    list.setValue(Header, u"FileType", QStringLiteral("Waveguide"));
    for (const RowValues& row : rows)
        list.clearSection(row.name);
    for (int k = 0; k < Keys.size(); ++k) {
        for (const RowValues& row : rows)
            list.setValue(row.name, Keys[k], row.values[k]);
    }
    return list;
}

QString numberCell(const ini::IniFile& list, const QString& name, const QString& key)
{
    return editorframe::cellnumbers::fileNumber(list.numberValue(name, key));
}

} // namespace

qint16 SaveCableList(WaveguideSheet& sheet, const QString& cableListSpec)
{
    if (!editorframe::agreesToLeaveUnnamedRows(sheet.cells(), NameColumn, QStringLiteral("saved")))
        return 0;
    if (!sheet.partlyReadFile().agreesToSave(cableListSpec))
        return 0;
    const auto converted = convertRows(sheet);
    if (const QString* refusal = std::get_if<QString>(&converted)) {
        editorframe::refuseSave(cableListSpec, *refusal);
        return 0;
    }
    if (!fileOf(std::get<QList<RowValues>>(converted)).save(cableListSpec)) {
        editorframe::refuseSave(cableListSpec, QStringLiteral("The file could not be written."));
        return 0;
    }
    sheet.partlyReadFile().noteSaved(cableListSpec);
    return -1;
}

qint16 LoadCableList(WaveguideSheet& sheet, const QString& cableListSpec)
{
    QFile file(cableListSpec);
    if (!file.open(QIODevice::ReadOnly)) {
        ui::MsgBox(QStringLiteral("Error loading ") + cableListSpec);
        return 0;
    }
    const QByteArray bytes = file.readAll();
    // As many entries as a new window and the instrument's list hold.
    const QStringList entries = ini::listEntryNames(bytes);
    const QStringList names = entries.first(std::min<qsizetype>(entries.size(), ListRows));
    const ini::IniFile list = ini::IniFile::fromBytes(bytes);

    grid::GridModel& cells = sheet.cells();
    for (int i = 1; i <= names.size(); ++i) {
        if (cells.rows() < i + 1)
            cells.setRows(i + 1);
        cells.setTextMatrix(i, NameColumn, names[i - 1]);
    }
    sheet.setListTotal(qint16(names.size()));
    sheet.writeRowNumbers();
    for (int i = 1; i <= names.size(); ++i) {
        const QString& name = names[i - 1];
        cells.setTextMatrix(i, CutoffColumn, numberCell(list, name, Keys[0]));
        cells.setTextMatrix(i, LossColumn, numberCell(list, name, Keys[1]));
        cells.setTextMatrix(i, SpanColumn, list.valueKept(name, Keys[2], TextKept));
        cells.setTextMatrix(i, DescriptionColumn, list.valueKept(name, Keys[3], TextKept));
    }
    sheet.setListTotal(std::max<qint16>(sheet.List_Total(), LeastShownWaveguides));
    sheet.showTotal(QStringLiteral("Total "));
    cells.select(1, 1, 1, 1);
    const QString noun = QStringLiteral("waveguides");
    sheet.partlyReadFile().noteLoad(cableListSpec, noun, int(entries.size()), int(names.size()));
    if (names.size() < entries.size())
        editorframe::tellListCut(int(names.size()), noun, cableListSpec);
    return -1;
}

} // namespace waveguide

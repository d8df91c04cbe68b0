#include "CableListFile.h"

#include "CableCellLimits.h"
#include "CableGlobals.h"

#include <QFile>

#include <CellNumberText.h>
#include <CellNumbers.h>
#include <FilledRows.h>
#include <IniFile.h>
#include <MessageBox.h>
#include <Numbers.h>
#include <PartlyReadFile.h>
#include <SectionNames.h>
#include <algorithm>
#include <optional>

namespace brevik {

namespace cablelist {

using editorframe::cellnumbers::atLeastThreeDecimals;
using editorframe::cellnumbers::fileNumber;

const QString Header = QStringLiteral("File Information");
const QString Velocity = QStringLiteral("PropagationVelocity");
const QString OldLoss = QStringLiteral("InsertionLoss");
const QString OldFrequency = QStringLiteral("Frequency");
// Both layouts end in the description, kept as typed.
const QString Description = QStringLiteral("Description");
// The current layout's keys after the velocity, for grid columns 3 to 9.
const QStringList CurrentKeys {QStringLiteral("Freq 1 (MHz)"), QStringLiteral("Insert. Loss 1 (dB/m)"),
    QStringLiteral("Freq 2 (MHz)"), QStringLiteral("Insert. Loss 2 (dB/m)"), QStringLiteral("Freq 3 (MHz)"),
    QStringLiteral("Insert. Loss 3 (dB/m)"), Description};
constexpr int DescriptionColumn = 9;

constexpr int TextKept = 254;
constexpr int TextWritten = 255;
constexpr int MostCables = 1000;
constexpr int LeastShownCables = 24;

struct Refusal
{
    QString reason;
};

// A cable row's values as written: numbers in plain form, texts cut.
struct RowValues
{
    QString name;
    QStringList values; // in key order
};

class Writer
{
public:
    Writer(const CableSheet& sheet, int count)
        : sheet_(sheet)
        , cells_(sheet.cells())
        , count_(count)
    {
    }

    // The keys of the sheet's layout in file order.
    QStringList keys() const
    {
        if (sheet_.layout() == ListLayout::Current)
            return QStringList {Velocity} + CurrentKeys;
        return {Velocity, OldLoss, OldFrequency, Description};
    }

    std::optional<Refusal> convert()
    {
        editorframe::SectionNames sections(Header);
        for (int r = 1; r <= count_; ++r) {
            RowValues row {cells_.textMatrix(r, 1), {}};
            if (const auto taken = sections.claim(r, row.name, cells_.textMatrix(0, 1)))
                return Refusal {*taken};
            for (int c = 2; c < 2 + keys().size(); ++c) {
                const bool number = c == 2 || c == 3;
                const QString cell = cells_.textMatrix(r, c);
                if (!number) {
                    // Frequencies and losses kept as text are stored with ".", a description as typed.
                    const bool description = keys()[c - 2] == Description;
                    row.values.append((description ? cell : text::storedCellText(cell)).left(TextWritten));
                    continue;
                }
                if (cell.trimmed().isEmpty()) {
                    row.values.append(QString());
                    continue;
                }
                // A list read from a file or the instrument may hold what no cell takes.
                if (const auto refused = cablecells::refusal(c, cell))
                    return Refusal {
                        QStringLiteral("Row %1, %2: %3").arg(r).arg(cells_.textMatrix(0, c), *refused)};
                row.values.append(text::strText(*text::parseUserNumber(cell)));
            }
            rows_.append(row);
        }
        return std::nullopt;
    }

    // The header, every section in row order, then each key for every row, so that each
    // section holds its keys in key order.
    ini::IniFile file() const
    {
        ini::IniFile list = ini::IniFile::fromBytes({});
        list.clearSection(Header);
        list.setValue(Header, u"FileType", QStringLiteral("COAX"));
        for (const RowValues& row : rows_)
            list.clearSection(row.name);
        const QStringList names = keys();
        for (int k = 0; k < names.size(); ++k) {
            for (const RowValues& row : rows_)
                list.setValue(row.name, names[k], row.values[k]);
        }
        return list;
    }

private:
    const CableSheet& sheet_;
    const grid::GridModel& cells_;
    int count_;
    QList<RowValues> rows_;
};

class Reader
{
public:
    Reader(CableSheet& sheet, const ini::IniFile& list)
        : sheet_(sheet)
        , cells_(sheet.cells())
        , list_(list)
    {
    }

    QString kept(int cable, const QString& key, int places) const
    {
        return list_.valueKept(names_[cable - 1], key, places);
    }

    QString numberText(int cable, const QString& key) const
    {
        return list_.numberValue(names_[cable - 1], key);
    }

    double leadingNumber(int cable, const QString& key) const { return text::val(numberText(cable, key)); }

    // The names into column 1, growing the grid as needed; the count read.
    void readNames(const QStringList& names)
    {
        names_ = names;
        for (int i = 1; i <= names_.size(); ++i) {
            if (cells_.rows() <= i)
                cells_.setRows(i + 1);
            cells_.setTextMatrix(i, 1, names_[i - 1]);
        }
        sheet_.setNumCables(qint16(names_.size()));
        sheet_.writeRowNumbers();
        for (int i = 1; i <= names_.size(); ++i)
            cells_.setTextMatrix(i, 2, fileNumber(numberText(i, Velocity)));
    }

    // True when every cable has a loss other than 0: the old layout.
    bool readOldLosses(int lossColumn)
    {
        for (int i = 1; i <= names_.size(); ++i) {
            const double loss = leadingNumber(i, OldLoss);
            cells_.setTextMatrix(i, lossColumn, atLeastThreeDecimals(loss));
            Instrument_Family = 0;
            if (loss == 0)
                return false;
        }
        return true;
    }

    void readOldTexts()
    {
        for (int i = 1; i <= names_.size() && i <= OldCables; ++i) {
            cells_.setTextMatrix(i, 4, text::shownCellText(kept(i, OldFrequency, TextKept)));
            cells_.setTextMatrix(i, 5, kept(i, Description, TextKept));
        }
    }

    // Each old cable's one point becomes all three of the current layout; its description stays.
    void convertOldPoints()
    {
        for (int i = 1; i <= names_.size(); ++i) {
            const QString frequency = text::shownCellText(kept(i, OldFrequency, TextKept));
            const QString loss = atLeastThreeDecimals(leadingNumber(i, OldLoss));
            for (int c : {3, 5, 7})
                cells_.setTextMatrix(i, c, frequency);
            cells_.setTextMatrix(i, 6, loss);
            cells_.setTextMatrix(i, 8, loss);
            cells_.setTextMatrix(i, DescriptionColumn, kept(i, Description, TextKept));
        }
    }

    // Frequencies and the first two losses as stored, so that a saved list opens as it was
    // saved: a rounded frequency would go to the instrument changed, and an empty one as 0.
    void readCurrentPoints()
    {
        for (int i = 1; i <= names_.size(); ++i) {
            for (int c = 3; c <= 7; ++c) {
                const QString& key = CurrentKeys[c - 3];
                // The first frequency is the layout's one number key; the others are texts.
                const QString stored = c == 3 ? numberText(i, key) : kept(i, key, TextKept);
                cells_.setTextMatrix(i, c, text::shownCellText(stored));
            }
            const QString lastLoss = kept(i, CurrentKeys[5], TextKept);
            const auto number = text::parseNumber(lastLoss);
            cells_.setTextMatrix(i, 8, number ? atLeastThreeDecimals(*number) : lastLoss);
            cells_.setTextMatrix(i, DescriptionColumn, kept(i, Description, TextKept));
        }
    }

private:
    CableSheet& sheet_;
    grid::GridModel& cells_;
    const ini::IniFile& list_;
    QStringList names_;
};

} // namespace cablelist

qint16 SaveCableList(CableSheet& sheet, const QString& cableListSpec)
{
    const grid::GridModel& cells = sheet.cells();
    // Every row of the grid: rows typed below the cable count are the user's too. The list ends
    // at the first row without a name, so what the user filled there or below is left out only
    // when the user agrees.
    if (!editorframe::agreesToLeaveUnnamedRows(cells, NameColumn, QStringLiteral("saved")))
        return 0;
    const int unnamed = editorframe::firstUnnamedRow(cells, NameColumn);
    if (unnamed > 0 && editorframe::namedRowBelow(cells, unnamed, NameColumn)
        && !editorframe::agreesToLeaveOut(
            QStringLiteral("Rows below row %1 are not saved: the list ends at the first row without a name.")
                .arg(unnamed)))
        return 0;
    const int count = unnamed > 0 ? unnamed - 1 : cells.rows() - 1;
    cablelist::Writer writer(sheet, count);
    if (const auto refusal = writer.convert()) {
        editorframe::refuseSave(cableListSpec, refusal->reason);
        return 0;
    }
    if (!writer.file().save(cableListSpec)) {
        editorframe::refuseSave(cableListSpec, QStringLiteral("The file could not be written."));
        return 0;
    }
    return -1;
}

qint16 LoadCableList(CableSheet& sheet, const QString& cableListSpec)
{
    grid::GridModel& cells = sheet.cells();
    const bool converting = Convert_Mode == 1;
    if (converting) {
        Instrument_Family = 23;
        cells.setCols(CurrentColumns);
        cells.setRows(sheet.NumCables() + 1);
        sheet.applyCurrentLayout();
    }
    QFile file(cableListSpec);
    if (!file.open(QIODevice::ReadOnly)) {
        ui::MsgBox(QStringLiteral("Error loading ") + cableListSpec);
        return 0;
    }
    const QByteArray bytes = file.readAll();
    cells.setCols(CurrentColumns);
    cells.setRows(sheet.NumCables() + 1);

    const QStringList entries = ini::listEntryNames(bytes);
    const ini::IniFile list = ini::IniFile::fromBytes(bytes);
    cablelist::Reader reader(sheet, list);
    reader.readNames(entries.first(std::min<qsizetype>(entries.size(), cablelist::MostCables)));
    int cut = entries.size() > cablelist::MostCables ? cablelist::MostCables : 0;

    const bool old = reader.readOldLosses(converting ? 4 : 3);
    if (old && !converting) {
        reader.readOldTexts();
        if (sheet.NumCables() > OldCables)
            cut = OldCables;
        sheet.applyOldLayout();
    } else {
        if (old)
            reader.convertOldPoints();
        Instrument_Family = 23;
        sheet.applyCurrentLayout();
        if (!converting)
            reader.readCurrentPoints();
    }
    if (sheet.NumCables() < cablelist::LeastShownCables)
        sheet.setNumCables(cablelist::LeastShownCables);
    sheet.showCount(QStringLiteral("Total "), QStringLiteral(" Cables"));
    cells.select(1, 1, 1, 1);
    if (cut > 0)
        editorframe::tellListCut(cut, QStringLiteral("cables"), cableListSpec);
    return -1;
}

} // namespace brevik

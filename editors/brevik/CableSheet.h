#pragma once

#include <QObject>
#include <QString>

#include <GridModel.h>

namespace brevik {

// The two layouts of a cable list: the old platform's one frequency and loss per cable with a
// description, the current platform's three frequency and loss pairs.
enum class ListLayout
{
    Old,
    Current
};

inline constexpr int OldColumns = 6;
inline constexpr int CurrentColumns = 10;
inline constexpr int OldCables = 49;
inline constexpr int CurrentCables = 125;
inline constexpr int NameColumn = 1;

// The cells of one cable document with the values the window, the list file and the transfers
// keep beside them: the cable count, the base column width and the count label above the grid.
// Row 0 holds the headers and column 0 the row numbers.
class CableSheet : public QObject
{
    Q_OBJECT

public:
    explicit CableSheet(grid::GridModel& cells, QObject* parent = nullptr);

    grid::GridModel& cells() { return cells_; }
    const grid::GridModel& cells() const { return cells_; }

    // Told by the sheet's own column count.
    ListLayout layout() const;
    qint16 NumCables() const { return numCables_; }
    qint32 Base_Col_Width() const { return baseColWidth_; }
    QString label() const { return label_; }

    // A new window's layout: counts, widths from the grid's default width, the last column
    // fitted once to the grid's width, alignments, headers and row numbers.
    void buildLayout(ListLayout layout);
    // The list file's and the query's current layout: widths relative to column 0's present
    // width, alignments, headers and row numbers; the counts stay.
    void applyCurrentLayout();
    // The query's current layout: 125 cable rows under the count of their names, then the list file's
    // current layout; cells stay.
    void applyQueryCurrentLayout();
    // The list file's old layout: 6 columns and 49 cable rows with their widths, alignments,
    // headers and row numbers.
    void applyOldLayout();

    // n cable rows under the count of their names, row numbers 1 to n.
    void set_total_cable(qint16 num_cables);
    void setNumCables(qint16 numCables) { numCables_ = numCables; }
    // The lead ("Total: " or the list file's "Total "), the sign-blank number of named rows in the
    // whole grid and the noun (" cables" or " Cables"): rows without a name are room to type.
    // The count follows every later change of the cells under the same lead and noun.
    void showCount(const QString& lead, const QString& noun);
    void writeRowNumbers();
    // The linear cell index r × columns + c.
    qint16 Fgi(qint16 r, qint16 c) const;

    // The window's resize: the last column takes what the grid's width leaves after the
    // others, but no less than 4 default column widths. Every layout fits it again.
    void setGridWidth(int twips);

    // " 125" for 125: the sign's place, then the number.
    static QString countText(int count);

signals:
    void labelChanged(const QString& label);

private:
    void fitLastColumn();
    void setWidths(double base, const QList<double>& factors);
    void setHeadersAndAlignments(const QStringList& headers);

    grid::GridModel& cells_;
    qint16 numCables_ = 0;
    qint32 baseColWidth_ = grid::GridModel::DefaultColWidth;
    QString label_;
    QString lead_ = QStringLiteral("Total: ");
    QString noun_ = QStringLiteral(" cables");
    int gridWidth_ = 0;
};

} // namespace brevik

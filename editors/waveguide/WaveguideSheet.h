#pragma once

#include <QObject>
#include <QString>

#include <GridModel.h>
#include <PartlyReadFile.h>

namespace waveguide {

inline constexpr int WaveguideColumns = 6;
inline constexpr int NameColumn = 1;
inline constexpr int CutoffColumn = 2;
inline constexpr int LossColumn = 3;
inline constexpr int SpanColumn = 4;
inline constexpr int DescriptionColumn = 5;
// The rows of a new window and of the instrument's list, and the most a file opens with.
inline constexpr int ListRows = 175;

// The cells of one waveguide document with the values the window, the list file and the
// transfers keep beside them: the list's row count, the base column width and the count label
// above the grid. Row 0 holds the headers and column 0 the row numbers.
class WaveguideSheet : public QObject
{
    Q_OBJECT

public:
    explicit WaveguideSheet(grid::GridModel& cells, QObject* parent = nullptr);

    grid::GridModel& cells() { return cells_; }
    const grid::GridModel& cells() const { return cells_; }

    qint16 List_Total() const { return listTotal_; }
    void setListTotal(qint16 total) { listTotal_ = total; }
    qint32 Base_Col_Width() const { return baseColWidth_; }
    QString label() const { return label_; }
    // The file the last load read only in part, which a save over it asks about first.
    editorframe::PartlyReadFile& partlyReadFile() { return partlyReadFile_; }

    // A new window's layout: 175 list rows under "Total:  0 Waveguides", the widths from the
    // grid's width of column 0, the last column fitted to the grid, alignments, headers and
    // row numbers.
    void buildLayout();
    // n list rows under the count of their names, row numbers 1 to n.
    void set_total_cable(qint16 num_cables);
    // "Total: " or "Total " (the list file's) with the sign-blank number of named waveguides and
    // " Waveguides": the rows beyond the names are room to type, not waveguides, and a name typed
    // below List_Total counts as any other. The count follows every later change of the cells
    // under the same lead.
    void showTotal(const QString& lead);
    void writeRowNumbers();
    // The linear cell index r × columns + c.
    qint16 Fgi(qint16 r, qint16 c) const;

    // The window's resize: the last column takes what the grid's width leaves after the others
    // less 100 twips, but no less than 4 base widths.
    void setGridWidth(int twips);

signals:
    void labelChanged(const QString& label);

private:
    void fitLastColumn();

    grid::GridModel& cells_;
    qint16 listTotal_ = 0;
    qint32 baseColWidth_ = grid::GridModel::DefaultColWidth;
    QString label_;
    editorframe::PartlyReadFile partlyReadFile_;
    QString lead_ = QStringLiteral("Total: ");
    int gridWidth_ = 0;
};

} // namespace waveguide

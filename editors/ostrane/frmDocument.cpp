/*
 * Shows one antenna list in a window and carries out its commands. The window's own table holds
 * the data and the grid is only a picture of it, so code that changes the table refills the grid
 * afterwards. Editing goes through the global public table: the whole list is copied there, the
 * modal factor dialog changes one antenna, and the list is copied back. Clearing works on the
 * window's table directly. Saving and loading pass the table to the list file functions, and query
 * and upload go to the transfer object.
 */
#include "frmDocument.h"

#include "AntennaListFile.h"
#include "AntennaTransfer.h"
#include "frmAntennaFactor.h"

#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>

#include <EditorFrame.h>
#include <MessageBox.h>
#include <Twips.h>
#include <WaitCursor.h>
#include <algorithm>

namespace ostrane {

namespace documentlayout {

constexpr int MinWidth = 6800;
constexpr int MinHeight = 4800;
const char* const Lines[] = {"Click on an antenna row in the table to select the antenna.",
    "Click on <Edit Antenna> to define the antenna.",
    "Click on <Clear Antenna> to clear the antenna definition."};

} // namespace documentlayout

// The grid is declared before baseColWidth_ and so exists when its default column width is read.
// The body then halves column 0, which is why the width is kept apart.
frmDocument::frmDocument(editorframe::EditorFrame& frame)
    : frame_(frame)
    , grid_(new grid::GridView(this))
    , editButton_(new QPushButton(QStringLiteral("Edit &Antenna"), this))
    , clearButton_(new QPushButton(QStringLiteral("&Clear Antenna"), this))
    , baseColWidth_(grid_->cells().colWidth(0))
    , transfer_(std::make_unique<AntennaTransfer>(frame, *this))
{
    using namespace documentlayout;
    grid_->setObjectName(QStringLiteral("Grid"));
    editButton_->setObjectName(QStringLiteral("CmdEditAntenna"));
    clearButton_->setObjectName(QStringLiteral("CmdClearAnenna"));
    // Typing into a cell would change the picture and not the table, so the cells take no editing.
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid::GridModel& cells = grid_->cells();
    cells.setCols(3);
    cells.setRows(AntennaCount + 1);
    cells.setColWidth(0, qRound(baseColWidth_ / 2.0));
    cells.setColWidth(1, 2 * baseColWidth_);
    cells.setColWidth(2, 4 * baseColWidth_);
    cells.setColAlignment(0, grid::Alignment::CenterCenter);
    cells.setColAlignment(1, grid::Alignment::LeftCenter);
    cells.setFixedAlignment(1, grid::Alignment::CenterCenter);
    cells.setFixedAlignment(2, grid::Alignment::CenterCenter);
    cells.setTextMatrix(0, 1, QStringLiteral("Antenna"));
    cells.setTextMatrix(0, 2, QStringLiteral("Description"));
    for (int r = 1; r <= AntennaCount; ++r)
        cells.setTextMatrix(r, 0, QString::number(r));
    // The three lines start at 60, 360 and 660 twips; the last ends at 915, clear of the grid,
    // which resizeEvent places at 1000.
    int top = 60;
    for (const char* line : Lines) {
        auto* label = new QLabel(QString::fromLatin1(line), this);
        label->setGeometry(ui::twipsRect(240, top, MinWidth - 480, 255));
        top += 300;
    }
    connect(editButton_, &QPushButton::clicked, this, &frmDocument::editAntenna);
    connect(clearButton_, &QPushButton::clicked, this, &frmDocument::clearAntenna);
}

// Defined here because the header only declares AntennaTransfer, and the unique_ptr needs the full
// type to delete it.
frmDocument::~frmDocument() = default;

std::optional<editorframe::EditorDocument::FrameSize> frmDocument::frameSize() const
{
    using namespace documentlayout;
    return FrameSize {ui::twipsSize(12140, 4850), ui::twipsSize(MinWidth, MinHeight)};
}

void frmDocument::query()
{
    transfer_->Proc_Query();
}

void frmDocument::upload()
{
    transfer_->Proc_Upload();
}

QString frmDocument::programTitle() const
{
    return frame_.profile().programTitle;
}

// The document takes the new path only after the file is written; a failed save leaves it with the
// path it had.
bool frmDocument::save(const QString& path)
{
    const WaitCursor busy;
    const std::optional<SaveFailure> failure = SaveAntennaList(table_, path);
    grid_->viewport()->update();
    if (failure) {
        ui::MsgBox(QStringLiteral("Error saving ") + path + QStringLiteral("\r\n") + failure->reason,
            ui::vbOKOnly | ui::vbCritical, programTitle());
        return false;
    }
    setPath(path);
    return true;
}

bool frmDocument::load(const QString& path)
{
    bool loaded = false;
    {
        // The inner block ends the wait cursor before the error message is shown and has to be
        // answered.
        const WaitCursor busy;
        loaded = LoadAntennaList(table_, path);
    }
    if (!loaded) {
        ui::MsgBox(QStringLiteral("Error loading ") + path, ui::vbOKOnly, programTitle());
        setPath(QString());
        return false;
    }
    setPath(path);
    Fill_Antenna_Grid();
    // Row 0 is the heading, so after loading no antenna is selected: Clear Antenna does nothing
    // until a row is picked, while Edit Antenna takes antenna 1.
    grid_->cells().setRow(0);
    grid_->cells().setCol(0);
    return true;
}

void frmDocument::Fill_Antenna_Grid()
{
    grid::GridModel& cells = grid_->cells();
    for (int i = 1; i <= AntennaCount; ++i) {
        cells.setTextMatrix(i, 1, table_[size_t(i)].Name);
        cells.setTextMatrix(i, 2, table_[size_t(i)].Description);
    }
}

// Antennas count from 1, so element 0 is left out of the copy in both directions.
void frmDocument::Copy_antenna_Header_From_Public()
{
    std::copy(Public_Antenna_Header.begin() + 1, Public_Antenna_Header.end(), table_.begin() + 1);
}

void frmDocument::Copy_antenna_Header_to_Public() const
{
    std::copy(table_.begin() + 1, table_.end(), Public_Antenna_Header.begin() + 1);
}

void frmDocument::editAntenna()
{
    Copy_antenna_Header_to_Public();
    // The heading row counts as antenna 1: row 0 is raised to 1, and rows 1 to AntennaCount stay
    // as they are.
    const int n = std::clamp(grid_->cells().row(), 1, AntennaCount);
    frmAntennaFactor::show_edit_antenna(n, this);
    // Must be compared before the copy back, after which both tables would be equal and no edit
    // would be reported. The comparison also covers a cancelled dialog, which leaves the public
    // table as it was.
    const bool changed = !(Public_Antenna_Header[size_t(n)] == table_[size_t(n)]);
    Copy_antenna_Header_From_Public();
    Fill_Antenna_Grid();
    if (changed)
        emit edited();
}

void frmDocument::clearAntenna()
{
    const int r = grid_->cells().row();
    // Unlike editing, clearing does not fall back to antenna 1: with the heading row current there
    // is nothing to erase.
    if (r < 1 || r > AntennaCount)
        return;
    const int answer
        = ui::MsgBox(QStringLiteral("Erase Antenna %1 : <%2> ?").arg(r).arg(table_[size_t(r)].Name),
            ui::vbOKCancel | ui::vbExclamation | ui::vbMsgBoxSetForeground,
            QStringLiteral("Antenna Factors Edit"));
    if (answer == ui::vbCancel)
        return;
    Clear_Antenna(table_, r);
    Fill_Antenna_Grid();
    emit edited();
}

void frmDocument::resizeEvent(QResizeEvent* event)
{
    EditorDocument::resizeEvent(event);
    const int w = int(ui::pixelsToTwips(event->size().width()));
    const int h = int(ui::pixelsToTwips(event->size().height()));
    grid_->setGeometry(ui::twipsRect(100, 1000, std::max(0, w - 200), std::max(0, h - 1700)));
    editButton_->setGeometry(ui::twipsRect(w - 3000, h - 500, 1335, 435));
    clearButton_->setGeometry(ui::twipsRect(w - 1400, h - 500, 1275, 435));
    grid::GridModel& cells = grid_->cells();
    const int gridWidth = int(ui::pixelsToTwips(grid_->width()));
    // The description column takes what the other two leave, but not less than four base widths.
    // With a base width of 1000, columns 0 and 1 take 2500: a grid of 12000 gives it 9400, while
    // one of 6000 would leave 3400, so it gets 4000.
    cells.setColWidth(
        2, std::max(4 * baseColWidth_, gridWidth - cells.colWidth(0) - cells.colWidth(1) - 100));
}

} // namespace ostrane

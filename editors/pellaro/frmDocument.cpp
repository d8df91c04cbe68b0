/*
 * Runs the window of one signal table: a list of standards, a details grid for the selected one
 * and a grid of its sub-bands. Moving between cells drives it: leaving a cell commits the edits,
 * and entering a list row fills the other two grids from table_. One entry box and two choosers
 * are shared as cell editors and stay hidden until needed. Loading replaces table_ and refills the
 * grids, while saving commits the open edits first. Suppress_Commit_ is raised while code, not the
 * user, moves the list.
 */
#include "frmDocument.h"

#include "GridCellMoves.h"
#include "SignalCheck.h"
#include "SignalFile.h"
#include "frmMain.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <QToolButton>

#include <CellNumbers.h>
#include <GridView.h>
#include <MessageBox.h>
#include <Numbers.h>
#include <Twips.h>
#include <WaitCursor.h>
#include <algorithm>
#include <optional>

namespace pellaro {

namespace documentlayout {

// These sizes are in twips and go through twipsToPixels or twipsSize before use; Margin alone is
// in pixels already.
constexpr int DetailsHeight = 3405;
constexpr int EntryWidth = 1140;
constexpr int EntryHeight = 285;
constexpr int ChooserWidth = 1395;
constexpr int Margin = 2; // pixels

// The order is fixed: other code addresses these rows by number, with 0 the name, 1 the sub-band
// count, 2 and 3 the two choosers and 4 to 10 the numbers written by showNumbers().
const QStringList DetailLabels {QStringLiteral("Signal Standard"), QStringLiteral("Sub-bands"),
    QStringLiteral("Active Display Mode"), QStringLiteral("Modulation Type"),
    QStringLiteral("Uplink Start Frequency (MHz)"), QStringLiteral("Downlink Start Frequency (MHz)"),
    QStringLiteral("Start Channel"), QStringLiteral("Stop Channel"),
    QStringLiteral("Occupied Bandwidth (MHz)"), QStringLiteral("Channel Spacing (MHz)"),
    QStringLiteral("Channel Step")};
const QStringList BandHeadings {QStringLiteral("Sub-bands"), QStringLiteral("Uplink Freq. (MHz)"),
    QStringLiteral("Downlink Freq. (MHz)"), QStringLiteral("Start Channel"), QStringLiteral("Stop Channel")};
const QStringList ModulationTypes {
    QStringLiteral("None"), QStringLiteral("CDMA"), QStringLiteral("GSM"), QStringLiteral("CDMA/GSM")};

// A text's width in the grids' font, in twips.
int textTwips(const QWidget& widget, const QString& text)
{
    return qRound(ui::pixelsToTwips(widget.fontMetrics().horizontalAdvance(text)));
}

// The grids show numbers in the user's form; the file and the unit keep their own.
// At least the four decimals of the window's picture and every further one the value holds: the
// upload reads the boxes back into the table, and a picture's rounding would go out in its place.
QString frequencyText(double value)
{
    return editorframe::cellnumbers::atLeastDecimals(value, 4);
}

QString channelText(qint32 value)
{
    return text::formatLocalePicture(value, u"#0");
}

// Shows the heading of the fixed column in the corner where the grid's row and column headings
// meet: "#" over the list's numbers, "Sub-bands" over the band names.
class CornerHeading : public QObject
{
public:
    CornerHeading(grid::GridView& view)
        : QObject(&view)
        , view_(view)
    {
        // The corner where the headings meet is a button child of the view. The view owns this
        // object as its parent, so the caller need not keep the pointer.
        if (QWidget* corner = view.findChild<QAbstractButton*>())
            corner->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only painting is taken over; other events go on to the corner. Returning true after the
        // drawing keeps the corner from painting itself over the heading.
        if (event->type() != QEvent::Paint)
            return false;
        auto* corner = static_cast<QWidget*>(watched);
        QStyleOptionHeader heading;
        heading.initFrom(corner);
        heading.rect = corner->rect();
        // Read from the cell at each paint, so the heading needs no copy here.
        heading.text = view_.cells().textMatrix(0, 0);
        heading.textAlignment = Qt::AlignCenter;
        heading.position = QStyleOptionHeader::OnlyOneSection;
        QStylePainter painter(corner);
        painter.setFont(view_.horizontalHeader()->font());
        heading.fontMetrics = painter.fontMetrics();
        painter.drawControl(QStyle::CE_Header, heading);
        return true;
    }

private:
    grid::GridView& view_;
};

// Draws the name of the selected standard in bold.
class SelectedNameDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // No index has row -1, so nothing is bold until markSelectedStandard() sets a row.
    int boldRow = -1;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (index.row() == boldRow && index.column() == 1)
            option->font.setBold(true);
    }
};

} // namespace documentlayout
const QString frmDocument::ModeStandard = QStringLiteral("Standard");
const QString frmDocument::ModeNetwork = QStringLiteral("Network");

frmDocument::frmDocument(frmMain& main)
    : main_(main)
    , GridList_(new grid::GridView(this))
    , GridDetails_(new grid::GridView(this))
    , GridBands_(new grid::GridView(this))
    , txtEntry_(new QLineEdit(QStringLiteral("Entry"), this))
    , cmboModType_(new QComboBox(this))
    , cmboSelected_(new QComboBox(this))
    , spinUp_(new QToolButton(this))
    , spinDown_(new QToolButton(this))
    , Active_Grid_(GridList_)
{
    GridList_->setObjectName(QStringLiteral("GridList"));
    GridDetails_->setObjectName(QStringLiteral("GridDetails"));
    GridBands_->setObjectName(QStringLiteral("GridBands"));
    txtEntry_->setObjectName(QStringLiteral("txtEntry"));
    cmboModType_->setObjectName(QStringLiteral("cmboModType"));
    cmboSelected_->setObjectName(QStringLiteral("cmboSelected"));
    spinUp_->setObjectName(QStringLiteral("UpDownUp"));
    spinDown_->setObjectName(QStringLiteral("UpDownDown"));

    txtEntry_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtEntry_->resize(ui::twipsSize(documentlayout::EntryWidth, documentlayout::EntryHeight));
    cmboModType_->addItems(documentlayout::ModulationTypes);
    cmboSelected_->addItems({ModeStandard, ModeNetwork});
    for (QComboBox* chooser : {cmboModType_, cmboSelected_})
        chooser->resize(ui::twipsSize(documentlayout::ChooserWidth, 315));
    for (QToolButton* button : {spinUp_, spinDown_}) {
        // The spinner steps the count shown in the entry box, which keeps the focus.
        button->setFocusPolicy(Qt::ClickFocus);
        button->setFocusProxy(txtEntry_);
        button->setAutoRaise(false);
    }
    spinUp_->setArrowType(Qt::UpArrow);
    spinDown_->setArrowType(Qt::DownArrow);
    for (QWidget* editor :
        std::initializer_list<QWidget*> {txtEntry_, cmboModType_, cmboSelected_, spinUp_, spinDown_})
        editor->hide();

    // The grids are filled and given their first selection before any signal is connected, so the
    // set-up itself commits and shows nothing.
    setUpGrids();
    connectGrids();
}

void frmDocument::setUpGrids()
{
    // Two capital letters' width, added to columns that are sized by their text; column widths are
    // in twips, as textTwips() returns them.
    const int margin = documentlayout::textTwips(*GridList_, QStringLiteral("HH"));
    const int rowPixels = ui::twipsToPixels(documentlayout::EntryHeight);
    for (grid::GridView* view : {GridList_, GridDetails_, GridBands_}) {
        view->setEditTriggers(QAbstractItemView::NoEditTriggers);
        // A column wider than its grid, as the font can make one, scrolls into view.
        view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
        view->verticalHeader()->setMinimumSectionSize(1);
        view->verticalHeader()->setDefaultSectionSize(rowPixels);
        // Focus and key events of the three grids arrive in eventFilter() through this.
        view->installEventFilter(this);
    }

    grid::GridModel& list = GridList_->cells();
    list.setCols(3);
    list.setRows(1);
    list.setTextMatrix(0, 0, QStringLiteral("#"));
    list.setTextMatrix(0, 1, QStringLiteral("Name"));
    list.setColWidth(0, documentlayout::textTwips(*GridList_, QStringLiteral("999")) + margin);
    list.setColAlignment(0, grid::Alignment::CenterCenter);
    list.setColWidth(1, documentlayout::textTwips(*GridList_, QString(23, u'H')));
    list.setFixedAlignment(1, grid::Alignment::CenterCenter);
    list.setColAlignment(1, grid::Alignment::LeftCenter);
    // The hidden column holds the standard's index in SS_Table. standardIndex() reads it back,
    // because the list number is not the record number once sub-bands lie between the standards.
    list.setColWidth(2, 0);
    GridList_->setColumnHidden(2, true);
    GridList_->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridList_->setItemDelegate(new documentlayout::SelectedNameDelegate(GridList_));
    new documentlayout::CornerHeading(*GridList_);

    grid::GridModel& details = GridDetails_->cells();
    details.setCols(2);
    details.setRows(int(documentlayout::DetailLabels.size()));
    // With no fixed rows, row 0 is an ordinary cell: it holds the name of the standard and can be
    // edited.
    details.setFixedRows(0);
    details.setColAlignment(0, grid::Alignment::LeftCenter);
    details.setColAlignment(1, grid::Alignment::RightCenter);
    for (int row = 0; row < documentlayout::DetailLabels.size(); ++row)
        details.setTextMatrix(row, 0, documentlayout::DetailLabels[row]);
    // Row 5, the downlink frequency, sets the width for all labels; a longer label added later
    // would need to be measured here instead.
    details.setColWidth(0, margin + documentlayout::textTwips(*GridDetails_, details.textMatrix(5, 0)));
    details.setColWidth(1, 24 * documentlayout::textTwips(*GridDetails_, QStringLiteral("H")));
    GridDetails_->setSelectionMode(QAbstractItemView::SingleSelection);
    // The value of the name is the cell a new window starts on.
    details.select(0, 1, 0, 1);

    grid::GridModel& bands = GridBands_->cells();
    bands.setCols(int(documentlayout::BandHeadings.size()));
    bands.setRows(1);
    for (int col = 0; col < documentlayout::BandHeadings.size(); ++col)
        bands.setTextMatrix(0, col, documentlayout::BandHeadings[col]);
    // The band names' column keeps the grid's default width unless its heading needs more.
    bands.setColWidth(0,
        std::max(int(grid::GridModel::DefaultColWidth),
            margin + documentlayout::textTwips(*GridBands_, bands.textMatrix(0, 0))));
    for (int col = 1; col <= 4; ++col) {
        // Columns 1 and 2 show frequencies and get 14 digits of room, columns 3 and 4 show
        // channels and get 10.
        bands.setColWidth(col, documentlayout::textTwips(*GridBands_, QString(col <= 2 ? 14 : 10, u'8')));
        bands.setFixedAlignment(col, grid::Alignment::CenterCenter);
        bands.setColAlignment(col, grid::Alignment::RightCenter);
    }
    // Leaves room for headings wrapped onto two lines: a font 16 pixels high gives 2.25 * 16 + 8 =
    // 44 pixels.
    GridBands_->horizontalHeader()->setFixedHeight(qRound(2.25 * GridBands_->fontMetrics().height() + 8));
    GridBands_->setWordWrap(true);
    GridBands_->setSelectionMode(QAbstractItemView::SingleSelection);
    new documentlayout::CornerHeading(*GridBands_);
}

// Ties the grids together. Leaving a cell in any grid commits, and the row passed on is always one
// of the list: the row being left when the list itself moves, its current row when a details or
// band cell is left.
void frmDocument::connectGrids()
{
    auto* listMoves = new GridCellMoves(GridList_->cells());
    // The row comes from the signal and not from the list, because the edits belong to the
    // standard being left.
    connect(listMoves, &GridCellMoves::left, this, [this](int row, int) { Commit_Edits(row); });
    connect(listMoves, &GridCellMoves::entered, this, [this](int, int) {
        Show_Details();
        markSelectedStandard();
    });
    auto* detailMoves = new GridCellMoves(GridDetails_->cells());
    connect(detailMoves, &GridCellMoves::left, this,
        [this](int, int) { Commit_Edits(GridList_->cells().row()); });
    connect(detailMoves, &GridCellMoves::entered, this, [this](int row, int) {
        // Rows 1 to 3 open their editor as soon as they are entered. The focus test keeps
        // selections made by code, with the focus elsewhere, from opening one.
        if (row >= 1 && row <= 3 && GridDetails_->hasFocus())
            Edit_Detail_Cell(0);
    });
    auto* bandMoves = new GridCellMoves(GridBands_->cells());
    connect(
        bandMoves, &GridCellMoves::left, this, [this](int, int) { Commit_Edits(GridList_->cells().row()); });
    connect(bandMoves, &GridCellMoves::entered, this, [this](int, int) {
        main_.setStatusPanel(1, QStringLiteral("Double-click cell to edit parameter value."));
    });
    connect(GridDetails_, &QAbstractItemView::doubleClicked, this, [this] { Edit_Detail_Cell(0); });
    connect(GridBands_, &QAbstractItemView::doubleClicked, this, [this] {
        Active_Grid_ = GridBands_;
        // Only the heading row is there when the standard has no sub-bands, so there is no cell to
        // edit.
        if (GridBands_->cells().rows() <= 1)
            return;
        const int col = GridBands_->cells().col();
        // The limits of the shared entry box are set before it opens: up to column 2 a decimal of
        // at most 9 characters, beyond it a whole number of at most 7.
        Entry_Kind_ = col <= 2 ? EntryKind::Decimal : EntryKind::Whole;
        Entry_Max_Length_ = col <= 2 ? 9 : 7;
        Edit_Band_Cell(false);
    });

    txtEntry_->installEventFilter(this);
    cmboModType_->installEventFilter(this);
    cmboSelected_->installEventFilter(this);
    // The activated signal comes from the user's choices only, so setting a chooser from code does
    // not mark the document as modified.
    for (QComboBox* chooser : {cmboModType_, cmboSelected_}) {
        // Decision of the users: a different choice is a change of the document.
        connect(chooser, &QComboBox::activated, this, [this, chooser](int index) {
            const int row = chooser == cmboSelected_ ? 2 : 3;
            // The cell is compared with the chosen text, so picking the entry it already shows is
            // no change.
            if (chooser->itemText(index) != GridDetails_->cells().textMatrix(row, 1))
                markModified();
        });
    }
    connect(spinUp_, &QToolButton::clicked, this, [this] { Subband_Step(1); });
    connect(spinDown_, &QToolButton::clicked, this, [this] { Subband_Step(-1); });
}

// Translates a list row into an index of SS_Table through the hidden column 2. With a first
// standard of two sub-bands, list row 2 gives index 3.
int frmDocument::standardIndex(int listRow) const
{
    return int(text::roundHalfEven(text::val(GridList_->cells().textMatrix(listRow, 2))));
}

// Moves the list with Suppress_Commit_ raised, since the move sets off the signal that
// connectGrids() ties to Commit_Edits(). The flag is a plain bool, not a count: called while it is
// already up, this function would lower it too early.
void frmDocument::selectListRow(int row)
{
    Suppress_Commit_ = true;
    GridList_->cells().select(row, 1, row, 1);
    Suppress_Commit_ = false;
}

void frmDocument::markSelectedStandard()
{
    // A list with its updates off is being refilled or is already being marked. The selection
    // below can bring the entered signal back here, and this test ends that second round.
    if (!GridList_->updatesEnabled())
        return;
    GridList_->setRedraw(false);
    auto* names = static_cast<documentlayout::SelectedNameDelegate*>(GridList_->itemDelegate());
    grid::GridModel& list = GridList_->cells();
    names->boldRow = list.row();
    // Brings the current cell back to the name column and keeps the end row of the selection.
    if (list.col() != 1)
        list.select(list.row(), 1, list.rowSel(), 1);
    GridList_->setRedraw(true);
}

// The width in pixels that shows the number and name columns in full beside a vertical scroll bar,
// with 8 pixels to spare.
int frmDocument::listWidth() const
{
    const grid::GridModel& list = GridList_->cells();
    return style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 8 + ui::twipsToPixels(list.colWidth(0))
        + ui::twipsToPixels(list.colWidth(1));
}

// The list takes the full height on the left at its own width, the details have a fixed height at
// the upper right, and the bands grid gets what remains below them.
void frmDocument::resizeEvent(QResizeEvent* event)
{
    EditorDocument::resizeEvent(event);
    if (isMinimized())
        return;
    const int mx = documentlayout::Margin;
    const int my = documentlayout::Margin;
    const int list = listWidth();
    GridList_->setGeometry(mx, my, list, height() - 2 * my);
    const int detailsLeft = mx + list + mx;
    GridDetails_->setGeometry(
        detailsLeft, my, width() - detailsLeft - mx, ui::twipsToPixels(documentlayout::DetailsHeight));
    // Qt's bottom() is the last row of pixels inside the rectangle, hence the 1: with the top at 2
    // and a height of 227 it is 228, and the bands start at 231.
    const int bandsTop = GridDetails_->geometry().bottom() + 1 + my;
    const int room = height() - bandsTop - my;
    // In a low window the room can shrink to nothing or turn negative; at 50 twips or less the
    // bands grid keeps the height it had.
    GridBands_->setGeometry(detailsLeft, bandsTop, GridDetails_->width(),
        ui::pixelsToTwips(room) > 50 ? room : GridBands_->height());
}

void frmDocument::activated()
{
    // Index 0 selects the first warning of this table instead of restoring the row remembered from
    // the table shown before.
    main_.Warnings(Warnings_Text_, 0);
}

// Selects a standard by its exact name, searching from the row after the current one to the end
// and then again from the top. Equal names are visited in turn: with the same name in rows 3 and
// 7, a call on row 3 goes to 7 and the next one back to 3. An unknown name changes nothing.
void frmDocument::FindSSEntry(const QString& sSSName)
{
    grid::GridModel& list = GridList_->cells();
    const int last = list.rows() - 1;
    int found = -1;
    for (int row = list.row() + 1; row <= last && found < 0; ++row) {
        if (list.textMatrix(row, 1) == sSSName)
            found = row;
    }
    for (int row = 1; row <= last && found < 0; ++row) {
        if (list.textMatrix(row, 1) == sSSName)
            found = row;
    }
    if (found < 0)
        return;
    // Moving the current row commits the row being left and shows the details of the new one,
    // through the signals of connectGrids().
    list.setRow(found);
    GridList_->scrollTo(list.index(found, 1));
}

void frmDocument::SetTable(const SignalRecords& exchange)
{
    table_.SetTable(exchange);
    Fill_List_Grid();
}

// Rebuilds the list from table_ and shows the details of the current standard. The row number is
// kept where it still exists, not the name, so after an insertion or removal another standard may
// be the current one.
void frmDocument::Fill_List_Grid()
{
    Suppress_Commit_ = true;
    GridList_->setRedraw(false);
    grid::GridModel& list = GridList_->cells();
    // Read before the rows are cut back, which would lose it.
    const int current = list.row();
    const QList<int> standards = table_.standardIndices();
    list.setRows(1);
    list.setRows(int(standards.size()) + 1);
    for (int number = 1; number <= standards.size(); ++number) {
        const int k = standards[number - 1];
        list.setTextMatrix(number, 0, QString::number(number));
        list.setTextMatrix(number, 1, table_.SS_Table[k].Name);
        list.setTextMatrix(number, 2, QString::number(k));
    }
    // Cutting the list back left the heading current; the details show a standard, and the row
    // of that standard must be the current one, or leaving its cells would write nowhere.
    if (!standards.isEmpty()) {
        // A row past the new end becomes the last one, and the heading becomes the first standard:
        // with 5 standards, 8 gives 5 and 0 gives 1.
        const int row = std::clamp(current, 1, int(standards.size()));
        list.select(row, 1, row, 1);
    }
    Show_Details();
    Suppress_Commit_ = false;
    // Redraw has to be on again before the marking, which returns at once while the list's updates
    // are off.
    GridList_->setRedraw(true);
    markSelectedStandard();
}

// Fills the details and the bands grid from the record behind the current list row. An index
// outside the table leaves both grids as they were.
void frmDocument::Show_Details()
{
    const int k = standardIndex(GridList_->cells().row());
    if (k < 0 || k >= table_.SS_Count)
        return;
    const SignalStandardEntry& record = table_.SS_Table[k];
    grid::GridModel& details = GridDetails_->cells();
    details.setTextMatrix(0, 1, record.Name);
    details.setTextMatrix(1, 1, QString::number(record.Subbands));
    // A State that does not parse as a number leaves the two chooser rows unchanged.
    if (const auto state = text::parseNumber(record.State))
        Show_State(int(text::roundHalfEven(*state)));

    grid::GridModel& bands = GridBands_->cells();
    const int n = record.Subbands;
    // Without sub-bands only the heading row remains, and the numbers of the standard itself are
    // still shown.
    if (n < 1) {
        bands.setRows(1);
        showNumbers(k);
        return;
    }
    bands.setRows(n + 1);
    // Code 65 is the letter A, so the rows read Band A, Band B and so on.
    for (int i = 1; i <= n; ++i)
        bands.setTextMatrix(i, 0, QStringLiteral("Band ") + QChar(char16_t(64 + i)));
    showNumbers(k);
}

// Writes the numbers of the standard at index k and of its sub-bands, which are the records
// straight after it: a standard at 10 with two sub-bands fills the band rows from 11 and 12. The
// bands grid must already have its row count, as the loop runs over its rows.
void frmDocument::showNumbers(int k)
{
    const SignalStandardEntry& record = table_.SS_Table[k];
    grid::GridModel& details = GridDetails_->cells();
    details.setTextMatrix(4, 1, documentlayout::frequencyText(record.UplinkStartFreq));
    details.setTextMatrix(5, 1, documentlayout::frequencyText(record.DownlinkFreq));
    details.setTextMatrix(6, 1, documentlayout::channelText(record.StartChannel));
    details.setTextMatrix(7, 1, documentlayout::channelText(record.StopChannel));
    details.setTextMatrix(8, 1, documentlayout::frequencyText(record.Bandwidth));
    details.setTextMatrix(9, 1, documentlayout::frequencyText(record.Spacing));
    details.setTextMatrix(10, 1, QString::number(record.Step));

    grid::GridModel& bands = GridBands_->cells();
    for (int i = 1; i < bands.rows(); ++i) {
        // A sub-band count can reach past the end of the array; those rows are blanked instead of
        // being read from beyond it.
        if (k + i >= SS_MAX_RECORDS) {
            for (int col = 1; col <= 4; ++col)
                bands.setTextMatrix(i, col, QString());
            continue;
        }
        const SignalStandardEntry& band = table_.SS_Table[k + i];
        bands.setTextMatrix(i, 1, documentlayout::frequencyText(band.UplinkStartFreq));
        bands.setTextMatrix(i, 2, documentlayout::frequencyText(band.DownlinkFreq));
        bands.setTextMatrix(i, 3, documentlayout::channelText(band.StartChannel));
        bands.setTextMatrix(i, 4, documentlayout::channelText(band.StopChannel));
    }
}

bool frmDocument::SaveSignalStandards(const QString& path)
{
    const WaitCursor busy;
    // A value still open in a cell would be missing from the file if it were not committed before
    // the save.
    Commit_Edits(GridList_->cells().row());
    const QString error = signalfile::save(table_, path);
    if (!error.isEmpty()) {
        ui::MsgBox(error, ui::vbCritical, QStringLiteral("Error Saving File"));
        return false;
    }
    // Title and path change only after a successful write, so a failed save leaves the window tied
    // to its former file.
    setWindowTitle(path);
    setPath(path);
    return true;
}

// Reads the file into a separate result and replaces table_ only when that has loaded. On failure
// the window is left with an empty table and its former title and path.
bool frmDocument::LoadSigStandards(const QString& path)
{
    // Stays empty when the file does not open, which the message below tells apart from a file
    // that was read but holds no table.
    std::optional<signalfile::ReadResult> read;
    {
        // The block ends the wait cursor before any message box appears.
        const WaitCursor busy;
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            read = signalfile::read(file.readAll());
    }
    if (!read || !read->loaded) {
        // Why, where it is known: bytes that hold no table.
        const QString reason = read && read->notATable
            ? QStringLiteral("\r\nThe file is not a signal-standard table.")
            : QString();
        ui::MsgBox(QStringLiteral("Error loading ") + path + reason, ui::vbCritical);
        table_.SS_Count = 0;
        Fill_List_Grid();
        return false;
    }
    if (read->truncated)
        ui::MsgBox(QStringLiteral("There are too many records in the file, truncating at 200."),
            ui::vbCritical, QStringLiteral("File Error"));
    table_ = read->table;
    // propertiesText() recognises the factory table by "(Read-Only)" in its caption, so the two
    // texts have to agree.
    setWindowTitle(path.contains(QStringLiteral("Sorvanic.dgc"), Qt::CaseInsensitive)
            ? QStringLiteral("Factory Default (Read-Only)")
            : path);
    setPath(path);
    Check_Table();
    Fill_List_Grid();
    if (GridList_->cells().rows() > 1) {
        // The refill kept the row number of the table before; a newly loaded table starts on its
        // first standard. The details are then shown outright, without relying on the selection
        // having changed.
        selectListRow(1);
        Show_Details();
    }
    return true;
}

// Handles three groups in turn: the entry box, the two choosers and the grids. Mostly it only
// watches and returns false, so Qt still does its own work; it returns true for a key that has
// been used up here.
bool frmDocument::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == txtEntry_) {
        if (type == QEvent::KeyPress)
            return entryKeyPress(*static_cast<QKeyEvent*>(event));
        if (type == QEvent::KeyRelease && txtEntry_->isVisible())
            echoEntry();
        // Hiding a box that has the focus also sends FocusOut; the visibility test keeps a closed
        // entry from being closed again.
        if (type == QEvent::FocusOut && txtEntry_->isVisible())
            closeEntry();
        return false;
    }
    if (watched == cmboModType_ || watched == cmboSelected_) {
        auto* chooser = static_cast<QComboBox*>(watched);
        // Opening the drop-down list takes the focus away with the popup reason. Closing the
        // chooser on that would remove it before the user could choose.
        if (type == QEvent::FocusOut && chooser->isVisible()
            && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
            closeChooser(*chooser, chooser == cmboSelected_ ? 2 : 3);
        return false;
    }
    auto* view = qobject_cast<grid::GridView*>(watched);
    if (!view)
        return EditorDocument::eventFilter(watched, event);
    // Records the grid that last had the focus; it stays recorded while an editor box holds the
    // focus.
    if (type == QEvent::FocusIn)
        Active_Grid_ = view;
    // Clears the editing hint that entering a band cell puts into the status bar.
    if (type == QEvent::FocusOut && view != GridList_)
        main_.setStatusPanel(1, QString());
    if (type == QEvent::KeyRelease && view == GridList_
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete)
        Delete_Selection();
    if (type == QEvent::KeyPress && view == GridDetails_) {
        const QString typed = static_cast<QKeyEvent*>(event)->text();
        const int row = GridDetails_->cells().row();
        // Typing on a text or number row opens the editor with that character as its start. Codes
        // below 32, such as Enter with 13, go on to the grid, and rows 1 to 3 are left out because
        // they open their editors on entry.
        if (!typed.isEmpty() && typed.at(0).unicode() >= 32 && !txtEntry_->isVisible()
            && (row == 0 || row >= 4)) {
            Edit_Detail_Cell(typed.at(0).unicode());
            return true;
        }
    }
    return false;
}

} // namespace pellaro

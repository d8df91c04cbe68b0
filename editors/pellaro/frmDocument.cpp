#include "frmDocument.h"

#include "GridCellMoves.h"
#include "SignalCheck.h"
#include "SignalFile.h"
#include "frmMain.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QToolButton>

#include <GridView.h>
#include <MessageBox.h>
#include <Numbers.h>
#include <Twips.h>
#include <WaitCursor.h>
#include <cmath>
#include <limits>

namespace pellaro {

namespace documentlayout {

constexpr int DetailsHeight = 3405;
constexpr int EntryWidth = 1140;
constexpr int EntryHeight = 285;
constexpr int ChooserWidth = 1395;
constexpr int SpinnerWidth = 255;
constexpr int Margin = 2; // pixels
constexpr int SubbandSteps = 10;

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

QString frequencyText(double value)
{
    return text::formatPicture(value, u"#0.0000");
}

QString channelText(qint32 value)
{
    return text::formatPicture(value, u"#0");
}

// The leading number of a cell, as the detail rows read back.
double leadingNumber(const QString& cell)
{
    return text::val(cell);
}

std::optional<qint32> leadingWhole(const QString& cell)
{
    const qint64 rounded = text::roundHalfEven(leadingNumber(cell));
    if (rounded < std::numeric_limits<qint32>::min() || rounded > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return qint32(rounded);
}

std::optional<qint32> strictWhole(const QString& cell)
{
    return text::toInt32(cell);
}

// Draws the name of the selected standard in bold.
class SelectedNameDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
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

    setUpGrids();
    connectGrids();
    resize(designedSize());
}

void frmDocument::setUpGrids()
{
    const int margin = documentlayout::textTwips(*GridList_, QStringLiteral("HH"));
    const int rowPixels = ui::twipsToPixels(documentlayout::EntryHeight);
    for (grid::GridView* view : {GridList_, GridDetails_, GridBands_}) {
        view->setEditTriggers(QAbstractItemView::NoEditTriggers);
        view->verticalHeader()->setMinimumSectionSize(1);
        view->verticalHeader()->setDefaultSectionSize(rowPixels);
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
    list.setColWidth(2, 0);
    GridList_->setColumnHidden(2, true);
    GridList_->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridList_->setItemDelegate(new documentlayout::SelectedNameDelegate(GridList_));

    grid::GridModel& details = GridDetails_->cells();
    details.setCols(2);
    details.setRows(int(documentlayout::DetailLabels.size()));
    details.setFixedRows(0);
    details.setColAlignment(0, grid::Alignment::LeftCenter);
    details.setColAlignment(1, grid::Alignment::RightCenter);
    for (int row = 0; row < documentlayout::DetailLabels.size(); ++row)
        details.setTextMatrix(row, 0, documentlayout::DetailLabels[row]);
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
    for (int col = 1; col <= 4; ++col) {
        bands.setColWidth(col, documentlayout::textTwips(*GridBands_, QString(col <= 2 ? 14 : 10, u'8')));
        bands.setFixedAlignment(col, grid::Alignment::CenterCenter);
        bands.setColAlignment(col, grid::Alignment::RightCenter);
    }
    GridBands_->horizontalHeader()->setFixedHeight(qRound(2.25 * GridBands_->fontMetrics().height() + 8));
    GridBands_->setWordWrap(true);
    GridBands_->setSelectionMode(QAbstractItemView::SingleSelection);
}

void frmDocument::connectGrids()
{
    auto* listMoves = new GridCellMoves(GridList_->cells());
    connect(listMoves, &GridCellMoves::left, this, [this](int row, int) { Commit_Edits(row); });
    connect(listMoves, &GridCellMoves::entered, this, [this](int, int) {
        Show_Details();
        markSelectedStandard();
    });
    auto* detailMoves = new GridCellMoves(GridDetails_->cells());
    connect(detailMoves, &GridCellMoves::left, this,
        [this](int, int) { Commit_Edits(GridList_->cells().row()); });
    connect(detailMoves, &GridCellMoves::entered, this, [this](int row, int) {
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
        if (GridBands_->cells().rows() <= 1)
            return;
        const int col = GridBands_->cells().col();
        Entry_Kind_ = col <= 2 ? EntryKind::Decimal : EntryKind::Whole;
        Entry_Max_Length_ = col <= 2 ? 9 : 7;
        Edit_Band_Cell(false);
    });

    txtEntry_->installEventFilter(this);
    cmboModType_->installEventFilter(this);
    cmboSelected_->installEventFilter(this);
    for (QComboBox* chooser : {cmboModType_, cmboSelected_}) {
        // Decision of the users: a different choice is a change of the document.
        connect(chooser, &QComboBox::activated, this, [this, chooser](int index) {
            const int row = chooser == cmboSelected_ ? 2 : 3;
            if (chooser->itemText(index) != GridDetails_->cells().textMatrix(row, 1))
                markModified();
        });
    }
    connect(spinUp_, &QToolButton::clicked, this, [this] { Subband_Step(1); });
    connect(spinDown_, &QToolButton::clicked, this, [this] { Subband_Step(-1); });
}

int frmDocument::standardIndex(int listRow) const
{
    return int(text::roundHalfEven(text::val(GridList_->cells().textMatrix(listRow, 2))));
}

void frmDocument::selectListRow(int row)
{
    Suppress_Commit_ = true;
    GridList_->cells().select(row, 1, row, 1);
    Suppress_Commit_ = false;
}

void frmDocument::markSelectedStandard()
{
    if (!GridList_->updatesEnabled())
        return;
    GridList_->setRedraw(false);
    auto* names = static_cast<documentlayout::SelectedNameDelegate*>(GridList_->itemDelegate());
    grid::GridModel& list = GridList_->cells();
    names->boldRow = list.row();
    if (list.col() != 1)
        list.select(list.row(), 1, list.rowSel(), 1);
    GridList_->setRedraw(true);
}

int frmDocument::listWidth() const
{
    const grid::GridModel& list = GridList_->cells();
    return style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 8 + ui::twipsToPixels(list.colWidth(0))
        + ui::twipsToPixels(list.colWidth(1));
}

QSize frmDocument::designedSize() const
{
    const grid::GridModel& details = GridDetails_->cells();
    // The margins around and between the grids, the grids' frames and the window's frame.
    const int frames = 3 * documentlayout::Margin + 4 * GridDetails_->frameWidth() + 8;
    const grid::GridModel& bands = GridBands_->cells();
    int bandsWidth = GridBands_->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    for (int col = 0; col < bands.cols(); ++col)
        bandsWidth += ui::twipsToPixels(bands.colWidth(col));
    const int needed = listWidth()
        + std::max(
            ui::twipsToPixels(details.colWidth(0)) + ui::twipsToPixels(details.colWidth(1)), bandsWidth)
        + frames;
    const QSize designed = ui::twipsSize(9500, 5600);
    return {std::max(designed.width(), needed), designed.height()};
}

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
    const int bandsTop = GridDetails_->geometry().bottom() + 1 + my;
    const int room = height() - bandsTop - my;
    GridBands_->setGeometry(detailsLeft, bandsTop, GridDetails_->width(),
        ui::pixelsToTwips(room) > 50 ? room : GridBands_->height());
}

void frmDocument::activated()
{
    main_.Warnings(Warnings_Text_, 0);
}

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
    list.setRow(found);
    GridList_->scrollTo(list.index(found, 1));
}

void frmDocument::SetTable(const SignalRecords& exchange)
{
    table_.SetTable(exchange);
    Fill_List_Grid();
}

void frmDocument::Fill_List_Grid()
{
    Suppress_Commit_ = true;
    GridList_->setRedraw(false);
    grid::GridModel& list = GridList_->cells();
    const QList<int> standards = table_.standardIndices();
    list.setRows(1);
    list.setRows(int(standards.size()) + 1);
    for (int number = 1; number <= standards.size(); ++number) {
        const int k = standards[number - 1];
        list.setTextMatrix(number, 0, QString::number(number));
        list.setTextMatrix(number, 1, table_.SS_Table[k].Name);
        list.setTextMatrix(number, 2, QString::number(k));
    }
    Show_Details();
    Suppress_Commit_ = false;
    GridList_->setRedraw(true);
}

void frmDocument::Show_Details()
{
    const int k = standardIndex(GridList_->cells().row());
    if (k < 0 || k >= table_.SS_Count)
        return;
    const SignalStandardEntry& record = table_.SS_Table[k];
    grid::GridModel& details = GridDetails_->cells();
    details.setTextMatrix(0, 1, record.Name);
    details.setTextMatrix(1, 1, QString::number(record.Subbands));
    if (const auto state = text::parseNumber(record.State))
        Show_State(int(text::roundHalfEven(*state)));
    details.setTextMatrix(4, 1, documentlayout::frequencyText(record.UplinkStartFreq));
    details.setTextMatrix(5, 1, documentlayout::frequencyText(record.DownlinkFreq));
    details.setTextMatrix(6, 1, documentlayout::channelText(record.StartChannel));
    details.setTextMatrix(7, 1, documentlayout::channelText(record.StopChannel));
    details.setTextMatrix(8, 1, documentlayout::frequencyText(record.Bandwidth));
    details.setTextMatrix(9, 1, documentlayout::frequencyText(record.Spacing));
    details.setTextMatrix(10, 1, QString::number(record.Step));

    grid::GridModel& bands = GridBands_->cells();
    const int n = record.Subbands;
    if (n < 1) {
        bands.setRows(1);
        return;
    }
    bands.setRows(n + 1);
    for (int i = 1; i <= n; ++i) {
        bands.setTextMatrix(i, 0, QStringLiteral("Band ") + QChar(char16_t(64 + i)));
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

void frmDocument::Show_State(int state)
{
    const int modulation = state & 3;
    const int mode = (state >> 7) & 1;
    cmboModType_->setCurrentIndex(modulation);
    cmboSelected_->setCurrentIndex(mode);
    GridDetails_->cells().setTextMatrix(3, 1, cmboModType_->itemText(modulation));
    GridDetails_->cells().setTextMatrix(2, 1, cmboSelected_->itemText(mode));
}

int frmDocument::Get_State() const
{
    return std::max(cmboModType_->currentIndex(), 0) + 128 * std::max(cmboSelected_->currentIndex(), 0);
}

void frmDocument::Check_Table()
{
    QStringList names;
    const grid::GridModel& list = GridList_->cells();
    for (int row = 1; row < list.rows(); ++row)
        names.append(list.textMatrix(row, 1));
    Warnings_Text_ = pellaro::Check_Table(table_, names);
    main_.Warnings(Warnings_Text_, -1);
}

void frmDocument::Commit_Edits(int listRow)
{
    if (!GridList_->updatesEnabled() || Suppress_Commit_)
        return;
    const grid::GridModel& details = GridDetails_->cells();
    const int idx = standardIndex(listRow);
    if (listRow >= 1 && idx >= 0 && idx < SS_MAX_RECORDS) {
        SignalStandardEntry& record = table_.SS_Table[idx];
        record.Name = details.textMatrix(0, 1);
        if (const auto count = documentlayout::leadingWhole(details.textMatrix(1, 1)))
            record.Subbands = *count;
        record.State = QString::number(Get_State());
        record.UplinkStartFreq = documentlayout::leadingNumber(details.textMatrix(4, 1));
        record.DownlinkFreq = documentlayout::leadingNumber(details.textMatrix(5, 1));
        if (const auto start = documentlayout::leadingWhole(details.textMatrix(6, 1)))
            record.StartChannel = *start;
        if (const auto stop = documentlayout::leadingWhole(details.textMatrix(7, 1)))
            record.StopChannel = *stop;
        record.Bandwidth = documentlayout::leadingNumber(details.textMatrix(8, 1));
        record.Spacing = documentlayout::leadingNumber(details.textMatrix(9, 1));
        if (const auto step = documentlayout::leadingWhole(details.textMatrix(10, 1)))
            record.Step = *step;

        const grid::GridModel& bands = GridBands_->cells();
        const int n = int(text::roundHalfEven(documentlayout::leadingNumber(details.textMatrix(1, 1))));
        for (int i = 1; i <= n && idx + i < SS_MAX_RECORDS; ++i) {
            SignalStandardEntry& band = table_.SS_Table[idx + i];
            if (const auto uplink = text::parseNumber(bands.textMatrix(i, 1)))
                band.UplinkStartFreq = *uplink;
            if (const auto downlink = text::parseNumber(bands.textMatrix(i, 2)))
                band.DownlinkFreq = *downlink;
            if (const auto start = documentlayout::strictWhole(bands.textMatrix(i, 3)))
                band.StartChannel = *start;
            if (const auto stop = documentlayout::strictWhole(bands.textMatrix(i, 4)))
                band.StopChannel = *stop;
        }
        GridList_->cells().setTextMatrix(listRow, 1, record.Name);
    }
    Check_Table();
}

void frmDocument::Edit_Detail_Cell(int key)
{
    if (GridList_->cells().row() < 1)
        return;
    Active_Grid_ = GridDetails_;
    const int row = GridDetails_->cells().row();
    if (row == 0) {
        Entry_Kind_ = EntryKind::Text;
        Entry_Max_Length_ = 24;
    } else if (row == 1 || row == 6 || row == 7 || row == 10) {
        Entry_Kind_ = EntryKind::Whole;
        Entry_Max_Length_ = 7;
    } else {
        Entry_Kind_ = EntryKind::Decimal;
        Entry_Max_Length_ = 9;
    }
    if (key != 0) {
        const bool digit = key >= '0' && key <= '9';
        const bool acceptable = Entry_Kind_ == EntryKind::Text ? key >= 32 && key <= 126
            : Entry_Kind_ == EntryKind::Whole                  ? digit
                                                               : digit || key == '.';
        if (!acceptable)
            return;
    }
    if (row == 2) {
        const QString shown = GridDetails_->cells().textMatrix(2, 1);
        cmboSelected_->setCurrentIndex(shown.isEmpty() || shown.startsWith(u'S') ? 0
                : shown.startsWith(u'N')                                         ? 1
                                                                                 : -1);
        placeChooser(*cmboSelected_, 2);
    } else if (row == 3) {
        cmboModType_->setCurrentIndex(
            int(documentlayout::ModulationTypes.indexOf(GridDetails_->cells().textMatrix(3, 1))));
        placeChooser(*cmboModType_, 3);
    } else if (row == 1) {
        Edit_Band_Cell(true);
    } else {
        Edit_Band_Cell(false);
        if (key != 0) {
            markModified();
            txtEntry_->setText(QString(QChar(char16_t(key))));
            txtEntry_->setCursorPosition(1);
            echoEntry();
        }
    }
}

void frmDocument::placeChooser(QComboBox& chooser, int row)
{
    const QRect cell = GridDetails_->visualRect(GridDetails_->cells().index(row, 1));
    const QPoint at = GridDetails_->viewport()->mapTo(this, cell.topLeft());
    chooser.setGeometry(at.x(), at.y(), cell.width(), chooser.height());
    chooser.show();
    chooser.raise();
    chooser.setFocus();
}

void frmDocument::Edit_Band_Cell(bool readOnly)
{
    grid::GridModel& cells = Active_Grid_->cells();
    entryRow_ = cells.row();
    entryCol_ = cells.col();
    const QRect cell = Active_Grid_->visualRect(cells.index(entryRow_, entryCol_));
    const QPoint at = Active_Grid_->viewport()->mapTo(this, cell.topLeft());
    txtEntry_->setGeometry(at.x(), at.y(), cell.width(), cell.height());
    txtEntry_->setText(cells.textMatrix(entryRow_, entryCol_));
    Entry_Saved_Text_ = txtEntry_->text();
    entrySpinner_ = readOnly;
    txtEntry_->setReadOnly(readOnly);
    if (readOnly) {
        const int spinner = ui::twipsToPixels(documentlayout::SpinnerWidth);
        txtEntry_->setGeometry(at.x(), at.y(), cell.width() - spinner, cell.height());
        const int half = cell.height() / 2;
        spinUp_->setGeometry(txtEntry_->geometry().right() + 1, at.y(), spinner, half);
        spinDown_->setGeometry(
            txtEntry_->geometry().right() + 1, at.y() + half, spinner, cell.height() - half);
    }
    spinUp_->setVisible(readOnly);
    spinDown_->setVisible(readOnly);
    txtEntry_->show();
    txtEntry_->raise();
    spinUp_->raise();
    spinDown_->raise();
    txtEntry_->setFocus();
    txtEntry_->selectAll();
}

bool frmDocument::entryKeyPress(QKeyEvent& key)
{
    const QString typed = key.text();
    if (typed.isEmpty())
        return false;
    const char16_t code = typed.at(0).unicode();
    // Backspace always works, and Delete is an editing key, not a typed character.
    if (key.key() == Qt::Key_Backspace || key.key() == Qt::Key_Delete)
        return false;
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
        Active_Grid_->setFocus();
        return true;
    }
    if (key.key() == Qt::Key_Escape) {
        // On the sub-band count the spinner's steps are already in the table: the box only closes.
        if (!entrySpinner_) {
            Active_Grid_->cells().setTextMatrix(entryRow_, entryCol_, Entry_Saved_Text_);
            txtEntry_->setText(Entry_Saved_Text_);
        }
        Active_Grid_->setFocus();
        return true;
    }
    if (txtEntry_->isReadOnly())
        return true;
    const bool full = txtEntry_->text().size() - txtEntry_->selectedText().size() >= Entry_Max_Length_;
    const bool digit = code >= u'0' && code <= u'9';
    bool suits = false;
    switch (Entry_Kind_) {
    case EntryKind::Text:
        suits = code >= 32 && code <= 126;
        break;
    case EntryKind::Whole:
        suits = digit;
        break;
    case EntryKind::Decimal:
        suits = digit || (code == u'.' && !txtEntry_->text().contains(u'.'));
        break;
    }
    if (!suits || full)
        return true;
    markModified();
    return false;
}

void frmDocument::echoEntry()
{
    Active_Grid_->cells().setTextMatrix(entryRow_, entryCol_, txtEntry_->text());
    if (Active_Grid_ == GridDetails_ && entryRow_ == 0)
        GridList_->cells().setTextMatrix(GridList_->cells().row(), 1, txtEntry_->text());
}

void frmDocument::closeEntry()
{
    txtEntry_->hide();
    spinUp_->hide();
    spinDown_->hide();
    Check_Table();
}

void frmDocument::closeChooser(QComboBox& chooser, int row)
{
    GridDetails_->cells().setTextMatrix(row, 1, chooser.currentText());
    chooser.hide();
}

void frmDocument::Subband_Step(int step)
{
    const grid::GridModel& details = GridDetails_->cells();
    const int old = int(text::roundHalfEven(text::val(details.textMatrix(1, 1))));
    const int wanted = std::clamp(old + step, 0, documentlayout::SubbandSteps);
    if (wanted == old)
        return;
    const int idx = standardIndex(GridList_->cells().row());
    if (idx < 0 || idx >= table_.SS_Count)
        return;
    if (wanted > old) {
        if (!table_.addSubband(idx, wanted)) {
            ui::MsgBox(QStringLiteral("You have reached the maximum number of records in the Signal Standard "
                                      "table. Cannot add another sub-band."),
                ui::vbCritical, QStringLiteral("Warning:  Size limit reached."));
            return;
        }
    } else {
        table_.removeSubband(idx, old);
    }
    markModified();
    table_.SS_Table[idx].Subbands = wanted;
    txtEntry_->setText(QString::number(wanted));
    const int row = GridList_->cells().row();
    Fill_List_Grid();
    selectListRow(row);
    Show_Details();
}

void frmDocument::CopyCut(bool cut)
{
    if (Active_Grid_ == GridList_) {
        if (GridList_->cells().rows() <= 1)
            return;
        Copy_Selection();
        if (cut)
            Delete_Selection();
    } else {
        grid::GridModel& cells = Active_Grid_->cells();
        QApplication::clipboard()->clear();
        QApplication::clipboard()->setText(cells.text());
        if (cut)
            cells.setText(QString());
    }
    if (cut)
        markModified();
}

void frmDocument::Copy_Selection()
{
    const grid::GridModel& list = GridList_->cells();
    const int first = standardIndex(std::min(list.row(), list.rowSel()));
    const int last = standardIndex(std::max(list.row(), list.rowSel()));
    main_.shared().SS_Clipboard = table_.run(first, last);
    main_.shared().SS_Clipboard_Filled = true;
}

void frmDocument::Delete_Selection()
{
    grid::GridModel& list = GridList_->cells();
    if (list.rows() <= 1)
        return;
    const int row = std::min(list.row(), list.rowSel());
    table_.removeRun(standardIndex(row), standardIndex(std::max(list.row(), list.rowSel())));
    Fill_List_Grid();
    selectListRow(std::min(row, list.rows() - 1));
    Show_Details();
    markModified();
}

void frmDocument::Paste()
{
    SignalShared& shared = main_.shared();
    if (Active_Grid_ == GridList_ && shared.SS_Clipboard_Filled) {
        if (table_.SS_Count + shared.SS_Clipboard.size() > SS_MAX_RECORDS
            && ui::MsgBox(QStringLiteral("Too many bands are on the clipboard.  The list will be truncated."),
                   ui::vbOKCancel)
                == ui::vbCancel)
            return;
        const grid::GridModel& list = GridList_->cells();
        const int row = list.row();
        table_.insertAt(row >= 1 ? standardIndex(row) : 0, shared.SS_Clipboard);
        Fill_List_Grid();
        selectListRow(std::max(row, 1));
        Show_Details();
    }
    markModified();
}

void frmDocument::InsertBlank()
{
    if (!table_.insertBlank()) {
        ui::MsgBox(
            QStringLiteral("You are at the limit (200) of allowed records.  Another signal standard or "
                           "sub-band cannot be added."),
            ui::vbCritical, QStringLiteral("Warning:  Maximum size reached."));
        return;
    }
    markModified();
    const int row = GridList_->cells().row();
    Fill_List_Grid();
    selectListRow(std::max(row, 1));
    Show_Details();
}

bool frmDocument::SaveSignalStandards(const QString& path)
{
    const WaitCursor busy;
    Commit_Edits(GridList_->cells().row());
    const QString error = signalfile::save(table_, path);
    if (!error.isEmpty()) {
        ui::MsgBox(error, ui::vbCritical, QStringLiteral("Error Saving File"));
        return false;
    }
    setWindowTitle(path);
    setPath(path);
    return true;
}

bool frmDocument::LoadSigStandards(const QString& path)
{
    std::optional<signalfile::ReadResult> read;
    {
        const WaitCursor busy;
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            read = signalfile::read(file.readAll());
    }
    if (!read || !read->loaded) {
        ui::MsgBox(QStringLiteral("Error loading ") + path, ui::vbCritical);
        table_.SS_Count = 0;
        Fill_List_Grid();
        return false;
    }
    if (read->truncated)
        ui::MsgBox(QStringLiteral("There are too many records in the file, truncating at 200."),
            ui::vbCritical, QStringLiteral("File Error"));
    table_ = read->table;
    setWindowTitle(path.contains(QStringLiteral("Sorvanic.dgc"), Qt::CaseInsensitive)
            ? QStringLiteral("Factory Default (Read-Only)")
            : path);
    setPath(path);
    Check_Table();
    Fill_List_Grid();
    if (GridList_->cells().rows() > 1) {
        selectListRow(1);
        Show_Details();
    }
    return true;
}

bool frmDocument::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == txtEntry_) {
        if (type == QEvent::KeyPress)
            return entryKeyPress(*static_cast<QKeyEvent*>(event));
        if (type == QEvent::KeyRelease && txtEntry_->isVisible())
            echoEntry();
        if (type == QEvent::FocusOut && txtEntry_->isVisible())
            closeEntry();
        return false;
    }
    if (watched == cmboModType_ || watched == cmboSelected_) {
        auto* chooser = static_cast<QComboBox*>(watched);
        if (type == QEvent::FocusOut && chooser->isVisible()
            && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
            closeChooser(*chooser, chooser == cmboSelected_ ? 2 : 3);
        return false;
    }
    auto* view = qobject_cast<grid::GridView*>(watched);
    if (!view)
        return EditorDocument::eventFilter(watched, event);
    if (type == QEvent::FocusIn)
        Active_Grid_ = view;
    if (type == QEvent::FocusOut && view != GridList_)
        main_.setStatusPanel(1, QString());
    if (type == QEvent::KeyRelease && view == GridList_
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete)
        Delete_Selection();
    if (type == QEvent::KeyPress && view == GridDetails_) {
        const QString typed = static_cast<QKeyEvent*>(event)->text();
        const int row = GridDetails_->cells().row();
        if (!typed.isEmpty() && typed.at(0).unicode() >= 32 && !txtEntry_->isVisible()
            && (row == 0 || row >= 4)) {
            Edit_Detail_Cell(typed.at(0).unicode());
            return true;
        }
    }
    return false;
}

} // namespace pellaro

/*
 * Runs the modal editing of one antenna's points, from the shared public table into grid cells and
 * back. Loading turns the stored numbers into rounded texts and remembers those texts; from then
 * on typing, pasting and sorting work on the cells alone, with gain and factor kept in step
 * through the frequency. OK reads the cells into a copy of the antenna and stores it only when
 * each point passes. The ways out meet in one method that ends the dialog, and they differ in
 * whether they store, ask first or just discard.
 */
#include "frmAntennaFactor.h"

#include "AntennaFactor.h"
#include "AntennaRecords.h"
#include "AntennaTable.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QTextCursor>

#include <BlockClipboard.h>
#include <DisabledKeepingFocus.h>
#include <EditorDocument.h>
#include <EditorFrame.h>
#include <FrameGlyphs.h>
#include <GridView.h>
#include <MessageBox.h>
#include <Numbers.h>
#include <ToolWindow.h>
#include <Twips.h>
#include <algorithm>
#include <cmath>
#include <vector>

namespace ostrane {

namespace factordialog {

// Row 0 holds the headings, so grid row r is point r and the loops over points run from 1 to Rows
// - 1, that is to PointCount.
constexpr int Rows = PointCount + 1;
constexpr int LongestNumber = 9;
const QString EditTitle = QStringLiteral("Antenna Factors Edit");

// The bound is half of the second decimal: 0.004 and -0.004 count as zero, 0.005 does not.
bool zeroAtTwoDecimals(double value)
{
    return std::abs(value) < 0.005;
}

} // namespace factordialog

// The dialog lives on this stack frame and is gone on return. No result is handed back: a caller
// learns of a change by comparing the antenna in Public_Antenna_Header with its own copy.
void frmAntennaFactor::show_edit_antenna(int in_num, QWidget* owner)
{
    frmAntennaFactor dialog(in_num, owner);
    // The dialog shares the document window's help topic.
    if (auto* frame = qobject_cast<editorframe::EditorFrame*>(owner ? owner->window() : nullptr))
        frame->connectHelpKey(&dialog, editorframe::EditorDocument::HelpTopic);
    ui::ExecBesideToolWindows(dialog);
}

frmAntennaFactor::frmAntennaFactor(int in_num, QWidget* owner)
    : QDialog(owner)
    , editAntennaNumber_(in_num)
    , menu_(new QMenuBar(this))
    , numberCaption_(new QLabel(QStringLiteral("Antenna Num.:"), this))
    , number_(new QLabel(this))
    , nameCaption_(new QLabel(QStringLiteral("Antenna Name:"), this))
    , name_(new QLineEdit(this))
    , descriptionCaption_(new QLabel(QStringLiteral("Description:"), this))
    , description_(new QPlainTextEdit(this))
    , sort_(new QPushButton(QStringLiteral("&Sort"), this))
    , copy_(new QPushButton(this))
    , cut_(new QPushButton(this))
    , paste_(new QPushButton(this))
    , ok_(new QPushButton(QStringLiteral("&OK"), this))
    , cancel_(new QPushButton(QStringLiteral("&Cancel"), this))
    , grid_(new grid::GridView(this))
{
    setWindowTitle(QStringLiteral("Edit Factors"));
    // The 8-point text the dialog's places are made for, as the grid's.
    QFont text = font();
    text.setPointSizeF(8);
    setFont(text);
    setObjectName(QStringLiteral("frmAntennaFactor"));
    name_->setObjectName(QStringLiteral("txtName"));
    description_->setObjectName(QStringLiteral("txtDescription"));
    number_->setObjectName(QStringLiteral("lblNumber"));
    grid_->setObjectName(QStringLiteral("Grid"));
    for (auto [button, key, name] :
        {std::tuple {copy_, "Copy", "CmdCopy"}, {cut_, "Cut", "CmdCut"}, {paste_, "Paste", "CmdPaste"}}) {
        button->setIcon(frameglyphs::picture(QLatin1String(key)));
        button->setToolTip(QLatin1String(key));
        button->setObjectName(QLatin1String(name));
    }
    sort_->setObjectName(QStringLiteral("CmdSort"));
    ok_->setObjectName(QStringLiteral("CmdOK"));
    cancel_->setObjectName(QStringLiteral("CmdCancel"));
    // Enter ends a cell's edit; it presses no button.
    for (QPushButton* button : {sort_, copy_, cut_, paste_, ok_, cancel_})
        button->setAutoDefault(false);
    QFont bold = number_->font();
    bold.setBold(true);
    number_->setFont(bold);
    number_->setForegroundRole(QPalette::Highlight);
    description_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The box takes what the file's field holds, and no more: the characters a key or a paste
    // brings past it are taken back where they went in.
    connect(description_, &QPlainTextEdit::textChanged, this, [this] {
        const int over = int(description_->toPlainText().size()) - DescriptionLength;
        if (over <= 0)
            return;
        // If a paste leaves the text 3 characters too long with the cursor at 50, the 3 characters
        // from 47 to 50 are removed, and the older text behind them stays. The removal raises
        // textChanged again; that second call finds nothing over and returns, which ends the
        // recursion.
        QTextCursor cursor = description_->textCursor();
        cursor.setPosition(std::max(cursor.position() - over, 0), QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    });

    QMenu* file = menu_->addMenu(QStringLiteral("File"));
    QAction* exit = file->addAction(QStringLiteral("&Exit"));
    exit->setObjectName(QStringLiteral("mnuexit"));
    // Exit goes straight to leave and so drops the edits without the question that Cancel asks.
    connect(exit, &QAction::triggered, this, &frmAntennaFactor::leave);
    QMenu* edit = menu_->addMenu(QStringLiteral("Edit"));
    const auto entry
        = [this, edit](const char* name, const QString& caption, const char* keys, auto command) {
              QAction* action = edit->addAction(caption);
              action->setObjectName(QLatin1String(name));
              action->setShortcut(QKeySequence(QLatin1String(keys)));
              connect(action, &QAction::triggered, this, command);
          };
    entry("mnucut", QStringLiteral("Cu&t"), "Ctrl+X", &frmAntennaFactor::cutBlock);
    entry("mnucopy", QStringLiteral("&Copy"), "Ctrl+C", &frmAntennaFactor::copyBlock);
    entry("mnupaste", QStringLiteral("Paste"), "Ctrl+V", &frmAntennaFactor::pasteBlock);
    connect(sort_, &QPushButton::clicked, this, &frmAntennaFactor::sortPoints);
    connect(copy_, &QPushButton::clicked, this, &frmAntennaFactor::copyBlock);
    connect(cut_, &QPushButton::clicked, this, &frmAntennaFactor::cutBlock);
    connect(paste_, &QPushButton::clicked, this, &frmAntennaFactor::pasteBlock);
    connect(ok_, &QPushButton::clicked, this, &frmAntennaFactor::accept);
    connect(cancel_, &QPushButton::clicked, this, &frmAntennaFactor::reject);

    grid::GridModel& cells = grid_->cells();
    // Read before any width is set, because column 0 itself is halved below and the other widths
    // are multiples of the untouched default.
    baseColWidth_ = cells.colWidth(0);
    cells.setCols(4);
    cells.setRows(factordialog::Rows);
    cells.setColWidth(0, qRound(baseColWidth_ / 2.0));
    cells.setColWidth(1, qRound(1.5 * baseColWidth_));
    cells.setColWidth(2, qRound(1.5 * baseColWidth_));
    cells.setColWidth(3, 2 * baseColWidth_);
    cells.setColAlignment(0, grid::Alignment::CenterCenter);
    for (int c = 1; c <= 3; ++c) {
        cells.setColHoldsNumbers(c, true);
        cells.setColAlignment(c, grid::Alignment::RightCenter);
        cells.setFixedAlignment(c, grid::Alignment::CenterCenter);
    }
    cells.setTextMatrix(0, 1, QStringLiteral("Frequency (MHz)"));
    cells.setTextMatrix(0, 2, QStringLiteral("Antenna Gain (dBi)"));
    cells.setTextMatrix(0, 3, QStringLiteral("Antenna Factor (dB)"));
    for (int r = 1; r < factordialog::Rows; ++r)
        cells.setTextMatrix(r, 0, QString::number(r));
    // The factor follows from the frequency and the gain: it is never typed.
    cells.setColTakesTyping(3, false);
    grid_->setKeyPressEditHook([this](int row, int col, int& keyAscii) { keyPressEdit(row, col, keyAscii); });
    connect(grid_, &grid::GridView::afterEdit, this, &frmAntennaFactor::afterEdit);

    setMinimumSize(ui::twipsSize(5000, 6000));
    resize(ui::twipsSize(6000, 6000));
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    // Loading comes last, since it writes into the rows and columns set up above.
    Load_Antenna(in_num);
}

// Fills the boxes and cells from point arrays that count from 1, like the grid rows. A point with
// frequency 0 is unused and its cells are skipped, not blanked, so the method expects a grid whose
// point rows are still empty, as the constructor leaves them.
void frmAntennaFactor::Load_Antenna(int n)
{
    using antennafactor::shown;
    const AntennaEntry& a = Public_Antenna_Header[size_t(n)];
    number_->setText(QString::number(n));
    name_->setText(a.Name);
    // The field's blanks fill it to its width; the box holds the description alone, so that
    // typing goes on where the text ends.
    QString description = a.Description;
    while (description.endsWith(u' '))
        description.chop(1);
    description_->setPlainText(description);
    grid::GridModel& cells = grid_->cells();
    for (int i = 1; i <= PointCount; ++i) {
        const double f = a.Frequency[size_t(i)];
        if (f == 0)
            continue;
        cells.setTextMatrix(i, 1, factordialog::zeroAtTwoDecimals(f) ? QString() : shown(f, u"0.00#"));
        const double gain = a.Gain[size_t(i)];
        // A stored gain that rounds to zero is taken as not given, and the cell shows the gain
        // computed from the frequency and the factor. When none can be computed, the stored gain
        // is shown after all. The computed gain is only a text here; the table is not touched.
        const auto derived = antennafactor::gainOf(f, a.Factor[size_t(i)]);
        cells.setTextMatrix(i, 2,
            factordialog::zeroAtTwoDecimals(gain) && derived ? shown(*derived, u"#0.00")
                                                             : shown(gain, u"0.00#"));
        const double factor = a.Factor[size_t(i)];
        cells.setTextMatrix(
            i, 3, factordialog::zeroAtTwoDecimals(factor) ? QString() : shown(factor, u"0.00#"));
    }
    // Runs over the skipped rows too, so that accept has a text to compare with for each point. It
    // must follow the filling above, or filled rows would later look edited.
    for (int i = 1; i <= PointCount; ++i)
        loadedTexts_[size_t(i)] = pointTexts(i);
    editsMade_ = false;
}

// Stops at the first gap and does not count beyond it: with frequencies in rows 1, 2 and 4 the
// result is 3. With rows 1 to 5 filled it is 6, one more than the number of filled rows.
int frmAntennaFactor::Count_Filled_Rows() const
{
    for (int r = 1; r < factordialog::Rows; ++r) {
        if (grid_->cells().textMatrix(r, 1).isEmpty())
            return r;
    }
    return factordialog::Rows;
}

// A blank cell and one that does not parse both give no value, so callers that compute from it
// simply skip the row. Where the two must be told apart, as in accept, the text itself is looked
// at.
std::optional<double> frmAntennaFactor::cellNumber(int row, int col) const
{
    const QString cell = grid_->cells().textMatrix(row, col).trimmed();
    return cell.isEmpty() ? std::nullopt : text::parseUserNumber(cell);
}

QStringList frmAntennaFactor::pointTexts(int row) const
{
    const grid::GridModel& cells = grid_->cells();
    return {cells.textMatrix(row, 1), cells.textMatrix(row, 2), cells.textMatrix(row, 3)};
}

// Compares the row with its earlier texts to find which side the user changed, and computes the
// other. A new factor alone gives the gain; a new frequency or gain without a new factor gives the
// factor. An unchanged row, or one without a readable frequency, is left alone, so it can be
// called for each row after a paste.
void frmAntennaFactor::tiePoint(int row, const QStringList& before)
{
    const QStringList now = pointTexts(row);
    const auto f = cellNumber(row, 1);
    if (!f || now == before)
        return;
    grid::GridModel& cells = grid_->cells();
    // The list starts with the frequency, so index 1 is the gain of grid column 2 and index 2 the
    // factor of column 3.
    const bool gainChanged = now[1] != before[1];
    const bool factorChanged = now[2] != before[2];
    if (factorChanged && !gainChanged) {
        if (const auto factor = cellNumber(row, 3))
            if (const auto gain = antennafactor::gainOf(*f, *factor))
                cells.setTextMatrix(row, 2, antennafactor::shown(*gain, u"#0.00"));
        return;
    }
    // A pasted gain and factor are both the user's: neither is computed over the other.
    if (factorChanged)
        return;
    if (const auto gain = cellNumber(row, 2))
        if (const auto factor = antennafactor::factorOf(*f, *gain))
            cells.setTextMatrix(row, 3, antennafactor::shown(*factor, u"##.00"));
}

// Filters single keys, not whole numbers: "1.2.3" passes here and is left to the later parsing.
// Codes below 32 are control keys such as Backspace and Enter and must get through. A minus is let
// through for the gain alone, as a frequency has to be above 0.
void frmAntennaFactor::keyPressEdit(int, int col, int& keyAscii)
{
    const bool number
        = (keyAscii >= '0' && keyAscii <= '9') || keyAscii == '.' || keyAscii == ',' || keyAscii < 32;
    if ((col == 1 && !number) || (col == 2 && !number && keyAscii != '-'))
        keyAscii = 0;
    // Set for refused keys as well, so after any key that reaches this hook Cancel asks before
    // discarding.
    editsMade_ = true;
}

// A blank or unreadable frequency is not refused here, because it gives no number to judge. A
// blank one marks an unused point; accept catches an unreadable one when it parses the cell.
bool frmAntennaFactor::frequencyRefused(int row) const
{
    const auto f = cellNumber(row, 1);
    return f && antennarecords::carriesNoHertz(*f);
}

void frmAntennaFactor::tellInvalidData()
{
    ui::MsgBox(
        QStringLiteral(" Invalid Data"), ui::vbOKOnly | ui::vbCritical, QCoreApplication::applicationName());
}

// The message comes first and the focus last, so that once the box is closed the user is back in
// the grid, on the cell to correct.
void frmAntennaFactor::refuseCell(int row, int col)
{
    tellInvalidData();
    grid_->cells().setRow(row);
    grid_->cells().setCol(col);
    grid_->setFocus();
}

void frmAntennaFactor::afterEdit(int row, int col)
{
    grid::GridModel& cells = grid_->cells();
    for (int checked : {1, 2}) {
        // The limit counts characters, not digits: "1234.5678" has 9 and stays, "1234.56789" has
        // 10 and is cleared. Both typed columns are checked whichever of them was edited.
        if (cells.textMatrix(row, checked).size() > factordialog::LongestNumber) {
            cells.setTextMatrix(row, checked, QString());
            tellInvalidData();
        }
    }
    // A point is set by its frequency: one of 0 would hide the point and its gain from the list.
    if (col == 1 && frequencyRefused(row)) {
        cells.setTextMatrix(row, 1, QString());
        refuseCell(row, 1);
        return;
    }
    // Typing in either column ends here with the factor computed anew from both. The opposite way,
    // gain from factor, exists only in tiePoint, since a factor can arrive by paste but not by
    // typing.
    const auto f = cellNumber(row, 1);
    const auto g = cellNumber(row, 2);
    if (!f || !g)
        return;
    if (const auto factor = antennafactor::factorOf(*f, *g))
        cells.setTextMatrix(row, 3, antennafactor::shown(*factor, u"##.00"));
}

// Moves whole rows as texts, so no value is formatted a second time. loadedTexts_ stays by row and
// does not move along: a point that lands in a row with other loaded texts counts as changed, and
// OK then stores the numbers its cells show.
void frmAntennaFactor::sortPoints()
{
    grid::GridModel& cells = grid_->cells();
    grid_->setRedraw(false);
    struct Point
    {
        std::optional<double> frequency;
        QStringList cells;
    };
    std::vector<Point> points;
    for (int r = 1; r < factordialog::Rows; ++r) {
        Point point {cellNumber(r, 1), {}};
        for (int c = 1; c <= 3; ++c)
            point.cells.append(cells.textMatrix(r, c));
        points.push_back(point);
    }
    // Rows with a frequency first, ascending; rows without one keep their order at the end.
    std::stable_sort(points.begin(), points.end(), [](const Point& a, const Point& b) {
        // Frequencies 100, blank, 30 come out as 30, 100, blank. When both are blank the last line
        // gives false either way round, which makes them equal and lets the stable sort keep their
        // order. The test of a.frequency there also covers b, because both have or both lack a
        // value at that point.
        if (a.frequency.has_value() != b.frequency.has_value())
            return a.frequency.has_value();
        return a.frequency && *a.frequency < *b.frequency;
    });
    // The vector and each text list count from 0, the grid's points and value columns from 1,
    // hence the two subtractions.
    for (int r = 1; r < factordialog::Rows; ++r) {
        for (int c = 1; c <= 3; ++c)
            cells.setTextMatrix(r, c, points[size_t(r - 1)].cells[c - 1]);
    }
    cells.setRow(1);
    cells.setCol(1);
    grid_->setRedraw(true);
    editsMade_ = true;
}

void frmAntennaFactor::copyBlock()
{
    const ui::DisabledKeepingFocus paused(*grid_);
    const QString text = blockclipboard::copyBlock(grid_->cells());
    QApplication::clipboard()->clear();
    QApplication::clipboard()->setText(text);
}

void frmAntennaFactor::cutBlock()
{
    const ui::DisabledKeepingFocus paused(*grid_);
    const QString text = blockclipboard::cutBlock(grid_->cells());
    QApplication::clipboard()->clear();
    QApplication::clipboard()->setText(text);
    editsMade_ = true;
}

// Works in three steps whose order matters: remember all the rows, paste and look for a refused
// frequency, and only then compute partners. Computing first would use frequencies that may still
// be taken back.
void frmAntennaFactor::pasteBlock()
{
    const ui::DisabledKeepingFocus paused(*grid_);
    std::array<QStringList, PointCount + 1> before;
    for (int i = 1; i <= PointCount; ++i)
        before[size_t(i)] = pointTexts(i);
    const int row = grid_->cells().row();
    const int col = grid_->cells().col();
    blockclipboard::pasteBlock(grid_->cells(), QApplication::clipboard()->text());
    editsMade_ = true;
    // A paste that brings a frequency not above 0 is taken back whole.
    for (int i = 1; i <= PointCount; ++i) {
        if (!frequencyRefused(i))
            continue;
        // Restores each row and not just the refused one, since the block may have covered many.
        // It is done before the message appears, so the user sees the old cells behind it.
        for (int r = 1; r <= PointCount; ++r) {
            for (int c = 1; c <= 3; ++c)
                grid_->cells().setTextMatrix(r, c, before[size_t(r)][c - 1]);
        }
        grid_->cells().setRow(row);
        grid_->cells().setCol(col);
        refuseCell(i, 1);
        return;
    }
    // A pasted factor or gain ties its partner at once, so that OK keeps the pair shown.
    for (int i = 1; i <= PointCount; ++i)
        tiePoint(i, before[size_t(i)]);
}

// Collects everything in a copy of the antenna, so a cell refused in row 40 leaves the stored
// antenna untouched although 39 rows have been read. The dialog then stays open on that cell.
void frmAntennaFactor::accept()
{
    const grid::GridModel& cells = grid_->cells();
    const AntennaEntry& stored = Public_Antenna_Header[size_t(editAntennaNumber_)];
    AntennaEntry entry = stored;
    for (int i = 1; i <= PointCount; ++i) {
        if (frequencyRefused(i)) {
            refuseCell(i, 1);
            return;
        }
        // An unchanged point keeps its stored numbers, which may have more decimals than the cells
        // show. A stored frequency of 0.004, for example, is shown as blank and is still 0.004
        // after OK. A point stored with frequency 0 goes on to be read: if its cells are blank,
        // all three of its values become 0.
        if (pointTexts(i) == loadedTexts_[size_t(i)] && stored.Frequency[size_t(i)] != 0)
            continue;
        // What the cells show is kept: each edit and paste has tied its pair already.
        for (int col = 1; col <= 3; ++col) {
            const QString cell = cells.textMatrix(i, col).trimmed();
            // Blank means 0, the value of an unused point; a text that is no number gives no value
            // and is refused.
            const auto value = cell.isEmpty() ? std::optional(0.0) : text::parseUserNumber(cell);
            if (!value) {
                refuseCell(i, col);
                return;
            }
            (col == 1 ? entry.Frequency : col == 2 ? entry.Gain : entry.Factor)[size_t(i)] = *value;
        }
    }
    entry.Name = name_->text();
    // The file keeps a description on one line.
    entry.Description = fittedDescription(description_->toPlainText().replace(u'\n', u' '));
    // The single write to the public table, reached only after each row has passed.
    Public_Antenna_Header[size_t(editAntennaNumber_)] = entry;
    leave();
}

// Cancel comes here, and so does the Esc key, which QDialog turns into reject. Answering Cancel to
// the question returns to the dialog with the edits in place.
void frmAntennaFactor::reject()
{
    if (editsMade_) {
        const int answer = ui::MsgBox(QStringLiteral("Discard all changes?"),
            ui::vbOKCancel | ui::vbExclamation | ui::vbMsgBoxSetForeground, factordialog::EditTitle);
        if (answer == ui::vbCancel)
            return;
    }
    leave();
}

// Ends the dialog for OK, Exit, Cancel and the close box alike. The base class's reject is named
// outright, because the override would ask its question. The dialog's result code is therefore
// Rejected even after OK and says nothing about whether anything was stored.
void frmAntennaFactor::leave()
{
    // Raised before the dialog ends, so that a close event sent on the way out goes to the base
    // class and does not start a second leave.
    leaving_ = true;
    QDialog::reject();
}

void frmAntennaFactor::closeEvent(QCloseEvent* event)
{
    // The window's close box discards without asking.
    if (!leaving_) {
        leave();
        event->accept();
        return;
    }
    QDialog::closeEvent(event);
}

// Places are in twips measured from below the menu bar: h leaves the bar's height out, and place
// moves each widget down by it in pixels. The lower widgets hang on the right and bottom edges. At
// a width of 6000, OK starts at 3150 and Cancel at 4650, ending 135 short of the edge. The grid
// ends at h - 650, 150 above the buttons.
void frmAntennaFactor::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    const int top = menu_->sizeHint().height();
    menu_->setGeometry(0, 0, event->size().width(), top);
    const int w = int(ui::pixelsToTwips(event->size().width()));
    const int h = int(ui::pixelsToTwips(event->size().height() - top));
    const auto place = [top](QWidget* widget, int left, int y, int width, int height) {
        widget->setGeometry(ui::twipsRect(left, y, width, height).translated(0, top));
    };
    place(numberCaption_, 170, 50, 1500, 300);
    place(number_, 1500, 50, 1500, 300);
    place(nameCaption_, 170, 400, 1500, 300);
    place(name_, 1500, 350, 1700, 300);
    place(descriptionCaption_, 170, 750, 1500, 300);
    place(description_, 1500, 700, std::max(0, w - 1800), 750);
    place(sort_, 100, 1600, 795, 315);
    place(copy_, 1150, 1600, 315, 315);
    place(cut_, 1500, 1600, 315, 315);
    place(paste_, 1850, 1600, 315, 315);
    place(grid_, 100, 1950, std::max(0, w - 200), std::max(0, h - 2600));
    place(ok_, w - 2850, h - 500, 1215, 435);
    place(cancel_, w - 1350, h - 500, 1215, 435);
}

} // namespace ostrane

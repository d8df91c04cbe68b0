/*
 * Lets the user edit the ten limit segments kept in the first public trace header. The constructor
 * builds the controls and then fills them from that header, and each toggle enables or greys out
 * the four boxes of its row. OK reads the boxes into a local array, stops at the first failed
 * check with the dialog still open, and writes to the header only after the last check. Rows 0 to
 * 4 are the upper limit and rows 5 to 9 the lower one, and most of the index arithmetic follows
 * from that split.
 */
#include "frmLimit.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <MessageBox.h>
#include <Numbers.h>
#include <NumericKeyFilter.h>
#include <ShellState.h>
#include <TraceStore.h>
#include <TraceWindow.h>
#include <optional>

namespace limitsegments {

constexpr int ValueBoxWidth = 110;
// Grid row 0 holds the column heads, rows 1 to 5 the upper segments and row 6 the gap, so the
// lower segments start at 7.
constexpr int LowerGapRow = 7;

// The picture asks for at least two and at most five decimals, so 12.5 appears as 12.50 with the
// locale's decimal sign.
QString shownNumber(double value)
{
    return text::formatLocalePicture(value, u"0.00###");
}

// Numbering restarts at 1 in each half: row 7 becomes "Lower Seg. 3", from 7 - 5 + 1.
QString rowCaption(int row)
{
    return row < frmLimit::UpperRows ? QStringLiteral("Upper Seg. %1").arg(row + 1)
                                     : QStringLiteral("Lower Seg. %1").arg(row - frmLimit::UpperRows + 1);
}

void warn(const QString& message)
{
    ui::MsgBox(message, ui::vbOKOnly + ui::vbExclamation + ui::vbMsgBoxSetForeground, MsgBox_Title);
}

// The row's values as OK reads them: an empty box counts as 0, so it gets a "0".
std::optional<double> readBox(QLineEdit* box)
{
    // The "0" goes into the box itself, so it stays visible even when a later check stops OK.
    if (box->text().isEmpty())
        box->setText(QStringLiteral("0"));
    return text::parseUserNumber(box->text().trimmed());
}

} // namespace limitsegments

frmLimit::frmLimit(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmLimit"));
    setWindowTitle(QStringLiteral("Segmented Limit Line Edit"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
        | Qt::MSWindowsFixedSizeDialogHint);
    // The controls must exist before sizeHint() can measure them and before Form_Load() writes to
    // them. The size is fixed before the move because centring uses the dialog's own rect().
    buildControls();
    setFixedSize(sizeHint());
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    Form_Load();
}

void frmLimit::buildControls()
{
    using namespace limitsegments;
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(QStringLiteral("Segmented Limit Line"));
    heading->setObjectName(QStringLiteral("lblHeading"));
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    layout->addWidget(heading);

    auto* grid = new QGridLayout;
    const std::array<const char*, 5> heads {
        "Segment ON/OFF", "Start Freq./Dist.", "Start Amplitude", "Stop Freq./Dist.", "Stop Amplitude"};
    for (int column = 0; column < 5; ++column)
        grid->addWidget(new QLabel(QString::fromLatin1(heads[static_cast<std::size_t>(column)])), 0, column);
    numericKeys_ = new NumericKeyFilter(this);
    for (int row = 0; row < Rows; ++row) {
        // Lower rows skip one extra grid row for the gap: row 4 lands on 5, row 5 on 7.
        const int gridRow = row < UpperRows ? row + 1 : row + 2;
        SegmentCheckBox[row] = new QPushButton(rowCaption(row));
        SegmentCheckBox[row]->setObjectName(QStringLiteral("SegmentCheckBox%1").arg(row));
        SegmentCheckBox[row]->setCheckable(true);
        // An auto-default button in a dialog can be pressed by Enter, which would flip a segment
        // instead of confirming the values.
        SegmentCheckBox[row]->setAutoDefault(false);
        grid->addWidget(SegmentCheckBox[row], gridRow, 0);
        // clicked fires on user action and not on setChecked(), so code that sets a toggle must
        // call EnableSegmentRow() itself, as Form_Load() does.
        connect(SegmentCheckBox[row], &QPushButton::clicked, this, [this, row] { EnableSegmentRow(row); });
        // Addresses of the member slots in column order, so the loop below can store each new box
        // in its own array. The order must match the column heads and rowBoxes().
        std::array<QLineEdit**, 4> boxes {
            &txt_Start_Freq[row], &txt_Start_Amp[row], &txt_Stop_Freq[row], &txt_Stop_Amp[row]};
        for (int column = 0; column < 4; ++column) {
            auto* box = new QLineEdit;
            box->setAlignment(Qt::AlignRight);
            box->setFixedWidth(ValueBoxWidth);
            numericKeys_->watch(box);
            // After the number filter, so Enter and Esc reach this dialog first.
            box->installEventFilter(this);
            *boxes[static_cast<std::size_t>(column)] = box;
            grid->addWidget(box, gridRow, column + 1);
        }
    }
    grid->setRowMinimumHeight(LowerGapRow - 1, 12);

    CmdOK = new QPushButton(QStringLiteral("&OK"));
    CmdOK->setObjectName(QStringLiteral("CmdOK"));
    CmdCancel = new QPushButton(QStringLiteral("&Cancel"));
    CmdCancel->setObjectName(QStringLiteral("CmdCancel"));
    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {CmdOK, CmdCancel}) {
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    buttons->addStretch(1);
    grid->addLayout(buttons, LowerGapRow, 5, UpperRows, 1);
    layout->addLayout(grid);
    connect(CmdOK, &QPushButton::clicked, this, &frmLimit::CmdOK_Click);
    connect(CmdCancel, &QPushButton::clicked, this, &frmLimit::reject);
}

void frmLimit::Form_Load()
{
    using namespace limitsegments;
    const TraceHeader& record = Public_Trace_Header[0];
    for (int row = 0; row < Rows; ++row) {
        const LimitSegment& segment = record.LimitSegments[static_cast<std::size_t>(row)];
        txt_Start_Freq[row]->setText(shownNumber(segment.StartFreq));
        txt_Start_Amp[row]->setText(shownNumber(segment.StartAmp));
        txt_Stop_Freq[row]->setText(shownNumber(segment.StopFreq));
        txt_Stop_Amp[row]->setText(shownNumber(segment.StopAmp));
        // Any stored value other than 1 counts as off.
        SegmentCheckBox[row]->setChecked(segment.SegmentOn == 1);
        EnableSegmentRow(static_cast<qint16>(row));
    }
}

// Column order is start frequency, start amplitude, stop frequency, stop amplitude. CmdOK_Click()
// pairs these positions with the segment fields, so both lists must change together.
std::array<QLineEdit*, 4> frmLimit::rowBoxes(int row) const
{
    return {txt_Start_Freq[row], txt_Start_Amp[row], txt_Stop_Freq[row], txt_Stop_Amp[row]};
}

void frmLimit::EnableSegmentRow(qint16 Index)
{
    // The method is public and the index goes straight into fixed arrays, so a row outside 0 to 9
    // is ignored.
    if (Index < 0 || Index >= Rows)
        return;
    for (QLineEdit* box : rowBoxes(Index))
        box->setEnabled(SegmentCheckBox[Index]->isChecked());
}

void frmLimit::CmdOK_Click()
{
    using namespace limitsegments;
    // Work happens on this copy, so an early return leaves the stored segments and limit state as
    // they were.
    std::array<LimitSegment, Rows> segments {};
    bool anyOn = false;
    for (int row = 0; row < Rows; ++row) {
        LimitSegment& segment = segments[static_cast<std::size_t>(row)];
        std::array<double*, 4> values {
            &segment.StartFreq, &segment.StartAmp, &segment.StopFreq, &segment.StopAmp};
        const std::array<QLineEdit*, 4> boxes = rowBoxes(row);
        // Both frequencies (0 and 2) are read before the amplitudes (1 and 3), so a range error is
        // reported ahead of a bad amplitude in the same row. Boxes of rows that are off are read
        // as well, and unreadable text there also stops OK.
        for (int column : {0, 2, 1, 3}) {
            const std::optional<double> value = readBox(boxes[static_cast<std::size_t>(column)]);
            if (!value) {
                warn(QStringLiteral(
                    "The limit value that you have entered\ris invalid.\rPlease check and re-enter again."));
                boxes[static_cast<std::size_t>(column)]->setFocus();
                return;
            }
            *values[static_cast<std::size_t>(column)] = *value;
            // The range is checked once both ends are read, before the amplitudes.
            if (column == 2 && SegmentCheckBox[row]->isChecked()) {
                // Written as a negated condition so that a NaN fails too. Equal ends are refused:
                // 100 to 100 is an error, 0 to 100 passes. Rows that are off skip this check.
                if (!(segment.StartFreq >= 0 && segment.StopFreq >= 0
                        && segment.StartFreq < segment.StopFreq)) {
                    warn(QStringLiteral(
                        "Range error in Limit Segment %1 :\r\nStop Frequency/Distance must be greater "
                        "than Start Frequency/Distance.")
                             .arg(row + 1));
                    return;
                }
            }
        }
        segment.SegmentOn = SegmentCheckBox[row]->isChecked() ? 1 : 0;
        anyOn = anyOn || segment.SegmentOn == 1;
    }
    for (int j = 0; j < Rows - 1; ++j) {
        // Row 4 is the last upper segment and row 5 the first lower one. They belong to different
        // limit lines and may cover the same frequencies.
        if (j == UpperRows - 1)
            continue;
        const LimitSegment& first = segments[static_cast<std::size_t>(j)];
        const LimitSegment& second = segments[static_cast<std::size_t>(j + 1)];
        // Touching segments are allowed: a stop of 200 followed by a start of 200 passes, while
        // 210 followed by 200 is refused. The pair is compared only when both rows are on.
        if (first.SegmentOn == 1 && second.SegmentOn == 1 && first.StopFreq > second.StartFreq) {
            warn(QStringLiteral(
                "Overlap of segments %1 and %2 :\r\nThe stop frequency of the first segment must be "
                "\r\nless than or equal to the start frequency of the other.")
                     .arg(j + 1)
                     .arg(j + 2));
            return;
        }
    }
    TraceHeader& record = Public_Trace_Header[0];
    record.LimitSegments = segments;
    // One enabled row in either half is enough to switch the segmented limit on.
    record.LimitStatus = anyOn ? LIMIT_SEGMENTED_ON : LIMIT_SEGMENTED_OFF;
    accept();
}

bool frmLimit::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true consumes the key, so neither the number filter nor the box sees Enter or Esc.
    // Other events go on to the base class.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            CmdOK_Click();
            return true;
        }
        if (key == Qt::Key_Escape) {
            reject();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

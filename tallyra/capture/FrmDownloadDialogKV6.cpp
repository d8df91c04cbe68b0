/*
 * Shows the download tree in a dialog and returns the chosen slots. The DownloadTree member holds
 * the state; the widget's items carry positions into it, a press is passed on to it, and the icons
 * are then redrawn from it. Trace_Select_KV6 starts a selection, runs the dialog and copies the
 * flags out unless it was cancelled. Closing goes through closeEvent, where
 * closingWithoutQuestion_ separates a confirmed choice from an exit that must be asked about.
 */
#include "FrmDownloadDialogKV6.h"

#include "CaptureHelp.h"
#include "DownloadImages.h"

#include <QCloseEvent>

#include <CaptureState.h>
#include <MessageBox.h>
#include <RequestValues.h>
#include <ToolWindow.h>
#include <Twips.h>

namespace {

// Each tree item stores its day's position under DayRole and its entry's position under EntryRole;
// a day item has -1 as its entry.
constexpr int DayRole = Qt::UserRole;
constexpr int EntryRole = Qt::UserRole + 1;

// Positions and sizes are in twips, 1440 to the inch, and pass through twipsRect before they reach
// a widget.
constexpr int ButtonTopTwips = 5520;
constexpr int ButtonWidthTwips = 975;
constexpr int ButtonHeightTwips = 375;

const QString CaptureInstruction = QStringLiteral(
    "Please click to select the plot(s) you wish to capture to the PC.\nClick the OK button to continue.");
const QString SaveInstruction = QStringLiteral(
    "Please click to select the plot(s) you wish to save as .dat file.\nClick the OK button to continue.");

using ui::twipsRect;

QLabel* captionLabel(QWidget* parent, const QString& text, int left, int top, int width)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(twipsRect(left, top, width, 255));
    return label;
}

QLabel* valueLabel(QWidget* parent, const char* name, int left, int top, int width)
{
    auto* label = captionLabel(parent, QString(), left, top, width);
    label->setObjectName(QLatin1String(name));
    label->setStyleSheet(QStringLiteral("color: blue;"));
    return label;
}

QPushButton* button(QWidget* parent, const char* name, const QString& text, int left, int width)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(twipsRect(left, ButtonTopTwips, width, ButtonHeightTwips));
    // Push buttons in a QDialog are auto-default, so without this the Enter key could press one.
    button->setAutoDefault(false);
    return button;
}

void moveLeft(QPushButton* button, int left, int width = ButtonWidthTwips)
{
    button->setGeometry(twipsRect(left, ButtonTopTwips, width, ButtonHeightTwips));
}

} // namespace

// The texts and buttons follow the destination announced at construction, while Trace_Select_KV6
// asks for it again to decide refusals. Announce the destination before building the dialog and
// keep it until the selection ends, or the two will disagree.
FrmDownloadDialogKV6::FrmDownloadDialogKV6(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FrmDownloadDialogKV6"));
    setFixedSize(ui::twipsSize(6375, 6300));
    capturehelp::connectHelpKey(this);
    captionLabel(this, QStringLiteral("Model :"), 120, 120, 1100);
    lblModel = valueLabel(this, "lblModel", 1300, 120, 1900);
    captionLabel(this, QStringLiteral("Firmware Version :"), 120, 420, 1700);
    lblFirmware = valueLabel(this, "lblFirmware", 1900, 420, 1300);
    captionLabel(this, QStringLiteral("Serial No :"), 3360, 120, 1100);
    lblSerial = valueLabel(this, "lblSerial", 4560, 120, 1700);
    captionLabel(this, QStringLiteral("Total Traces :"), 3360, 420, 1300);
    lblTotalTraces = valueLabel(this, "lblTotalTraces", 4760, 420, 1500);

    OrgTree = new QTreeWidget(this);
    OrgTree->setObjectName(QStringLiteral("OrgTree"));
    OrgTree->setHeaderHidden(true);
    OrgTree->setGeometry(twipsRect(120, 780, 6135, 3960));
    // The entry texts are columns parted by blanks, which line up only in a fixed-width font.
    OrgTree->setFont(QFont(QStringLiteral("Monospace")));
    connect(
        OrgTree, &QTreeWidget::itemPressed, this, [this](QTreeWidgetItem* item) { OrgTree_MouseDown(item); });
    connect(OrgTree, &QTreeWidget::itemExpanded, this,
        [this](QTreeWidgetItem* item) { OrgTree_Expand(item, true); });
    connect(OrgTree, &QTreeWidget::itemCollapsed, this,
        [this](QTreeWidgetItem* item) { OrgTree_Expand(item, false); });

    lblInstruction1 = new QLabel(
        QStringLiteral("Please click and select the plot(s) you wish to capture to the PC, then"), this);
    lblInstruction1->setObjectName(QStringLiteral("lblInstruction1"));
    lblInstruction1->setGeometry(twipsRect(120, 4800, 6135, 600));
    lblInstruction1->setWordWrap(true);

    CmdOK = button(this, "CmdOK", QStringLiteral("&OK"), 2520, ButtonWidthTwips);
    CmdCancel = button(this, "CmdCancel", QStringLiteral("&Cancel"), 3600, ButtonWidthTwips);
    cmdSaveall = button(this, "cmdSaveall", QStringLiteral("&Save All as .dat file"), 4680, 1575);
    cmdSaveall->setToolTip(QStringLiteral("Selected traces will be saved as .dat files"));
    connect(CmdOK, &QPushButton::clicked, this, [this] { CmdOK_Click(); });
    connect(CmdCancel, &QPushButton::clicked, this, [this] { CmdCancel_Click(); });
    connect(cmdSaveall, &QPushButton::clicked, this, [this] { cmdSaveall_Click(); });

    // This comes last because it moves, hides and relabels widgets created above, and it replaces
    // the instruction text set there.
    arrangeForDestination();
}

void FrmDownloadDialogKV6::showRefusal(const QString& refusal)
{
    // A tick that does not stay says why where the user looks, until the next press.
    if (refusal.isEmpty()) {
        lblInstruction1->setText(instruction_);
        lblInstruction1->setStyleSheet(QStringLiteral("color: blue;"));
    } else {
        lblInstruction1->setText(refusal);
        lblInstruction1->setStyleSheet(QStringLiteral("color: red;"));
    }
}

void FrmDownloadDialogKV6::arrangeForDestination()
{
    instruction_ = KorvCapture::Announced_Destination() == CaptureDestination::DatFiles ? SaveInstruction
                                                                                        : CaptureInstruction;
    // An empty refusal puts the instruction chosen above on the label, in blue.
    showRefusal(QString());
    switch (KorvCapture::Announced_Destination()) {
    case CaptureDestination::Screen:
    case CaptureDestination::Database:
        setWindowTitle(KorvCapture::Announced_Destination() == CaptureDestination::Screen
                ? QStringLiteral("Plots Download to Screen")
                : QStringLiteral("Plots Download to Database"));
        cmdSaveall->hide();
        moveLeft(CmdOK, 4150);
        moveLeft(CmdCancel, 5300);
        break;
    case CaptureDestination::DatFiles:
        setWindowTitle(QStringLiteral("Plots Download to .dat files"));
        // For .dat files cmdSaveall takes the place and the caption of the OK button. The user
        // sees OK, but the click runs cmdSaveall_Click, which also sets Save_Selected_As_Dat.
        CmdOK->hide();
        moveLeft(CmdCancel, 5300);
        moveLeft(cmdSaveall, 4150, 1000);
        cmdSaveall->setText(QStringLiteral("&OK"));
        cmdSaveall->show();
        break;
    }
}

// Rebuilds the widget from the data. Items must stand in the same order as the days and entries,
// because refreshImages pairs them by position; sorting in the widget would give items the wrong
// icons.
void FrmDownloadDialogKV6::showTree()
{
    OrgTree->clear();
    const auto& days = tree_.days();
    QTreeWidgetItem* lastAdded = nullptr;
    for (int d = 0; d < int(days.size()); ++d) {
        auto* dayItem = new QTreeWidgetItem(OrgTree, {days[size_t(d)].text});
        dayItem->setData(0, DayRole, d);
        dayItem->setData(0, EntryRole, -1);
        const auto& entries = days[size_t(d)].entries;
        for (int e = 0; e < int(entries.size()); ++e) {
            lastAdded = new QTreeWidgetItem(dayItem, {entries[size_t(e)].text});
            lastAdded->setData(0, DayRole, d);
            lastAdded->setData(0, EntryRole, e);
        }
        // Expanding emits itemExpanded, which runs OrgTree_Expand at once, so the item's roles
        // must be set before this. The data already counts the day as expanded, so its picture is
        // not shifted.
        dayItem->setExpanded(days[size_t(d)].expanded);
    }
    if (lastAdded != nullptr) {
        OrgTree->scrollToItem(lastAdded);
    }
    refreshImages();
}

void FrmDownloadDialogKV6::refreshImages()
{
    const auto& days = tree_.days();
    // Both bounds are needed: the expand signal can bring control here while showTree is still
    // adding days, when there are fewer items than days.
    for (int d = 0; d < OrgTree->topLevelItemCount() && d < int(days.size()); ++d) {
        QTreeWidgetItem* dayItem = OrgTree->topLevelItem(d);
        dayItem->setIcon(0, Download_Tree_Image(days[size_t(d)].image));
        for (int e = 0; e < dayItem->childCount(); ++e) {
            dayItem->child(e)->setIcon(0, Download_Tree_Image(days[size_t(d)].entries[size_t(e)].image));
        }
    }
}

// Runs one selection. The caller's vector sets the number of flags: 506 elements cover slots 0 to
// 505. A cancelled dialog leaves the vector as it was; otherwise elements from 1 up receive -1 or
// 0, and element 0 is not written.
LinkResult FrmDownloadDialogKV6::Trace_Select_KV6(std::vector<qint16>& trace_dl_index, qint16)
{
    tree_.startSelection(int(trace_dl_index.size()) - 1, KorvCapture::Announced_Destination());
    refreshImages();
    // Both flags are reset before the dialog runs, so the outcome of an earlier run cannot decide
    // this one.
    dialogCancelled_ = false;
    closingWithoutQuestion_ = false;
    ui::ExecBesideToolWindows(*this);
    if (dialogCancelled_) {
        return LINK_ABORTED;
    }
    const std::vector<qint16>& selected = tree_.selection();
    for (size_t i = 1; i < trace_dl_index.size() && i < selected.size(); ++i) {
        trace_dl_index[i] = selected[i];
    }
    return LINK_OK;
}

void FrmDownloadDialogKV6::OrgTree_MouseDown(QTreeWidgetItem* item)
{
    if (item == nullptr) {
        return;
    }
    const int day = item->data(0, DayRole).toInt();
    const int entry = item->data(0, EntryRole).toInt();
    // A press that meets no refusal returns an empty text, which also clears an earlier refusal
    // from the label.
    showRefusal(entry < 0 ? tree_.pressDay(day) : tree_.pressEntry(day, entry));
    refreshImages();
}

void FrmDownloadDialogKV6::OrgTree_Expand(QTreeWidgetItem* item, bool expanded)
{
    // Only day items have an expanded state in the data, so entry items are passed over.
    if (item->data(0, EntryRole).toInt() >= 0) {
        return;
    }
    tree_.setExpanded(item->data(0, DayRole).toInt(), expanded);
    refreshImages();
}

void FrmDownloadDialogKV6::closeWithoutQuestion()
{
    // The flag must be set first, because close() delivers closeEvent before it returns.
    closingWithoutQuestion_ = true;
    close();
}

void FrmDownloadDialogKV6::CmdOK_Click()
{
    // An earlier Cancel may have set this to true and then been answered with No, which leaves the
    // dialog open; without the reset, OK would still count as cancelled.
    dialogCancelled_ = false;
    closeWithoutQuestion();
}

void FrmDownloadDialogKV6::cmdSaveall_Click()
{
    // Tells code outside the dialog that the chosen traces go to .dat files; CmdOK_Click leaves
    // this global alone.
    Save_Selected_As_Dat = 1.0;
    dialogCancelled_ = false;
    closeWithoutQuestion();
}

void FrmDownloadDialogKV6::CmdCancel_Click()
{
    dialogCancelled_ = true;
    close();
}

// QDialog calls this for the Escape key, and its own version would hide the dialog without a
// closeEvent. Going through close() makes Escape ask the same question as Cancel.
void FrmDownloadDialogKV6::reject()
{
    close();
}

void FrmDownloadDialogKV6::closeEvent(QCloseEvent* event)
{
    if (closingWithoutQuestion_) {
        // Cleared at once, so that a later close of the same dialog asks again.
        closingWithoutQuestion_ = false;
        QDialog::done(Accepted);
        event->accept();
        return;
    }
    const int answer = ui::MsgBox(QStringLiteral("Do you wish to exit?"),
        ui::vbYesNo | ui::vbQuestion | ui::vbMsgBoxSetForeground, windowTitle());
    if (answer != ui::vbYes) {
        // Ignoring the event keeps the dialog open with its selection unchanged.
        event->ignore();
        return;
    }
    Capture_State = CAPTURE_ABORT;
    // The title bar's close button arrives here without passing CmdCancel_Click, so the cancel
    // mark has to be set here too. Trace_Select_KV6 then returns LINK_ABORTED, and Capture_State
    // carries the abort beyond the dialog.
    dialogCancelled_ = true;
    QDialog::done(Rejected);
    event->accept();
}

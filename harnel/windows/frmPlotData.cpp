/*
 * Builds the plot browser window, ties its controls to the columns of the current record and
 * handles its closing. The constructor creates the controls, binds them, connects their events and
 * only then hands the database to the navigator, so bindings and handlers are in place before
 * records can arrive. The window shares ownership of its database object and gives it up in
 * closeEvent; a null parentDB_ therefore marks a window that is already unloaded. The last browser
 * to close also ends the server process.
 */
#include "frmPlotData.h"

#include "CommandButton.h"
#include "KVDatabase.h"
#include "MDIForm1.h"
#include "ServerWindows.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>

#include <FontChoice.h>
#include <Twips.h>

namespace harnel::windows {
namespace plot_data_layout {

// The longest text each edited field takes.
constexpr int SiteLength = 20;
// Maximum number of characters that can be typed for a sector.
constexpr int SectorLength = 12;
constexpr int FeedLength = 12;
constexpr int OperatorLength = 32;
constexpr int DescriptionLength = 255;

// Names and positions a control, then returns it with its own type so that creation and assignment
// fit in one expression. Coordinates are in twips and relative to the control's parent, so
// controls inside a group box count from the corner of that box.
template<typename Control>
Control* placed(Control* control, const char* name, int left, int top, int width, int height)
{
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(ui::twipsRect(left, top, width, height));
    return control;
}

// The height decides the wrapping: the date label, 435 high, wraps, while labels of 375 or less
// stay on one line.
QLabel* label(QWidget* parent, const char* name, const char* text, int left, int top, int width, int height)
{
    auto* control = placed(new QLabel(QString::fromLatin1(text), parent), name, left, top, width, height);
    // Only the labels two lines high wrap their caption.
    control->setWordWrap(height > 375);
    control->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return control;
}

// Text boxes start read-only, as the browser opens for viewing; their text can still be selected
// and copied.
QLineEdit* textBox(QWidget* parent, const char* name, int left, int top, int width, int height)
{
    auto* box = placed(new QLineEdit(parent), name, left, top, width, height);
    box->setReadOnly(true);
    return box;
}

QComboBox* comboBox(QWidget* parent, const char* name, int maxLength, int left, int top, int width)
{
    auto* combo = placed(new QComboBox(parent), name, left, top, width, 315);
    // Must come before the length limit, because a combo box has a line edit only while it is
    // editable.
    combo->setEditable(true);
    // Pressing Enter on a typed text does not add it to the drop-down list.
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->lineEdit()->setMaxLength(maxLength);
    combo->setEnabled(false);
    return combo;
}

// A check box whose box stands right of its caption.
QCheckBox* checkBox(QWidget* parent, const char* name, const char* text, int left, int top, int width)
{
    auto* check = placed(new QCheckBox(QString::fromLatin1(text), parent), name, left, top, width, 375);
    check->setLayoutDirection(Qt::RightToLeft);
    check->setEnabled(false);
    return check;
}

// All buttons share one row and size. Their left edges lie 1080 apart: 975 for the button and 105
// for the gap.
QPushButton* button(QWidget* parent, const char* name, const char* text, int left, bool shown)
{
    auto* control = placed(new CommandButton(QString::fromLatin1(text), parent), name, left, 5040, 975, 495);
    control->setAutoDefault(false);
    control->setVisible(shown);
    return control;
}

// A multi-line box whose stored text, with CR LF between lines, stays within the field.
void limitStoredLength(QPlainTextEdit* box, int maxLength)
{
    // Runs on every change of the text, including text set by the program, not only on typing.
    QObject::connect(box, &QPlainTextEdit::textChanged, box, [box, maxLength] {
        const QString text = box->toPlainText();
        // A line break is one character in the box but two in storage, so each one is counted a
        // second time. With a limit of 5, "ab\ncd" has 5 characters but a stored length of 6 and
        // is too long.
        if (text.size() + text.count(QLatin1Char('\n')) <= maxLength)
            return;
        QString kept;
        for (QChar c : text) {
            // Adds characters while the stored length stays within the limit. For "ab\ncd" and 5,
            // the break brings the length to 4 and "c" to 5, so "d" is dropped. A break that would
            // fit only by half is left out whole.
            if (kept.size() + kept.count(QLatin1Char('\n')) + (c == QLatin1Char('\n') ? 2 : 1) > maxLength)
                break;
            kept.append(c);
        }
        // This fires textChanged again; the second run finds the text within the limit and
        // returns, so the recursion ends. The cut is made at the end of the text, even when the
        // new characters went into the middle, and the cursor moves to the end.
        box->setPlainText(kept);
        box->moveCursor(QTextCursor::End);
    });
}

} // namespace plot_data_layout

frmPlotData::frmPlotData(std::shared_ptr<KVDatabase> parentDB, const QString& caption)
    : parentDB_(std::move(parentDB))
{
    setObjectName(QStringLiteral("frmPlotData"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    buildControls();
    bindColumns();
    connectEvents();
    // F1 opens the server's help at the topic of the focused button.
    ui::ConnectHelpKey(this, [this] {
        // Without a focused button the cast gives null, and help opens at topic 0.
        const auto* button = qobject_cast<const QPushButton*>(focusWidget());
        ServerWindows::current().frame().showHelp(ui::HelpRequest::topicPage(button ? helpTopic(button) : 0));
    });
    setFixedSize(ui::twipsSize(7560, 5625));
    setWindowTitle(caption);
    // The database object is used without a check, so the caller must pass one that is not null.
    parentDB_->Message = QStringLiteral("Idling");
    // Comes last, when the navigator already has its bindings, its column sources and its
    // Reposition handler.
    dtaPlots->setDatabase(database());
}

frmPlotData::~frmPlotData() = default;

void frmPlotData::buildControls()
{
    using namespace plot_data_layout;
    // A subwindow holds one inner widget, so everything is placed on this surface. Its bold font
    // passes down to the controls that set none of their own.
    auto* surface = new QWidget(this);
    surface->setObjectName(QStringLiteral("surface"));
    // With tracking on, mouse moves arrive even when no mouse button is held down.
    surface->setMouseTracking(true);
    picturebox::FontChoice font(QStringLiteral("MS Sans Serif"), 8.25);
    font.setBold(true);
    surface->setFont(font.toQFont());
    setWidget(surface);

    fraPlots = placed(new QGroupBox(QStringLiteral("Plot Data"), surface), "fraPlots", 120, 120, 7335, 2535);
    lblPlotNumber = label(fraPlots, "lblPlotNumber", "Down Load No.", 1200, 240, 1335, 255);
    txtPlotID = textBox(fraPlots, "txtPlotID", 2640, 240, 855, 285);
    lblPlotCaption = label(fraPlots, "lblPlotCaption", "Caption", 240, 480, 1455, 255);
    txtPlotCaption = textBox(fraPlots, "txtPlotCaption", 240, 720, 3255, 285);
    txtPlotCaption->setMaxLength(DescriptionLength);
    lblSite = label(fraPlots, "lblSite", "Site", 3960, 240, 1215, 375);
    cboSite = comboBox(fraPlots, "cboSite", SiteLength, 4680, 240, 2415);
    lblSector = label(fraPlots, "lblSector", "Sector", 3960, 720, 1215, 375);
    cboSector = comboBox(fraPlots, "cboSector", SectorLength, 4680, 720, 1335);
    lblFeed = label(fraPlots, "lblFeed", "Feed", 3960, 1200, 735, 255);
    cboFeed = comboBox(fraPlots, "cboFeed", FeedLength, 4680, 1200, 1335);
    fraTxRx = placed(new QGroupBox(fraPlots), "fraTxRx", 6240, 600, 855, 975);
    chkTX = checkBox(fraTxRx, "chkTX", "TX", 120, 120, 615);
    chkRX = checkBox(fraTxRx, "chkRX", "RX", 120, 480, 615);
    chkBaseline = checkBox(fraPlots, "chkBaseline", " Baseline", 2280, 1080, 1215);
    lblPlotDescription = label(fraPlots, "lblPlotDescription", "Plot Description", 240, 1440, 1575, 255);
    txtPlotDescription = placed(new QTextEdit(fraPlots), "txtPlotDescription", 240, 1680, 6855, 615);
    // Pasted text loses its formatting, so the box holds only plain characters.
    txtPlotDescription->setAcceptRichText(false);
    txtPlotDescription->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
    txtPlotDescription->setReadOnly(true);

    fraSession
        = placed(new QGroupBox(QStringLiteral("Session Data"), surface), "fraSession", 120, 2760, 7335, 1575);
    lblCaptureNumber = label(fraSession, "lblCaptureNumber", "Number", 1680, 240, 855, 255);
    txtCaptureID = textBox(fraSession, "txtCaptureID", 2640, 240, 855, 285);
    lblOperator = label(fraSession, "lblOperator", "Operator", 240, 600, 1215, 375);
    cboOperator = comboBox(fraSession, "cboOperator", OperatorLength, 1320, 600, 2175);
    // Unlike the other combo boxes, this one is enabled from the start.
    cboOperator->setEnabled(true);
    lblDateTime = label(fraSession, "lblDateTime", "Download Date / Time", 240, 1020, 1095, 435);
    txtDateTime = textBox(fraSession, "txtDateTime", 1320, 1080, 2175, 285);
    txtDateTime->setAlignment(Qt::AlignCenter);
    txtDateTime->setEnabled(false);
    lblSessionDescription
        = label(fraSession, "lblSessionDescription", "Session Description", 3720, 120, 1815, 375);
    txtSessionDescription
        = placed(new QPlainTextEdit(fraSession), "txtSessionDescription", 3720, 360, 3495, 975);
    txtSessionDescription->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtSessionDescription->setReadOnly(true);
    // A limit on the box itself would have to count line breaks as stored, which is why this box
    // goes through the helper instead of a plain maximum length.
    limitStoredLength(txtSessionDescription, DescriptionLength);

    dtaPlots = placed(new datacontrol::RecordNavigator(surface), "dtaPlots", 1680, 4560, 3255, 300);
    // Lies over the navigator: it spans 1200 to 5415 across, the navigator 1680 to 4935, at the
    // same top. Being created later, it is stacked above and covers the navigator whenever it is
    // shown.
    txtInfoBar = textBox(surface, "txtInfoBar", 1200, 4560, 4215, 285);
    txtInfoBar->setAlignment(Qt::AlignCenter);
    QPalette face = txtInfoBar->palette();
    // Gives the bar the colour of a button face, so it does not look like a field to type in.
    face.setColor(QPalette::Base, face.color(QPalette::Button));
    txtInfoBar->setPalette(face);
    txtInfoBar->hide();
    // This label and lblSub stay hidden and serve as holders for the two bound title columns.
    lblMain = label(surface, "lblMain", "", 5880, 4560, 855, 255);
    lblMain->hide();
    lblSub = label(surface, "lblSub", "", 5880, 5040, 735, 255);
    lblSub->hide();

    cmdDisplayAll = button(surface, "cmdDisplayAll", "Display ALL", 120, true);
    cmdDisplay = button(surface, "cmdDisplay", "&Display", 1200, true);
    // Shares its place with cmdDisplay and starts hidden; showing both at once would put one on
    // top of the other.
    cmdEdit = button(surface, "cmdEdit", "&Edit", 1200, false);
    cmdFind = button(surface, "cmdFind", "Find", 2280, false);
    cmdDone = button(surface, "cmdDone", "&Done", 3360, false);
    cmdCancel = button(surface, "cmdCancel", "Cancel", 4440, false);
    // Mouse tracking is not inherited from the surface, so the buttons need it set one by one.
    for (QPushButton* each : {cmdDisplayAll, cmdDisplay, cmdEdit, cmdFind, cmdDone, cmdCancel})
        each->setMouseTracking(true);
}

// The column names must match the result names in SelectList, aliases included. The plot
// description box has no binding: the main title and subtitle go to the hidden labels instead. The
// time stamp passes through a function that turns the stored value into the text shown.
void frmPlotData::bindColumns()
{
    datacontrol::FieldBinder& binder = dtaPlots->binder();
    binder.bind(QStringLiteral("ID"), txtCaptureID);
    binder.bind(QStringLiteral("TimeStamp"), txtDateTime, &storage::stampText);
    binder.bind(QStringLiteral("CDesc"), txtSessionDescription);
    binder.bind(QStringLiteral("Operator"), cboOperator);
    binder.bind(QStringLiteral("PDesc"), txtPlotCaption);
    binder.bind(QStringLiteral("PlotID"), txtPlotID);
    binder.bind(QStringLiteral("TX"), chkTX);
    binder.bind(QStringLiteral("RX"), chkRX);
    binder.bind(QStringLiteral("MainTitle"), lblMain);
    binder.bind(QStringLiteral("SubTitle"), lblSub);
    binder.bind(QStringLiteral("Site"), cboSite);
    binder.bind(QStringLiteral("Sector"), cboSector);
    binder.bind(QStringLiteral("Feed"), cboFeed);
    binder.bind(QStringLiteral("Baseline"), chkBaseline);
    dtaPlots->setColumnSources(plot_lists::editableColumns());
}

void frmPlotData::connectEvents()
{
    connect(cmdDisplay, &QPushButton::clicked, this, &frmPlotData::cmdDisplay_Click);
    connect(cmdDisplayAll, &QPushButton::clicked, this, &frmPlotData::cmdDisplayAll_Click);
    connect(cmdEdit, &QPushButton::clicked, this, &frmPlotData::cmdEdit_Click);
    connect(cmdFind, &QPushButton::clicked, this, &frmPlotData::cmdFind_Click);
    connect(cmdDone, &QPushButton::clicked, this, &frmPlotData::cmdDone_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmPlotData::cmdCancel_Click);
    connect(dtaPlots, &datacontrol::RecordNavigator::Reposition, this, &frmPlotData::dtaPlots_Reposition);
    connect(txtPlotDescription, &QTextEdit::textChanged, this, &frmPlotData::txtPlotDescription_Change);
    // The window sees every key and mouse event before the control under it.
    widget()->installEventFilter(this);
    // The search goes through all levels, so it also reaches the inner line edits of the combo
    // boxes. It covers only what exists now; a control added later would need the filter installed
    // separately.
    for (QWidget* child : widget()->findChildren<QWidget*>())
        child->installEventFilter(this);
}

void frmPlotData::closeEvent(QCloseEvent* event)
{
    if (!parentDB_) {
        // Unloaded already.
        QMdiSubWindow::closeEvent(event);
        return;
    }
    // The navigator lets go of the database first, while the database object that owns the open
    // file is still held.
    dtaPlots->setDatabase(QSqlDatabase());
    // This also takes the window off the list of loaded windows, so it has to be called exactly
    // once per browser; the check at the top keeps a second close event from getting here.
    const bool last = ServerWindows::current().browserUnloading(this);
    if (last) {
        // The message has to be set before the pointer is released below. "End" goes with the last
        // browser, "Close" with one that leaves others open.
        parentDB_->Message = QStringLiteral("End");
        hide();
        ServerWindows::current().endProcess();
    } else {
        parentDB_->Message = QStringLiteral("Close");
    }
    // Unloaded, the window no longer keeps the database object alive.
    parentDB_.reset();
    QMdiSubWindow::closeEvent(event);
}

} // namespace harnel::windows

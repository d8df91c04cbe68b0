/*
 * Runs a modal dialog in which the user types plot numbers, and hands them to the caller as an
 * array of flags. DisplaySelectPlot resets the input and blocks; the OK and Cancel handlers fill
 * or clear Plot_Selected meanwhile, and the flags are copied out once the dialog ends. That array
 * is the only thing that carries the outcome, since the dialog's own result code is not read.
 * Every way of leaving must therefore set it before the dialog closes.
 */
#include "frmCapTrace.h"

#include "CaptureHelp.h"

#include <QKeyEvent>

#include <MessageBox.h>
#include <ToolWindow.h>
#include <Twips.h>

namespace {

using ui::twipsRect;

QLabel* label(QWidget* parent, const QString& text, QRect place)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(place);
    return label;
}

QLabel* valueLabel(QWidget* parent, const char* name, QRect place)
{
    QLabel* value = label(parent, QString(), place);
    value->setObjectName(QLatin1String(name));
    value->setStyleSheet(QStringLiteral("color: blue;"));
    return value;
}

} // namespace

frmCapTrace::frmCapTrace(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmCapTrace"));
    setWindowTitle(QStringLiteral("Select Plots"));
    setFixedSize(ui::twipsSize(5385, 2205));
    capturehelp::connectHelpKey(this);
    label(this, QStringLiteral("Model :"), twipsRect(120, 120, 800, 255));
    lblModel = valueLabel(this, "lblModel", twipsRect(960, 120, 1500, 255));
    label(this, QStringLiteral("Firmware :"), twipsRect(2580, 120, 1000, 255));
    lblFirmware = valueLabel(this, "lblFirmware", twipsRect(3600, 120, 1600, 255));
    label(this, QStringLiteral("Serial No :"), twipsRect(120, 420, 1000, 255));
    lblSerial = valueLabel(this, "lblSerial", twipsRect(1140, 420, 1500, 255));
    label(this, QStringLiteral("Plots : "), twipsRect(120, 780, 700, 285));
    txtTraces = new QLineEdit(this);
    txtTraces->setObjectName(QStringLiteral("txtTraces"));
    txtTraces->setGeometry(twipsRect(840, 760, 4380, 315));
    Label1 = label(this,
        QStringLiteral("Enter plot numbers and/or ranges separated by commas.  For example, 1,3,5-12"),
        twipsRect(120, 1140, 5100, 420));
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(twipsRect(2940, 1680, 1035, 375));
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setGeometry(twipsRect(4140, 1680, 1035, 375));
    for (QPushButton* button : {cmdOK, cmdCancel}) {
        // With auto-default off, a focused button does not answer Enter by itself, which leaves
        // that key to eventFilter.
        button->setAutoDefault(false);
    }
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    // Key presses go to the widget that has the focus, not to the dialog, so the filter has to sit
    // on each of the three.
    for (QWidget* keyed :
        {static_cast<QWidget*>(txtTraces), static_cast<QWidget*>(cmdOK), static_cast<QWidget*>(cmdCancel)}) {
        keyed->installEventFilter(this);
    }
}

qint16 frmCapTrace::DisplaySelectPlot(
    const QString& kv_model, const QString& kv_version, quint32 kv_serial, std::vector<qint16>& rtn_ld_index)
{
    lblModel->setText(kv_model.trimmed());
    lblFirmware->setText(kv_version.trimmed());
    // Padded with zeros to eight digits: 4711 is shown as 00004711.
    lblSerial->setText(QStringLiteral("%1").arg(kv_serial, 8, 10, QLatin1Char('0')));
    txtTraces->clear();
    Plot_Selected.fill(0);
    ui::ExecBesideToolWindows(*this);
    // Plot numbers start at 1, so element 0 of the caller's array is left as it was. The double
    // bound keeps a shorter array from being overrun.
    for (size_t i = 1; i < Plot_Selected.size() && i < rtn_ld_index.size(); ++i) {
        rtn_ld_index[i] = Plot_Selected[i] == -1 ? -1 : 0;
    }
    return 1;
}

void frmCapTrace::cmdOK_Click()
{
    Plot_Selected.fill(0);
    const QString text = txtTraces->text().trimmed();
    if (text.isEmpty()) {
        ui::MsgBox(QStringLiteral("No traces defined."), ui::vbExclamation | ui::vbMsgBoxSetForeground,
            QStringLiteral("Select Plots"));
        // Returning without accept() keeps the dialog open for another try, with the selection
        // already cleared.
        return;
    }
    Plot_Selected = KorvCapture::Plot_Numbers_Of(text);
    accept();
}

void frmCapTrace::cmdCancel_Click()
{
    Plot_Selected.fill(0);
    // The base class is named on purpose: the override of reject() calls this method, so an
    // unqualified call would recurse without end.
    QDialog::reject();
}

// QDialog also calls this when the window is closed from its title bar, so that route clears the
// selection like the button does.
void frmCapTrace::reject()
{
    cmdCancel_Click();
}

bool frmCapTrace::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress) {
        return QDialog::eventFilter(watched, event);
    }
    const int key = static_cast<QKeyEvent*>(event)->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (key == Qt::Key_Escape) {
        cmdCancel_Click();
        return true;
    }
    // Enter confirms from the text field and from OK, but is left out for Cancel so that it cannot
    // accept there. Returning true stops the key from being handled a second time by the widget.
    if (enter && watched != cmdCancel) {
        cmdOK_Click();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

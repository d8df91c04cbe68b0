/*
 * Runs the modal print dialog: it builds the controls, keeps the page preview in step with the
 * chosen style and sizes, and starts the print run. Show constructs the dialog, whose load readies
 * the printer and restores the choices held in the static members. A style click goes through
 * SetPrintStyle, which sets the bars and check boxes and then has DrawPrintPreview lay out the
 * shapes that Picture1 paints. A moved bar resizes the first shape directly, and printClicked
 * copies the controls into the statics that printPlots reads.
 */
#include "frmPrintDial.h"

#include "NT4_Print_Setup.h"
#include "frmPrintDialPreview.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <CurrentPrinter.h>
#include <FileDialog.h>
#include <HelpFile.h>
#include <MessageBox.h>
#include <PrintJob.h>
#include <SettingValues.h>
#include <ToolWindow.h>

namespace printdial {

constexpr qint32 HelpContext = 14;
const QString OrientationKey = QStringLiteral("PrintOrientation%");
// Indexed by print style, in the order that OptPrintStyle, CurrentStyle and printStylePicture
// share.
const std::array<const char*, 6> StyleCaptions {
    "Full Page", "2 Plots", "3 Plots", "4 Plots", "2 x 2 Plots", "Custom"};

// A size outside the bars' range of 20 to 100 becomes 100, not the nearer end: 0 and 15 both give
// 100, 48 stays 48. The sizes start at 0, so the first opening gets full size.
qint16 withinSizes(qint16 percent)
{
    return percent > 100 || percent < 20 ? 100 : percent;
}

QScrollBar* sizeBar(const char* name, QWidget* parent)
{
    auto* bar = new QScrollBar(Qt::Horizontal, parent);
    bar->setObjectName(name);
    bar->setRange(20, 100);
    bar->setPageStep(10);
    bar->setMinimumWidth(110);
    return bar;
}

} // namespace printdial

qint16 frmPrintDial::CurrentStyle = 0;
qint16 frmPrintDial::HScale = 0;
qint16 frmPrintDial::VScale = 0;
bool frmPrintDial::SinglePlot = false;
qint16 frmPrintDial::MultiPerPage = 0;

void Show_Printer_Error()
{
    ui::MsgBox(
        QStringLiteral(
            "Problem getting printer information from the system.\rPlease make sure the printer is set "
            "up correctly."),
        ui::vbExclamation, QStringLiteral("Printer Error"));
}

void Show_Print_Failure()
{
    const ui::CurrentPrinter& printer = ui::currentPrinter();
    // A file that cannot be written is no fault of the printer's set-up.
    if (printer.isFilePrinter() && !printer.outputFile().isEmpty()) {
        ui::MsgBox(QStringLiteral("The file ") + printer.outputFile()
                + QStringLiteral(
                    " could not be written.\rPlease choose a folder and a name that can be written."),
            ui::vbExclamation, QStringLiteral("Printer Error"));
        return;
    }
    Show_Printer_Error();
}

frmPrintDial::frmPrintDial(QWidget* parent)
    : QDialog(parent,
        Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName("frmPrintDial");
    setWindowTitle(QStringLiteral("Print Plot"));
    buildControls();
    // load checks buttons and draws the preview, so it needs the finished controls. Show reads the
    // result through loaded() before it runs the dialog.
    loaded_ = load();
}

void frmPrintDial::Show(QWidget* parent)
{
    frmPrintDial dialog(parent);
    if (!dialog.loaded()) {
        Show_Printer_Error();
        return;
    }
    ui::ExecBesideToolWindows(dialog);
}

void frmPrintDial::buildControls()
{
    lblPrintTo = new QLabel(this);
    lblPrintTo->setObjectName("lblPrintTo");

    auto* PrintStyle = new QGroupBox(QStringLiteral("Print Style"), this);
    auto* styles = new QGridLayout;
    for (int i = 0; i < 6; ++i) {
        auto* button = new QToolButton(PrintStyle);
        button->setObjectName(QStringLiteral("OptPrintStyle%1").arg(i));
        button->setCheckable(true);
        button->setAutoExclusive(true);
        button->setIcon(printStylePicture(i));
        button->setIconSize(QSize(24, 30));
        button->setToolTip(QString::fromLatin1(printdial::StyleCaptions[i]));
        // clicked is not raised by setChecked, so SetPrintStyle can check the button itself
        // without being called again.
        connect(button, &QToolButton::clicked, this, [this, i] { SetPrintStyle(qint16(i)); });
        OptPrintStyle[i] = button;
        auto* caption = new QLabel(QString::fromLatin1(printdial::StyleCaptions[i]), PrintStyle);
        caption->setObjectName(QStringLiteral("Label%1").arg(i + 5));
        styles->addWidget(button, i, 0);
        styles->addWidget(caption, i, 1);
    }
    PnChkMultiPt = new QCheckBox(QStringLiteral("Multiple Plots/Page"), PrintStyle);
    PnChkMultiPt->setObjectName("PnChkMultiPt");
    Picture1 = new frmPrintDialPreview(PrintStyle);
    PnHScroll = printdial::sizeBar("PnHScroll", PrintStyle);
    PnVScroll = printdial::sizeBar("PnVScroll", PrintStyle);
    PnText1 = new QLabel(PrintStyle);
    PnText1->setObjectName("PnText1");
    PnText2 = new QLabel(PrintStyle);
    PnText2->setObjectName("PnText2");
    connect(PnHScroll, &QScrollBar::valueChanged, this, &frmPrintDial::horizontalChanged);
    connect(PnVScroll, &QScrollBar::valueChanged, this, &frmPrintDial::verticalChanged);

    auto* sizes = new QGridLayout;
    sizes->addWidget(new QLabel(QStringLiteral("Horizontal:"), PrintStyle), 0, 0);
    sizes->addWidget(PnHScroll, 0, 1);
    sizes->addWidget(PnText1, 0, 2);
    sizes->addWidget(new QLabel(QStringLiteral("%"), PrintStyle), 0, 3);
    sizes->addWidget(new QLabel(QStringLiteral("Vertical:"), PrintStyle), 1, 0);
    sizes->addWidget(PnVScroll, 1, 1);
    sizes->addWidget(PnText2, 1, 2);
    sizes->addWidget(new QLabel(QStringLiteral("%"), PrintStyle), 1, 3);
    PnText1->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("100")) + 4);
    PnText2->setMinimumWidth(PnText1->minimumWidth());

    auto* right = new QVBoxLayout;
    right->addWidget(Picture1, 0, Qt::AlignHCenter);
    right->addWidget(PnChkMultiPt);
    right->addLayout(sizes);
    auto* styleLayout = new QHBoxLayout(PrintStyle);
    styleLayout->addLayout(styles);
    styleLayout->addSpacing(12);
    styleLayout->addLayout(right);

    auto* PrintOptions = new QGroupBox(QStringLiteral("Print Options"), this);
    PnOpt1Pt = new QRadioButton(QStringLiteral("Print Single Plot (Active Plot only)"), PrintOptions);
    PnOpt1Pt->setObjectName("PnOpt1Pt");
    PnOptAllPt = new QRadioButton(QStringLiteral("Print All Open Plots"), PrintOptions);
    PnOptAllPt->setObjectName("PnOptAllPt");
    PnOptAllPt->setChecked(true);
    auto* options = new QVBoxLayout(PrintOptions);
    options->addWidget(PnOpt1Pt);
    options->addWidget(PnOptAllPt);

    auto button = [this](const QString& caption, const char* name) {
        auto* made = new QPushButton(caption, this);
        made->setObjectName(name);
        // Without auto-default a focused button leaves Enter to the dialog, where keyPressEvent
        // decides what it does.
        made->setAutoDefault(false);
        return made;
    };
    PnCmOK = button(QStringLiteral("&Print"), "PnCmOK");
    PnCmDefault = button(QStringLiteral("&Default"), "PnCmDefault");
    PnCmSetup = button(QStringLiteral("&Setup"), "PnCmSetup");
    PnCmCancel = button(QStringLiteral("&Cancel"), "PnCmCancel");
    connect(PnCmOK, &QPushButton::clicked, this, &frmPrintDial::printClicked);
    connect(PnCmDefault, &QPushButton::clicked, this, &frmPrintDial::restoreDefaults);
    connect(PnCmSetup, &QPushButton::clicked, this, &frmPrintDial::showSetup);
    connect(PnCmCancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* each : {PnCmOK, PnCmDefault, PnCmSetup, PnCmCancel})
        buttons->addWidget(each);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblPrintTo);
    layout->addWidget(PrintStyle);
    layout->addWidget(PrintOptions);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// An invalid printer or an empty printable area returns false before the controls are set, so the
// dialog must not be shown then. The stored sizes are brought into range before SetPrintStyle,
// which draws from them.
bool frmPrintDial::load()
{
    ui::CurrentPrinter& printer = ui::currentPrinter();
    const QString orientation
        = programsettings::getSettingText(printdial::OrientationKey, QStringLiteral("1"));
    printer.setOrientation(
        orientation.trimmed() == QLatin1String("2") ? ui::PrinterLandscape : ui::PrinterPortrait);
    if (!printer.printer().isValid() || ui::PrintJob(printer).printableSize().isEmpty())
        return false;
    VScale = printdial::withinSizes(VScale);
    HScale = printdial::withinSizes(HScale);
    OptPrintStyle[std::clamp<int>(CurrentStyle, 0, 5)]->setChecked(true);
    PnChkMultiPt->setChecked(MultiPerPage != 0);
    (SinglePlot ? PnOpt1Pt : PnOptAllPt)->setChecked(true);
    // Comes after the restored check boxes and can override them: styles 1 to 4 turn on several
    // plots a page and all open plots, style 0 turns several plots off, and Custom leaves both as
    // restored.
    SetPrintStyle(CurrentStyle);
    adjustSize();
    if (const QScreen* screen = QApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    return true;
}

// An index outside 0 to 5 falls back to Full Page. DrawPrintPreview must run last: it sets the
// page rectangle and replaces the first shape, which the bar handlers have just resized.
void frmPrintDial::SetPrintStyle(qint16 index)
{
    if (index < 0 || index > 5)
        index = 0;
    CurrentStyle = index;
    OptPrintStyle[index]->setChecked(true);
    const bool custom = index == 5;
    if (!custom) {
        // Percent of the page for styles 0 to 4. Stacked plots get slightly less than an even
        // share: 3 x 32 is 96, 4 x 23 is 92.
        const std::array<int, 5> across {100, 100, 100, 100, 48};
        const std::array<int, 5> down {100, 48, 32, 23, 48};
        setSizeBars(across[index], down[index]);
        PnChkMultiPt->setChecked(index != 0);
        if (index != 0)
            PnOptAllPt->setChecked(true);
        // Styles 2 to 4 leave the stored sizes alone until printing, so Custom picked straight
        // after 3 Plots starts from the sizes stored earlier.
        if (index <= 1) {
            HScale = qint16(across[index]);
            VScale = qint16(down[index]);
        }
    }
    PnChkMultiPt->setEnabled(custom);
    PnHScroll->setEnabled(custom);
    PnVScroll->setEnabled(custom);
    DrawPrintPreview();
}

// Styles 1 to 4 divide the page evenly here without the bar percentages; Full Page and Custom
// scale one plot by HScale and VScale.
void frmPrintDial::DrawPrintPreview()
{
    const ui::CurrentPrinter& printer = ui::currentPrinter();
    lblPrintTo->setText(QStringLiteral("Print to: ") + printer.deviceName());
    // Both pages sit centred in the 2055 x 2175 box: portrait is 360 + 1335 + 360 across and 120 +
    // 1935 + 120 down, landscape 120 + 1815 + 120 and 480 + 1215 + 480.
    Picture1->Shape1 = printer.orientation() == ui::PrinterPortrait ? QRectF(360, 120, 1335, 1935)
                                                                    : QRectF(120, 480, 1815, 1215);
    const double T = Picture1->Shape1.top();
    const double L = Picture1->Shape1.left();
    const double Wp = Picture1->Shape1.width();
    const double Hp = Picture1->Shape1.height();
    auto& shapes = Picture1->plotShapes;
    auto& shown = Picture1->plotShapeVisible;
    // Hides the extra shapes a previous style may have shown; the cases turn on those they need.
    shown = {true, false, false, false};
    auto below = [](const QRectF& above) { return above.top() + above.height() + 50; };
    switch (CurrentStyle) {
    case 1:
    case 2:
    case 3: {
        const int count = CurrentStyle + 1;
        // The page less a 120 margin above and below and 50 between plots: three on a portrait
        // page get (1935 - 240 - 100) / 3, about 531.7 twips each.
        const double height = (Hp - 240 - 50.0 * (count - 1)) / count;
        shapes[0] = QRectF(L + 120, T + 120, Wp - 240, height);
        for (int i = 1; i < count; ++i) {
            shapes[i] = QRectF(L + 120, below(shapes[i - 1]), Wp - 240, height);
            shown[i] = true;
        }
        break;
    }
    case 4: {
        // Half the inner width less half the 50 gap: portrait gives 1095 / 2 - 25 = 522.5, and
        // 522.5 + 50 + 522.5 is 1095 again.
        const double width = (Wp - 240) / 2 - 25;
        const double height = (Hp - 240 - 50) / 2;
        shapes[0] = QRectF(L + 120, T + 120, width, height);
        shapes[1] = QRectF(L + 120, below(shapes[0]), width, height);
        shapes[2] = QRectF(shapes[0].left() + width + 50, T + 120, width, height);
        shapes[3] = QRectF(shapes[2].left(), below(shapes[0]), width, height);
        shown = {true, true, true, true};
        break;
    }
    default:
        shapes[0] = QRectF(L + 120, T + 120, (Wp - 240) * HScale / 100, (Hp - 240) * VScale / 100);
        if (CurrentStyle != 0)
            setSizeBars(HScale, VScale);
        break;
    }
    Picture1->refresh();
}

// The bars hold their values within 20 to 100, so the handlers get the value read back, not the
// one asked for.
void frmPrintDial::setSizeBars(int across, int down)
{
    PnHScroll->setValue(across);
    PnVScroll->setValue(down);
    // A bar already at the value raises no change: its label and the plot shape follow here.
    horizontalChanged(PnHScroll->value());
    verticalChanged(PnVScroll->value());
}

// Resizes the first shape alone, the one plot Custom shows. The 240 is the margin of 120 on both
// sides. HScale keeps its value until printClicked stores the bar's.
void frmPrintDial::horizontalChanged(int value)
{
    PnText1->setText(QString::number(value));
    Picture1->plotShapes[0].setWidth((Picture1->Shape1.width() - 240) * value / 100);
    Picture1->refresh();
}

// The vertical counterpart: 48 on a portrait page gives 1695 * 48 / 100 = 813.6 twips.
void frmPrintDial::verticalChanged(int value)
{
    PnText2->setText(QString::number(value));
    Picture1->plotShapes[0].setHeight((Picture1->Shape1.height() - 240) * value / 100);
    Picture1->refresh();
}

// Full Page does not touch the choice between the active plot and all open ones, so that is reset
// separately. The printer's orientation stays as it is.
void frmPrintDial::restoreDefaults()
{
    SetPrintStyle(0);
    PnOptAllPt->setChecked(true);
}

void frmPrintDial::showSetup()
{
    NT4_Print_Setup::Show_Printer_Setup();
    // The set-up may have changed the printer or its orientation, which decide the caption and the
    // page shape.
    DrawPrintPreview();
}

bool frmPrintDial::chooseOutputFile()
{
    ui::CurrentPrinter& printer = ui::currentPrinter();
    if (!printer.isFilePrinter())
        return true;
    // The file chosen in the set-up takes this print; the print after it asks again.
    if (printer.takeChosenOutputFile())
        return true;
    ui::FileDialogRequest request;
    request.filter = QStringLiteral("PDF Files (*.pdf)|*.pdf");
    request.defaultExt = QStringLiteral("pdf");
    // Offers the printer's current output file as the starting name.
    request.fileName = printer.outputFile();
    request.flags = ui::cdlOFNOverwritePrompt | ui::cdlOFNPathMustExist;
    const ui::FileDialogResult answer = ui::ShowSave(request);
    if (answer.cancelled || answer.files.isEmpty())
        return false;
    printer.setOutputFile(answer.files.first());
    return true;
}

// A cancelled file choice returns first, with the dialog still open and nothing stored. The
// statics must be filled before printPlots, which reads them and not the controls. The dialog
// closes even when the run reports a failure.
void frmPrintDial::printClicked()
{
    if (!chooseOutputFile())
        return;
    programsettings::saveSettingText(
        printdial::OrientationKey, QString::number(ui::currentPrinter().orientation()));
    HScale = qint16(PnHScroll->value());
    VScale = qint16(PnVScroll->value());
    SinglePlot = PnOpt1Pt->isChecked();
    MultiPerPage = PnChkMultiPt->isChecked() ? 1 : 0;
    // Hiding the dialog and handling pending events lets the windows behind it repaint before
    // printPlots takes their pictures.
    hide();
    QCoreApplication::processEvents();
    printPlots();
    accept();
}

void frmPrintDial::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (event->key() == Qt::Key_F1) {
        HelpFile::show(printdial::HelpContext);
        return;
    }
    // Enter prints from the Print button or the preview and clicks Default or Setup. With the
    // focus elsewhere it is swallowed, so QDialog's own handling of Enter does not run.
    if (enter) {
        QWidget* focused = focusWidget();
        if (focused == PnCmOK || focused == Picture1)
            printClicked();
        else if (focused == PnCmDefault || focused == PnCmSetup)
            static_cast<QPushButton*>(focused)->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

/*
 * Builds the tabbed preferences dialog, fills it from the settings globals and writes the choices
 * back when OK is pressed. The constructor makes five empty pages, lets one build method fill
 * each, and then calls Form_Load to copy the globals into the widgets. The tab bar and the stacked
 * pages are separate widgets, which showTab keeps in step. CmdOK_Click checks the device paths
 * before it stores anything else, then updates each global together with its key in the store. The
 * tab number is kept outside the dialog, so it outlives each instance.
 */
#include "frmSettings.h"

#include "HelpFile.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <ComDevice.h>
#include <MessageBox.h>
#include <PreferenceValues.h>
#include <ProgramSettings.h>
#include <SettingValues.h>
#include <TraceStore.h>
#include <Twips.h>
#include <WriteOccasion.h>

namespace {

// The position in this table, not the rate, is what goes to the store: choosing 38400 saves 2.
// Reordering the entries would change the meaning of values already saved.
constexpr std::array<qint32, 5> BaudRates {9600, 19200, 38400, 56000, 115200};
// Indexed by tab number less one. The 0 of the last tab means no topic, and keyPressEvent then
// leaves F1 to QDialog.
constexpr std::array<qint32, 5> TabHelpTopics {28, 29, 30, 31, 0};
constexpr qint32 FooterOn = 1;

// Counts from 1, while the tab bar and the page stack count from 0. The starting 0 is outside the
// range and becomes 1 when Form_Load bounds it.
qint32 currentTab = 0;

// The label has no parent yet, so the caller must put it into a layout, which hands it to the
// widget that owns that layout.
QLabel* note(const QString& text)
{
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("color: blue"));
    return label;
}

// The design's frames stand close together: small margins keep every tab within its size.
constexpr int FrameMargin = 6;
constexpr int FrameSpacing = 2;

// The layout made here is a QVBoxLayout in every case. The build methods rely on that when they
// cast box->layout() in order to add a nested layout.
QGroupBox* frame(const QString& name, const QString& caption, QWidget* parent)
{
    auto* box = new QGroupBox(caption, parent);
    box->setObjectName(name);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(FrameMargin, FrameMargin, FrameMargin, FrameMargin);
    layout->setSpacing(FrameSpacing);
    return box;
}

// Radio buttons with the same parent exclude one another in Qt, so making the box the parent turns
// each frame into one group of choices without a QButtonGroup.
QRadioButton* option(QGroupBox* box, const QString& name, const QString& caption)
{
    auto* button = new QRadioButton(caption, box);
    button->setObjectName(name);
    box->layout()->addWidget(button);
    return button;
}

qint16 checkedValue(const QCheckBox* box)
{
    return box->isChecked() ? FooterOn : 0;
}

// Only exactly 1 ticks the box. A stored 2 or -1 shows as unticked, and checkedValue then turns it
// into 0 on OK.
void setChecked(QCheckBox* box, qint16 footer)
{
    box->setChecked(footer == FooterOn);
}

} // namespace

frmSettings::frmSettings(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSettings"));
    setWindowTitle(QStringLiteral("Program Preferences"));
    setWindowFlags(Qt::Tool | Qt::MSWindowsFixedSizeDialogHint);
    // The design's size holds its texts in the standard dialog font of 8.25 points.
    QFont dialogFont = font();
    // The font is set before any child is made, so that the size hints used for the fixed size
    // below are measured with it.
    dialogFont.setPointSizeF(8.25);
    setFont(dialogFont);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(FrameMargin, FrameMargin, FrameMargin, FrameMargin);
    layout->setSpacing(FrameMargin);
    TabStrip1 = new QTabBar(this);
    TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
    for (const char* caption :
        {"Communication", "Default Plot Settings", "Clipboard Format", "Misc.", "Properties"})
        TabStrip1->addTab(QString::fromLatin1(caption));
    TabStrip1->setExpanding(false);
    layout->addWidget(TabStrip1);

    // QTabBar holds no pages of its own. The pages lie in this stack in the order of the tabs, so
    // index n means the same tab in both.
    auto* frameArea = new QWidget(this);
    frames_ = new QStackedLayout(frameArea);
    for (int n = 0; n < 5; ++n) {
        ChoiceFrame[n] = new QWidget(frameArea);
        ChoiceFrame[n]->setObjectName(QStringLiteral("ChoiceFrame%1").arg(n));
        frames_->addWidget(ChoiceFrame[n]);
    }
    layout->addWidget(frameArea, 1);

    // Each builder puts its layout on its own ChoiceFrame page, so the pages must exist by now.
    // Form_Load in turn needs the widgets of all five builders.
    buildCommunicationTab();
    buildPlotTab();
    buildClipboardTab();
    buildMiscTab();
    buildPropertiesTab();

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("CmdOK"));
    ok->setDefault(true);
    QPushButton* cancel = buttons->addButton(QStringLiteral("&Cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("CmdCancel"));
    layout->addWidget(buttons);
    connect(ok, &QPushButton::clicked, this, &frmSettings::CmdOK_Click);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    // The design size is a lower bound: at 15 twips to the pixel it is 379 by 352, and expandedTo
    // enlarges either side if the contents need more room.
    const QSize design(ui::twipsToPixels(5685), ui::twipsToPixels(5280));
    setFixedSize(design.expandedTo(minimumSizeHint()));
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());

    // Loading comes before the connection, so selecting the remembered tab does not call
    // TabStrip1_Click. Form_Load calls showTab itself, which also covers tab 1, where the index
    // may not change and no signal would come.
    Form_Load();
    connect(TabStrip1, &QTabBar::currentChanged, this, &frmSettings::TabStrip1_Click);
}

// Takes the number as it is. It is bounded only when the next dialog loads, and a dialog that is
// already open does not switch its tab.
void frmSettings::set_selected_tab(qint32 sel_tab)
{
    currentTab = sel_tab;
}

// Until a dialog has loaded, this can return a number outside 1 to 5, just as it was set.
qint32 frmSettings::selectedTab()
{
    return currentTab;
}

void frmSettings::buildCommunicationTab()
{
    // The port frame at the left, the baud rates beside it at the top.
    auto* tab = new QGridLayout(ChoiceFrame[0]);
    tab->setContentsMargins(0, FrameMargin, 0, 0);
    tab->setSpacing(FrameMargin);
    QGroupBox* com = frame(QStringLiteral("FrameCOM"), QStringLiteral("COM Port"), ChoiceFrame[0]);
    auto* heading
        = new QLabel(QStringLiteral("Please select the PC COM Port to communicate with your Korvane: "));
    heading->setWordWrap(true);
    com->layout()->addWidget(heading);
    // Beside each COM number the device it stands for, which the user may change.
    auto* portRows = new QGridLayout;
    portRows->setSpacing(FrameSpacing);
    auto* ports = new QButtonGroup(com);
    // Port numbers serve directly as indexes, so element 0 of both arrays stays null and loops
    // over them must start at 1. The grid rows count from 0, hence i - 1.
    for (int i = 1; i <= 6; ++i) {
        OptCommPort[i] = new QRadioButton(QStringLiteral("COM %1").arg(i), com);
        OptCommPort[i]->setObjectName(QStringLiteral("OptCommPort%1").arg(i));
        ports->addButton(OptCommPort[i]);
        TxtComDevice[i] = new QLineEdit(serial::comDevicePath(i), com);
        TxtComDevice[i]->setObjectName(QStringLiteral("TxtComDevice%1").arg(i));
        // A path given by the environment is shown but cannot be edited. The read-only flag is
        // also what storeComDevices tests to keep such a path from being checked or saved.
        if (serial::comDeviceFromEnvironment(i)) {
            TxtComDevice[i]->setReadOnly(true);
            TxtComDevice[i]->setToolTip(QStringLiteral("Set by TALLYRA_COM%1").arg(i));
        }
        portRows->addWidget(OptCommPort[i], i - 1, 0);
        portRows->addWidget(TxtComDevice[i], i - 1, 1);
    }
    // QLayout itself has no addLayout, hence the cast to the type that frame() creates.
    static_cast<QVBoxLayout*>(com->layout())->addLayout(portRows);
    com->layout()->addWidget(note(QStringLiteral("Please refer to your Korvane User's Guide  -- Section "
                                                 "\"Communication Port Setting\" for more information.")));
    // The port frame spans two rows. The stretch on row 1 takes up the spare height, so the baud
    // frame in row 0 is not pulled down to the same height.
    tab->addWidget(com, 0, 0, 2, 1);

    QGroupBox* baud
        = frame(QStringLiteral("FrameBaud"), QStringLiteral("Transfer Baud Rate"), ChoiceFrame[0]);
    for (int i = 0; i < 5; ++i) {
        // A rate outside the table chooses no button at all.
        OptBaud[i] = option(baud, QStringLiteral("OptBaud%1").arg(i), QString::number(BaudRates[i]));
        // The rate is copied into the lambda because the loop variable is gone by the time of a
        // click. The clicked signal comes from the user only, so the setChecked calls of Form_Load
        // do not set Transfer_Baud.
        const qint32 rate = BaudRates[i];
        connect(OptBaud[i], &QRadioButton::clicked, this, [rate] { Transfer_Baud = rate; });
    }
    tab->addWidget(baud, 0, 1);
    tab->setRowStretch(1, 1);
    tab->setColumnStretch(0, 1);
}

void frmSettings::buildPlotTab()
{
    // Two columns of frames, each from the top: scaling and line width, unit and footer.
    auto* tab = new QHBoxLayout(ChoiceFrame[1]);
    tab->setContentsMargins(0, FrameMargin, 0, 0);
    tab->setSpacing(FrameMargin);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    // Equal stretch factors give both columns the same share of the width. Adding them to the
    // tab's layout also makes it their owner.
    for (QVBoxLayout* column : {left, right}) {
        column->setSpacing(FrameMargin);
        tab->addLayout(column, 1);
    }
    QGroupBox* scaling
        = frame(QStringLiteral("SubFrameScaling"), QStringLiteral("Plot Scaling"), ChoiceFrame[1]);
    // The index of each button is the value of Default_Scaling: 0 for auto-scale, 1 for the
    // original scale. The line width buttons follow the same pattern with Line_Width.
    OptScale[0] = option(scaling, QStringLiteral("OptScale0"), QStringLiteral("Auto-scale"));
    scaling->layout()->addWidget(note(QStringLiteral("(Program will pick the best-fit vertical scale)")));
    OptScale[1] = option(scaling, QStringLiteral("OptScale1"), QStringLiteral("Per Korvane"));
    scaling->layout()->addWidget(note(QStringLiteral("(Plot will be displayed in original scale.)")));
    left->addWidget(scaling);

    QGroupBox* line
        = frame(QStringLiteral("SubFrameLine"), QStringLiteral("Plot/Limit Line Width"), ChoiceFrame[1]);
    OptLineWidth[0] = option(line, QStringLiteral("OptLineWidth0"), QStringLiteral("Normal (Thin Line)"));
    OptLineWidth[1] = option(line, QStringLiteral("OptLineWidth1"), QStringLiteral("Thick Line"));
    line->layout()->addWidget(note(QStringLiteral(
        "Choose \"Thick Line\" ON if your plots can't be seen clearly on monitor or print out.")));
    left->addWidget(line);
    left->addStretch();

    QGroupBox* unit
        = frame(QStringLiteral("SubFrameUnit"), QStringLiteral("Measurement Unit"), ChoiceFrame[1]);
    // The two short units share one row, so that the footer below keeps its height.
    auto* units = new QHBoxLayout;
    static_cast<QVBoxLayout*>(unit->layout())->addLayout(units);
    // The index equals DTF_Distance_Unit, 0 for feet and 1 for meters. Form_Load uses the global
    // directly as an index into this array.
    for (int i = 0; i < 2; ++i) {
        OptUnit[i] = new QRadioButton(i == 0 ? QStringLiteral("Feet") : QStringLiteral("Meters"), unit);
        OptUnit[i]->setObjectName(QStringLiteral("OptUnit%1").arg(i));
        units->addWidget(OptUnit[i]);
    }
    unit->layout()->addWidget(
        note(QStringLiteral("Perform Distance-to-fault conversion in feet or meters.")));
    right->addWidget(unit);

    QGroupBox* footer
        = frame(QStringLiteral("SubFrameFooter"), QStringLiteral("Plot Footer"), ChoiceFrame[1]);
    footer->layout()->setSpacing(0);
    // Every footer box gets the same parent and layout here, so the order of the calls below is
    // the order on the screen.
    const auto footerCheck = [footer](const char* name, const char* caption) {
        auto* checkBox = new QCheckBox(QString::fromLatin1(caption), footer);
        checkBox->setObjectName(QString::fromLatin1(name));
        footer->layout()->addWidget(checkBox);
        return checkBox;
    };
    ChkBiasTee = footerCheck("ChkBiasTee", "Bias Tee");
    ChkTimeDate = footerCheck("ChkTimeDate", "Time/Date");
    ChkImpedance = footerCheck("ChkImpedance", "Impedance");
    ChkACPR = footerCheck("ChkACPR", "Measurements");
    ChkModel = footerCheck("ChkModel", "Model/Serial #");
    ChkPropvel = footerCheck("ChkPropvel", "DTF Parameters");
    ChkSubtitle = footerCheck("ChkSubtitle", "Sub Title");
    // This tick lasts only until Form_Load, which sets the box from Footer_Subtitle_Status.
    ChkSubtitle->setChecked(true);
    ChkCalStatus = footerCheck("ChkCalStatus", "Cal Status");
    // A hidden box still takes part in loading and storing. It carries the footer value through an
    // OK: a 1 ticks it unseen and is written back as 1. The overlay box below works the same way.
    ChkCalStatus->setVisible(false);
    ChkOverlayIndicator = footerCheck("ChkOverlayIndicator", "Overlay Indicator");
    ChkOverlayIndicator->setVisible(false);
    right->addWidget(footer);
    right->addStretch();
}

void frmSettings::buildClipboardTab()
{
    auto* tab = new QVBoxLayout(ChoiceFrame[2]);
    tab->setContentsMargins(0, FrameMargin, 0, 0);
    QGroupBox* clipboard = frame(QStringLiteral("FrameClipboard"), QString(), ChoiceFrame[2]);
    auto* heading
        = new QLabel(QStringLiteral("Please select Clipboard Format for Cut and Paste Operations:"));
    heading->setWordWrap(true);
    clipboard->layout()->addWidget(heading);
    // Button 0 stands for a Clipboard_Format of 0. Form_Load checks button 1 for any other value,
    // and OK then saves that as 1.
    OptClipBoard[0] = option(clipboard, QStringLiteral("OptClipBoard0"), QStringLiteral("Graphical Format"));
    clipboard->layout()->addWidget(
        note(QStringLiteral("(If you wish to paste a plot to other application in grapical format.)")));
    OptClipBoard[1] = option(clipboard, QStringLiteral("OptClipBoard1"), QStringLiteral("Tabular Format"));
    clipboard->layout()->addWidget(
        note(QStringLiteral("(If you wish to paste data to spreadsheet program.)")));
    tab->addWidget(clipboard);
    tab->addStretch();
}

void frmSettings::buildMiscTab()
{
    auto* tab = new QVBoxLayout(ChoiceFrame[3]);
    tab->setContentsMargins(0, FrameMargin, 0, 0);
    QGroupBox* unsaved
        = frame(QStringLiteral("FrameUnSave"), QStringLiteral("Unsaved Plot Warning"), ChoiceFrame[3]);
    // Here the index runs opposite to the setting: button 0 is "Enabled", while Unsaved_Prompt
    // holds 1 for enabled. The splash buttons below are reversed in the same way, so both need the
    // swap when loading and storing.
    OptUnSave[0] = option(unsaved, QStringLiteral("OptUnSave0"), QStringLiteral("Enabled"));
    unsaved->layout()->addWidget(note(QStringLiteral(
        "(Program will prompt you to save the plot before closing if it is new or modified.)")));
    OptUnSave[1] = option(unsaved, QStringLiteral("OptUnSave1"), QStringLiteral("Disabled"));
    unsaved->layout()->addWidget(note(QStringLiteral("(Turn warning off.)")));
    tab->addWidget(unsaved);

    QGroupBox* splash = frame(QStringLiteral("FrameSplash"), QStringLiteral("Splash Screen"), ChoiceFrame[3]);
    OptSplash[0] = option(
        splash, QStringLiteral("OptSplash0"), QStringLiteral("Enable Splash Screen at program startup"));
    OptSplash[1] = option(splash, QStringLiteral("OptSplash1"), QStringLiteral("Disable Splash Screen"));
    tab->addWidget(splash);
    tab->addStretch();
}

void frmSettings::buildPropertiesTab()
{
    auto* tab = new QVBoxLayout(ChoiceFrame[4]);
    tab->setContentsMargins(0, FrameMargin, 0, 0);
    txtOperatorName = new QComboBox(ChoiceFrame[4]);
    txtOperatorName->setObjectName(QStringLiteral("txtOperatorName"));
    txtOperatorName->setEditable(true);
    // Pressing Enter in the box must not add the text to the list. Names reach the slots only
    // through storeOperatorName, which puts them in capitals and skips duplicates.
    txtOperatorName->setInsertPolicy(QComboBox::NoInsert);
    auto* operatorLabel = new QLabel(QStringLiteral("&Enter Operator Name :"), ChoiceFrame[4]);
    // The buddy is what makes Alt+E, from the & in the caption, move the focus to the name box.
    operatorLabel->setBuddy(txtOperatorName);
    tab->addWidget(operatorLabel);
    tab->addWidget(txtOperatorName);

    txtTowerinfo = new QLineEdit(ChoiceFrame[4]);
    txtTowerinfo->setObjectName(QStringLiteral("txtTowerinfo"));
    tab->addWidget(new QLabel(QStringLiteral("Tower Information:"), ChoiceFrame[4]));
    tab->addWidget(txtTowerinfo);
    tab->addWidget(note(QStringLiteral(
        "Tower info. with be merged with your Sub Tile               (Ex. Tower info. + Sub Title)")));

    // The date choice is built but not shown. Its buttons are still set by Form_Load and read by
    // CmdOK_Click, so a Date_Format of 0, 1 or 2 passes through the dialog unchanged.
    auto* dateLabel = new QLabel(QStringLiteral("&Date Format:"), ChoiceFrame[4]);
    dateLabel->setVisible(false);
    tab->addWidget(dateLabel);
    auto* dates = new QButtonGroup(ChoiceFrame[4]);
    const auto dateOption = [&](const char* name, const char* caption) {
        auto* button = new QRadioButton(QString::fromLatin1(caption), ChoiceFrame[4]);
        button->setObjectName(QString::fromLatin1(name));
        button->setVisible(false);
        dates->addButton(button);
        tab->addWidget(button);
        return button;
    };
    optmdy = dateOption("optmdy", "mm/dd/yyyy");
    optdmy = dateOption("optdmy", "dd/mm/yyyy");
    Optymd = dateOption("Optymd", "yyyy/mm/dd");
    optmdy->setChecked(true);
    tab->addStretch();
}

void frmSettings::Form_Load()
{
    // Every slot is read again, empty ones included, because storeOperatorName later searches
    // Operator_Names for a match or a free place. Only filled slots appear in the list, each with
    // its slot number as item data.
    for (int slot = 0; slot < keys::OperatorNameCount; ++slot) {
        Operator_Names[slot] = programsettings::getSettingText(keys::operatorNameKey(slot), QString());
        if (!Operator_Names[slot].isEmpty())
            txtOperatorName->addItem(Operator_Names[slot], slot);
    }
    // A combo box selects its first item as soon as one is added. Clearing the index and the text
    // lets the dialog open with no name chosen.
    txtOperatorName->setCurrentIndex(-1);
    txtOperatorName->setEditText(QString());
    txtTowerinfo->setText(Tower_Info);

    // qBound turns 0 into 1 and 6 into 5. This must come before the next two lines, since showTab
    // uses the number as an index without a check.
    currentTab = qBound(1, currentTab, 5);
    TabStrip1->setCurrentIndex(currentTab - 1);
    showTab(currentTab);

    // A port outside 1 to 6 checks no button. If the user picks none either, CmdOK_Click leaves
    // Comm_Port and its key as they were.
    if (Comm_Port >= 1 && Comm_Port <= 6)
        OptCommPort[Comm_Port]->setChecked(true);
    // The comparisons reduce each value to a valid index of 0 or 1, so an odd number from the
    // store cannot reach past the arrays. A Default_Scaling of 5 gives auto-scale, whereas a
    // Line_Width of 5 gives the thick line.
    OptScale[Default_Scaling == 1 ? 1 : 0]->setChecked(true);
    OptLineWidth[Line_Width != 0 ? 1 : 0]->setChecked(true);
    // The global itself is corrected, not just the button, because the next line uses it as an
    // index. This happens on opening, even if the dialog is then cancelled.
    if (DTF_Distance_Unit != 1)
        DTF_Distance_Unit = 0;
    OptUnit[DTF_Distance_Unit]->setChecked(true);
    OptClipBoard[Clipboard_Format != 0 ? 1 : 0]->setChecked(true);
    OptSplash[Splash_Screen == 1 ? 0 : 1]->setChecked(true);
    OptUnSave[Unsaved_Prompt == 1 ? 0 : 1]->setChecked(true);
    for (int i = 0; i < 5; ++i)
        OptBaud[i]->setChecked(Transfer_Baud == BaudRates[i]);

    setChecked(ChkPropvel, Footer_PropVel_Status);
    setChecked(ChkACPR, Footer_ACPR_Status);
    setChecked(ChkSubtitle, Footer_Subtitle_Status);
    setChecked(ChkOverlayIndicator, Footer_Overlay_Status);
    setChecked(ChkImpedance, Footer_Impedance_Status);
    setChecked(ChkCalStatus, Footer_Cal_Status);
    setChecked(ChkBiasTee, Footer_BiasTee_Status);
    setChecked(ChkModel, Footer_Model_Status);
    setChecked(ChkTimeDate, Footer_TimeDate_Status);

    // Another value keeps the design choice "mm/dd/yyyy".
    if (Date_Format == 1)
        optdmy->setChecked(true);
    else if (Date_Format == 2)
        Optymd->setChecked(true);
}

// Runs for the user's clicks and also when storeComDevices brings the first tab to the front. As
// the number is kept at once, the tab is remembered after Cancel too.
void frmSettings::TabStrip1_Click(int index)
{
    // The tower box keeps what the user typed: it was filled from Tower_Info at load.
    currentTab = index + 1;
    showTab(currentTab);
}

// The tab must lie in 1 to 5. Tab 3, for example, shows page 2 of the stack and takes help topic
// 30.
void frmSettings::showTab(qint32 tab)
{
    frames_->setCurrentIndex(tab - 1);
    helpTopic_ = TabHelpTopics[tab - 1];
}

// All other keys must reach QDialog, which handles Enter for the default button and Esc for
// closing.
void frmSettings::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1 && helpTopic_ != 0) {
        HelpFile::show(helpTopic_);
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmSettings::CmdOK_Click()
{
    // This object lives until the method returns, so it spans all the saves below, those in the
    // helper methods included.
    settings::WriteOccasion ok;
    // Comes first so that a refused path leaves the dialog open with the other settings not yet
    // stored.
    if (!storeComDevices())
        return;
    Tower_Info = txtTowerinfo->text().trimmed();
    storeOperatorName();
    // The header gets the name as it was typed, while the slot holds it in capitals: "Ann" is
    // stored as "ANN" but stays "Ann" here.
    Public_Trace_Header[0].OperatorName = txtOperatorName->currentText();

    Splash_Screen = OptSplash[0]->isChecked() ? 1 : 0;
    programsettings::saveSettingInt(keys::SplashScreen, Splash_Screen);

    for (qint16 i = 1; i <= 6; ++i) {
        if (OptCommPort[i]->isChecked()) {
            Comm_Port = i;
            programsettings::saveSettingInt(keys::CommPort, i);
        }
    }

    // The index is saved and then translated back into a rate. With no button checked nothing is
    // saved, and the rate comes from index 0.
    qint16 baudIndex = 0;
    for (qint16 i = 0; i < 5; ++i) {
        if (OptBaud[i]->isChecked()) {
            baudIndex = i;
            programsettings::saveSettingInt(keys::CommTransferBaud, i);
        }
    }
    Transfer_Baud = App_Main::transferBaudForIndex(baudIndex);

    // The order gives the stored number: 0 for month first, 1 for day first, 2 for year first. It
    // must match the cases at the end of Form_Load.
    const std::array<const QRadioButton*, 3> dates {optmdy, optdmy, Optymd};
    for (qint16 i = 0; i < 3; ++i) {
        if (dates[i]->isChecked()) {
            Date_Format = i;
            programsettings::saveSettingInt(keys::DateFormat, i);
        }
    }

    // Each pair is judged by one of its buttons, so the result is always 0 or 1. For the two
    // settings with "Enabled" first, the checked button 0 gives 1.
    Line_Width = OptLineWidth[0]->isChecked() ? 0 : 1;
    programsettings::saveSettingInt(keys::LineWidth, Line_Width);
    Default_Scaling = OptScale[0]->isChecked() ? 0 : 1;
    programsettings::saveSettingInt(keys::DefaultScaling, Default_Scaling);
    Clipboard_Format = OptClipBoard[0]->isChecked() ? 0 : 1;
    programsettings::saveSettingInt(keys::ClipboardFormat, Clipboard_Format);
    DTF_Distance_Unit = OptUnit[1]->isChecked() ? 1 : 0;
    programsettings::saveSettingInt(keys::DtfDistanceUnit, DTF_Distance_Unit);
    Unsaved_Prompt = OptUnSave[0]->isChecked() ? 1 : 0;
    programsettings::saveSettingInt(keys::UnsavedPrompt, Unsaved_Prompt);

    storeFooters();
    accept();
}

// Works in two passes so that nothing is saved unless all six paths pass. A bad COM 5 therefore
// does not leave new paths for COM 1 to 4 behind. An empty box is refused as well, since it does
// not start with a slash.
bool frmSettings::storeComDevices()
{
    for (int i = 1; i <= 6; ++i) {
        // A device that is not a full path would be looked for in whatever folder is current.
        if (!TxtComDevice[i]->isReadOnly()
            && !TxtComDevice[i]->text().trimmed().startsWith(QLatin1Char('/'))) {
            // The tab is changed before the focus is set, because a box on a hidden page cannot
            // take the focus. The signal of the tab bar brings the page up through
            // TabStrip1_Click.
            TabStrip1->setCurrentIndex(0);
            TxtComDevice[i]->setFocus();
            ui::MsgBox(
                QStringLiteral("The device of COM %1 must be a full path, such as /dev/ttyUSB0.").arg(i),
                ui::vbExclamation, windowTitle());
            return false;
        }
    }
    for (int i = 1; i <= 6; ++i) {
        const QString path = TxtComDevice[i]->text().trimmed();
        // Only a path that differs from the one in use is written, so pressing OK without an edit
        // saves no device path.
        if (!TxtComDevice[i]->isReadOnly() && path != serial::comDevicePath(i))
            serial::saveComDevicePath(i, path);
    }
    return true;
}

// Compares in capitals, so "ann" and "Ann" both match a stored "ANN" and take no new slot. A new
// name goes into the first empty slot. When all slots are taken it is not remembered, though
// CmdOK_Click still puts it into the trace header.
void frmSettings::storeOperatorName()
{
    const QString typed = txtOperatorName->currentText();
    if (typed.isEmpty())
        return;
    const QString name = typed.toUpper();
    for (int slot = 0; slot < keys::OperatorNameCount; ++slot) {
        if (Operator_Names[slot] == name)
            return;
        if (Operator_Names[slot].isEmpty()) {
            Operator_Names[slot] = name;
            programsettings::saveSettingText(keys::operatorNameKey(slot), name);
            return;
        }
    }
}

void frmSettings::storeFooters()
{
    // The footer is passed by reference, so one call updates the global and its key with the same
    // value, and the two cannot drift apart.
    const auto store = [](qint16& footer, const QCheckBox* box, QLatin1StringView key) {
        footer = checkedValue(box);
        programsettings::saveSettingInt(key, footer);
    };
    store(Footer_Cal_Status, ChkCalStatus, keys::FooterCalStatus);
    store(Footer_BiasTee_Status, ChkBiasTee, keys::FooterBiasTeeStatus);
    store(Footer_PropVel_Status, ChkPropvel, keys::FooterPropVelStatus);
    store(Footer_ACPR_Status, ChkACPR, keys::FooterAcprStatus);
    store(Footer_Subtitle_Status, ChkSubtitle, keys::FooterSubtitle);
    // Must follow the store call above, which gives Footer_Subtitle_Status its new value.
    Public_Trace_Header[0].ShowSubtitle = Footer_Subtitle_Status;
    store(Footer_Overlay_Status, ChkOverlayIndicator, keys::FooterOverlayIndicatorStatus);
    store(Footer_Impedance_Status, ChkImpedance, keys::FooterImpedanceStatus);
    store(Footer_Model_Status, ChkModel, keys::FooterModelStatus);
    store(Footer_TimeDate_Status, ChkTimeDate, keys::FooterTimeDateStatus);
}

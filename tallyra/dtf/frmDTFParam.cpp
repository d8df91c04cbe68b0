/*
 * Shows the dialog that collects medium, velocity or cut-off, loss, distances, data format and
 * window, and starts the distance-to-fault conversion with them. The controls are built first and
 * then filled from the header in Public_Trace_Header[0], the stored settings and the list files.
 * That header is shared state: the range estimate takes the sweep from it, and OK writes velocity,
 * loss and a display flag back. Choosing a medium or a type refills the two value boxes, and OK
 * reads those boxes, not the list entry. An event filter on the controls handles Escape, Enter and
 * hand-typed values before the controls see them.
 */
#include "frmDTFParam.h"

#include "DistanceToFault.h"
#include "DtfListFiles.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include <DialogValues.h>
#include <HelpFile.h>
#include <KorvMath.h>
#include <MessageBox.h>
#include <Numbers.h>
#include <ProgramSettings.h>
#include <SettingValues.h>
#include <ShellState.h>
#include <TraceStore.h>
#include <TraceWindow.h>
#include <WriteOccasion.h>
#include <cmath>

namespace dtfparam {

constexpr qint32 HelpContext = 34;
constexpr double HzPerGHz = 1e9;

const char* const CoaxCaptions[] = {"Coax 1000 MHz", "Coax 2000 MHz", "Coax 2500 MHz", "Coax 6000MHz"};
// Same order as CoaxCaptions and cableListName(), because one option number indexes all of them. A
// key holds "-1" for the chosen option and "0" for the others.
const QLatin1StringView CoaxKeys[]
    = {keys::MediaOption, keys::MediaOption2, keys::MediaOption25, keys::MediaOption60};

QString custom()
{
    return QStringLiteral("Custom");
}

bool isCustom(const QString& name)
{
    return name.compare(custom(), Qt::CaseInsensitive) == 0;
}

// A DTF_Distance_Unit of 0 selects feet, any other value metres.
bool metres()
{
    return DTF_Distance_Unit != 0;
}

// Shows three decimals. OK reads the box back, so finer digits of a list entry or a setting do not
// reach the conversion.
QString valueText(double value)
{
    return text::formatLocalePicture(value, u"0.000");
}

// The velocity a "Custom" cable offers: the trace's own, else the one the last OK stored, else 1.
// A trace without a velocity, or with a waveguide's cut-off in its place, would offer a value
// that OK refuses.
double customVelocity(const TraceHeader& header)
{
    const auto usable = [](double velocity) { return velocity > 0 && velocity <= 1; };
    if (usable(header.PropVelocity))
        return header.PropVelocity;
    // The default of 0 fails the test, so an absent setting ends at 1.0.
    const double stored = programsettings::getSettingSingle(keys::PropagationVelocity, 0);
    return usable(stored) ? stored : 1.0;
}

// A value box as a number, nullopt when it holds none.
std::optional<double> numberIn(const QLineEdit* box)
{
    return text::parseUserNumber(box->text().trimmed());
}

// Joins the parts with line breaks; an empty part gives a blank line in the message.
QString lineText(std::initializer_list<const char*> parts)
{
    QStringList texts;
    for (const char* part : parts)
        texts << QString::fromLatin1(part);
    return texts.join(QLatin1Char('\n'));
}

} // namespace dtfparam

// The order is fixed: Form_Load checks buttons and fills boxes that buildControls creates. The
// window may be null; the dialog then works with the header as it stands.
frmDTFParam::frmDTFParam(TraceWindow* active, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QStringLiteral("DTF Parameters"));
    buildControls();
    Form_Load(active);
}

// Creates the controls, then installs the event filter and the connections. Each widget gets a Qt
// parent, directly or through its layout, which owns and deletes it.
void frmDTFParam::buildControls()
{
    auto* layout = new QGridLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    Frame3D1 = new QGroupBox(QStringLiteral("Transmission Parameters"), this);
    auto* line = new QGridLayout(Frame3D1);
    line->addWidget(new QLabel(QStringLiteral("Media :"), Frame3D1), 0, 0, Qt::AlignTop);
    auto* mediaColumn = new QVBoxLayout;
    media_ = new QButtonGroup(this);
    for (int i = 0; i < CoaxOptions; ++i) {
        OptDTFMediaCoaxes[i] = new QRadioButton(QString::fromLatin1(dtfparam::CoaxCaptions[i]), Frame3D1);
        media_->addButton(OptDTFMediaCoaxes[i]);
        mediaColumn->addWidget(OptDTFMediaCoaxes[i]);
    }
    OptDTFMediaWG = new QRadioButton(QStringLiteral("Waveguide"), Frame3D1);
    media_->addButton(OptDTFMediaWG);
    mediaColumn->addWidget(OptDTFMediaWG);
    line->addLayout(mediaColumn, 0, 1);

    LblCableWg = new QLabel(QStringLiteral("Cable :"), Frame3D1);
    line->addWidget(LblCableWg, 1, 0);
    // All type boxes share one grid cell; UpdateMediaControls shows only the one of the chosen
    // medium, so the dialog keeps its layout when the medium changes.
    auto* typeStack = new QGridLayout;
    for (int i = 0; i < CoaxOptions; ++i) {
        cboCableTypes[i] = new QComboBox(Frame3D1);
        typeStack->addWidget(cboCableTypes[i], 0, 0);
    }
    cboWGType = new QComboBox(Frame3D1);
    typeStack->addWidget(cboWGType, 0, 0);
    for (QComboBox* box :
        {cboCableTypes[0], cboCableTypes[1], cboCableTypes[2], cboCableTypes[3], cboWGType}) {
        // The boxes must be editable, because setEditText() has no effect on others and the name
        // shown need not be in the list. NoInsert keeps typed text from becoming a list entry.
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
        box->setMinimumContentsLength(18);
        box->installEventFilter(this);
    }
    line->addLayout(typeStack, 1, 1);

    lblDielectricConstant = new QLabel(QStringLiteral("Propagation Velocity"), Frame3D1);
    txtDielectricConstant = new QLineEdit(Frame3D1);
    lblInsertionLoss = new QLabel(QStringLiteral("Insertion Loss (dB/m)"), Frame3D1);
    txtInsertionLoss = new QLineEdit(Frame3D1);
    line->addWidget(lblDielectricConstant, 2, 0);
    line->addWidget(txtDielectricConstant, 2, 1);
    line->addWidget(lblInsertionLoss, 3, 0);
    line->addWidget(txtInsertionLoss, 3, 1);
    layout->addWidget(Frame3D1, 0, 0, 2, 1);

    auto* range = new QGroupBox(QStringLiteral("Range"), this);
    auto* rangeGrid = new QGridLayout(range);
    rangeGrid->addWidget(new QLabel(QStringLiteral("Maximum Unaliased Range (D-Max):"), range), 0, 0, 1, 2);
    lblNonAliased = new QLabel(range);
    lblNonAliased->setAlignment(Qt::AlignCenter);
    lblNonAliased->setAutoFillBackground(true);
    lblNonAliased->setBackgroundRole(QPalette::Highlight);
    lblNonAliased->setForegroundRole(QPalette::HighlightedText);
    lblNonAliased->setMinimumHeight(lblNonAliased->fontMetrics().height() + 6);
    rangeGrid->addWidget(lblNonAliased, 1, 0, 1, 2);
    lblStartDistance = new QLabel(QStringLiteral("Start Distance (m)"), range);
    txtStartDistance = new QLineEdit(range);
    lblStopDistance = new QLabel(QStringLiteral("Stop Distance (m)"), range);
    txtStopDistance = new QLineEdit(range);
    rangeGrid->addWidget(lblStartDistance, 2, 0);
    rangeGrid->addWidget(txtStartDistance, 2, 1);
    rangeGrid->addWidget(lblStopDistance, 3, 0);
    rangeGrid->addWidget(txtStopDistance, 3, 1);
    layout->addWidget(range, 0, 1);

    auto* options = new QHBoxLayout;
    auto* format = new QGroupBox(QStringLiteral("Data Format"), this);
    auto* formatColumn = new QVBoxLayout(format);
    // The codes index optDataFormat and are compared with MeasMode in Form_Load. Indexes 2 and 3
    // get no button here, so code that uses the buttons must keep to 0, 1 and 4.
    const std::pair<int, const char*> formats[] = {{0, "Return Loss"}, {1, "VSWR"}, {4, "milliRho"}};
    for (const auto& [code, caption] : formats) {
        optDataFormat[code] = new QRadioButton(QString::fromLatin1(caption), format);
        formatColumn->addWidget(optDataFormat[code]);
    }
    options->addWidget(format);
    auto* windowing = new QGroupBox(QStringLiteral("Windowing"), this);
    auto* windowColumn = new QVBoxLayout(windowing);
    // The position in this array is the window number that OK stores and passes to the conversion,
    // so reordering the captions would change the meaning of stored settings.
    const char* const windows[] = {"Rectangular", "Nominal-Side-Lobe", "Low-Side-Lobe", "Minimum-Side-Lobe"};
    for (int i = 0; i < 4; ++i) {
        OptWindow[i] = new QRadioButton(QString::fromLatin1(windows[i]), windowing);
        windowColumn->addWidget(OptWindow[i]);
    }
    options->addWidget(windowing);
    layout->addLayout(options, 1, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    CmdHelp = new QPushButton(QStringLiteral("&Help"), this);
    for (QPushButton* button : {cmdOK, cmdCancel, CmdHelp}) {
        // With auto-default on, QDialog would let Enter press whichever button has the focus,
        // Cancel included.
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    layout->addLayout(buttons, 2, 0, 1, 2);

    // Runs after all controls exist, since one created later would not be watched. The labels are
    // included for their mouse clicks; the type boxes got the filter when they were created.
    for (QWidget* child : findChildren<QWidget*>()) {
        if (qobject_cast<QLineEdit*>(child) || qobject_cast<QRadioButton*>(child)
            || qobject_cast<QPushButton*>(child) || qobject_cast<QLabel*>(child))
            child->installEventFilter(this);
    }

    for (QRadioButton* option : OptDTFMediaCoaxes)
        connect(option, &QRadioButton::clicked, this, [this] { UpdateMediaControls(); });
    connect(OptDTFMediaWG, &QRadioButton::clicked, this, [this] { UpdateMediaControls(); });
    // The clicked and activated signals come from the user alone. Setting a button or a text from
    // code raises neither, so Form_Load has to call UpdateMediaControls itself, and filling a list
    // does not overwrite the value boxes.
    for (int i = 0; i < CoaxOptions; ++i)
        connect(cboCableTypes[i], &QComboBox::activated, this, [this, i] { chooseCable(i); });
    connect(cboWGType, &QComboBox::activated, this, [this] { chooseWaveguide(); });
    connect(txtDielectricConstant, &QLineEdit::editingFinished, this, [this] { UpdateMaxDistance(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(CmdHelp, &QPushButton::clicked, this, [] { HelpFile::show(dtfparam::HelpContext); });
}

// Refills a type box with "Custom" followed by the entries of the list file. "Custom" is there
// even without a file; the result tells whether the file exists, so a file without entries still
// counts as found.
bool frmDTFParam::LoadCableList(const QString& path, QComboBox* combo)
{
    combo->clear();
    combo->addItem(dtfparam::custom());
    const std::optional<QStringList> entries = dtflists::readEntries(path);
    if (entries)
        combo->addItems(*entries);
    // Filling a list chooses nothing: the box's text stays empty until the media update sets it.
    combo->setCurrentIndex(-1);
    return entries.has_value();
}

// Fills the dialog in an order that later steps rely on: the trace is copied before its header is
// read, the lists are loaded and the medium is checked before the names and values are chosen,
// since selectedCoax() and cableListFound() look at both. UpdateMediaControls comes last, as it
// displays the members set here.
void frmDTFParam::Form_Load(TraceWindow* active)
{
    using namespace programsettings;
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        // The size must be settled before the move, because the centre of the window is computed
        // from its current rectangle.
        adjustSize();
        move(screen->availableGeometry().center() - rect().center());
    }
    if (active) {
        active->Copy_Trace_Header_To_Public(0, 0);
        active->Copy_Trace_Data_To_Public(0, 0);
    }
    const TraceHeader& header = Public_Trace_Header[0];
    const qint16 mode = header.MeasMode;
    // Any mode without a button of its own falls back to Return Loss.
    optDataFormat[mode == 0 || mode == 1 || mode == 4 ? mode : 0]->setChecked(true);

    const bool m = dtfparam::metres();
    lblStartDistance->setText(
        m ? QStringLiteral("Start Distance (m)") : QStringLiteral("Start Distance (f)"));
    lblStopDistance->setText(m ? QStringLiteral("Stop Distance (m)") : QStringLiteral("Stop Distance (f)"));
    lblInsertionLoss->setText(
        m ? QStringLiteral("Insertion Loss (dB/m)") : QStringLiteral("Insertion Loss (dB/f)"));

    for (int i = 0; i < CoaxOptions; ++i)
        cableListFound_[i] = LoadCableList(dtflists::listPath(dtflists::cableListName(i)), cboCableTypes[i]);
    WaveguideListFound = LoadCableList(dtflists::listPath(dtflists::waveguideListName()), cboWGType);

    if (getSettingText(keys::MediaType, QStringLiteral("COAX")).trimmed() == QLatin1String("WAVEGUIDE")) {
        OptDTFMediaWG->setChecked(true);
    } else {
        int chosen = 0; // first use: Coax 1000 MHz
        // Counting down lets the lowest marked option win: with options 1 and 3 both stored as
        // "-1", chosen becomes 3 and then 1. With none marked it stays 0.
        for (int i = CoaxOptions - 1; i >= 0; --i) {
            if (getSettingText(dtfparam::CoaxKeys[i], QStringLiteral("0")).trimmed() == QLatin1String("-1"))
                chosen = i;
        }
        OptDTFMediaCoaxes[chosen]->setChecked(true);
    }

    txtStartDistance->setText(text::formatLocalePicture(getSettingDouble(keys::StartDistance, 0), u"0.0#"));
    txtStopDistance->setText(text::formatLocalePicture(getSettingDouble(keys::StopDistance, 100), u"0.0#"));
    // A stored number outside 0 to 3 would index past the buttons, so it falls back to the
    // rectangular window.
    const qint16 window = getSettingInt16(keys::DtfWinMethod, 0);
    OptWindow[window >= 0 && window <= 3 ? window : 0]->setChecked(true);

    CableName = getSettingText(keys::DtfCable, QString());
    if (CableName.isEmpty())
        CableName = dtfparam::custom();
    // With a coax medium the waveguide starts as "Custom", so the branch below offers the cut-off
    // and loss of the last OK without looking up a list entry.
    WaveguideName = selectedCoax() >= 0 ? dtfparam::custom() : getSettingText(keys::DtfWaveguide, QString());

    // Three cases follow. "Custom" with a list present takes velocity and loss from the trace,
    // rounded to three decimals, so 0.8456 becomes 0.846. Without a list the name is forced to
    // "Custom" with velocity 1 and loss 0, whatever was stored.
    if (dtfparam::isCustom(CableName) || !cableListFound()) {
        if (cableListFound()) {
            CableVelocity = static_cast<float>(text::roundHalfEven(dtfparam::customVelocity(header), 3));
            CableLoss = static_cast<float>(text::roundHalfEven(header.InsertionLoss, 3));
        } else {
            CableName = dtfparam::custom();
            CableVelocity = 1.0f;
            CableLoss = 0;
        }
    } else {
        // A named cable gets the values of the last OK, not those of its list entry, so an edited
        // list shows up only when the cable is chosen again.
        CableVelocity = getSettingSingle(keys::PropagationVelocity, 0);
        CableLoss = getSettingSingle(keys::InsertionLoss, 0);
    }

    if (dtfparam::isCustom(WaveguideName) || !WaveguideListFound) {
        if (WaveguideListFound) {
            WaveguideCutoff = getSettingSingle(keys::DtfWgCutoffFreq, 0);
            WaveguideLoss = getSettingSingle(keys::DtfWgInsertionLoss, 0);
        } else {
            WaveguideName = dtfparam::custom();
            WaveguideCutoff = 0;
            WaveguideLoss = 0;
        }
    } else {
        const QString path = dtflists::listPath(dtflists::waveguideListName());
        WaveguideCutoff = static_cast<float>(
            dtflists::entryValue(path, WaveguideName, QStringLiteral("DtfWgCutoffFreq")));
        // The list value is taken as loss per metre. A foot is shorter, so the loss per foot is
        // smaller: 0.328 dB/m becomes about 0.1 dB/ft.
        const double loss = dtflists::entryValue(path, WaveguideName, QStringLiteral("dtfWgInsertionLoss"));
        WaveguideLoss = static_cast<float>(m ? loss : loss / AW_DTF::FeetPerMetre);
    }
    UpdateMediaControls();
}

// Returns the index of the checked coax button, or -1 when none is checked, which the callers take
// as waveguide.
int frmDTFParam::selectedCoax() const
{
    for (int i = 0; i < CoaxOptions; ++i) {
        if (OptDTFMediaCoaxes[i]->isChecked())
            return i;
    }
    return -1;
}

// Tells whether the list of the chosen coax option exists. With a waveguide chosen it answers for
// the first list, so that Form_Load can still prepare a cable name and values for a later change
// of medium.
bool frmDTFParam::cableListFound() const
{
    const int option = selectedCoax();
    return cableListFound_[option >= 0 ? option : 0];
}

QComboBox* frmDTFParam::visibleTypeBox() const
{
    const int option = selectedCoax();
    return option >= 0 ? cboCableTypes[option] : cboWGType;
}

// Shows the labels, values and type box that belong to the checked medium. The names come from
// CableName and WaveguideName, which Form_Load sets, so a change of medium returns to the name the
// dialog opened with.
void frmDTFParam::UpdateMediaControls()
{
    const TraceHeader& header = Public_Trace_Header[0];
    const int option = selectedCoax();
    if (option < 0) {
        lblDielectricConstant->setText(QStringLiteral("Cut-Off Frequency(GHz)"));
        txtDielectricConstant->setText(dtfparam::valueText(WaveguideCutoff));
        txtInsertionLoss->setText(dtfparam::valueText(WaveguideLoss));
        LblCableWg->setText(QStringLiteral("Waveguide :"));
    } else {
        lblDielectricConstant->setText(QStringLiteral("Propagation Velocity"));
        // Hidden boxes count as well. On the first call from Form_Load their texts are still
        // empty, so the prepared CableVelocity and CableLoss are shown; the names are written
        // further down, after this test. On later calls a "Custom" in any box brings up the values
        // of the trace.
        const bool anyCustom = std::any_of(cboCableTypes.begin(), cboCableTypes.end(),
            [](const QComboBox* box) { return box->currentText() == dtfparam::custom(); });
        txtDielectricConstant->setText(
            dtfparam::valueText(anyCustom ? dtfparam::customVelocity(header) : CableVelocity));
        txtInsertionLoss->setText(dtfparam::valueText(anyCustom ? header.InsertionLoss : CableLoss));
        LblCableWg->setText(QStringLiteral("Cable :"));
    }
    for (int i = 0; i < CoaxOptions; ++i) {
        cboCableTypes[i]->setVisible(i == option);
        cboCableTypes[i]->setEnabled(i == option);
        cboCableTypes[i]->setEditText(CableName);
    }
    cboWGType->setVisible(option < 0);
    cboWGType->setEnabled(option < 0);
    cboWGType->setEditText(WaveguideName);
    // Has to follow the filling of the value box, because the range is computed from the text in
    // it.
    UpdateMaxDistance();
}

// Computes the distance between points and the largest range free of aliases, both in metres;
// callers convert to feet. For a cable, value is 1 / velocity squared; for a waveguide it is the
// cut-off in GHz. The constant 1.5e8 is half the speed of light, as the wave travels both ways.
// With a span of 1 GHz and velocity 0.8, value is 1.5625, its root 1.25 and the resolution 0.15 /
// 1.25 = 0.12 m; 201 points then reach 200 * 0.12 = 24 m.
void frmDTFParam::CalcMaxDistance(double value, double& resolution, double& dmax, bool isWaveguide)
{
    const TraceHeader& header = Public_Trace_Header[0];
    const double m = header.FreqMultiplierToHz;
    const double fStart = m * header.StartFrequency;
    const double span = m * header.StopFrequency - fStart;
    const double fc = dtfparam::HzPerGHz * value;
    // The factor by which the guide slows the wave at the start of the sweep: 0.8 for a cut-off of
    // 6 GHz and a start of 10 GHz. At or below the cut-off the root would be 0 or not real, so 0.1
    // is used.
    const double k = fStart != 0 && fStart > fc ? std::sqrt(1 - fc * fc / (fStart * fStart)) : 0.1;
    // An unusable span or velocity gives a resolution of 0, and so a range of 0, instead of a
    // division by zero.
    if (isWaveguide)
        resolution = span != 0 ? 1.5e8 * k / span : 0;
    else
        resolution = value > 0 && span > 0 ? 1.5e8 / (span * std::sqrt(value)) : 0;
    dmax = (header.NumPoints - 1) * resolution;
}

// Recomputes the D-Max label from the value box as it is now. Text that is not a number counts as
// 0; for a cable, a velocity of 0 or less is passed on as 0, which yields a range of 0.
void frmDTFParam::UpdateMaxDistance()
{
    const bool waveguide = selectedCoax() < 0;
    const double typed = dtfparam::numberIn(txtDielectricConstant).value_or(0);
    const double value = waveguide ? typed : (typed > 0 ? 1 / (typed * typed) : 0);
    double resolution = 0;
    double dmax = 0;
    CalcMaxDistance(value, resolution, dmax, waveguide);
    const bool m = dtfparam::metres();
    lblNonAliased->setText(text::formatLocalePicture(m ? dmax : dmax * AW_DTF::FeetPerMetre, u"0.00")
        + (m ? QStringLiteral(" m") : QStringLiteral(" ft")));
}

// Refills the value boxes after the user picks a cable. "Custom", or a missing list, offers the
// velocity and loss of the trace; a listed cable has both read from the file at each pick.
void frmDTFParam::chooseCable(int option)
{
    const QString t = cboCableTypes[option]->currentText();
    const TraceHeader& header = Public_Trace_Header[0];
    if (dtfparam::isCustom(t) || !cableListFound_[option]) {
        txtDielectricConstant->setText(dtfparam::valueText(dtfparam::customVelocity(header)));
        txtInsertionLoss->setText(dtfparam::valueText(header.InsertionLoss));
        return;
    }
    const QString path = dtflists::listPath(dtflists::cableListName(option));
    const double velocity = dtflists::entryValue(path, t, QStringLiteral("PropagationVelocity"));
    const double loss = dtflists::entryValue(path, t, QStringLiteral("InsertionLoss"));
    txtInsertionLoss->setText(dtfparam::valueText(dtfparam::metres() ? loss : loss / AW_DTF::FeetPerMetre));
    txtDielectricConstant->setText(dtfparam::valueText(velocity));
    // setText() does not raise editingFinished, so the connected update would not run by itself.
    UpdateMaxDistance();
}

// The waveguide counterpart of chooseCable. "Custom" offers the cut-off prepared when the dialog
// opened together with the loss of the trace; a listed type takes both from the file, the loss
// converted to the distance unit in use.
void frmDTFParam::chooseWaveguide()
{
    const QString t = cboWGType->currentText();
    if (dtfparam::isCustom(t) || !WaveguideListFound) {
        txtDielectricConstant->setText(dtfparam::valueText(WaveguideCutoff));
        txtInsertionLoss->setText(dtfparam::valueText(Public_Trace_Header[0].InsertionLoss));
        return;
    }
    const QString path = dtflists::listPath(dtflists::waveguideListName());
    const double cutoff = dtflists::entryValue(path, t, QStringLiteral("DtfWgCutoffFreq"));
    const double loss = dtflists::entryValue(path, t, QStringLiteral("dtfWgInsertionLoss"));
    txtInsertionLoss->setText(dtfparam::valueText(dtfparam::metres() ? loss : loss / AW_DTF::FeetPerMetre));
    txtDielectricConstant->setText(dtfparam::valueText(cutoff));
    UpdateMaxDistance();
}

// Stops at the first box that holds no number, names it by its label text and gives it the focus.
// cmdOK_Click dereferences the parsed values without a test of its own, so it must not go on when
// this returns false.
bool frmDTFParam::checkNumbers()
{
    const std::pair<QLabel*, QLineEdit*> boxes[]
        = {{lblDielectricConstant, txtDielectricConstant}, {lblInsertionLoss, txtInsertionLoss},
            {lblStartDistance, txtStartDistance}, {lblStopDistance, txtStopDistance}};
    for (const auto& [label, box] : boxes) {
        if (dtfparam::numberIn(box))
            continue;
        ui::MsgBox(label->text() + QStringLiteral(" must be a number."), ui::vbExclamation, MsgBox_Title);
        box->setFocus();
        return false;
    }
    return true;
}

// Reads the boxes, stores them in the settings and the trace header, checks them against each
// other and then starts the conversion. The storing comes before the range checks, so a check that
// returns early leaves the dialog open with the values already written.
void frmDTFParam::cmdOK_Click()
{
    using namespace programsettings;
    settings::WriteOccasion ok;
    if (!checkNumbers())
        return;
    TraceHeader& header = Public_Trace_Header[0];
    Last_Dialog_Code = 5.0;
    header.ShowDtfParameters = 1;
    // Each medium sets only one of these two; the other goes to the conversion with the value
    // given here.
    double cutoff = 1e9;
    double eps = 1.0;
    const double start = *dtfparam::numberIn(txtStartDistance);
    saveSettingDouble(keys::StartDistance, start);
    const double stop = *dtfparam::numberIn(txtStopDistance);
    saveSettingDouble(keys::StopDistance, stop);
    const double first = *dtfparam::numberIn(txtDielectricConstant);
    const double loss = *dtfparam::numberIn(txtInsertionLoss);
    const int option = selectedCoax();
    const qint16 media = option < 0 ? AW_DTF::DTF_MEDIA_WAVEGUIDE : AW_DTF::DTF_MEDIA_COAX;
    if (media == AW_DTF::DTF_MEDIA_WAVEGUIDE) {
        saveSettingText(keys::MediaType, QStringLiteral("WAVEGUIDE"));
        // The box holds GHz; the conversion and the trace's footer take the trace's unit.
        cutoff = first * dtfparam::HzPerGHz / header.FreqMultiplierToHz;
        // PropVelocity serves both media. For a waveguide it carries the cut-off in the trace's
        // unit, so 6.5 GHz with a multiplier of 1e6 is kept as 6500; customVelocity() refuses
        // anything above 1 for this reason.
        header.PropVelocity = cutoff;
        saveSettingDouble(keys::DtfWgCutoffFreq, first);
        DTF_Params_Entered = 1.0;
        header.InsertionLoss = loss;
        saveSettingDouble(keys::DtfWgInsertionLoss, loss);
        saveSettingText(keys::DtfWaveguide, cboWGType->currentText().trimmed());
    } else {
        saveSettingText(keys::MediaType, QStringLiteral("COAX"));
        // All the keys are written, not just the chosen one, so that no earlier "-1" survives to
        // mislead the search in Form_Load.
        for (int i = 0; i < CoaxOptions; ++i) {
            saveSettingText(dtfparam::CoaxKeys[i], i == option ? QStringLiteral("-1") : QStringLiteral("0"));
            if (i == option)
                saveSettingText(keys::DtfCable, cboCableTypes[i]->currentText().trimmed());
        }
        DTF_Params_Entered = 1.0;
        header.PropVelocity = first;
        // A velocity of 0 would divide by zero; eps stays 1 then, and the check on first further
        // down refuses the value.
        eps = first > 0 ? 1 / (first * first) : 1.0;
        saveSettingDouble(keys::PropagationVelocity, first);
        header.InsertionLoss = loss;
        saveSettingDouble(keys::InsertionLoss, loss);
    }

    double resolution = 0;
    double dmax = 0;
    CalcMaxDistance(media == AW_DTF::DTF_MEDIA_WAVEGUIDE ? first : eps, resolution, dmax,
        media == AW_DTF::DTF_MEDIA_WAVEGUIDE);
    const bool m = dtfparam::metres();
    if (!m)
        dmax *= AW_DTF::FeetPerMetre;
    const QString unit = m ? QStringLiteral("m") : QStringLiteral("ft");

    if (start > stop) {
        ui::MsgBox(QStringLiteral("The stop distance must be greater than the start distance."),
            ui::vbExclamation, MsgBox_Title);
        return;
    }
    if (media == AW_DTF::DTF_MEDIA_COAX && first <= 0) {
        ui::MsgBox(dtfparam::lineText({"The propagation velocity must be greater ", "than 0."}),
            ui::vbExclamation, MsgBox_Title);
        return;
    }
    // An eps below 1 means a velocity above 1: 1.25 gives 1 / 1.5625 = 0.64. A velocity of 0 or
    // less cannot be caught here, since eps may be 1 or more, so it has its own check before.
    if (media == AW_DTF::DTF_MEDIA_COAX && eps < 1) {
        ui::MsgBox(dtfparam::lineText({"The propagation velocity must be less ", "than or equal to 1."}),
            ui::vbExclamation, MsgBox_Title);
        return;
    }
    // Below its cut-off a waveguide carries nothing: such a sweep has no distances to show. A
    // sweep that starts at the cut-off converts.
    const double sweepStartHz = header.StartFrequency * header.FreqMultiplierToHz;
    if (media == AW_DTF::DTF_MEDIA_WAVEGUIDE && first * dtfparam::HzPerGHz > sweepStartHz) {
        ui::MsgBox(QStringLiteral("The cut-off frequency of the waveguide (")
                + text::formatLocalePicture(first, u"0.000")
                + QStringLiteral(" GHz) is above the start of the sweep (")
                + text::formatLocalePicture(sweepStartHz / dtfparam::HzPerGHz, u"0.000")
                + QStringLiteral(
                    " GHz).\nChoose a waveguide whose cut-off lies at or below the start of the sweep."),
            ui::vbExclamation, MsgBox_Title);
        txtDielectricConstant->setFocus();
        return;
    }
    // Rounding to 12 decimals absorbs floating-point noise: a dmax computed as 23.999999999999996
    // counts as 24, so typing exactly 24 raises no question. Both sides are in the displayed unit.
    if (stop > text::roundHalfEven(dmax, 12)) {
        const QString question = dtfparam::lineText({"The stop distance is greater than the ",
                                     "maximum non-aliased distance possible for ", "this plot.", "",
                                     "You will see false responses (aliases) "})
            + QStringLiteral("\nbeyond ") + text::formatLocalePicture(dmax, u"#0.00") + QLatin1Char(' ')
            + unit + QStringLiteral(".  \n\nContinue anyway?");
        if (ui::MsgBox(question, ui::vbExclamation + ui::vbYesNo, MsgBox_Title) != ui::vbYes)
            return;
    }
    // Only a warning: the conversion goes on with the negative loss.
    if (loss < 0) {
        ui::MsgBox(dtfparam::lineText(
                       {"The insertion loss is typically entered ", "as a positive number.  The Fault Find ",
                           "conversion will proceed, but the data may ", "be erroneous."}),
            ui::vbExclamation, MsgBox_Title);
    }

    // The value left when neither of the first two buttons is checked, so milliRho needs no test;
    // the window type below works the same way with 3.
    qint16 dataFormat = AW_DTF::DTF_FORMAT_MILLIRHO;
    if (optDataFormat[0]->isChecked())
        dataFormat = AW_DTF::DTF_FORMAT_RETURN_LOSS;
    else if (optDataFormat[1]->isChecked())
        dataFormat = AW_DTF::DTF_FORMAT_VSWR;
    qint16 windowType = 3;
    for (qint16 i = 0; i < 3; ++i) {
        if (OptWindow[i]->isChecked())
            windowType = i;
    }
    saveSettingInt(keys::DtfWinMethod, windowType);
    saveSettingInt(keys::DtfDataType, dataFormat);

    // The dialog closes before the conversion starts. Everything passed on is held in local
    // variables by now, with distances and loss still in the displayed unit.
    accept();
    AW_DTF::DistanceToFault(dataFormat, start, stop, eps, loss, cutoff, windowType, media);
}

// Sees the events of the watched controls first. Returning true keeps an event from the control,
// returning false lets it through.
bool frmDTFParam::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        const std::pair<QObject*, QLineEdit*> labels[]
            = {{lblDielectricConstant, txtDielectricConstant}, {lblInsertionLoss, txtInsertionLoss},
                {lblStartDistance, txtStartDistance}, {lblStopDistance, txtStopDistance}};
        // Clicking a label moves the focus to its box, and the click itself is passed on.
        for (const auto& [label, box] : labels) {
            if (watched == label)
                box->setFocus();
        }
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Escape) {
        reject();
        return true;
    }
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    // In a type box Enter moves on to the next control instead of acting on the box.
    if (enter && qobject_cast<QComboBox*>(watched)) {
        focusNextChild();
        return true;
    }
    // setEditText() does not raise activated, so switching the type to "Custom" leaves the typed
    // values alone.
    if (watched == txtDielectricConstant || watched == txtInsertionLoss) {
        // A value typed by hand is a type of the user's own.
        visibleTypeBox()->setEditText(dtfparam::custom());
        return enter;
    }
    // Enter belongs to the dialog alone, not to its controls.
    return enter;
}

// Handles the keys that reach the dialog itself. Enter goes through click(), so it takes the same
// path as pressing the OK button; F1 passes the filter and arrives here when the focused control
// ignores it.
void frmDTFParam::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        cmdOK->click();
        return;
    case Qt::Key_Escape:
        reject();
        return;
    case Qt::Key_F1:
        HelpFile::show(dtfparam::HelpContext);
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

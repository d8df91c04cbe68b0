/*
 * Works out four related figures from one typed value, and an electrical length from two more, in
 * a tool window that exists at most once. Typing in a value box records that box in knownValue_.
 * OK clears the other three boxes, handles the lengths, then takes the first box with a usable
 * number and has ShowResults fill all four. The same filter serves boxes, labels and buttons, so
 * Enter calculates and Escape closes wherever the focus is among them.
 */
#include "frmMeasCalc.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QPushButton>

#include <HelpFile.h>
#include <KorvMath.h>
#include <Numbers.h>
#include <NumericKeyFilter.h>
#include <cmath>

namespace meascalc {

constexpr qint32 HelpContext = 15;

QPointer<frmMeasCalc>& instance()
{
    // The window deletes itself when closed (WA_DeleteOnClose). QPointer then turns null by
    // itself, so showSingle makes a new window instead of using a dead one.
    static QPointer<frmMeasCalc> window;
    return window;
}

QString instruction()
{
    return QStringLiteral("Enter the known value and the others will be calculated.");
}

// A box's text as a typed number; nullopt when empty or no number.
std::optional<double> valueOf(const QLineEdit* box)
{
    return text::parseUserNumber(box->text());
}

// The number a length box begins with: the whole typed number, else the leading number of the
// text (0 when it begins with none).
double leadingNumber(const QLineEdit* box)
{
    return valueOf(box).value_or(text::val(box->text()));
}

// Writes a number by its picture and tidies a decimal point left without digits: "14." becomes
// "14".
QString shown(double value, QStringView picture)
{
    QString written = text::formatLocalePicture(value, picture);
    const QString point = QLocale().decimalPoint();
    // Tested before the trailing point is cut, because cutting a lone point would leave an empty
    // text instead of "0".
    if (written == point)
        written = QStringLiteral("0");
    if (written.endsWith(point))
        written.chop(point.size());
    return written;
}

} // namespace meascalc

frmMeasCalc* frmMeasCalc::showSingle(QWidget* owner)
{
    QPointer<frmMeasCalc>& window = meascalc::instance();
    if (!window) {
        window = new frmMeasCalc(owner);
        window->show();
        // Comes after show(), when the layout has given the window its size, so that rect() has
        // the right centre. A window that was already open keeps its place and its focus.
        if (owner)
            window->move(owner->geometry().center() - window->rect().center());
        window->txtRL->setFocus();
    } else {
        window->show();
    }
    window->raise();
    window->activateWindow();
    return window;
}

frmMeasCalc* frmMeasCalc::current()
{
    return meascalc::instance();
}

frmMeasCalc::frmMeasCalc(QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Measurement Calculator"));
    buildControls();
}

void frmMeasCalc::buildControls()
{
    auto* layout = new QVBoxLayout(this);
    // The window follows the size hint of its layout and the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto* panel = new QFrame(this);
    panel->setFrameShape(QFrame::StyledPanel);
    auto* panelLayout = new QVBoxLayout(panel);
    LblCalcMain = new QLabel(panel);
    // Measured from the instruction, so the window does not shrink while the label is empty or
    // shows the shorter error text.
    LblCalcMain->setMinimumWidth(LblCalcMain->fontMetrics().horizontalAdvance(meascalc::instruction()) + 8);
    panelLayout->addWidget(LblCalcMain);
    layout->addWidget(panel);
    resetMessage();

    auto* values = new QGridLayout;
    auto* filter = new NumericKeyFilter(this);
    const auto addRow = [&](int row, const QString& caption, QLabel*& label, QLineEdit*& box) {
        label = new QLabel(caption, this);
        box = new QLineEdit(this);
        values->addWidget(label, row, 0);
        values->addWidget(box, row, 1);
        label->installEventFilter(this);
        filter->watch(box);
        // Qt asks the filter installed last first. Installed after watch(), this window gets Enter
        // and Escape before any event filter that watch() has put on the box.
        box->installEventFilter(this);
    };
    // The known value is the one typed last: passing through a box with Tab or a click keeps it.
    const auto typedInto = [this](QLineEdit* box, qint16 code) {
        // textEdited is emitted for the user's typing but not for setText() or clear(), so results
        // written by ShowResults do not change which value counts as known.
        connect(box, &QLineEdit::textEdited, this, [this, code] { knownValue_ = code; });
    };
    addRow(0, QStringLiteral("Return Loss(dB)"), lblRL, txtRL);
    addRow(1, QStringLiteral("VSWR"), lblVSWR, txtVSWR);
    addRow(2, QStringLiteral("Reflection Coefficient"), lblReflCoeff, txtReflCoeff);
    addRow(3, QStringLiteral("Transmitted Power(%)"), lblTransmitted, txtTransmitted);
    typedInto(txtRL, 1);
    typedInto(txtVSWR, 2);
    typedInto(txtReflCoeff, 3);
    typedInto(txtTransmitted, 4);
    layout->addLayout(values);

    auto* rule = new QFrame(this);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    layout->addWidget(rule);

    auto* frame = new QGroupBox(QStringLiteral("Electrical Length Calculator"), this);
    auto* lengths = new QGridLayout(frame);
    txtPhyLength = new QLineEdit(frame);
    txtPropVel = new QLineEdit(frame);
    txtElecLength = new QLineEdit(frame);
    txtPhyLength->setMaxLength(5);
    txtPropVel->setMaxLength(5);
    // Output only: cmdOK_Click writes it and nothing reads it back.
    txtElecLength->setEnabled(false);
    lengths->addWidget(new QLabel(QStringLiteral("Physical Length (m)"), frame), 0, 0);
    lengths->addWidget(txtPhyLength, 0, 1);
    lengths->addWidget(new QLabel(QStringLiteral("Propagation Velocity"), frame), 1, 0);
    lengths->addWidget(txtPropVel, 1, 1);
    lengths->addWidget(new QLabel(QStringLiteral("Electrical Length (m)"), frame), 2, 0);
    lengths->addWidget(txtElecLength, 2, 1);
    layout->addWidget(frame);

    auto* buttons = new QHBoxLayout;
    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdClear = new QPushButton(QStringLiteral("&Clear"), this);
    cmdCancel = new QPushButton(QStringLiteral("Clo&se"), this);
    for (QPushButton* button : {cmdOK, cmdClear, cmdCancel}) {
        buttons->addWidget(button);
        // The filter also watches cmdClear for its loss of focus, which brings the instruction
        // back.
        button->installEventFilter(this);
    }
    layout->addLayout(buttons);

    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdClear, &QPushButton::clicked, this, [this] { cmdClear_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, &QWidget::close);
}

// Undoes all three things the error message changes: text, colour and alignment.
void frmMeasCalc::resetMessage()
{
    LblCalcMain->clear();
    LblCalcMain->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    LblCalcMain->setStyleSheet(QStringLiteral("color: blue"));
    LblCalcMain->setText(meascalc::instruction());
}

// Rewrites the known value's box as well, in the digits its picture allows, so a second OK
// calculates from the text shown and not from what was first typed.
void frmMeasCalc::ShowResults(double returnLoss, double vswr, double rho, double transmitted)
{
    txtRL->setText(meascalc::shown(returnLoss, u"0.##"));
    txtVSWR->setText(meascalc::shown(vswr, u"0.##"));
    txtReflCoeff->setText(meascalc::shown(rho, u"0.####"));
    txtTransmitted->setText(meascalc::shown(transmitted, u"0.##"));
}

// The order matters: old results go first, then the length is settled on its own, then the boxes
// are tried from return loss down to transmitted power, and the first usable one ends the method.
void frmMeasCalc::cmdOK_Click()
{
    using namespace KorvMath;
    const std::array<QLineEdit*, 4> boxes = valueBoxes();
    for (int i = 0; i < 4; ++i) {
        // knownValue_ counts from 1 and the array from 0, so 2 keeps boxes[1], the VSWR. Without
        // the clearing, a return loss left from the last calculation would be found first and win
        // over a newly typed VSWR.
        if (i != knownValue_ - 1)
            boxes[i]->clear();
    }

    const bool lengthsGiven = !txtPhyLength->text().isEmpty() && !txtPropVel->text().isEmpty();
    if (lengthsGiven && meascalc::leadingNumber(txtPhyLength) != 0
        && meascalc::leadingNumber(txtPropVel) != 0) {
        const std::optional<double> physical = meascalc::valueOf(txtPhyLength);
        const std::optional<double> velocity = meascalc::valueOf(txtPropVel);
        // A length that starts as a number but is none ends OK where it stands.
        if (!physical || !velocity || *velocity == 0)
            return;
        // The velocity divides as a fraction: 10 m at 0.5 gives 20 m.
        txtElecLength->setText(text::toLocaleSeparator(text::plainNumberText(*physical / *velocity)));
    } else {
        txtElecLength->clear();
    }

    if (const std::optional<double> rl = meascalc::valueOf(txtRL)) {
        // The sign typed does not matter: 20 and -20 both give r = 20. The conversions are handed
        // the negative form, -20, and the box shows the positive one.
        const double r = std::abs(*rl);
        const double rho = RLToRho(-r);
        ShowResults(r, RLToVSWR(-r), rho, RhoToTransmitted(rho));
        return;
    }
    // A VSWR below 1 is refused. With 0.5 typed, the later tests find only cleared boxes and the
    // method runs on to the message below.
    if (const std::optional<double> s = meascalc::valueOf(txtVSWR); s && *s >= 1) {
        const double rho = VSWRToRho(*s);
        ShowResults(std::abs(VSWRToRL(*s)), *s, rho, RhoToTransmitted(rho));
        return;
    }
    if (const std::optional<double> rho = meascalc::valueOf(txtReflCoeff); rho && *rho >= 0 && *rho <= 1) {
        ShowResults(std::abs(RhoToRL(*rho)), RhoToVSWR(*rho), *rho, RhoToTransmitted(*rho));
        return;
    }
    if (const std::optional<double> t = meascalc::valueOf(txtTransmitted); t && *t >= 0 && *t <= 100) {
        // The other conversions start from the reflection coefficient, so the percentage is turned
        // into that first. The typed figure itself is passed on unchanged.
        const double rho = TransmittedToRho(*t);
        ShowResults(std::abs(RhoToRL(rho)), RhoToVSWR(rho), rho, *t);
        return;
    }
    // With both length boxes filled, a missing or refused match value is not reported as an error.
    if (lengthsGiven)
        return;
    LblCalcMain->setText(QStringLiteral("No valid data was entered."));
    LblCalcMain->setStyleSheet(QStringLiteral("color: red"));
    LblCalcMain->setAlignment(Qt::AlignCenter);
    // Puts the focus where leaving it restores the instruction: eventFilter calls resetMessage()
    // when cmdClear loses focus.
    cmdClear->setFocus();
}

// knownValue_ keeps its code, as clear() emits no textEdited; the next typing sets it.
void frmMeasCalc::cmdClear_Click()
{
    resetMessage();
    for (QLineEdit* box :
        {txtRL, txtVSWR, txtReflCoeff, txtTransmitted, txtPhyLength, txtPropVel, txtElecLength})
        box->clear();
}

// Returning true consumes Enter and Escape. Everything else goes on to the watched control, even
// where it was acted on here.
bool frmMeasCalc::eventFilter(QObject* watched, QEvent* event)
{
    const std::array<QLineEdit*, 4> boxes = valueBoxes();
    // Must stay in the order of valueBoxes(), since a click on labels[i] moves the focus to
    // boxes[i].
    const std::array<QObject*, 4> labels = {lblRL, lblVSWR, lblReflCoeff, lblTransmitted};
    switch (event->type()) {
    case QEvent::FocusOut:
        if (watched == cmdClear)
            resetMessage();
        return false;
    case QEvent::MouseButtonPress:
        for (int i = 0; i < 4; ++i) {
            if (watched == labels[i])
                boxes[i]->setFocus();
        }
        return false;
    case QEvent::KeyPress:
        break;
    default:
        return false;
    }
    const int key = static_cast<QKeyEvent*>(event)->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (key == Qt::Key_Escape) {
        close();
        return true;
    }
    if (!enter)
        return false;
    cmdOK_Click();
    return true;
}

// Gets the keys that no child has taken. F1 arrives this way because eventFilter lets it pass, and
// Escape does when the window itself has the focus.
void frmMeasCalc::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    if (event->key() == Qt::Key_F1) {
        HelpFile::show(meascalc::HelpContext);
        return;
    }
    QWidget::keyPressEvent(event);
}

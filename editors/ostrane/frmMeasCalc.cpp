/*
 * Converts between antenna gain and antenna factor at one frequency, in a small tool window that
 * showFor keeps per owner. The Calculate button, the Enter key and focus reaching txtfactor_ all
 * lead to compute, which reads the three boxes and fills one of them; whether the gain box holds
 * text decides the direction. eventFilter, installed on the labels, boxes and buttons, carries the
 * keyboard and focus rules. The panel label serves both the mode description and the frequency
 * prompt, so showModeText has to run to bring the description back.
 */
#include "frmMeasCalc.h"

#include "AntennaFactor.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include <Numbers.h>
#include <Twips.h>
#include <cmath>

namespace ostrane {

namespace calculator {

const QString ModeText
    = QStringLiteral("Factor  => Gain    @ Specified Freq     Gain    =>  Factor @ Specified Freq");
const QString FrequencyPrompt = QStringLiteral("      Please enter Frequency (MHz)");

// Lets control characters through, so that Backspace (8), Tab (9) and shortcuts such as Ctrl+C (3)
// still work in the boxes.
bool acceptedKey(QChar key)
{
    return key.unicode() < 32 || key.isDigit() || key == u'.' || key == u'-' || key == u',';
}

std::optional<double> boxNumber(const QLineEdit& box)
{
    return text::parseUserNumber(box.text().trimmed());
}

} // namespace calculator

frmMeasCalc& frmMeasCalc::showFor(QWidget* owner)
{
    // Only direct children count, so a calculator that belongs to a nested widget is not picked
    // up.
    frmMeasCalc* calc = owner->findChild<frmMeasCalc*>(QString(), Qt::FindDirectChildrenOnly);
    if (!calc) {
        calc = new frmMeasCalc(owner);
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect area = screen->geometry();
            // setFixedSize in the constructor has already settled the size, so centring works
            // before the first show: a screen 1920 wide and a window 240 wide give x = 840.
            calc->move((area.width() - calc->width()) / 2, (area.height() - calc->height()) / 2);
        }
    } else if (!calc->isVisible()) {
        // Closing only hides the dialog, so the old entries are still there on reopening; a
        // calculator that is still open keeps its entries.
        calc->clear();
    }
    calc->show();
    calc->raise();
    calc->activateWindow();
    return *calc;
}

frmMeasCalc::frmMeasCalc(QWidget* owner)
    : QDialog(owner, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint)
    , lblCalcMain_(new QLabel)
    , lblRL_(new QLabel(QStringLiteral("Frequency (MHz)"), this))
    , lblVSWR_(new QLabel(QStringLiteral("Antenna Gain (dBi)"), this))
    , lblReflCoeff_(new QLabel(QStringLiteral("Antenna Factor (dB)"), this))
    , txtFREQ_(new QLineEdit(this))
    , txtGain_(new QLineEdit(this))
    , txtfactor_(new QLineEdit(this))
    , cmdOK_(new QPushButton(QStringLiteral("&Calculate"), this))
    , cmdClear_(new QPushButton(QStringLiteral("&Clear"), this))
    , cmdCancel_(new QPushButton(QStringLiteral("Clo&se"), this))
{
    setObjectName(QStringLiteral("frmMeasCalc"));
    setWindowTitle(QStringLiteral("Measurement Calculator"));
    QFont bold = font();
    bold.setBold(true);
    bold.setPointSizeF(8.25);
    setFont(bold);
    setFixedSize(ui::twipsSize(3660, 3270));

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("MsgPanel"));
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    panel->setGeometry(ui::twipsRect(120, 90, 3360, 660));
    // Created without a parent because the panel did not exist yet; setParent hands over the
    // ownership.
    lblCalcMain_->setParent(panel);
    lblCalcMain_->setObjectName(QStringLiteral("LblCalcMain"));
    lblCalcMain_->setWordWrap(true);
    lblCalcMain_->setGeometry(ui::twipsRect(60, 45, 3240, 570));
    QPalette blue = lblCalcMain_->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    lblCalcMain_->setPalette(blue);

    int top = 900;
    for (auto [label, box, labelName, boxName] :
        {std::tuple {lblRL_, txtFREQ_, "lblRL", "txtFREQ"}, {lblVSWR_, txtGain_, "lblVSWR", "txtGain"},
            {lblReflCoeff_, txtfactor_, "lblReflCoeff", "txtfactor"}}) {
        label->setObjectName(QLatin1String(labelName));
        box->setObjectName(QLatin1String(boxName));
        label->setAlignment(Qt::AlignCenter);
        label->setFrameShape(QFrame::Box);
        label->setGeometry(ui::twipsRect(120, top, 2040, 345));
        box->setGeometry(ui::twipsRect(2220, top, 1260, 345));
        label->installEventFilter(this);
        box->installEventFilter(this);
        top += 480;
    }
    int left = 120;
    for (auto [button, name] :
        {std::pair {cmdOK_, "CmdOK"}, {cmdClear_, "cmdClear"}, {cmdCancel_, "CmdCancel"}}) {
        button->setObjectName(QLatin1String(name));
        // Auto-default buttons would let a QDialog press one of them on Enter; here eventFilter
        // decides what Enter does.
        button->setAutoDefault(false);
        button->setGeometry(ui::twipsRect(left, 2400, 1060, 420));
        button->installEventFilter(this);
        // The left edges are 120, 1270 and 2420, so the last button ends at 3480, flush with the
        // panel and the boxes.
        left += 1150;
    }
    connect(cmdOK_, &QPushButton::clicked, this, &frmMeasCalc::calculate);
    connect(cmdClear_, &QPushButton::clicked, this, &frmMeasCalc::clear);
    connect(cmdCancel_, &QPushButton::clicked, this, &QDialog::close);
    showModeText();
}

void frmMeasCalc::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    txtFREQ_->setFocus();
}

void frmMeasCalc::showModeText()
{
    lblCalcMain_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lblCalcMain_->setText(calculator::ModeText);
}

void frmMeasCalc::calculate()
{
    compute(false);
    // The focus moves here and not in compute, because compute also runs while txtfactor_ is being
    // entered.
    cmdOK_->setFocus();
}

// With text in the gain box the factor is computed and overwritten; only a blank gain box makes
// the factor the input. A gain filled in by one run is therefore the input of the next, until it
// is emptied.
void frmMeasCalc::compute(bool enteringFactor)
{
    const QString frequencyText = txtFREQ_->text().trimmed();
    if (frequencyText.isEmpty()) {
        lblCalcMain_->setText(calculator::FrequencyPrompt);
        return;
    }
    const auto read = text::parseUserNumber(frequencyText);
    if (!read || *read == 0)
        return;
    // The sign is dropped, so -100 is computed as 100; zero has already ended the method.
    const double frequency = std::abs(*read);
    if (txtGain_->text().trimmed().isEmpty()) {
        if (enteringFactor && txtfactor_->text().trimmed().isEmpty())
            return;
        const auto factor = calculator::boxNumber(*txtfactor_);
        const auto gain = factor ? antennafactor::gainOf(frequency, *factor) : std::nullopt;
        if (!gain)
            return;
        txtGain_->setText(antennafactor::shown(*gain, u"##.00"));
        return;
    }
    const auto gain = calculator::boxNumber(*txtGain_);
    const auto factor = gain ? antennafactor::factorOf(frequency, *gain) : std::nullopt;
    if (factor)
        txtfactor_->setText(antennafactor::shown(*factor, u"##.00"));
}

void frmMeasCalc::clear()
{
    showModeText();
    txtFREQ_->clear();
    txtGain_->clear();
    txtfactor_->clear();
}

bool frmMeasCalc::eventFilter(QObject* watched, QEvent* event)
{
    const bool box = watched == txtFREQ_ || watched == txtGain_ || watched == txtfactor_;
    const bool button = watched == cmdOK_ || watched == cmdClear_ || watched == cmdCancel_;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (watched == lblRL_)
            txtFREQ_->setFocus();
        else if (watched == lblVSWR_)
            txtGain_->setFocus();
        else if (watched == lblReflCoeff_)
            txtfactor_->setFocus();
        break;
    case QEvent::FocusIn:
        // The filter runs before the box handles the focus itself, so tabbing on from the gain box
        // shows the factor at once. A click on lblReflCoeff_ gets here too, by moving the focus.
        if (watched == txtfactor_)
            compute(true);
        break;
    case QEvent::FocusOut:
        if (watched == cmdClear_)
            showModeText();
        break;
    case QEvent::KeyPress: {
        if (!box && !button)
            break;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape) {
            close();
            return true;
        }
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (watched == txtFREQ_) {
                // The old gain and factor belong to the previous frequency, so they go before the
                // calculation.
                txtGain_->clear();
                txtfactor_->clear();
            }
            // Enter calculates on the Clear and Close buttons as well; returning true keeps the
            // key from the button.
            calculate();
            return true;
        }
        if (box && !key->text().isEmpty() && !calculator::acceptedKey(key->text().at(0)))
            return true;
        break;
    }
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace ostrane

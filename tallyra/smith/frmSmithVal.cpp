/*
 * Shows one trace point of a Smith window as frequency, reflection, impedance, RL and VSWR, and
 * lets the user step through the points or type a frequency. One dialog serves the Smith windows
 * in turn and follows the one it was last given. ShowSmithValues notes that window's tag,
 * showPointOf fetches the point and ShowValues fills the fields. Arrows and OK find the window
 * again by its tag through activateFollowed, so no window pointer is kept between events.
 */
#include "frmSmithVal.h"

#include "frmNewPESmith.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

#include <App_Main.h>
#include <HelpFile.h>
#include <KorvMath.h>
#include <Numbers.h>
#include <Twips.h>
#include <WindowPools.h>
#include <algorithm>
#include <frmMain.h>

namespace smithvalues {

constexpr int HelpTopic = 33;
constexpr int ClientWidth = 2535;
constexpr int ClientHeight = 3405;
constexpr int ShiftStep = 10;

// The QPointer turns null when the dialog is deleted on closing, which tells load to make a new
// one.
QPointer<frmSmithVal>& instance()
{
    static QPointer<frmSmithVal> dialog;
    return dialog;
}

QRect twips(int left, int top, int width, int height)
{
    return QRect(
        ui::twipsToPixels(left), ui::twipsToPixels(top), ui::twipsToPixels(width), ui::twipsToPixels(height));
}

QLabel* label(QWidget* parent, const QString& text, const QRect& place)
{
    auto* item = new QLabel(text, parent);
    item->setGeometry(place);
    return item;
}

QFrame* framedBox(QWidget* parent, int top)
{
    auto* box = new QFrame(parent);
    box->setFrameShape(QFrame::Box);
    box->setGeometry(twips(870, top, 1605, 585));
    return box;
}

} // namespace smithvalues

frmSmithVal& frmSmithVal::load()
{
    QPointer<frmSmithVal>& dialog = smithvalues::instance();
    if (!dialog)
        dialog = new frmSmithVal(App_Main::MainWindow());
    if (!dialog->isVisible())
        dialog->show();
    return *dialog;
}

// May give null: the dialog exists only from a call of load until it is closed.
frmSmithVal* frmSmithVal::loaded()
{
    return smithvalues::instance().data();
}

void frmSmithVal::closeIfFollowing(int tag)
{
    if (frmSmithVal* dialog = loaded();
        dialog && dialog->isVisible() && dialog->get_current_smith_tag() == tag)
        dialog->close();
}

frmSmithVal::frmSmithVal(QWidget* owner)
    // A tool window of the main window, above that window only: never above another program,
    // nor above a dialog the program opens after it.
    : QDialog(owner, Qt::Tool)
{
    using smithvalues::label;
    using smithvalues::twips;
    setObjectName(QStringLiteral("frmSmithVal"));
    setWindowTitle(QStringLiteral("Smith Chart Values"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Keeps the focus in the chart window when a hot spot brings the dialog up.
    setAttribute(Qt::WA_ShowWithoutActivating);
    QFont bold = font();
    bold.setPointSizeF(8.25);
    bold.setBold(true);
    setFont(bold);
    setFixedSize(ui::twipsToPixels(smithvalues::ClientWidth), ui::twipsToPixels(smithvalues::ClientHeight));

    LbDataPt = label(this, QString(), twips(870, 120, 795, 375));
    LbDataPt->setFrameShape(QFrame::Box);
    LbDataPt->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    UpDown2Up = new QToolButton(this);
    UpDown2Up->setArrowType(Qt::UpArrow);
    // The upper arrow ends at 90 + 233 = 323, where the lower one begins, so the pair meets
    // without a gap.
    UpDown2Up->setGeometry(twips(1665, 90, 240, 233));
    UpDown2Down = new QToolButton(this);
    UpDown2Down->setArrowType(Qt::DownArrow);
    UpDown2Down->setGeometry(twips(1665, 323, 240, 232));
    for (QToolButton* arrow : {UpDown2Up, UpDown2Down}) {
        arrow->setFocusPolicy(Qt::NoFocus);
        // The filter sees the press before the button does, so the step size is set by the time
        // clicked arrives.
        arrow->installEventFilter(this);
    }
    connect(UpDown2Up, &QToolButton::clicked, this, [this] { stepUpDown(1); });
    connect(UpDown2Down, &QToolButton::clicked, this, [this] { stepUpDown(-1); });

    txtFreq = new QLineEdit(this);
    txtFreq->setGeometry(twips(870, 600, 1035, 375));
    txtFreq->setAlignment(Qt::AlignRight);
    QPalette blue = txtFreq->palette();
    blue.setColor(QPalette::Text, Qt::blue);
    txtFreq->setPalette(blue);
    txtFreq->installEventFilter(this);
    txtFUnit = label(this, QString(), twips(1980, 660, 495, 300));

    QFrame* reflection = smithvalues::framedBox(this, 1020);
    // Positions of labels in a box count from the box's corner, not the dialog's.
    txtRho = label(reflection, QString(), twips(60, 45, 1485, 255));
    txtPhase = label(reflection, QString(), twips(60, 300, 1485, 255));
    QFrame* impedance = smithvalues::framedBox(this, 1620);
    txtR = label(impedance, QString(), twips(60, 45, 1485, 240));
    txtX = label(impedance, QString(), twips(60, 285, 1485, 255));
    QFrame* loss = smithvalues::framedBox(this, 2220);
    txtRL = label(loss, QString(), twips(60, 60, 1485, 240));
    txtSWR = label(loss, QString(), twips(60, 300, 1485, 255));

    // "Data Point" takes two lines where the font is wider than the design's.
    label(this, QStringLiteral("Data Point"), twips(75, 75, 780, 450))->setWordWrap(true);
    const std::pair<const char*, int> captions[] = {{"Freq", 630}, {"Rho", 1065}, {"Phase", 1320},
        {"r", 1665}, {"x", 1905}, {"RL", 2280}, {"VSWR", 2520}};
    for (const auto& [caption, top] : captions)
        label(this, QString::fromLatin1(caption), twips(75, top, 735, 300));

    SmithCmOK = new QPushButton(QStringLiteral("&OK"), this);
    SmithCmOK->setGeometry(twips(120, 3000, 1095, 375));
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setGeometry(twips(1320, 3000, 1095, 375));
    for (QPushButton* button : {SmithCmOK, cmdClose}) {
        // Push buttons in a QDialog answer Enter by default; here eventFilter handles Enter in the
        // frequency field instead.
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    connect(SmithCmOK, &QPushButton::clicked, this, [this] { SmithCmOK_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, &frmSmithVal::close);

    if (owner)
        move(owner->geometry().center() - rect().center());
}

void frmSmithVal::ShowSmithValues(frmNewPESmith& window, qint16 array_pt)
{
    current_smith_tag_ = static_cast<qint16>(window.Tag.toInt());
    // A Shift step from earlier does not carry over to a newly chosen point.
    upDownStep_ = 1;
    showPointOf(window, array_pt);
}

void frmSmithVal::showPointOf(frmNewPESmith& window, qint16 point)
{
    qint16 count = 0;
    double freq = 0;
    double rho = 0;
    double phase = 0;
    QString unit;
    // The call clamps point, which is this method's own copy, so ShowValues gets the index that
    // was really read.
    window.GetSmithValuesGivenArrayPoint(0, point, count, freq, rho, phase, unit);
    // stepUpDown passes both bounds to std::clamp, which needs the upper one not to be below the
    // lower, even for an empty trace.
    upDownMax_ = std::max<int>(count, upDownMin_);
    ShowValues(point, freq, rho, phase, unit);
}

// Takes a point counted from 0 and shows it counted from 1, so point 0 reads 1. The label is set
// directly and not through LbDataPt_Change, so no second lookup follows.
void frmSmithVal::ShowValues(qint16 point, double freq, double rho, double phase, const QString& unit)
{
    double r = 0;
    double x = 0;
    KorvMath::GammaToImpedance(rho, phase, r, x);
    upDownValue_ = point + 1;
    LbDataPt->setText(QString::number(point + 1));
    txtFreq->setText(text::formatLocalePicture(freq, u"###0.00#"));
    txtRho->setText(text::formatLocalePicture(rho, u"0.000"));
    txtPhase->setText(text::formatLocalePicture(phase, u"##0.0") + QStringLiteral(" deg"));
    txtR->setText(text::formatLocalePicture(r, u"##0.00"));
    txtX->setText(text::formatLocalePicture(x, u"##0.00"));
    txtRL->setText(text::formatLocalePicture(KorvMath::RhoToRL(rho), u"##0.00") + QStringLiteral(" dB"));
    txtSWR->setText(text::formatLocalePicture(KorvMath::RhoToVSWR(rho), u"##0.00"));
    txtFUnit->setText(unit);
}

frmNewPESmith* frmSmithVal::activateFollowed()
{
    WindowPool& pool = App_Main::Pool(WindowKind::NewPESmith);
    const DocState* state = pool.States(current_smith_tag_);
    // A slot marked free has no window to follow; callers then look up no values.
    if (!state || state->Free == -1)
        return nullptr;
    auto* window = qobject_cast<frmNewPESmith*>(pool.existingForm(current_smith_tag_));
    if (!window)
        return nullptr;
    frmMain* main = App_Main::MainWindow();
    // Without a main window or an MDI frame the activation is skipped, but the window is still
    // returned.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget()); main && frame)
        main->mdiArea()->setActiveSubWindow(frame);
    return window;
}

void frmSmithVal::stepUpDown(int direction)
{
    // With upDownMax_ at 201, a Shift step up from 195 gives 205 and is cut to 201. At a bound the
    // value stays the same and nothing is looked up.
    const int value = std::clamp(upDownValue_ + direction * upDownStep_, upDownMin_, upDownMax_);
    if (value == upDownValue_)
        return;
    upDownValue_ = value;
    LbDataPt_Change(QString::number(value));
}

void frmSmithVal::LbDataPt_Change(const QString& text)
{
    if (text == LbDataPt->text())
        return;
    LbDataPt->setText(text);
    // Back to counting from 0: 201 gives 200. Text that is no number gives -1, which the lookup
    // raises to 0.
    const auto point = static_cast<qint16>(text::roundHalfEven(text::parseNumber(text).value_or(0) - 1));
    if (frmNewPESmith* window = activateFollowed())
        showPointOf(*window, point);
}

void frmSmithVal::SmithCmOK_Click()
{
    // Parsed first, so text that is no number leaves the fields and the active window alone.
    const auto frequency = text::parseUserNumber(txtFreq->text());
    if (!frequency)
        return;
    frmNewPESmith* window = activateFollowed();
    if (!window)
        return;
    // The field then shows the frequency of the point found in place of the typed one.
    showPointOf(*window, window->GetArrayPointGivenPEGraphFreq(0, *frequency));
}

bool frmSmithVal::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress && (watched == UpDown2Up || watched == UpDown2Down)) {
        const auto* press = static_cast<QMouseEvent*>(event);
        // The step size holds for the click that follows; the press itself is passed on, or the
        // button would never report a click.
        upDownStep_ = press->modifiers().testFlag(Qt::ShiftModifier) ? smithvalues::ShiftStep : 1;
    }
    if (event->type() == QEvent::KeyPress && watched == txtFreq) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            SmithCmOK_Click();
            SmithCmOK->setFocus();
            // Ends the key's handling here, so that neither the field nor the dialog acts on it as
            // well.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmSmithVal::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1) {
        HelpFile::show(smithvalues::HelpTopic);
        return;
    }
    // Other keys keep QDialog's handling, such as Escape to dismiss the dialog.
    QDialog::keyPressEvent(event);
}

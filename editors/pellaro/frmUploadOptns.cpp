/*
 * Asks how an upload treats the unit's table and hands the answer back through three references to
 * the caller's variables. The constructor builds the controls, connects them and lastly lets
 * fitToFont widen the layout. Nothing reaches the caller until the dialog closes: Upload writes
 * all three values, while reject writes the abort flag alone, so the two choices keep their
 * earlier values. Flags use -1 for yes and 0 for no.
 */
#include "frmUploadOptns.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <Twips.h>
#include <algorithm>

namespace pellaro {

// The references are kept, not copied, so the caller's three variables must outlive the dialog.
frmUploadOptns::frmUploadOptns(
    qint16& abortFlag, qint16& uploadAppend, qint16& replaceMatching, QWidget* owner)
    : QDialog(
        owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
    , abortFlag_(abortFlag)
    , uploadAppend_(uploadAppend)
    , replaceMatching_(replaceMatching)
    , label_(new QLabel(this))
    , optnReplace_(new QRadioButton(QStringLiteral("Overwrite Unit Signal Standard Table"), this))
    , optnAppend_(new QRadioButton(QStringLiteral("Append to Unit Signal Standard Table"), this))
    , chkReplace_(new QCheckBox(QStringLiteral("Replace matching signal standards"), this))
    , bttnCancel_(new QPushButton(QStringLiteral("Cancel"), this))
    , bttnUpload_(new QPushButton(QStringLiteral("Upload"), this))
{
    setObjectName(QStringLiteral("frmUploadOptns"));
    setWindowTitle(QStringLiteral("Upload Options"));

    // The question stands on an opaque box, the choices in a frame below it.
    auto* shape1 = new QFrame(this);
    shape1->setObjectName(QStringLiteral("Shape1"));
    shape1->setFrameShape(QFrame::Box);
    shape1->setAutoFillBackground(true);
    shape1->setBackgroundRole(QPalette::Base);
    shape1->setGeometry(ui::twipsRect(150, 120, 3405, 525));
    auto* shape2 = new QFrame(this);
    shape2->setObjectName(QStringLiteral("Shape2"));
    shape2->setFrameShape(QFrame::Box);
    shape2->setGeometry(ui::twipsRect(150, 630, 3405, 1065));
    // The frames were created after the controls and would otherwise cover them. Shape1 ends at
    // 645 twips and Shape2 starts at 630, so lowering Shape2 last puts it beneath Shape1 where
    // they overlap.
    shape1->lower();
    shape2->lower();

    label_->setObjectName(QStringLiteral("Label"));
    label_->setText(QStringLiteral("What do you want to do with the existing Signal Standard Table?"));
    label_->setWordWrap(true);
    label_->setForegroundRole(QPalette::Text);
    label_->setGeometry(ui::twipsRect(330, 150, 3045, 465));

    optnReplace_->setObjectName(QStringLiteral("optnReplace"));
    optnAppend_->setObjectName(QStringLiteral("optnAppend"));
    chkReplace_->setObjectName(QStringLiteral("chkReplace"));
    bttnCancel_->setObjectName(QStringLiteral("bttnCancel"));
    bttnUpload_->setObjectName(QStringLiteral("bttnUpload"));
    optnReplace_->setGeometry(ui::twipsRect(300, 720, 3165, 255));
    optnAppend_->setGeometry(ui::twipsRect(300, 1020, 3165, 255));
    chkReplace_->setGeometry(ui::twipsRect(570, 1350, 2865, 255));
    bttnCancel_->setGeometry(ui::twipsRect(960, 1800, 1245, 435));
    bttnUpload_->setGeometry(ui::twipsRect(2310, 1800, 1245, 435));

    optnReplace_->setChecked(true);
    chkReplace_->setChecked(true);
    chkReplace_->setEnabled(false);
    bttnUpload_->setDefault(true);
    // Without autoDefault a focused Cancel does not take over the Enter key, which still presses
    // Upload.
    bttnCancel_->setAutoDefault(false);

    // The clicked signal comes from the user, not from setChecked, so the starting state above
    // disables the box itself. Disabling leaves its tick alone: unticked under Append, it still
    // yields 0 after a switch back to Overwrite.
    connect(optnAppend_, &QRadioButton::clicked, this,
        [this] { chkReplace_->setEnabled(optnAppend_->isChecked()); });
    connect(optnReplace_, &QRadioButton::clicked, this,
        [this] { chkReplace_->setEnabled(!optnReplace_->isChecked()); });
    // The results are written before accept, which ends the dialog and lets waiting code read
    // them.
    connect(bttnUpload_, &QPushButton::clicked, this, [this] {
        abortFlag_ = 0;
        uploadAppend_ = optnAppend_->isChecked() ? -1 : 0;
        replaceMatching_ = chkReplace_->isChecked() ? -1 : 0;
        accept();
    });
    connect(bttnCancel_, &QPushButton::clicked, this, &frmUploadOptns::reject);

    // This needs the texts and design geometry in place, because it measures the one and shifts
    // the other.
    fitToFont(*shape1, *shape2);
}

void frmUploadOptns::fitToFont(QWidget& shape1, QWidget& shape2)
{
    // The choices keep their places and grow where the font needs more room than the design's;
    // the boxes, the buttons and the window follow them.
    int right = shape1.geometry().right();
    for (QWidget* choice : std::initializer_list<QWidget*> {optnReplace_, optnAppend_, chkReplace_}) {
        choice->resize(std::max(choice->width(), choice->sizeHint().width()), choice->height());
        right = std::max(right, choice->geometry().right() + ui::twipsToPixels(90));
    }
    // Never negative, since right starts at the box's own edge. If the box ends at pixel 236 and a
    // choice at 250 with a 6 pixel margin, right is 256 and everything grows by 20.
    const int grown = right - shape1.geometry().right();
    shape1.resize(shape1.width() + grown, shape1.height());
    shape2.resize(shape2.width() + grown, shape2.height());
    label_->resize(label_->width() + grown, label_->height());
    for (QPushButton* button : {bttnCancel_, bttnUpload_})
        button->move(button->x() + grown, button->y());
    // Inside, the boxes and buttons with the margin they keep on the left and at the top; the
    // window's frame and title bar come on top of that.
    setFixedSize(shape1.geometry().right() + 1 + ui::twipsToPixels(150), ui::twipsToPixels(2355));
}

void frmUploadOptns::reject()
{
    // Esc arrives here as well as Cancel, so the flag is set for both, before the base class
    // closes the dialog.
    abortFlag_ = -1;
    QDialog::reject();
}

} // namespace pellaro

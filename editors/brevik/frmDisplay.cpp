/*
 * Asks which platform a cable list is for and leaves the answer in the global Cable_Platform,
 * which the caller reads once the dialog has closed. The dialog's result is not passed on, so a
 * closed dialog looks to the caller like the earlier answer given again.
 */
#include "frmDisplay.h"

#include "CableGlobals.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <ToolWindow.h>
#include <Twips.h>

namespace brevik {

frmDisplay::frmDisplay(QWidget* parent)
    : QDialog(parent,
        Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QStringLiteral("Select Platform"));
    // The width is fixed before the layout is made, because the height at the end is worked out
    // from it.
    setFixedWidth(ui::twipsToPixels(5130));

    auto* currentText = new QLabel(
        QStringLiteral(
            "If the model is VQ3645F/R984H/R862H/R917H and the firmware version is greater than V3.00, "
            "OR If the model is R460H/R470H, select \"Current Platform\" "),
        this);
    currentText->setObjectName(QStringLiteral("lblCurrent"));
    currentText->setWordWrap(true);
    auto* current = new QPushButton(QStringLiteral("Current Platform"), this);
    current->setObjectName(QStringLiteral("cmdCurrent"));
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setLineWidth(3);
    auto* oldText = new QLabel(
        QStringLiteral("For all other models/firmware versions, select \"Old Platform\"."), this);
    oldText->setObjectName(QStringLiteral("lblOld"));
    oldText->setWordWrap(true);
    auto* old = new QPushButton(QStringLiteral("Old Platform"), this);
    old->setObjectName(QStringLiteral("cmdOld"));

    // Each button stores its answer before accept() ends the dialog, so the value is in place when
    // askUnlessSkipped returns.
    connect(current, &QPushButton::clicked, this, [this] {
        Cable_Platform = 2;
        accept();
    });
    connect(old, &QPushButton::clicked, this, [this] {
        Cable_Platform = 1;
        accept();
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(currentText);
    layout->addWidget(current, 0, Qt::AlignHCenter);
    layout->addSpacing(8);
    layout->addWidget(line);
    layout->addSpacing(8);
    layout->addWidget(oldText);
    layout->addWidget(old, 0, Qt::AlignHCenter);
    // The fixed border: the designed height, or what the wrapped texts need when that is more.
    setFixedHeight(qMax(ui::twipsToPixels(3315), heightForWidth(width())));
}

// When skipped, Cable_Platform keeps whatever an earlier answer or other code left in it, and the
// caller goes on with that value.
void frmDisplay::askUnlessSkipped(QWidget* parent)
{
    if (Skip_Platform_Prompt == 1)
        return;
    frmDisplay question(parent);
    ui::ExecBesideToolWindows(question);
}

} // namespace brevik

/*
 * Asks whether an upload adds to the instrument's list or replaces it, and leaves the answer in
 * the global Upload_Mode. The current-layout upload reads it right after ask() returns and, for 1,
 * first queries the instrument's cables into the sheet.
 */
#include "frmUploadDialog.h"

#include "CableGlobals.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include <ToolWindow.h>

namespace brevik {

frmUploadDialog::frmUploadDialog(QWidget* parent)
    : QDialog(parent,
        Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QStringLiteral("Upload Dialog"));
    auto* append = new QPushButton(QStringLiteral("&Add"), this);
    append->setObjectName(QStringLiteral("cmdAppend"));
    auto* replace = new QPushButton(QStringLiteral("Replace"), this);
    replace->setObjectName(QStringLiteral("cmdReplace"));
    auto* appendText
        = new QLabel(QStringLiteral("- Adds the new list to the existing list in     the Unit."), this);
    auto* replaceText
        = new QLabel(QStringLiteral("- Replace the existing list in the unit with   the new list."), this);
    // The texts break at their runs of blanks, where their first lines end.
    const QFontMetrics metrics = appendText->fontMetrics();
    // The wider of the two first lines, plus one average character of slack, becomes the width of
    // both labels. Measured in the label's own font, it keeps the breaks in place when the font
    // changes.
    const int firstLines
        = std::max(metrics.horizontalAdvance(QStringLiteral("- Adds the new list to the existing list in ")),
            metrics.horizontalAdvance(QStringLiteral("- Replace the existing list in the unit with ")));
    for (QLabel* text : {appendText, replaceText}) {
        text->setWordWrap(true);
        text->setFixedWidth(firstLines + metrics.averageCharWidth());
    }
    connect(append, &QPushButton::clicked, this, [this] {
        Upload_Mode = 1;
        accept();
    });
    connect(replace, &QPushButton::clicked, this, [this] {
        Upload_Mode = 0;
        accept();
    });
    auto* layout = new QGridLayout(this);
    layout->addWidget(append, 0, 0, Qt::AlignTop);
    layout->addWidget(appendText, 0, 1);
    layout->addWidget(replace, 1, 0, Qt::AlignTop);
    layout->addWidget(replaceText, 1, 1);
    // The dialog takes the size its layout asks for and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// Upload_Mode is not reset here: the caller sets it to 0 beforehand, as uploadCurrentList does, or
// closing the dialog would repeat an earlier 1.
void frmUploadDialog::ask(QWidget* parent)
{
    frmUploadDialog choice(parent);
    ui::ExecBesideToolWindows(choice);
}

} // namespace brevik

/*
 * Ties a grid to the cable sheet kept in its cells, to the list file and to the instrument
 * transfer. The constructor settles the platform first and then builds the columns, so loading,
 * saving and transfers work on a sheet that already has its layout. Edits pass two hooks: one
 * filters single keys, the other judges the finished text.
 */
#include "frmDocument.h"

#include "CableCellLimits.h"
#include "CableGlobals.h"
#include "CableListFile.h"
#include "frmDisplay.h"

#include <QCoreApplication>
#include <QLabel>

#include <EditorFrame.h>
#include <MessageBox.h>
#include <Twips.h>

namespace brevik {

// sheet_ works on the grid's own cells and transfer_ on sheet_, so the members must stay declared
// in that order. The label is connected before buildLayout, so a count announced there reaches it.
frmDocument::frmDocument(editorframe::EditorFrame& frame)
    : frame_(frame)
    , sheet_(grid().cells())
    , transfer_(frame, sheet_, this)
{
    connect(&sheet_, &CableSheet::labelChanged, &countLabel(), &QLabel::setText);
    connect(&grid(), &grid::GridView::keyDown, this, &frmDocument::keyDown);
    grid().setKeyPressEditHook([this](int row, int col, int& keyAscii) { keyPressEdit(row, col, keyAscii); });
    grid().setValidateEditHook(
        [](int, int col, const QString& text) { return cablecells::refusal(col, text); });
    connect(&grid(), &grid::GridView::editRefused, this, [this](int, int col, const QString& reason) {
        ui::MsgBox(grid().cells().textMatrix(0, col) + QStringLiteral(": ") + reason,
            ui::vbOKOnly | ui::vbExclamation, QCoreApplication::applicationName());
    });

    frmDisplay::askUnlessSkipped(&frame_);
    // Only 1 gives the old layout; any other value, also one left by a closed question, gives the
    // current one.
    if (Cable_Platform == 1) {
        sheet_.buildLayout(ListLayout::Old);
    } else {
        Instrument_Family = 23;
        sheet_.buildLayout(ListLayout::Current);
    }
}

bool frmDocument::save(const QString& path)
{
    // SaveCableList and LoadCableList report success as -1, turned here into the bool the base
    // class takes.
    return saveList(path, [this, &path] { return SaveCableList(sheet_, path) == -1; });
}

bool frmDocument::load(const QString& path)
{
    return loadList(path, [this, &path] { return LoadCableList(sheet_, path) == -1; });
}

void frmDocument::layOutNewDocument()
{
    const bool current = Cable_Platform == 2 || Instrument_Family == 23 || Instrument_Family == 30;
    sheet_.set_total_cable(current ? CurrentCables : OldCables);
}

std::optional<editorframe::EditorDocument::FrameSize> frmDocument::frameSize() const
{
    return FrameSize {ui::twipsSize(8520, 5715), QSize(0, 0)};
}

// The shift value must match exactly: 1 pastes and 2 copies with Insert, while a combination such
// as 3 does nothing.
void frmDocument::keyDown(int key, int shift)
{
    if (key == Qt::Key_Insert && shift == 0) {
        frame_.editCopy();
        frame_.editPaste();
    } else if (key == Qt::Key_Insert && shift == 2) {
        frame_.editCopy();
    } else if (key == Qt::Key_Insert && shift == 1) {
        frame_.editPaste();
    } else if (key == Qt::Key_Delete && (shift == 0 || shift == 1)) {
        frame_.editCut();
    }
}

void frmDocument::keyPressEdit(int, int col, int& keyAscii)
{
    const bool numeric = col == 2 || col == 3;
    // Codes below 32 pass so that control keys such as Backspace (8) still work; a minus sign is
    // dropped in columns 2 and 3.
    const bool allowed
        = (keyAscii >= '0' && keyAscii <= '9') || keyAscii == '.' || keyAscii == ',' || keyAscii < 32;
    if (numeric && !allowed)
        keyAscii = 0;
    emit edited();
}

} // namespace brevik

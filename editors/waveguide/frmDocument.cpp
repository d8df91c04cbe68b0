/*
 * Ties the waveguide sheet, its transfers and the list file to one document window. The label is
 * connected before the layout is built, so the first count already reaches it. Saving and loading
 * run inside the base class's wrappers, which get the file routines' -1 as true.
 */
#include "frmDocument.h"

#include "WaveguideListFile.h"

#include <QLabel>

#include <EditorFrame.h>

namespace waveguide {

frmDocument::frmDocument(editorframe::EditorFrame& frame)
    : sheet_(grid().cells())
    , transfer_(frame, sheet_)
{
    connect(&sheet_, &WaveguideSheet::labelChanged, &countLabel(), &QLabel::setText);
    grid().setKeyPressEditHook([this](int row, int col, int& keyAscii) { keyPressEdit(row, col, keyAscii); });
    sheet_.buildLayout();
}

bool frmDocument::save(const QString& path)
{
    return saveList(path, [this, &path] { return SaveCableList(sheet_, path) == -1; });
}

bool frmDocument::load(const QString& path)
{
    return loadList(path, [this, &path] { return LoadCableList(sheet_, path) == -1; });
}

void frmDocument::layOutNewDocument()
{
    sheet_.set_total_cable(50);
}

// Setting the code to 0 drops the key. Codes below 32 pass so that control keys such as Backspace
// (8) still work in the number columns; the other columns take any key.
void frmDocument::keyPressEdit(int, int col, int& keyAscii)
{
    const bool numeric = col == CutoffColumn || col == LossColumn;
    const bool allowed = (keyAscii >= '0' && keyAscii <= '9') || keyAscii == ' ' || keyAscii == '.'
        || keyAscii == ',' || keyAscii < 32;
    if (numeric && !allowed)
        keyAscii = 0;
    emit edited();
}

} // namespace waveguide

#pragma once

#include "WaveguideSheet.h"
#include "WaveguideTransfer.h"

#include <GridListDocument.h>

namespace editorframe {
class EditorFrame;
}

namespace waveguide {

// A waveguide list's window: the count label above the grid of waveguides, whose cut-off and
// loss columns take digits, the blank, "." and "," only.
class frmDocument : public editorframe::GridListDocument
{
    Q_OBJECT

public:
    explicit frmDocument(editorframe::EditorFrame& frame);

    bool save(const QString& path) override;
    bool load(const QString& path) override;
    void layOutNewDocument() override;
    void query() override { transfer_.Proc_Query(); }
    void upload() override { transfer_.Proc_Upload(); }
    WaveguideSheet& sheet() { return sheet_; }

protected:
    void columnsWidthChanged(int twips) override { sheet_.setGridWidth(twips); }

private:
    void keyPressEdit(int row, int col, int& keyAscii);

    WaveguideSheet sheet_;
    WaveguideTransfer transfer_;
};

} // namespace waveguide

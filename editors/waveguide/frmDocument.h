#pragma once

#include "WaveguideSheet.h"
#include "WaveguideTransfer.h"

#include <EditorDocument.h>
#include <GridView.h>

class QLabel;

namespace editorframe {
class EditorFrame;
}

namespace waveguide {

// A waveguide list's window: the count label above the grid of waveguides, whose cut-off and
// loss columns take digits, the blank, "." and "," only.
class frmDocument : public editorframe::EditorDocument
{
    Q_OBJECT

public:
    explicit frmDocument(editorframe::EditorFrame& frame);

    bool save(const QString& path) override;
    bool load(const QString& path) override;
    void layOutNewDocument() override;
    grid::GridView& grid() override { return *grid_; }
    void query() override { transfer_.Proc_Query(); }
    void upload() override { transfer_.Proc_Upload(); }
    WaveguideSheet& sheet() { return sheet_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void keyPressEdit(int row, int col, int& keyAscii);

    grid::GridView* grid_;
    QLabel* label1_;
    WaveguideSheet sheet_;
    WaveguideTransfer transfer_;
};

} // namespace waveguide

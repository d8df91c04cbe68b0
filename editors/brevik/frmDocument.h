#pragma once

#include "CableSheet.h"
#include "CableTransfer.h"

#include <GridListDocument.h>

namespace editorframe {
class EditorFrame;
}

namespace brevik {

// A cable list's window: the count label above the grid of cables. Its load asks the
// platform (unless skipped) and lays the grid out in that platform's layout; keys in the grid
// run the frame's block commands, and the velocity and first numeric column take digits,
// "." and "," only.
class frmDocument : public editorframe::GridListDocument
{
    Q_OBJECT

public:
    explicit frmDocument(editorframe::EditorFrame& frame);

    bool save(const QString& path) override;
    bool load(const QString& path) override;
    void layOutNewDocument() override;
    // 8520 x 5715 twips with its title bar; as small as the frame lets it.
    std::optional<FrameSize> frameSize() const override;
    void query() override { transfer_.Proc_Query(); }
    void upload() override { transfer_.Proc_Upload(); }
    CableSheet& sheet() { return sheet_; }

protected:
    void columnsWidthChanged(int twips) override { sheet_.setGridWidth(twips); }

private:
    void keyDown(int key, int shift);
    void keyPressEdit(int row, int col, int& keyAscii);

    editorframe::EditorFrame& frame_;
    CableSheet sheet_;
    CableTransfer transfer_;
};

} // namespace brevik

#pragma once

#include "AntennaTable.h"

#include <EditorDocument.h>
#include <GridView.h>
#include <memory>

class QLabel;
class QPushButton;

namespace editorframe {
class EditorFrame;
}

namespace ostrane {

class AntennaTransfer;

// An antenna list's window: three lines of instructions above the grid of the ten antennas'
// names and descriptions, which only shows the window's table, and Edit Antenna and Clear
// Antenna below it.
class frmDocument : public editorframe::EditorDocument
{
    Q_OBJECT

public:
    explicit frmDocument(editorframe::EditorFrame& frame);
    ~frmDocument() override;

    bool save(const QString& path) override;
    bool load(const QString& path) override;
    void layOutNewDocument() override { }
    grid::GridView& grid() override { return *grid_; }
    bool gridIsView() const override { return true; }
    // 12140 x 4850 twips with its title bar, never below 6800 x 4800.
    std::optional<FrameSize> frameSize() const override;
    void query() override;
    void upload() override;

    AntennaTable& Local_Antenna_Header() { return table_; }
    void Fill_Antenna_Grid();
    void Copy_antenna_Header_From_Public();
    void Copy_antenna_Header_to_Public() const;
    int Count_Points(int n) const { return ostrane::Count_Points(table_, n); }

    void editAntenna();
    void clearAntenna();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QString programTitle() const;

    editorframe::EditorFrame& frame_;
    AntennaTable table_;
    grid::GridView* grid_;
    QPushButton* editButton_;
    QPushButton* clearButton_;
    int baseColWidth_;
    std::unique_ptr<AntennaTransfer> transfer_;
};

} // namespace ostrane

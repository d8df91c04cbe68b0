#pragma once

#include "EditorDocument.h"

#include <GridView.h>

class QLabel;
class QResizeEvent;

namespace editorframe {

// A list's document window of the cable and waveguide editors: the count label "Label1" above
// the grid "Grid", at the designed size. The grid fills the window less its margins; a window
// too small for it leaves the grid where it was.
class GridListDocument : public EditorDocument
{
    Q_OBJECT

public:
    explicit GridListDocument(QWidget* parent = nullptr);

    grid::GridView& grid() override { return *grid_; }

protected:
    QLabel& countLabel() { return *label1_; }
    void resizeEvent(QResizeEvent* event) override;
    // After every layout: the width in twips that the grid's columns share.
    virtual void columnsWidthChanged(int twips) = 0;

private:
    grid::GridView* grid_;
    QLabel* label1_;
};

} // namespace editorframe

/*
 * Lays out a document window with a label above a grid, measured in twips. Each resize first
 * refits the grid and then reports the width left for its columns to the derived class.
 */
#include "GridListDocument.h"

#include <QLabel>
#include <QResizeEvent>
#include <QScrollBar>

#include <Twips.h>

namespace editorframe {

GridListDocument::GridListDocument(QWidget* parent)
    : EditorDocument(parent)
    , grid_(new grid::GridView(this))
    , label1_(new QLabel(this))
{
    grid_->setObjectName(QStringLiteral("Grid"));
    label1_->setObjectName(QStringLiteral("Label1"));
    label1_->setGeometry(ui::twipsRect(120, 120, 2400, 255));
    // The window is still hidden, so Qt holds the resize event back until it is shown, when the
    // derived class's columnsWidthChanged is in place.
    resize(ui::twipsSize(8520, 5715));
}

void GridListDocument::resizeEvent(QResizeEvent* event)
{
    EditorDocument::resizeEvent(event);
    // 200 is the margin of 100 on both sides; 500 is the 400 above the grid and 100 below. A width
    // of 8520 leaves 8320.
    const int width = int(ui::pixelsToTwips(event->size().width())) - 200;
    const int height = int(ui::pixelsToTwips(event->size().height())) - 500;
    if (width > 0 && height > 0)
        grid_->setGeometry(ui::twipsRect(100, 400, width, height));
    // The columns share the grid's width inside its frame and beside its vertical scroll bar.
    const int columnsWidth
        = grid_->width() - 2 * grid_->frameWidth() - grid_->verticalScrollBar()->sizeHint().width();
    columnsWidthChanged(int(ui::pixelsToTwips(columnsWidth)));
}

} // namespace editorframe

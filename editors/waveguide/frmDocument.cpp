#include "frmDocument.h"

#include "WaveguideListFile.h"

#include <QLabel>
#include <QResizeEvent>
#include <QScrollBar>

#include <EditorFrame.h>
#include <Twips.h>

namespace waveguide {

frmDocument::frmDocument(editorframe::EditorFrame& frame)
    : grid_(new grid::GridView(this))
    , label1_(new QLabel(this))
    , sheet_(grid_->cells())
    , transfer_(frame, sheet_)
{
    grid_->setObjectName(QStringLiteral("Grid"));
    label1_->setObjectName(QStringLiteral("Label1"));
    label1_->setGeometry(ui::twipsRect(120, 120, 2400, 255));
    resize(ui::twipsSize(8520, 5715));
    connect(&sheet_, &WaveguideSheet::labelChanged, label1_, &QLabel::setText);
    grid_->setKeyPressEditHook([this](int row, int col, int& keyAscii) { keyPressEdit(row, col, keyAscii); });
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

void frmDocument::resizeEvent(QResizeEvent* event)
{
    EditorDocument::resizeEvent(event);
    const int width = int(ui::pixelsToTwips(event->size().width())) - 200;
    const int height = int(ui::pixelsToTwips(event->size().height())) - 500;
    // A window too small for the grid leaves it where it was.
    if (width <= 0 || height <= 0)
        return;
    grid_->setGeometry(ui::twipsRect(100, 400, width, height));
    // The columns share the grid's width inside its frame and beside its vertical scroll bar.
    const int columnsWidth
        = grid_->width() - 2 * grid_->frameWidth() - grid_->verticalScrollBar()->sizeHint().width();
    sheet_.setGridWidth(int(ui::pixelsToTwips(columnsWidth)));
}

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

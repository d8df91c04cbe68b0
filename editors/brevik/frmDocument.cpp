#include "frmDocument.h"

#include "CableGlobals.h"
#include "CableListFile.h"
#include "frmDisplay.h"

#include <QLabel>
#include <QResizeEvent>
#include <QScrollBar>

#include <EditorFrame.h>
#include <Twips.h>

namespace brevik {

frmDocument::frmDocument(editorframe::EditorFrame& frame)
    : frame_(frame)
    , grid_(new grid::GridView(this))
    , label1_(new QLabel(this))
    , sheet_(grid_->cells())
    , transfer_(frame, sheet_, this)
{
    grid_->setObjectName(QStringLiteral("Grid"));
    label1_->setObjectName(QStringLiteral("Label1"));
    label1_->setGeometry(ui::twipsRect(120, 120, 2400, 255));
    resize(ui::twipsSize(8520, 5715));
    connect(&sheet_, &CableSheet::labelChanged, label1_, &QLabel::setText);
    connect(grid_, &grid::GridView::keyDown, this, &frmDocument::keyDown);
    grid_->setKeyPressEditHook([this](int row, int col, int& keyAscii) { keyPressEdit(row, col, keyAscii); });

    frmDisplay::askUnlessSkipped(&frame_);
    if (Cable_Platform == 1) {
        sheet_.buildLayout(ListLayout::Old);
    } else {
        Instrument_Family = 23;
        sheet_.buildLayout(ListLayout::Current);
    }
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
    const bool current = Cable_Platform == 2 || Instrument_Family == 23 || Instrument_Family == 30;
    sheet_.set_total_cable(current ? CurrentCables : OldCables);
}

void frmDocument::resizeEvent(QResizeEvent* event)
{
    EditorDocument::resizeEvent(event);
    const QSize inner = event->size();
    grid_->setGeometry(ui::twipsRect(100, 400, std::max(0, int(ui::pixelsToTwips(inner.width())) - 200),
        std::max(0, int(ui::pixelsToTwips(inner.height())) - 500)));
    // The columns share the grid's width inside its frame and beside its vertical scroll bar.
    const int columnsWidth
        = grid_->width() - 2 * grid_->frameWidth() - grid_->verticalScrollBar()->sizeHint().width();
    sheet_.setGridWidth(int(ui::pixelsToTwips(columnsWidth)));
}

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
    const bool allowed
        = (keyAscii >= '0' && keyAscii <= '9') || keyAscii == '.' || keyAscii == ',' || keyAscii < 32;
    if (numeric && !allowed)
        keyAscii = 0;
    emit edited();
}

} // namespace brevik

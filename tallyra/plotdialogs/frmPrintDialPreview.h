#pragma once

#include <QIcon>
#include <QRectF>
#include <QWidget>

#include <array>

// The print dialog's page preview: the page (a white rectangle) and up to four plot rectangles
// (dotted outlines), all placed in twips inside the box.
class frmPrintDialPreview : public QWidget
{
    Q_OBJECT

public:
    explicit frmPrintDialPreview(QWidget* parent = nullptr);

    // Shape1 is the page, Shape2 to Shape5 the plot rectangles.
    QRectF Shape1;
    std::array<QRectF, 4> plotShapes;
    std::array<bool, 4> plotShapeVisible {true, false, false, false};

    // Repaints after the shapes changed.
    void refresh() { update(); }

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The picture on a print style's button: a page with the style's plot rectangles.
QIcon printStylePicture(int style);

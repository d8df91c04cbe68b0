#pragma once

#include "FontChoice.h"
#include "PictureBoxLabel.h"
#include "Primitive.h"
#include "PrimitiveList.h"

#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QString>

#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace picturebox {

enum class MousePointer
{
    Arrow,
    Cross,
    SizeWE
};

// A picture box as plain data: its place in its container's user units, its own user scale,
// drawing settings, print position, child labels, and every primitive drawn on it since the
// last Cls. Drawing records; PictureBoxRenderer paints the record, so tests read what was
// drawn where, in what colour and font.
//
// The box's pixel size follows from its place in the container; a box without a container
// (the surface of a control) is given its pixel size by its window.
class PictureBoxModel
{
public:
    explicit PictureBoxModel(QString name = {});
    PictureBoxModel(const PictureBoxModel&) = delete;
    PictureBoxModel& operator=(const PictureBoxModel&) = delete;

    const QString& name() const { return name_; }

    // Place and size in the container's user units.
    void setContainer(const PictureBoxModel* container);
    const PictureBoxModel* container() const { return container_; }
    void move(double left, double top, double width, double height);
    const QRectF& place() const { return place_; }
    bool visible() const { return visible_; }
    void setVisible(bool visible);
    // 0 none, 1 fixed single.
    int borderStyle() const { return borderStyle_; }
    void setBorderStyle(int style);

    // Size in pixels, and the place in the container's pixels (rounded corners, so that
    // neighbouring boxes meet).
    QSize pixelSize() const;
    void setPixelSize(QSize size);
    QRect pixelRectInContainer() const;

    // User scale. Until one is set (and after resetScale) the scale is the pixels.
    double scaleLeft() const { return userScale_ ? scale_.left() : 0.0; }
    double scaleTop() const { return userScale_ ? scale_.top() : 0.0; }
    double scaleWidth() const;
    double scaleHeight() const;
    void setScaleLeft(double left);
    void setScaleTop(double top);
    void setScaleWidth(double width);
    void setScaleHeight(double height);
    // Scale (x1, y1)-(x2, y2): the top left corner is (x1, y1), the bottom right (x2, y2);
    // y2 < y1 makes y grow upward.
    void setScale(double x1, double y1, double x2, double y2);
    void resetScale();
    QPointF toPixels(QPointF user) const;
    QPointF toUser(QPointF pixel) const;

    // Colours are 0x00BBGGRR.
    qint32 foreColor() const { return foreColor_; }
    void setForeColor(qint32 color) { foreColor_ = color; }
    qint32 backColor() const { return backColor_; }
    void setBackColor(qint32 color);
    qint32 fillColor() const { return fillColor_; }
    void setFillColor(qint32 color) { fillColor_ = color; }
    FillStyle fillStyle() const { return fillStyle_; }
    void setFillStyle(FillStyle style) { fillStyle_ = style; }
    DrawStyle drawStyle() const { return drawStyle_; }
    void setDrawStyle(DrawStyle style) { drawStyle_ = style; }
    int drawWidth() const { return drawWidth_; }
    void setDrawWidth(int pixels);

    const FontChoice& font() const { return font_; }
    void setFontName(const QString& name) { font_.setName(name); }
    void setFontSize(double points) { font_.setSize(points); }
    double fontSize() const { return font_.size(); }
    void setFontBold(bool bold) { font_.setBold(bold); }
    void setFontUnderline(bool underline) { font_.setUnderline(underline); }

    double currentX() const { return currentX_; }
    double currentY() const { return currentY_; }
    void setCurrentX(double x) { currentX_ = x; }
    void setCurrentY(double y) { currentY_ = y; }

    // Prints at the print position; with a line end the position goes to the left edge of the
    // next text line, without it to the end of the text.
    void print(const QString& text, bool lineEnd = true);
    // Size of a text at the current font (or another), in user units.
    double textWidth(const QString& text) const;
    double textHeight(const QString& text) const;
    double textWidth(const QString& text, const FontChoice& font) const;
    double textHeight(const QString& text, const FontChoice& font) const;

    // Line (x1, y1)-(x2, y2), Line B and Line BF; the colour is the fore colour when none is
    // given. A box outline is filled with the fill colour while the fill style is solid.
    void line(double x1, double y1, double x2, double y2, std::optional<qint32> color = {});
    void box(double x1, double y1, double x2, double y2, std::optional<qint32> color = {});
    void filledBox(double x1, double y1, double x2, double y2, std::optional<qint32> color = {});
    // Radius in units of the x axis; filled with the fill colour while the fill style is solid.
    void circle(double x, double y, double radius, std::optional<qint32> color = {});
    void pset(double x, double y, std::optional<qint32> color = {});
    // With AutoRedraw on everything goes; with it off only what was drawn while it was off.
    // The print position returns to the top left.
    void cls();
    bool autoRedraw() const { return autoRedraw_; }
    void setAutoRedraw(bool on) { autoRedraw_ = on; }
    // What was drawn, as Primitives; painting reads the compact record.
    const std::vector<Primitive>& primitives() const { return primitives_.readBack(); }
    const PrimitiveList& record() const { return primitives_; }

    MousePointer mousePointer() const { return mousePointer_; }
    void setMousePointer(MousePointer pointer);

    PictureBoxLabel& addLabel(const QString& name);
    const std::deque<PictureBoxLabel>& labels() const { return labels_; }
    // The label of that name; nullptr when there is none.
    PictureBoxLabel* label(const QString& name);

    // Called after a change of place, size, scale, pointer, colour or labels, so that a window
    // can re-place and repaint itself.
    void setChangeListener(std::function<void()> listener) { listener_ = std::move(listener); }
    void changed() const;
    // Called after every drawing and Cls, which change only what the box shows: a screen draws
    // tens of thousands of shapes in one redraw.
    void setDrawListener(std::function<void()> listener) { drawListener_ = std::move(listener); }

private:
    inline QRectF currentScale() const;
    // The steps of drawing a shape are in line: a screen draws tens of thousands in a redraw.
    // Records a shape with the drawing settings of now; the caller completes it, then ends.
    inline Shape& begin(Primitive::Kind kind, QPointF from, QPointF to, std::optional<qint32> color);
    inline void setUp(Shape& shape, QPointF from, QPointF to, std::optional<qint32> color) const;
    // Moves the print position to the end of what was drawn and tells the listener. Two numbers,
    // not a point: a point stored whole stalls on every shape.
    inline void endAt(double x, double y);
    inline void drawn() const;
    double pixelsPerUnitX() const;
    double pixelsPerUnitY() const;

    QString name_;
    const PictureBoxModel* container_ = nullptr;
    QRectF place_;
    QSize ownPixelSize_ {0, 0};
    bool visible_ = true;
    int borderStyle_ = 0;
    bool userScale_ = false;
    QRectF scale_; // left, top, width, height (width or height may be negative)
    qint32 foreColor_ = 0;
    qint32 backColor_ = 0xFFFFFF;
    qint32 fillColor_ = 0;
    FillStyle fillStyle_ = FillStyle::Transparent;
    DrawStyle drawStyle_ = DrawStyle::Solid;
    int drawWidth_ = 1;
    FontChoice font_;
    double currentX_ = 0.0;
    double currentY_ = 0.0;
    bool autoRedraw_ = false;
    MousePointer mousePointer_ = MousePointer::Arrow;
    PrimitiveList primitives_;
    std::deque<PictureBoxLabel> labels_;
    std::function<void()> listener_;
    std::function<void()> drawListener_;
};

} // namespace picturebox

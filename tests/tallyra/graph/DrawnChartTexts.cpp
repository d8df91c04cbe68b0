/*
 * Captures the texts that a widget or a drawing function paints, with the box of their ink, by
 * painting into a device that makes no picture. textsDrawnOn sets a QPainter on a RecordingDevice,
 * whose engine, a TextRecorder, stores each text item under the current transform. firstInkOverlap
 * then searches the stored boxes for two that share a pixel.
 */
#include "DrawnChartTexts.h"

#include <QFontInfo>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <QWidget>

namespace {

// A paint engine that keeps the texts drawn through it and drops every other drawing.
class TextRecorder : public QPaintEngine
{
public:
    // Claiming all features keeps QPainter from emulating some of them itself and passing on
    // altered drawings.
    TextRecorder()
        : QPaintEngine(QPaintEngine::AllFeatures)
    {
    }

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }
    void updateState(const QPaintEngineState& state) override
    {
        // The transform is reported only when it changes, so it is kept for the text items that
        // follow.
        if (state.state() & QPaintEngine::DirtyTransform)
            transform_ = state.transform();
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { }
    void drawPath(const QPainterPath&) override { }
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override { }
    void drawTextItem(const QPointF& origin, const QTextItem& item) override
    {
        // The outlines are mapped first and boxed afterwards, so the box fits scaled or rotated
        // text. It covers the glyphs' ink, not the font's line height.
        QPainterPath glyphs;
        glyphs.addText(origin, item.font(), item.text());
        // QFontInfo tells the pitch of the font really used, which can differ from the one asked
        // for.
        texts_.append({item.text(), transform_.map(glyphs).boundingRect(), item.font().pixelSize(),
            QFontInfo(item.font()).fixedPitch()});
    }

    QList<DrawnText> texts_;

private:
    QTransform transform_;
};

// A device of a size and resolution that paints into the recorder.
class RecordingDevice : public QPaintDevice
{
public:
    RecordingDevice(QSize size, int dpi)
        : size_(size)
        , dpi_(dpi)
    {
    }

    QPaintEngine* paintEngine() const override { return &recorder_; }
    QList<DrawnText> texts() const { return recorder_.texts_; }

protected:
    // Answers what QPainter and text layout ask of a device. Logical and physical resolution are
    // the same number, and a pixel ratio of 1 keeps the boxes in the device's own pixels; the
    // scaled form is that same 1 in Qt's fixed-point scale.
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return size_.width();
        case PdmHeight:
            return size_.height();
        case PdmDpiX:
        case PdmPhysicalDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiY:
            return dpi_;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(QPaintDevice::devicePixelRatioFScale());
        default:
            return QPaintDevice::metric(metric);
        }
    }

private:
    QSize size_;
    int dpi_;
    // Mutable because paintEngine() is const but has to hand out a pointer through which the
    // engine is changed.
    mutable TextRecorder recorder_;
};

} // namespace

QList<DrawnText> textsDrawnBy(QWidget& widget)
{
    // The widget's own size and resolution are used so that its layout comes out as on screen.
    return textsDrawnOn(widget.size(), widget.logicalDpiX(), [&widget](QPainter& painter) {
        widget.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    });
}

QList<DrawnText> textsDrawnOn(QSize size, int dpi, const std::function<void(QPainter&)>& draw)
{
    RecordingDevice device(size, dpi);
    {
        // The inner block ends the painter before the texts are read and before the device it
        // paints on goes away.
        QPainter painter(&device);
        draw(painter);
    }
    return device.texts();
}

QString firstInkOverlap(const QList<DrawnText>& texts)
{
    for (qsizetype i = 0; i < texts.size(); ++i) {
        for (qsizetype j = i + 1; j < texts.size(); ++j) {
            // Boxes grow to whole pixels before the test: ink ending at 10.2 and ink starting at
            // 10.6 do not meet, but both touch pixel 10 and count as overlapping. Empty boxes are
            // left out below, as growing could give them a pixel.
            const QRect a = texts[i].ink.toAlignedRect();
            const QRect b = texts[j].ink.toAlignedRect();
            if (!texts[i].ink.isEmpty() && !texts[j].ink.isEmpty() && a.intersects(b))
                return texts[i].text + QStringLiteral(" / ") + texts[j].text;
        }
    }
    return {};
}

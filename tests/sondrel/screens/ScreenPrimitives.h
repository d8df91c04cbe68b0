#pragma once

#include "CellularTraceTest.h"
#include "Color.h"
#include "PictureBoxModel.h"

#include <QSize>

#include <vector>

// What a screen drew on a box, found by kind, text and colour.
namespace screenprimitives {

using picturebox::PictureBoxModel;
using picturebox::Primitive;

constexpr qint32 Black = 0;
constexpr qint32 Red = ui::rgb(255, 0, 0);
constexpr qint32 Blue = ui::rgb(0, 0, 255);
constexpr qint32 Yellow = ui::rgb(255, 255, 0);

inline const Primitive* findText(const PictureBoxModel& box, const QString& text)
{
    for (const Primitive& p : box.primitives()) {
        if (p.kind == Primitive::Kind::Text && p.text == text)
            return &p;
    }
    return nullptr;
}

inline std::vector<Primitive> ofKind(const PictureBoxModel& box, Primitive::Kind kind)
{
    std::vector<Primitive> found;
    for (const Primitive& p : box.primitives()) {
        if (p.kind == kind)
            found.push_back(p);
    }
    return found;
}

inline std::vector<Primitive> ofColour(const PictureBoxModel& box, Primitive::Kind kind, qint32 colour)
{
    std::vector<Primitive> found;
    for (const Primitive& p : ofKind(box, kind)) {
        if (p.color == colour)
            found.push_back(p);
    }
    return found;
}

inline QStringList texts(const PictureBoxModel& box)
{
    QStringList found;
    for (const Primitive& p : ofKind(box, Primitive::Kind::Text))
        found << p.text;
    return found;
}

} // namespace screenprimitives

// A control of the size of a window with the panel, with a private settings folder and a scripted
// user, whose screens are read back from its boxes.
class CellularScreenTest : public CellularTraceTest
{
protected:
    CellularScreenTest() { core_.setPixelSize(QSize(911, 480)); }

    void showParams(bool on)
    {
        core_.state().Show_Params = on;
        core_.Resize();
    }

    // A trace file that this control's own save wrote from the record.
    QString savedFile(const QByteArray& record, const char* name)
    {
        EXPECT_TRUE(core_.DisplayTraceB(record));
        const QString path = dir_.filePath(QLatin1StringView(name));
        EXPECT_FALSE(SaveShownTrace(core_, ui_, path).isEmpty());
        return path;
    }

    sondrel::PlotState& state() { return core_.state(); }
    sondrel::PlotBoxes& boxes() { return core_.boxes(); }
};

#pragma once

#include "EvdoFixtures.h"
#include "ScreenPrimitives.h"

#include <QLocale>

#include <cmath>
#include <vector>

// A control showing an EV-DO trace, read back from its holder, its two graph boxes and its panel.
class EvdoScreenTest : public CellularScreenTest
{
protected:
    EvdoScreenTest() { QLocale::setDefault(QLocale::c()); }
    ~EvdoScreenTest() override { QLocale::setDefault(QLocale::c()); }

    void show(const RecordBytes& record) { ASSERT_TRUE(core_.DisplayTraceB(record.bytes())); }
    void redraw() { core_.RedrawTrace(); }

    sondrel::EvdoRecord& record() { return state().EvDO_Record; }
    screenprimitives::PictureBoxModel& holder() { return boxes().EvDOHolder; }
    screenprimitives::PictureBoxModel& top() { return boxes().EvDOTopBox; }
    screenprimitives::PictureBoxModel& sub() { return boxes().EvDOSubBox; }
    screenprimitives::PictureBoxModel& panel() { return boxes().ParamBox; }

    const screenprimitives::Primitive* holderText(const QString& text)
    {
        return screenprimitives::findText(holder(), text);
    }
    int count(const screenprimitives::PictureBoxModel& box, const QString& text)
    {
        return int(screenprimitives::texts(box).count(text));
    }

    // The text drawn on the box whose top is at Y and that starts right of X.
    QString textAt(const screenprimitives::PictureBoxModel& box, double y, double rightOf = -1e9)
    {
        for (const screenprimitives::Primitive& p :
            screenprimitives::ofKind(box, screenprimitives::Primitive::Kind::Text)) {
            if (std::abs(p.from.y() - y) < 0.5 && p.from.x() > rightOf)
                return p.text;
        }
        return {};
    }

    // Filled boxes starting at X (either corner), top to bottom as drawn.
    std::vector<screenprimitives::Primitive> barsFrom(const screenprimitives::PictureBoxModel& box, double x)
    {
        std::vector<screenprimitives::Primitive> found;
        for (const screenprimitives::Primitive& p :
            screenprimitives::ofKind(box, screenprimitives::Primitive::Kind::FilledBox)) {
            if (std::abs(p.from.x() - x) < 1e-6)
                found.push_back(p);
        }
        return found;
    }

    // Lines of a colour on the box.
    int linesOf(const screenprimitives::PictureBoxModel& box, qint32 colour)
    {
        return int(screenprimitives::ofColour(box, screenprimitives::Primitive::Kind::Line, colour).size());
    }
};

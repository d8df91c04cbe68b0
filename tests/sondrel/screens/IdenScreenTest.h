/*
 * Gives the iDEN tests a control without a window, whose drawing is read back as a list of
 * primitives. A test calls show to load a record, may edit record or state in place, calls redraw,
 * and then queries the boxes with the static helpers. The helpers tell things apart by kind,
 * colour and position alone, and where they return lists these keep the drawing order.
 */
#pragma once

#include "IdenFixtures.h"
#include "PlotCore.h"
#include "TestSupport.h"

#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <gtest/gtest.h>
#include <iterator>
#include <vector>

// The default locale for the object's life, put back as it was afterwards.
class ScopedDefaultLocale
{
public:
    // The default-constructed previous_ takes the current default before this body runs, so the
    // old locale is saved before it is replaced.
    explicit ScopedDefaultLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~ScopedDefaultLocale() { QLocale::setDefault(previous_); }
    // A copy would put the old locale back a second time, perhaps while the first object is still
    // in use.
    ScopedDefaultLocale(const ScopedDefaultLocale&) = delete;
    ScopedDefaultLocale& operator=(const ScopedDefaultLocale&) = delete;

private:
    QLocale previous_;
};

// A control of the designed size that records what its iDEN screen draws and the widths it asks
// its host for.
class IdenScreenTest : public testing::Test
{
protected:
    using Primitive = picturebox::Primitive;
    using PictureBoxModel = picturebox::PictureBoxModel;

    IdenScreenTest()
    {
        core.setPixelSize(QSize(550, 480));
        // The callback captures this and is set in the body, when widthRequests already exists.
        core.setHostWidthRequest([this](double twips) { widthRequests.push_back(twips); });
    }

    // Shows the fixture's record for the view, presentation and ACPR span.
    void show(int view, quint8 demodStatus, quint32 spanKHz = 100)
    {
        // A failed assertion leaves only this method; the calling test runs on, marked as failed.
        ASSERT_TRUE(core.DisplayTraceB(idenfixtures::idenRecord(view, demodStatus, spanKHz).bytes()));
    }
    void redraw() { core.RedrawTrace(); }

    // Gives the first primitive whose text is exactly equal, trailing blanks included, or null.
    // The pointer leads into the box's own list, so look it up again after a redraw.
    static const Primitive* text(const PictureBoxModel& box, const QString& text)
    {
        for (const Primitive& p : box.primitives()) {
            if (p.kind == Primitive::Kind::Text && p.text == text)
                return &p;
        }
        return nullptr;
    }
    static QStringList texts(const PictureBoxModel& box)
    {
        QStringList shown;
        for (const Primitive& p : box.primitives()) {
            if (p.kind == Primitive::Kind::Text)
                shown << p.text;
        }
        return shown;
    }
    // The texts whose top left lies in the rectangle.
    static QStringList textsIn(const PictureBoxModel& box, const QRectF& area)
    {
        QStringList shown;
        for (const Primitive& p : box.primitives()) {
            // Points on the edge count as inside, but a rectangle of no height contains nothing,
            // so callers that want one row pass a height of 1.
            if (p.kind == Primitive::Kind::Text && area.contains(p.from))
                shown << p.text;
        }
        return shown;
    }
    static std::vector<Primitive> linesIn(const PictureBoxModel& box, qint32 colour)
    {
        std::vector<Primitive> lines;
        for (const Primitive& p : box.primitives()) {
            if (p.kind == Primitive::Kind::Line && p.color == colour)
                lines.push_back(p);
        }
        return lines;
    }
    // The direction counts: a line drawn from to towards from is not found.
    static bool hasLine(const PictureBoxModel& box, QPointF from, QPointF to)
    {
        return std::any_of(box.primitives().begin(), box.primitives().end(), [&](const Primitive& p) {
            return p.kind == Primitive::Kind::Line && p.from == from && p.to == to;
        });
    }
    // The X of the vertical grid lines, the Y of the horizontal ones, in drawing order.
    std::vector<double> verticalGrid(const PictureBoxModel& box) const
    {
        std::vector<double> xs;
        for (const Primitive& p : linesIn(box, state.Rubber_Band_Color)) {
            if (p.from.x() == p.to.x())
                xs.push_back(p.from.x());
        }
        return xs;
    }
    std::vector<double> horizontalGrid(const PictureBoxModel& box) const
    {
        std::vector<double> ys;
        for (const Primitive& p : linesIn(box, state.Rubber_Band_Color)) {
            // A line of no length has equal Y as well; the second test keeps it out of this list.
            if (p.from.y() == p.to.y() && p.from.x() != p.to.x())
                ys.push_back(p.from.y());
        }
        return ys;
    }
    // Only the colour sets the trace apart from the grid, which is drawn in Rubber_Band_Color.
    static std::vector<Primitive> traceOf(const PictureBoxModel& box) { return linesIn(box, Yellow); }
    static std::vector<Primitive> dotsOf(const PictureBoxModel& box)
    {
        std::vector<Primitive> dots;
        std::copy_if(box.primitives().begin(), box.primitives().end(), std::back_inserter(dots),
            [](const Primitive& p) { return p.kind == Primitive::Kind::Point; });
        return dots;
    }

    // Red sits in the lowest byte and blue in the highest, the reverse of Qt's qRgb order.
    static constexpr qint32 Yellow = 0x00FFFF;
    static constexpr qint32 Blue = 0xFF0000;
    static constexpr qint32 Red = 0x0000FF;

    // Declared ahead of core, so the control is built and destroyed under the C locale; the
    // references below need core to exist first.
    ScopedDefaultLocale locale {QLocale::c()};
    testsupport::ScopedConfigHome config;
    sondrel::PlotCore core;
    sondrel::PlotState& state = core.state();
    sondrel::iDEN_Record& record = core.state().iDEN_Record;
    sondrel::PlotBoxes& boxes = core.boxes();
    PictureBoxModel& holder = core.boxes().idenHolder;
    std::vector<double> widthRequests;
};

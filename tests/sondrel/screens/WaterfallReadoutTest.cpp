#include "CellularTraceTest.h"
#include "Color.h"
#include "Numbers.h"
#include "PictureBox.h"
#include "PlotHost.h"
#include "RecordFixtures.h"
#include "ScreenShots.h"

#include <QFile>
#include <QLocale>
#include <QTest>

#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace {

using picturebox::PictureBoxModel;
using picturebox::Primitive;

constexpr qint32 Yellow = ui::rgb(255, 255, 0);
constexpr qint32 CursorPink = ui::rgb(255, 200, 200);

// The fixture's levels: point p of sweep s is (7s + p) % 256; the settings put Start at 895 MHz
// and the span at 10 MHz.
int level(int sweep, int point)
{
    return (7 * sweep + point) % 256;
}

QString levelText(int sweep, int point)
{
    return u' ' + text::formatPicture(-20.0 - 10.0 * 10.0 / 255.0 * level(sweep, point), u"##.00")
        + QStringLiteral("dBm");
}

QString frequencyText(int point)
{
    return text::singleText(895.0f + float(point - 1) * 10.0f / 400.0f) + QStringLiteral(" MHz");
}

// A control in its window showing a spectrogram file, driven by the mouse on its box and read
// back from the readout area and the strip.
struct SpectroWindow
{
    SpectroWindow() { EXPECT_TRUE(QTest::qWaitForWindowExposed(&host.window)); }

    // Shows the downloaded record, saves it to the path and opens the file saved.
    void saveAndOpen(ui::ScriptedUi& ui, const QString& path)
    {
        EXPECT_TRUE(plot.DisplayTraceB(spectrogramRecord()));
        open(SaveShownTrace(plot.core(), ui, path), path);
    }
    void open(const QString& traceText, const QString& path)
    {
        EXPECT_FALSE(traceText.isEmpty());
        plot.LoadSpectroText(traceText, path);
        EXPECT_EQ(plot.core().state().Trace_Mode, 89);
    }

    // The pixel nearest (x, y) whose position in the box's scale lies in the same whole units.
    QPoint at(double x, double y) const
    {
        const QPointF near = box.toPixels(QPointF(x, y));
        for (int dx : {0, -1, 1}) {
            for (int dy : {0, -1, 1}) {
                const QPoint pixel(int(std::lround(near.x())) + dx, int(std::lround(near.y())) + dy);
                const QPointF user = box.toUser(pixel);
                if (std::floor(user.x()) == std::floor(x) && std::floor(user.y()) == std::floor(y))
                    return pixel;
            }
        }
        ADD_FAILURE() << "no pixel at " << x << ", " << y;
        return near.toPoint();
    }

    void move(double x, double y) { QTest::mouseMove(boxWindow, at(x, y)); }
    void click(double x, double y) { QTest::mouseClick(boxWindow, Qt::LeftButton, {}, at(x, y)); }

    // The text on the line y that starts nearest at or right of x: a value moves right of its
    // place where its label's font is too large for the gap.
    QString readout(double x, double y) const
    {
        std::optional<Primitive> nearest;
        for (const Primitive& p : holder.primitives()) {
            if (p.kind == Primitive::Kind::Text && p.from.y() == y && p.from.x() >= x
                && (!nearest || p.from.x() < nearest->from.x()))
                nearest = p;
        }
        return nearest ? nearest->text : QStringLiteral("<none>");
    }
    QString sweep() const { return readout(480, 375); }
    QString levelShown() const { return readout(420, 355); }
    QString frequency() const { return readout(120, 375); }
    QString stamp() const { return readout(120, 355); }

    // The level of the strip trace's first point, and how many pink cursor lines it has.
    std::optional<double> stripStart() const
    {
        for (const Primitive& p : box.primitives()) {
            if (!p.persistent && p.kind == Primitive::Kind::Line && p.color == Yellow)
                return -p.from.y() * 10.0;
        }
        return std::nullopt;
    }
    int cursors() const
    {
        int count = 0;
        for (const Primitive& p : box.primitives())
            count += p.kind == Primitive::Kind::Line && p.color == CursorPink;
        return count;
    }

    PlotHost host {screenshots::ShotSize, 0, true};
    sondrel::Plot& plot = *host.plot;
    PictureBoxModel& box = plot.core().boxes().SpectroBox;
    PictureBoxModel& holder = plot.core().boxes().SpectroHolder;
    QWidget* boxWindow = plot.window(box);
};

class SpectroReadout : public CellularTraceTest
{
protected:
    SpectroReadout() { QLocale::setDefault(QLocale::c()); }

    std::unique_ptr<SpectroWindow> open(const char* name)
    {
        auto window = std::make_unique<SpectroWindow>();
        window->saveAndOpen(ui_, dir_.filePath(QLatin1String(name)));
        return window;
    }
};

TEST_F(SpectroReadout, FollowsThePointerOverTheRowsAndHoldsASweepOnAClick)
{
    const std::unique_ptr<SpectroWindow> w = open("walk.SPG");
    w->move(0.4, 12.5);
    EXPECT_EQ(w->sweep(), u" 12");
    EXPECT_EQ(w->levelShown(), levelText(12, 1));
    EXPECT_EQ(w->frequency(), u"895 MHz") << "point 1 is the start";
    EXPECT_EQ(w->stamp(), u"Dec 15 16:56:00 2026");
    EXPECT_EQ(w->stripStart(), level(12, 1));
    w->move(57.9, 12.5);
    EXPECT_EQ(w->levelShown(), levelText(12, 58));
    EXPECT_EQ(w->frequency(), frequencyText(58));
    EXPECT_NE(w->readout(533, 40), u"<none>") << "the hint down the margin";

    w->click(57.9, 12.5);
    for (int row = 11; row >= 1; --row) {
        w->move(100.5, row + 0.5);
        EXPECT_EQ(w->sweep(), u" 12") << row;
    }
    EXPECT_EQ(w->stripStart(), level(12, 1));
    EXPECT_EQ(w->cursors(), 0);

    w->move(200.5, -10);
    EXPECT_EQ(w->sweep(), u" 12") << "the strip reads the held sweep";
    EXPECT_EQ(w->levelShown(), levelText(12, 201));
    EXPECT_EQ(w->frequency(), frequencyText(201));
    EXPECT_EQ(w->stripStart(), level(12, 1));
    EXPECT_EQ(w->cursors(), 1) << "one cursor at the pointer, the last one wiped";

    // Dragged beyond the last point, the pointer reads the last point.
    QTest::mousePress(w->boxWindow, Qt::LeftButton, {}, w->at(300.5, -10));
    QTest::mouseMove(w->boxWindow, w->box.toPixels(QPointF(420, -10)).toPoint());
    EXPECT_EQ(w->levelShown(), levelText(12, 401));
    EXPECT_EQ(w->frequency(), u"905 MHz");
    QTest::mouseRelease(w->boxWindow, Qt::LeftButton, {}, w->at(300.5, -10));

    w->move(100.5, 30.5);
    EXPECT_EQ(w->sweep(), u" 12") << "a release holds again";
    QTest::mouseDClick(w->boxWindow, Qt::LeftButton, {}, w->at(100.5, 30.5));
    w->move(100.5, 31.5);
    EXPECT_EQ(w->sweep(), u" 31") << "a double click follows again";
    w->move(10.5, 44.5);
    EXPECT_EQ(w->sweep(), u" 44");
    EXPECT_EQ(w->stripStart(), level(44, 1));
}

TEST_F(SpectroReadout, EachControlKeepsItsOwnHoldAndFirstReadout)
{
    const std::unique_ptr<SpectroWindow> first = open("first.SPG");
    first->move(5.5, 12.5);
    first->click(5.5, 12.5);

    // A fresh control opens the file the first one saved.
    const auto second = std::make_unique<SpectroWindow>();
    QFile saved(dir_.filePath(QStringLiteral("first.SPG")));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    second->open(text::fromCp1252(saved.readAll()), saved.fileName());
    EXPECT_EQ(second->sweep(), u" 1") << "a fresh control reads out sweep 1, point 1";
    EXPECT_EQ(second->frequency(), u"895 MHz");
    EXPECT_EQ(second->levelShown(), levelText(1, 1));
    second->move(5.5, 20.5);
    QTest::mouseDClick(second->boxWindow, Qt::LeftButton, {}, second->at(5.5, 20.5));
    second->move(5.5, 21.5);
    EXPECT_EQ(second->sweep(), u" 21");

    first->move(5.5, 40.5);
    EXPECT_EQ(first->sweep(), u" 12") << "the other control's double click leaves this hold";
    first->move(5.5, -5);
    EXPECT_EQ(first->sweep(), u" 12");
    EXPECT_EQ(first->stripStart(), level(12, 1));
}

TEST_F(SpectroReadout, PositionsBesideTheRowsReadNothing)
{
    const std::unique_ptr<SpectroWindow> w = open("edge.SPG");
    w->move(50.5, 20.5);
    w->move(-2.5, 45.5);
    EXPECT_EQ(w->sweep(), u" 20") << "left of the first point the readout stays";
    EXPECT_EQ(w->stripStart(), level(45, 1)) << "while the strip follows the row";
    w->move(50.5, 0.5);
    EXPECT_EQ(w->stripStart(), 0.0) << "between separator and first row: no sweep 0 data";
    EXPECT_EQ(w->sweep(), u" 20") << "the strip readout reads the selected sweep";
}

} // namespace

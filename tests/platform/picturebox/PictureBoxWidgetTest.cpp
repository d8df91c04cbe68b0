/*
 * Shows a picture box in a real window, drives it with simulated mouse and keyboard input, and
 * checks which signals come out, in what order and with what arguments. ShownBox joins the model,
 * the window and the widget, and appends every signal it connects to one list of events. The tests
 * send input through QTest and compare that list with the expected sequence. The list only grows,
 * so a test that needs a click for its setup clears it before the input it checks.
 */
#include "PictureBox.h"
#include "TestSupport.h"

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>
#include <vector>

using picturebox::PictureBox;
using picturebox::PictureBoxModel;

namespace {

// Arguments that a signal does not carry stay zero, so a logged Click equals an Event built from
// its name alone. The floats are compared exactly, which works because the tests click where the
// scaled position is a whole number.
struct Event
{
    QString name;
    int button = 0;
    int shift = 0;
    float x = 0;
    float y = 0;
    bool operator==(const Event&) const = default;
};

void PrintTo(const Event& e, std::ostream* os)
{
    *os << e.name.toStdString() << "(" << e.button << ", " << e.shift << ", " << e.x << ", " << e.y << ")";
}

// A box of 200 x 100 pixels scaled to 100 x 50 units inside a shown window, every event logged.
struct ShownBox
{
    // The members exist before this body runs, so the box gets its place and scale from changes
    // made to a model it is already bound to.
    ShownBox()
    {
        container.setPixelSize(QSize(300, 200));
        model.setContainer(&container);
        model.move(50, 50, 200, 100);
        model.setScale(0, 0, 100, 50);
        window.resize(300, 200);
        auto log = [this](const char* name) {
            return [this, name](int button, int shift, float x, float y) {
                events.push_back({QString::fromLatin1(name), button, shift, x, y});
            };
        };
        QObject::connect(&box, &PictureBox::MouseDown, log("MouseDown"));
        QObject::connect(&box, &PictureBox::MouseUp, log("MouseUp"));
        QObject::connect(
            &box, &PictureBox::DblClick, [this] { events.push_back({QStringLiteral("DblClick")}); });
        QObject::connect(&box, &PictureBox::Click, [this] { events.push_back({QStringLiteral("Click")}); });
        QObject::connect(&box, &PictureBox::KeyDown, [this](int code, int shift) {
            events.push_back({QStringLiteral("KeyDown"), code, shift});
        });
        QObject::connect(&box, &PictureBox::KeyPress, [this](int ascii) {
            events.push_back({QStringLiteral("KeyPress"), ascii});
        });
        QObject::connect(&box, &PictureBox::KeyUp, [this](int code, int shift) {
            events.push_back({QStringLiteral("KeyUp"), code, shift});
        });
        window.show();
        // Input sent through the window handle needs a window that is really on screen. A
        // constructor cannot use the ASSERT macros, so a failure here is recorded and the test
        // goes on.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    PictureBoxModel container;
    PictureBoxModel model {QStringLiteral("Graph")};
    QWidget window;
    // Declared after the model and the window it is built from, so it is destroyed first. In the
    // reverse order the window would delete its child, which is a member and not a heap object.
    PictureBox box {model, &window};
    std::vector<Event> events;
};

TEST(PictureBoxWidget, TakesItsPlaceFromTheModel)
{
    ShownBox shown;
    EXPECT_EQ(shown.box.geometry(), QRect(50, 50, 200, 100));
    EXPECT_EQ(shown.box.objectName(), QStringLiteral("Graph"));
    shown.model.setVisible(false);
    EXPECT_FALSE(shown.box.isVisible());
    shown.model.setMousePointer(picturebox::MousePointer::Cross);
    EXPECT_EQ(shown.box.cursor().shape(), Qt::CrossCursor);
}

TEST(PictureBoxWidget, ARealDoubleClickGivesDownUpDoubleClickUpInUserUnits)
{
    ShownBox shown;
    QWindow* window = shown.window.windowHandle();
    // The window point (90, 70) less the box's corner (50, 50) is pixel (40, 20), and at half a
    // unit per pixel that is (20, 10).
    const QPoint at(50 + 40, 50 + 20); // (20, 10) in the box's units
    QTest::mouseDClick(window, Qt::LeftButton, Qt::ShiftModifier, at);
    std::vector<Event> mouse;
    // Click is left out of the comparison, so this test does not fix where it falls among the
    // others.
    for (const Event& e : shown.events) {
        if (e.name != QLatin1String("Click"))
            mouse.push_back(e);
    }
    const std::vector<Event> expected {{QStringLiteral("MouseDown"), 1, 1, 20, 10},
        {QStringLiteral("MouseUp"), 1, 1, 20, 10}, {QStringLiteral("DblClick")},
        {QStringLiteral("MouseUp"), 1, 1, 20, 10}};
    EXPECT_EQ(mouse, expected);
    EXPECT_TRUE(shown.box.hasFocus());
}

TEST(PictureBoxWidget, ShiftLeftGivesKeyDown37WithShift1)
{
    ShownBox shown;
    // The point lies inside the box, and the click gives it the focus, without which keys sent to
    // the window would not reach it.
    QTest::mouseClick(shown.window.windowHandle(), Qt::LeftButton, {}, QPoint(100, 100));
    ASSERT_TRUE(shown.box.hasFocus());
    shown.events.clear();
    // An arrow key has no character, so no KeyPress is expected. Pressing Shift already counts it
    // as held (16, 1), and letting it go no longer does (16, 0).
    QTest::keyClick(shown.window.windowHandle(), Qt::Key_Left, Qt::ShiftModifier);
    // The Shift key itself comes first and last, as it is pressed before and let go after.
    const std::vector<Event> expected {{QStringLiteral("KeyDown"), 16, 1}, {QStringLiteral("KeyDown"), 37, 1},
        {QStringLiteral("KeyUp"), 37, 1}, {QStringLiteral("KeyUp"), 16, 0}};
    EXPECT_EQ(shown.events, expected);
}

TEST(PictureBoxWidget, ALetterGivesItsCapitalAndItsCharacter)
{
    ShownBox shown;
    shown.box.setFocus();
    // The key goes straight to the widget here. Key code and character are both 65, and KeyPress
    // must fall between the letter's KeyDown and KeyUp.
    QTest::keyClick(&shown.box, 'A', Qt::ShiftModifier);
    const std::vector<Event> expected {{QStringLiteral("KeyDown"), 16, 1}, {QStringLiteral("KeyDown"), 65, 1},
        {QStringLiteral("KeyPress"), 65}, {QStringLiteral("KeyUp"), 65, 1}, {QStringLiteral("KeyUp"), 16, 0}};
    EXPECT_EQ(shown.events, expected);
}

} // namespace

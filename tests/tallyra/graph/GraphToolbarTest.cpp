/*
 * Checks how updateGraphToolbar turns a trace header into the state of the main toolbars: which
 * buttons are enabled or pressed, which image they show and what the limit box contains. Most
 * tests first put the controls into a state the update would not produce, so that a control left
 * alone can be told from one that was set. The last test goes through openGraph instead and covers
 * the Overlay and Undo Zoom buttons.
 */
#include "GraphWindowFixture.h"

#include <GraphGlobals.h>
#include <GraphToolbar.h>
#include <ToolbarImages.h>

using GraphToolbar = GraphWindowTest;

namespace {

struct ToolbarLimitCase
{
    qint16 status;
    const char* unit;
    double value;
    // With -1, a single limit that is on shows Displayed_Limit_Value in the box instead of the
    // trace's own limit.
    qint16 lineShown;
    bool pressed;
    bool boxEnabled;
    const char* text;
};

} // namespace

class GraphToolbarLimit : public GraphWindowTest, public ::testing::WithParamInterface<ToolbarLimitCase>
{
};

TEST_P(GraphToolbarLimit, LimitButtonAndBoxFollowTheLimitState)
{
    const ToolbarLimitCase c = GetParam();
    MainToolbars& bars = main_->toolbars();
    TraceHeader own;
    own.LimitStatus = c.status;
    own.LimitValue = c.value;
    own.MeasUnit = QString::fromLatin1(c.unit);
    Limit_Line_Shown = c.lineShown;
    // Differs from every limit in the cases, so a "3.14" in the box can only come from here. In
    // the same way "typed" remains only where the box was not written.
    Displayed_Limit_Value = 3.14159;
    bars.txtLimit->setText(QStringLiteral("typed"));
    QAction* limit = bars.Toolbar2Button(QStringLiteral("Limit"));
    const int imageBefore = MainToolbars::image(limit);
    updateGraphToolbar(bars, own, TraceHeader {});

    EXPECT_TRUE(limit->isEnabled());
    EXPECT_EQ(limit->isChecked(), c.pressed);
    // A status above LIMIT_SEGMENTED_ON, such as the 7 of the last case, keeps the image it had.
    // The others take the base image, or the one two further on when pressed.
    if (c.status > LIMIT_SEGMENTED_ON)
        EXPECT_EQ(MainToolbars::image(limit), imageBefore);
    else
        EXPECT_EQ(MainToolbars::image(limit), Limit_Button_Image + (c.pressed ? 2 : 0));
    EXPECT_EQ(bars.txtLimit->isEnabled(), c.boxEnabled);
    EXPECT_EQ(bars.txtLimit->text(), QString::fromLatin1(c.text));
}

// The unit decides the format: W keeps 0.000001234 in full, dBm rounds -3.456 to -3.46, and dB
// shows 12 as 12.0. A segmented limit shows MULTI whether it is on or off.
INSTANTIATE_TEST_SUITE_P(, GraphToolbarLimit,
    ::testing::Values(ToolbarLimitCase {LIMIT_NONE, "W     ", 0.000001234, 0, false, false, "0.000001234"},
        ToolbarLimitCase {LIMIT_NONE, "dBm", -3.456, 0, false, false, "-3.46"},
        ToolbarLimitCase {LIMIT_SINGLE_OFF, "V", 0.5, 0, false, false, "0.5"},
        ToolbarLimitCase {LIMIT_SINGLE_OFF, "dB", 12, 0, false, false, "12.0"},
        ToolbarLimitCase {LIMIT_SEGMENTED_OFF, "dB", 12, 0, false, false, "MULTI"},
        ToolbarLimitCase {LIMIT_SINGLE_ON, "dB", 7.25, 0, true, true, "7.25"},
        ToolbarLimitCase {LIMIT_SINGLE_ON, "dB", 7.25, -1, true, true, "3.14"},
        ToolbarLimitCase {LIMIT_SEGMENTED_ON, "dB", 7.25, -1, true, true, "MULTI"},
        ToolbarLimitCase {7, "dB", 7.25, 0, false, false, "typed"}));

TEST_F(GraphToolbar, LinearInstrumentKeepsTheTypedLimit)
{
    MainToolbars& bars = main_->toolbars();
    TraceHeader own;
    own.LimitStatus = LIMIT_SINGLE_ON;
    TraceHeader current;
    // The linear display and the family are set on the current trace, the third argument, and not
    // on the window's own header. A single limit that is on with Limit_Line_Shown at -1 would
    // otherwise replace the typed text.
    current.LinearDisplay = 1;
    current.InstrumentFamily = 22;
    Limit_Line_Shown = -1;
    bars.txtLimit->setText(QStringLiteral("0.25"));
    updateGraphToolbar(bars, own, current);
    EXPECT_EQ(bars.txtLimit->text(), QStringLiteral("0.25"));
}

TEST_F(GraphToolbar, MarkersAndConversionsFollowTheTrace)
{
    MainToolbars& bars = main_->toolbars();
    TraceHeader own;
    // Only the second marker is on, so M2 alone must come out pressed while all six are enabled.
    own.MarkerOn2 = MARKER_ON;
    own.MeasMode = 0;
    own.MeasDomain = DOMAIN_DISTANCE;
    updateGraphToolbar(bars, own, TraceHeader {});
    for (int n = 1; n <= 6; ++n) {
        QAction* marker = bars.Toolbar2Button(QStringLiteral("M%1").arg(n));
        EXPECT_TRUE(marker->isEnabled()) << n;
        EXPECT_EQ(marker->isChecked(), n == 2) << n;
        // The image table is indexed by marker number, from 1. A pressed marker shows the image
        // two after its own.
        EXPECT_EQ(MainToolbars::image(marker),
            Marker_Button_Images[static_cast<std::size_t>(n)] + (n == 2 ? 2 : 0));
    }
    QAction* dtf = bars.Toolbar1Button(QStringLiteral("DTF"));
    QAction* smith = bars.Toolbar1Button(QStringLiteral("Smith"));
    EXPECT_FALSE(dtf->isEnabled());
    EXPECT_FALSE(smith->isEnabled());
    // A disabled button shows the image one after its base, so offset 1 means disabled and offset
    // 2 pressed.
    EXPECT_EQ(MainToolbars::image(dtf), DTF_Button_Image + 1);
    EXPECT_EQ(MainToolbars::image(smith), Smith_Button_Image + 1);

    // Only the domain changes, so it alone brings both buttons back.
    own.MeasDomain = DOMAIN_FREQUENCY;
    updateGraphToolbar(bars, own, TraceHeader {});
    EXPECT_TRUE(dtf->isEnabled());
    EXPECT_EQ(MainToolbars::image(smith), Smith_Button_Image);
}

TEST_F(GraphToolbar, RssiTraceTouchesOnlySaveCopyAndPrint)
{
    MainToolbars& bars = main_->toolbars();
    const QStringList keys {QStringLiteral("Save"), QStringLiteral("Copy"), QStringLiteral("DTF"),
        QStringLiteral("Smith"), QStringLiteral("PlotProp"), QStringLiteral("PlotInfo"),
        QStringLiteral("Print")};
    // All start disabled, so a button found enabled afterwards was touched by the update.
    for (const QString& key : keys)
        bars.Toolbar1Button(key)->setEnabled(false);
    QAction* limit = bars.Toolbar2Button(QStringLiteral("Limit"));
    limit->setEnabled(false);
    bars.txtLimit->setText(QStringLiteral("kept"));
    TraceHeader own;
    own.MeasMode = 59;
    // Would put MULTI in the box and enable the limit button if the limit part ran for this mode.
    own.LimitStatus = LIMIT_SEGMENTED_ON;
    updateGraphToolbar(bars, own, TraceHeader {});
    for (const QString& key : keys) {
        const bool touched
            = key == QLatin1String("Save") || key == QLatin1String("Copy") || key == QLatin1String("Print");
        EXPECT_EQ(bars.Toolbar1Button(key)->isEnabled(), touched) << key.toStdString();
    }
    EXPECT_FALSE(limit->isEnabled());
    EXPECT_EQ(bars.txtLimit->text(), QStringLiteral("kept"));
    EXPECT_FALSE(bars.lblMouseFunc->isEnabled());
}

TEST_F(GraphToolbar, OverlayMouseFunctionLeavesUndoZoomDisabled)
{
    MainToolbars& bars = main_->toolbars();
    QAction* undoZoom = bars.Toolbar2Button(QStringLiteral("Undo Zoom"));
    // Has to be checked before the graph opens, as its state is taken into account then.
    bars.Toolbar2Button(QStringLiteral("Overlay"))->setChecked(true);
    openGraph();
    EXPECT_FALSE(undoZoom->isEnabled());
    EXPECT_TRUE(bars.lblMouseFunc->isEnabled());

    // Opening another graph with Overlay off enables Undo Zoom, which ties the disabled state
    // above to the overlay function.
    bars.Toolbar2Button(QStringLiteral("Overlay"))->setChecked(false);
    openGraph();
    EXPECT_TRUE(undoZoom->isEnabled());
}

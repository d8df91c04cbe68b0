/*
 * Checks the frame around the iDEN graphs: the tiled and single layouts, title, channel, standard,
 * settings column and grid. The demodulation status chooses the layout: full demodulation gives
 * four tiles with the panel and a wide window, and the single-view status gives one graph without
 * it. The tests show a fixture record, then overwrite fields of the decoded record and redraw,
 * which reaches values that the fixture's encoding would not give. Width requests are collected in
 * a list, so their number and order can be checked.
 */
#include "IdenScreenTest.h"

#include <cmath>
#include <limits>

namespace {

class IdenFrame : public IdenScreenTest
{
};

class IdenFrameTilesWhateverTheView : public IdenScreenTest, public testing::WithParamInterface<int>
{
};

TEST_P(IdenFrameTilesWhateverTheView, AFullDemodulationDrawsFourTilesBesideThePanel)
{
    show(1, idenfixtures::FullDemodulation, 200);
    record.ViewMode = qint16(GetParam());
    // Showing the record has already asked for a width. Clearing the list leaves the request made
    // by the redraw alone, which must be a single one for 13980.
    widthRequests.clear();
    redraw();
    EXPECT_TRUE(state.Show_Params);
    EXPECT_TRUE(state.Wide_Layout);
    EXPECT_TRUE(boxes.ParamBox.visible());
    EXPECT_EQ(state.Y_Scale_Min, -5000.0f);
    EXPECT_EQ(state.Y_Scale_Max, 5000.0f);
    for (const PictureBoxModel* tile : {&boxes.idenbox1, &boxes.idenbox2, &boxes.idenbox3})
        EXPECT_TRUE(tile->visible()) << tile->name().toStdString();
    for (const char* title : {"iDEN-Spectrum View", "iDEN-ACPR View", "iDEN-Power vs Time", "iDEN-Demod"})
        EXPECT_NE(text(holder, QLatin1String(title)), nullptr) << title;
    EXPECT_EQ(boxes.idenbox.place(), QRectF(40, 40, 220, 140));
    EXPECT_EQ(boxes.idenbox3.place(), QRectF(310, 300, 200, 140));
    EXPECT_NE(text(boxes.ParamBox, QStringLiteral("Ch Pwr(dBm):")), nullptr) << "the panel";
    EXPECT_EQ(widthRequests, std::vector<double> {13980.0});
}

// 4 and 9 are outside the known views 0 to 3; the tiles must come out the same for them.
INSTANTIATE_TEST_SUITE_P(Views, IdenFrameTilesWhateverTheView, testing::Values(0, 1, 2, 3, 4, 9));

TEST_F(IdenFrame, AnotherDemodulationStatusDrawsTheOneViewWithoutThePanel)
{
    show(1, idenfixtures::FullDemodulation);
    // The tiled record goes first, so that the tiles, the panel and the wide layout are there to
    // be taken away. The requests show both changes in order, 13980 and then 8700.
    show(1, idenfixtures::SingleView);
    EXPECT_FALSE(state.Show_Params);
    EXPECT_FALSE(state.Wide_Layout);
    for (const PictureBoxModel* tile : {&boxes.idenbox1, &boxes.idenbox2, &boxes.idenbox3})
        EXPECT_FALSE(tile->visible()) << tile->name().toStdString();
    EXPECT_EQ(text(holder, QStringLiteral("iDEN-Spectrum View")), nullptr);
    EXPECT_EQ(widthRequests, (std::vector<double> {13980.0, 8700.0}));
}

// A channel value as decoded, and the caption it must produce.
struct ChannelCase
{
    float channel;
    const char* shown;
};

class IdenFrameChannel : public IdenScreenTest, public testing::WithParamInterface<ChannelCase>
{
};

TEST_P(IdenFrameChannel, TheChannelReadsInDecimalAndHexadecimal)
{
    show(1, idenfixtures::SingleView);
    record.Channel = GetParam().channel;
    redraw();
    const Primitive* channel = text(holder, QLatin1String(GetParam().shown));
    ASSERT_NE(channel, nullptr) << testsupport::joined(texts(holder));
    EXPECT_EQ(channel->from, QPointF(400, 20));
}

// The hexadecimal part is the value cut to a 32-bit integer: 2.5 gives 0x2 and -2 wraps to
// 0xFFFFFFFE. -1 stands for no channel, and NaN, infinity and 1e10, which do not fit an integer,
// read as dashes too.
INSTANTIATE_TEST_SUITE_P(Channels, IdenFrameChannel,
    testing::Values(ChannelCase {1023, "Channel=1023(0x3FF)"}, ChannelCase {-1, "Channel=---"},
        ChannelCase {-2, "Channel=-2(0xFFFFFFFE)"}, ChannelCase {0, "Channel=0(0x0)"},
        ChannelCase {100, "Channel=100(0x64)"}, ChannelCase {2.5f, "Channel=2.5(0x2)"},
        ChannelCase {std::numeric_limits<float>::quiet_NaN(), "Channel=---"},
        ChannelCase {std::numeric_limits<float>::infinity(), "Channel=---"},
        ChannelCase {1e10f, "Channel=---"}));

TEST_F(IdenFrame, AnUnknownStandardReadsDashesInTheViewAndAsSentInThePanel)
{
    const QString unknown = QStringLiteral("???") + QString(20, QChar(u'\0'));
    show(1, idenfixtures::SingleView);
    record.SignalStandardName = unknown;
    redraw();
    const Primitive* standard = text(holder, QStringLiteral("Std=---"));
    ASSERT_NE(standard, nullptr) << testsupport::joined(texts(holder));
    EXPECT_EQ(standard->from, QPointF(80, 20));

    record.SignalStandardName = QStringLiteral("???");
    redraw();
    EXPECT_NE(text(holder, QStringLiteral("Std=???")), nullptr) << "no NUL: shown whole";
    record.SignalStandardName = QStringLiteral("iDEN 800") + QString(3, QChar(u'\0'));
    redraw();
    EXPECT_NE(text(holder, QStringLiteral("Std=iDEN 800")), nullptr);

    // Status 0 switches to the tiled layout, where the panel is drawn. The panel prints the
    // question marks, not the dashes of the single view.
    record.DemodStatus = 0;
    record.SignalStandardName = unknown;
    redraw();
    EXPECT_NE(text(boxes.ParamBox, QStringLiteral("???")), nullptr);
}

struct TitleCase
{
    const char* name;
    const char* title;
};

class IdenFrameTitle : public IdenScreenTest, public testing::WithParamInterface<TitleCase>
{
};

TEST_P(IdenFrameTitle, TheTitleIsCentredOverTheGraph)
{
    state.Trace_Name = QLatin1String(GetParam().name);
    show(0, idenfixtures::SingleView);
    const Primitive* title = text(holder, QLatin1String(GetParam().title));
    ASSERT_NE(title, nullptr) << testsupport::joined(texts(holder));
    picturebox::FontChoice measured = title->font;
    // The title is centred by its width at size 10, whatever size it is drawn in. The graph is 450
    // wide and starts at 80, so a width of 100 would put the title at (450 - 100) / 2 + 80 = 255.
    measured.setSize(10);
    const double width = holder.textWidth(title->text, measured);
    EXPECT_EQ(title->from, QPointF(std::round((450 - width) / 2 + 80), 4));
}

// Paths on C: and paths with forward slashes are cut to the file name with its extension. A path
// on D: stays whole, and so does a bare name.
INSTANTIATE_TEST_SUITE_P(Names, IdenFrameTitle,
    testing::Values(TitleCase {"C:\\traces\\north7", "iDEN-north7"},
        TitleCase {"D:\\traces\\north7", "iDEN-D:\\traces\\north7"}, TitleCase {"north7", "iDEN-north7"},
        TitleCase {"/home/user/traces/north7.IDEN", "iDEN-north7.IDEN"}));

struct SettingsCase
{
    int view;
    std::vector<const char*> column; // the texts from y 80 down, in order
};

class IdenFrameSettings : public IdenScreenTest, public testing::WithParamInterface<SettingsCase>
{
};

TEST_P(IdenFrameSettings, TheSettingsColumnFollowsTheView)
{
    // The view is overwritten after decoding, so that 4 and -3 reach the drawing code unchanged.
    show(0, idenfixtures::SingleView);
    record.ViewMode = qint16(GetParam().view);
    redraw();
    QStringList expected {QStringLiteral("Center "), QStringLiteral("851.0000MHz")};
    for (const char* line : GetParam().column)
        expected << QLatin1String(line);
    // The rectangle is one unit wide at the column's left edge, which keeps the graph's and
    // table's texts out of the comparison. The list is compared whole, so an extra, missing or
    // reordered line fails.
    EXPECT_EQ(textsIn(holder, QRectF(5, 40, 1, 190)), expected);
}

// View 2 ends after the span, as it has no level scale. The unknown views 4 and -3 lose the span's
// caption but still print its value, 100 kHz.
INSTANTIATE_TEST_SUITE_P(Views, IdenFrameSettings,
    testing::Values(
        SettingsCase {
            0, {"ACPR Span ", "100 kHz", "Ref Lvl", "-20 dBm", "Scale", "10dB/Div", "Scale", "Xref 10MHz"}},
        SettingsCase {
            1, {"Span ", "20 kHz", "Ref Lvl", "-20 dBm", "Scale", "10dB/Div", "Scale", "Xref 10MHz"}},
        SettingsCase {2, {"ACPR Span ", "100 kHz"}},
        SettingsCase {
            3, {"Span ", "20 kHz", "Ref Lvl", "-20 dBm", "Scale", "10dB/Div", "Scale", "Xref 10MHz"}},
        SettingsCase {4, {"100 kHz", "Ref Lvl", "-20 dBm", "Scale", "10dB/Div", "Scale", "Xref 10MHz"}},
        SettingsCase {-3, {"100 kHz", "Ref Lvl", "-20 dBm", "Scale", "10dB/Div", "Scale", "Xref 10MHz"}}));

TEST_F(IdenFrame, TheExternalReferenceShowsOnlyForExactlyOne)
{
    // The comparison is exact, so 1.0001 must not count as the external reference. The record is
    // shown afresh for each value, so that nothing carries over from the previous one.
    for (float reference : {1.0f, 1.0001f, 0.0f, -255.0f}) {
        show(1, idenfixtures::SingleView);
        record.ExternalReferenceFrequency = reference;
        redraw();
        EXPECT_EQ(text(holder, QStringLiteral("Xref 10MHz")) != nullptr, reference == 1.0f) << reference;
    }
}

TEST_F(IdenFrame, ViewFourLeavesTheTableEmptyAndDrawsTheSubcarrierGridWithoutATrace)
{
    show(1, idenfixtures::SingleView);
    record.ViewMode = 4;
    redraw();
    // The table keeps its captions, as the next check shows; only the area of its values must be
    // empty.
    EXPECT_TRUE(textsIn(holder, QRectF(20, 335, 510, 45)).isEmpty()) << testsupport::joined(texts(holder));
    EXPECT_NE(text(holder, QStringLiteral("Main Ch OBW (kHz)")), nullptr);
    // The lines are 90 apart, starting from -67: adding 90 gives 23, then 113, and so on up to
    // 383.
    EXPECT_EQ(verticalGrid(boxes.idenbox), (std::vector<double> {-67, 23, 113, 203, 293, 383}));
    EXPECT_TRUE(traceOf(boxes.idenbox).empty());
    EXPECT_DOUBLE_EQ(boxes.idenbox.scaleHeight(), -10 * 10);
}

TEST_F(IdenFrame, AViewOutsideTheKnownOnesScalesTheBoxOverAHundredUnits)
{
    show(1, idenfixtures::SingleView);
    record.ViewMode = 7;
    // A scale of 3 tells the two rules apart: ten divisions of 3 would make the height -30, while
    // an unknown view must use the fixed -100.
    record.ScalePerDivision = 3;
    redraw();
    EXPECT_DOUBLE_EQ(boxes.idenbox.scaleHeight(), -100);
    EXPECT_EQ(verticalGrid(boxes.idenbox).size(), 6u);
    EXPECT_TRUE(traceOf(boxes.idenbox).empty());
}

TEST_F(IdenFrame, TheDemodulationViewMakesTheGraphTallerOnceOnly)
{
    show(2, idenfixtures::SingleView);
    EXPECT_EQ(boxes.idenbox.place(), QRectF(80, 42, 450, 340));
    // The demodulation view adds 50 to the normal height of 290. Repeated redraws must leave it at
    // 340 and not add 50 each time.
    redraw();
    redraw();
    EXPECT_EQ(boxes.idenbox.place(), QRectF(80, 42, 450, 340));
    EXPECT_EQ(holder.foreColor(), 0) << "black after a single view";
}

TEST_F(IdenFrame, AOneViewAfterTheTilesDrawsIntoTheTileGeometryUntilTheNextLayout)
{
    show(1, idenfixtures::FullDemodulation);
    // Changing to a single view does not place the box again, so it keeps the tile's 220 by 140
    // until Resize runs the layout. A caller that changes the presentation must therefore let a
    // layout follow.
    show(1, idenfixtures::SingleView);
    EXPECT_EQ(boxes.idenbox.place(), QRectF(40, 40, 220, 140));
    core.Resize();
    EXPECT_EQ(boxes.idenbox.place(), QRectF(80, 42, 450, 290));
}

TEST_F(IdenFrame, NumbersShowTheUsersDecimalPoint)
{
    {
        // The locale is restored when this block ends. The checks after it read text that is
        // already drawn, so the commas must have been put in while drawing.
        const ScopedDefaultLocale german(QLocale(QLocale::German, QLocale::Germany));
        show(1, idenfixtures::SingleView);
    }
    EXPECT_NE(text(holder, QStringLiteral("851,0000MHz")), nullptr) << testsupport::joined(texts(holder));
    EXPECT_NE(text(holder, QStringLiteral("-21,50")), nullptr);
    EXPECT_NE(text(holder, QStringLiteral("-31,2")), nullptr);
}

} // namespace

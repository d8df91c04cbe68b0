/*
 * Checks the control's properties through three routes: Qt's property system, the property bag
 * that ReadProperties and WriteProperties exchange, and direct calls. Results are read back from
 * the control or from the core's state and boxes, which shows how far a setting reaches. Further
 * tests cover the values of a new instance, text conversion and the table that maps interface
 * names to Qt members.
 */
#include "Plot.h"
#include "PlotInterface.h"

#include <QMetaMethod>
#include <QMetaProperty>

#include <cmath>
#include <gtest/gtest.h>

using sondrel::Plot;
using sondrel::PlotCore;

namespace {

struct FoldCase
{
    const char* property;
    int value;
    int expected;
};

class PlotPropertiesFold : public testing::TestWithParam<FoldCase>
{
};

TEST_P(PlotPropertiesFold, OutOfRangeValuesAreFoldedIntoRange)
{
    const FoldCase& c = GetParam();
    Plot plot;
    ASSERT_TRUE(plot.setProperty(c.property, c.value));
    EXPECT_EQ(plot.property(c.property).toInt(), c.expected);
}

// The expected values are the remainder of the magnitude, by 3 for BorderStyle and by 6 for
// SetIndex: -11 gives 11 % 6 = 5. Clamping would give 0 there, and a modulo that wraps negatives
// upwards would give 1, so the negative cases tell these rules apart.
INSTANTIATE_TEST_SUITE_P(Values, PlotPropertiesFold,
    testing::Values(FoldCase {"BorderStyle", -2, 2}, FoldCase {"BorderStyle", 3, 0},
        FoldCase {"BorderStyle", 4, 1}, FoldCase {"BorderStyle", -1, 1}, FoldCase {"BorderStyle", 5, 2},
        FoldCase {"SetIndex", -11, 5}, FoldCase {"SetIndex", 13, 1}, FoldCase {"SetIndex", -7, 1},
        FoldCase {"SetIndex", 6, 0}));

TEST(PlotProperties, TraceNameLosesItsNulsAndBlanksAndBecomesTheReferenceName)
{
    Plot plot;
    // The blanks lie inside the NULs, so they can only be trimmed once the NULs are gone. The
    // blank between x and y stays.
    plot.setProperty("TraceName", QString(QChar(0)) + QStringLiteral(" x y ") + QChar(0));
    EXPECT_EQ(plot.property("TraceName").toString(), QStringLiteral("x y"));
    EXPECT_EQ(plot.core().state().Record_Header.RefName, QStringLiteral("x y"));
    plot.setTraceName(QStringLiteral("  abc") + QChar(0) + QChar(0));
    EXPECT_EQ(plot.TraceName(), QStringLiteral("abc"));
}

// The boxes that take the bag's BackColor. idenHolder is left out because it keeps its own colour.
// The pointers lead into the core, so they are valid only while it lives.
std::vector<const picturebox::PictureBoxModel*> bagColouredBoxes(PlotCore& core)
{
    auto& b = core.boxes();
    return {&b.VNAHolder, &b.SPAHolder, &b.PMHolder, &b.GPSiDENHolder, &b.OrlathHolder, &b.CDMAHolder,
        &b.EvDOHolder, &b.CSHolder, &b.E1T1Holder, &b.GSMHolder, &b.ParamBox, &b.SpectroHolder};
}

TEST(PlotProperties, AnEmptyBagGivesTheDefaults)
{
    Plot plot;
    // Read before the bag is applied, to show that ReadProperties leaves this box alone. The last
    // check of the test makes sure the colour was not the default grey already, which would make
    // the comparison prove nothing.
    const qint32 idenBefore = plot.core().boxes().idenHolder.backColor();
    plot.ReadProperties({});
    const auto& state = plot.core().state();
    EXPECT_FALSE(state.Show_Params);
    EXPECT_TRUE(state.Allow_Popup);
    EXPECT_EQ(plot.BackColor(), 0x808080);
    EXPECT_EQ(plot.ForeColor(), 0);
    EXPECT_EQ(plot.BorderStyle(), 0);
    EXPECT_TRUE(state.Auto_Scale_Y);
    for (const picturebox::PictureBoxModel* box : bagColouredBoxes(plot.core()))
        EXPECT_EQ(box->backColor(), 0x808080) << box->name().toStdString();
    EXPECT_EQ(plot.core().boxes().idenHolder.backColor(), idenBefore);
    EXPECT_NE(idenBefore, 0x808080);
}

TEST(PlotProperties, MistypedBagValuesGiveTheDefaults)
{
    Plot plot;
    // An empty list converts to 0 in Qt, so the grey expected for BackColor shows that the default
    // is used and not the result of the failed conversion.
    plot.ReadProperties({{QStringLiteral("BorderStyle"), QStringLiteral("raised")},
        {QStringLiteral("AllowPopup"), QStringLiteral("maybe")},
        {QStringLiteral("BackColor"), QVariantList {}}});
    EXPECT_EQ(plot.BorderStyle(), 0);
    EXPECT_TRUE(plot.AllowPopupMenu());
    EXPECT_EQ(plot.BackColor(), 0x808080);
}

TEST(PlotProperties, WritePropertiesRoundTrips)
{
    Plot plot;
    // Each value differs from the default for an empty bag, so an entry that was dropped on
    // reading or writing would show up.
    const QVariantMap bag {{QStringLiteral("ShowParams"), true}, {QStringLiteral("AllowPopup"), false},
        {QStringLiteral("BackColor"), 0x123456}, {QStringLiteral("ForeColor"), 0xFF},
        {QStringLiteral("BorderStyle"), 1}, {QStringLiteral("AutoScaleY"), false}};
    plot.ReadProperties(bag);
    EXPECT_EQ(plot.WriteProperties(), bag);
    Plot second;
    second.ReadProperties(plot.WriteProperties());
    EXPECT_EQ(second.WriteProperties(), bag);
}

TEST(PlotProperties, TheBackColorSetterLeavesThreeHoldersAlone)
{
    QWidget host;
    // The palette is set before the plot is created, so that the plot can take the host's colour
    // for its surface.
    host.setPalette(QPalette(QColor(10, 20, 30)));
    Plot plot(&host);
    auto& b = plot.core().boxes();
    const qint32 cs = b.CSHolder.backColor();
    const qint32 spectro = b.SpectroHolder.backColor();
    const qint32 iden = b.idenHolder.backColor();
    plot.setProperty("BackColor", 0x00FF00);
    EXPECT_EQ(plot.BackColor(), 0x00FF00);
    for (const picturebox::PictureBoxModel* box : {&b.SPAHolder, &b.GSMHolder, &b.CDMAHolder,
             &b.GPSiDENHolder, &b.EvDOHolder, &b.E1T1Holder, &b.PMHolder, &b.OrlathHolder, &b.ParamBox})
        EXPECT_EQ(box->backColor(), 0x00FF00) << box->name().toStdString();
    // CSHolder and SpectroHolder do follow the bag's BackColor in ReadProperties, but not this
    // setter; the two routes colour different sets of boxes.
    EXPECT_EQ(b.CSHolder.backColor(), cs);
    EXPECT_EQ(b.SpectroHolder.backColor(), spectro);
    EXPECT_EQ(b.idenHolder.backColor(), iden);
    // Colours keep red in the lowest byte: red 10, green 20 and blue 30 are 0x0A, 0x14 and 0x1E,
    // which gives 0x1E140A.
    EXPECT_EQ(b.surface.backColor(), 0x1E140A); // the host's window colour
}

TEST(PlotProperties, ANewInstanceHoldsTheDampedSineAndIsRaisedAfterInitProperties)
{
    Plot plot;
    plot.InitProperties();
    const auto& state = plot.core().state();
    EXPECT_EQ(plot.BorderStyle(), 2);
    EXPECT_EQ(plot.ForeColor(), 0);
    EXPECT_EQ(state.Trace_Mode, -1);
    const sondrel::TraceSlot& slot = state.Trace_Slots[0];
    // Must hold before the loop reads as far as index 63.
    ASSERT_EQ(slot.Count, 64);
    for (int i : {0, 1, 10, 63}) {
        const float x = i / 3.0f;
        EXPECT_FLOAT_EQ(slot.X[i], x);
        // For i = 10, x is 3.333 and y is exp(-0.667) * sin(3.333), about -0.098.
        EXPECT_FLOAT_EQ(slot.Y[i], float(std::exp(-x / 5.0) * std::sin(x)));
    }
    for (int s = 1; s < 6; ++s) {
        EXPECT_EQ(state.Trace_Slots[s].Count, 0);
        // An unused slot still holds one element, so Count and not the array size tells how many
        // points there are.
        EXPECT_EQ(state.Trace_Slots[s].X.size(), 1);
    }
    EXPECT_EQ(state.Trace_Colors[0], 0xFFFF);
    EXPECT_EQ(state.Trace_Colors[4], 0xFFFF);
    EXPECT_EQ(state.Rubber_Band_Color, 0xC8C8C8);
    EXPECT_EQ(state.VNA_Markers.Dragged, -1);
    EXPECT_EQ(state.Spectro_Markers.Dragged, 0);
    EXPECT_EQ(state.CDMA_Markers.Box, sondrel::Holder::CDMA);
}

TEST(PlotProperties, ConvToDBCSReadsEachCharacterAsAnAnsiByte)
{
    // Byte 0x80 is the euro sign in the Windows ANSI code page but a control character in Latin-1,
    // so it shows which table is used. The outer blanks are trimmed.
    const QString bytes = QString::fromLatin1("  caf\xE9 \x80 ");
    EXPECT_EQ(PlotCore::ConvToDBCS(bytes), QStringLiteral("caf\u00E9 \u20AC"));
    // A character that does not fit in a byte makes the text come back as it was, trailing blank
    // included.
    const QString wide = QStringLiteral("\u4E2D ");
    EXPECT_EQ(PlotCore::ConvToDBCS(wide), wide);
}

TEST(PlotProperties, EveryInterfaceMemberResolvesThroughTheMetaObject)
{
    const QMetaObject& meta = Plot::staticMetaObject;
    for (const sondrel::PlotMember& member : sondrel::plotInterface()) {
        if (member.property) {
            EXPECT_GE(meta.indexOfProperty(member.qtName), 0) << member.name;
        } else {
            bool found = false;
            // Starting at methodOffset() leaves out inherited methods, so a QWidget method of the
            // same name cannot satisfy the check.
            for (int i = meta.methodOffset(); i < meta.methodCount(); ++i)
                found = found || meta.method(i).name() == member.qtName;
            EXPECT_TRUE(found) << member.name;
        }
    }
    ASSERT_NE(sondrel::findPlotMember("Plot"), nullptr);
    // The interface name and the Qt name may differ: callers ask for Plot, and the method is
    // PlotSlot.
    EXPECT_STREQ(sondrel::findPlotMember("Plot")->qtName, "PlotSlot");
    EXPECT_EQ(sondrel::findPlotMember("Plot")->dispid, 0x60030008u);
    EXPECT_EQ(sondrel::findPlotMember("Nothing"), nullptr);

    Plot plot;
    QString type = QStringLiteral("unset");
    ASSERT_TRUE(QMetaObject::invokeMethod(&plot, "TraceType", Q_RETURN_ARG(QString, type)));
    EXPECT_EQ(type, QStringLiteral("RL"));
}

} // namespace

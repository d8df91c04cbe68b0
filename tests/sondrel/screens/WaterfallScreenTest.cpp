/*
 * Checks what the spectrogram screen paints by searching the primitives its picture boxes hold
 * after a frame. A test loads a record, changes the plot state, the trace name or the trace
 * number, and then reads back texts, row lines and boxes by position, pen width or colour. A value
 * set directly on the state shows after the next frame, which RedrawTrace, setTraceName or
 * setTraceNum brings about. A redraw replaces the earlier frame, so counts taken after several
 * frames still describe one.
 */
#include "MeterFixtures.h"
#include "RecordFixtures.h"
#include "ScreenPrimitives.h"

#include <gtest/gtest.h>

namespace {

using namespace screenprimitives;
using sondrel::PlotState;

constexpr qint32 Magenta = ui::rgb(255, 0, 255);
constexpr qint32 White = ui::rgb(255, 255, 255);

// A downloaded spectrogram (level p of sweep s is (7s + p) % 256) shown again after an edit.
class Spectrogram : public MeterScreenTest
{
protected:
    // Paints twice: DisplayTraceB fills the state and draws it, then the edit changes that state
    // and RedrawTrace draws the result, so the edit has to come second. It returns void because
    // ASSERT_TRUE needs that; a failed load leaves this helper but not the calling test.
    void showSpectrogram(const std::function<void(PlotState&)>& edit = {})
    {
        ASSERT_TRUE(core_.DisplayTraceB(spectrogramRecord()));
        if (edit)
            edit(state());
        core_.RedrawTrace();
    }

    // The marker keeps a text that was not drawn apart from one drawn empty.
    QString holderTextAt(double x, double y)
    {
        for (const Primitive& p : ofKind(boxes().SpectroHolder, Primitive::Kind::Text)) {
            if (p.from == QPointF(x, y))
                return p.text;
        }
        return QStringLiteral("<none>");
    }

    // Pen width 4 marks the rows; the strip (width 1) and the separator (width 2) lie in the same
    // box and are left out. Drawing order is kept, and the end-to-end check of the rows relies on
    // it.
    std::vector<Primitive> rowLines()
    {
        std::vector<Primitive> rows;
        for (const Primitive& p : ofKind(boxes().SpectroBox, Primitive::Kind::Line)) {
            if (p.drawWidth == 4)
                rows.push_back(p);
        }
        return rows;
    }

    // The colour of the row line over point p of sweep s (from p - 1 to p).
    qint32 rowColour(int s, int p)
    {
        for (const Primitive& line : rowLines()) {
            // One line may cover many points of equal colour, so any line that spans p - 1 to p
            // counts, not just one that starts there.
            if (line.from.y() == s && line.from.x() <= p - 1 && line.to.x() >= p)
                return line.color;
        }
        return -1;
    }
};

TEST_F(Spectrogram, LegendAndFrequencyRangeFollowTheSettings)
{
    // Labels step by ten divisions over 15: 10 x 6 / 15 = 4 gives -20, -24, -28, and 10 x 10 / 15
    // = 6.67 gives 0, -6.7, -13.3. The range is the centre minus and plus half the span, 881.5 -
    // 7.5 = 874 MHz. Zero prints as .0, and the start drops a trailing zero that the stop keeps.
    struct
    {
        float reference, division, centre, span;
        QStringList labels;
        const char* start;
        const char* stop;
    } const cases[] = {
        {-20, 6, 881.5f, 15, {"-20.0", "-24.0", "-28.0"}, "0.874 GHz", "0.889 GHz"},
        {0, 10, 1930, 20, {".0", "-6.7", "-13.3"}, "1.92 GHz", "1.940 GHz"},
    };
    for (const auto& c : cases) {
        showSpectrogram([&](PlotState& s) {
            s.Spectro_Record.RefLevel = c.reference;
            s.Spectro_Record.ScaleDivision = c.division;
            s.Spectro_Record.CenterFrequency = c.centre;
            s.Spectro_Record.SpanFrequency = c.span;
        });
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(holderTextAt(25, 60 + 16 * k), c.labels[k]) << c.reference << " band " << k;
        // Band 15 is 15 steps down: -20 - 15 x 4 = -80, and 0 - 15 x 6.67 = -100.
        EXPECT_EQ(holderTextAt(25, 60 + 16 * 15), c.reference == 0 ? u"-100.0" : u"-80.0");
        EXPECT_EQ(holderTextAt(105, 335), QLatin1String(c.start));
        EXPECT_EQ(holderTextAt(465, 335), QLatin1String(c.stop));
    }
    // The second case is still in the state. Band 4 begins at level 64, which reads 0 - 100 x 64 /
    // 255 = -25.1, while its label is four steps of 6.67 down.
    EXPECT_EQ(holderTextAt(25, 60 + 16 * 4), u"-26.7") << "the labels are not the bands' edges";
    for (QPointF caption : {QPointF(75, 335), QPointF(435, 335), QPointF(75, 355), QPointF(380, 355),
             QPointF(75, 375), QPointF(380, 375), QPointF(23, 45)})
        EXPECT_NE(holderTextAt(caption.x(), caption.y()), u"<none>") << caption.x() << "," << caption.y();
    EXPECT_EQ(ofKind(boxes().SpectroHolder, Primitive::Kind::FilledBox).size(), 1u + 16u)
        << "the readout area and the swatches";
}

TEST_F(Spectrogram, RowsTakeTheColoursOfTheirBandsAndTheStripShowsSweepOne)
{
    // Sixteen levels make a band, so 239 is the last of band 14 and 240 the first of band 15; 0
    // and 255 are the outer ends.
    showSpectrogram([](PlotState& s) {
        s.Spectro_Levels.SetLevel(0, 5, 10, 0);
        s.Spectro_Levels.SetLevel(0, 5, 11, 239);
        s.Spectro_Levels.SetLevel(0, 5, 12, 240);
        s.Spectro_Levels.SetLevel(0, 5, 13, 255);
    });
    // Every row runs from 0 to 401 in lines that meet end to end, one colour each.
    double reached = 0;
    // A change of y closes a row, which must by then have reached 401. No line follows the last
    // row, so that one is checked after the loop.
    int row = 1;
    for (const Primitive& line : rowLines()) {
        if (line.from.y() != row) {
            EXPECT_EQ(reached, 401) << row;
            reached = 0;
            row = int(line.from.y());
        }
        EXPECT_EQ(line.from.x(), reached) << row;
        reached = line.to.x();
    }
    EXPECT_EQ(row, 80);
    EXPECT_EQ(reached, 401);
    EXPECT_EQ(rowColour(5, 10), Magenta);
    EXPECT_EQ(rowColour(5, 11), ui::rgb(0, 0, 192)) << "band 14";
    EXPECT_EQ(rowColour(5, 12), Black) << "band 15";
    EXPECT_EQ(rowColour(5, 13), Black);
    // (7 x 2 + 401) % 256 = 159, and 159 / 16 gives 9.
    EXPECT_EQ(rowColour(2, 401), ui::rgb(74, 232, 141)) << "level 159 is band 9";

    std::vector<Primitive> trace = ofColour(boxes().SpectroBox, Primitive::Kind::Line, Yellow);
    // Colour alone would also let in any yellow row line, so the width decides.
    std::erase_if(trace, [](const Primitive& p) { return p.drawWidth != 1; });
    ASSERT_EQ(trace.size(), 401u);
    // The strip puts a level at a tenth of its value below zero: point 1 of sweep 1 is 7 + 1 = 8,
    // so y is -0.8, and point 2 gives -0.9.
    EXPECT_EQ(trace[0].from, QPointF(0, -0.8));
    EXPECT_EQ(trace[0].to, QPointF(1, -0.9));
    // The minus binds first: -408 % 256 is -152 in C++, so y is -15.2, the same as negating 408 %
    // 256.
    EXPECT_EQ(trace[400].from, QPointF(400, -(7 + 401) % 256 / 10.0));
    EXPECT_EQ(trace[400].to.y(), trace[400].from.y()) << "the last segment is flat";
    const std::vector<Primitive> separator = ofColour(boxes().SpectroBox, Primitive::Kind::Line, White);
    ASSERT_EQ(separator.size(), 1u);
    EXPECT_EQ(separator[0].drawWidth, 2);
    EXPECT_EQ(separator[0].from, QPointF(-5, 0));

    // The negative height makes y grow upwards, from 81 - 111 = -30 at the bottom to 81 at the
    // top. The strip fits below zero, since level 255 lies at -25.5.
    const picturebox::PictureBoxModel& box = boxes().SpectroBox;
    EXPECT_EQ(QRectF(box.scaleLeft(), box.scaleTop(), box.scaleWidth(), box.scaleHeight()),
        QRectF(-3, 81, 400, -111));
    EXPECT_EQ(QRectF(QPointF(state().Zoom_X1, state().Zoom_Y1), QPointF(state().Zoom_X2, state().Zoom_Y2)),
        QRectF(QPointF(1, -30), QPointF(401, 81)));
    EXPECT_TRUE(boxes().SpectroHolder.visible());
    EXPECT_TRUE(boxes().ParamBox.visible()) << "drawn whatever ShowParams says";
}

TEST_F(Spectrogram, TheFirstFrameReadsOutSweepOnePointOne)
{
    // Not through showSpectrogram, whose second frame would hide what the first one paints by
    // itself.
    ASSERT_TRUE(core_.DisplayTraceB(spectrogramRecord()));
    EXPECT_EQ(state().Selected_Sweep, 1);
    EXPECT_EQ(holderTextAt(480, 375), u" 1");
    EXPECT_EQ(holderTextAt(420, 355), u" -23.14dBm") << "-20 - 10 x 10 / 255 x 8, with nothing added";
    EXPECT_EQ(holderTextAt(120, 375), u"895 MHz") << "the start";
    EXPECT_EQ(holderTextAt(120, 355), u"Dec 15 16:45:00 2026");

    core_.RedrawTrace();
    EXPECT_EQ(holderTextAt(480, 375), u" 1") << "a later frame keeps the readout";
    EXPECT_EQ(holderTextAt(420, 355), u" -23.14dBm");
    EXPECT_EQ(state().Selected_Sweep, 1);
}

TEST_F(Spectrogram, TheSlotComesFromTheNameOrTraceNum)
{
    ASSERT_TRUE(core_.DisplayTraceB(spectrogramRecord()));
    // The same point gets another level in each slot, so its colour tells which slot was drawn:
    // 255 is band 15, 128 band 8 and 64 band 4.
    state().Spectro_Levels.SetLevel(4, 1, 1, 255);
    state().Spectro_Levels.SetLevel(2, 1, 1, 128);
    state().Spectro_Levels.SetLevel(3, 1, 1, 64);
    // Kind 87 takes the slot from the number ending the name; where that gives none to use, as
    // with a file path or 13, Trace_Num decides. Kind 89 goes by Trace_Num even when the name ends
    // in 04.
    struct
    {
        qint16 kind;
        const char* name;
        qint16 number;
        int slot;
        qint32 colour;
    } const cases[] = {
        {87, " 4", 0, 4, Black},
        {87, "Trace 04", 0, 4, Black},
        {87, "/home/field/spectro/run1.SPG", 2, 2, ui::rgb(0, 255, 0)},
        {87, "Trace 13", 3, 3, ui::rgb(241, 126, 65)},
        {89, "Trace 04", 3, 3, ui::rgb(241, 126, 65)},
    };
    for (const auto& c : cases) {
        state().Trace_Mode = c.kind;
        state().Trace_Num = c.number;
        // This call redraws, so the mode and the number have to be set before it.
        core_.setTraceName(QLatin1String(c.name));
        EXPECT_EQ(state().Trace_Index, c.slot) << c.name;
        EXPECT_EQ(rowColour(1, 1), c.colour) << c.name;
    }

    state().Trace_Mode = 89;
    // Cleared so that the check below can tell an untouched selection from the 1 that a drawn
    // first frame leaves.
    state().Selected_Sweep = 0;
    core_.setTraceNum(9);
    EXPECT_TRUE(rowLines().empty()) << "no trace 9 to draw";
    EXPECT_TRUE(ofKind(boxes().SpectroBox, Primitive::Kind::Line).empty());
    EXPECT_EQ(holderTextAt(480, 375), u"<none>") << "and no readout";
    EXPECT_EQ(state().Selected_Sweep, 0);
    EXPECT_EQ(holderTextAt(25, 60), u"-20.0") << "the legend stays";
    EXPECT_NE(findText(boxes().ParamBox, QStringLiteral("Spectrogram")), nullptr) << "and the panel";
}

// The name is drawn short; the trace keeps it whole, since the next save writes that file.
TEST_F(Spectrogram, ALongPathIsDrawnAsItsFileNameAndKeptWhole)
{
    const QString longest
        = QStringLiteral("/home/field/") + QString(280, u'w') + QStringLiteral("/run12.SPG");
    // Covers both kinds of separator, a name without one, a folder that itself ends in .SPG, and a
    // path of 12 + 280 + 10 = 302 characters.
    struct
    {
        QString name;
        QString shown;
    } const cases[] = {
        {QStringLiteral("/home/field/site4/wk/run12.SPG"), QStringLiteral("run12.SPG")},
        {QStringLiteral("C:\\field\\site4\\walk\\run12.SPG"), QStringLiteral("run12.SPG")},
        {QStringLiteral("walk-test-north-tower-4"), QStringLiteral("walk-test-north-tower-4")},
        {QStringLiteral("C:\\sites\\run123a.SPG"), QStringLiteral("run123a.SPG")},
        {QStringLiteral("/home/field/site4.SPG/run12.SPG"), QStringLiteral("run12.SPG")},
        {longest, QStringLiteral("run12.SPG")},
    };
    for (const auto& c : cases) {
        showSpectrogram();
        core_.setTraceName(c.name);
        EXPECT_NE(findText(boxes().SpectroHolder, c.shown), nullptr) << c.name.toStdString();
        EXPECT_EQ(state().Trace_Name, c.name) << "the trace keeps its name";
        // A first frame that had shortened the stored name would show up in this second one.
        core_.RedrawTrace();
        EXPECT_NE(findText(boxes().SpectroHolder, c.shown), nullptr) << "drawn again the same";
        EXPECT_EQ(state().Trace_Name, c.name);
    }
    EXPECT_EQ(QStringLiteral("C:\\sites\\run123a.SPG").size(), 20);
    EXPECT_EQ(QStringLiteral("/home/field/site4/wk/run12.SPG").size(), 30);
}

TEST_F(Spectrogram, ThePanelNamesTheSettings)
{
    showSpectrogram([](PlotState& s) {
        sondrel::Spectro_Record& r = s.Spectro_Record;
        r.CenterFrequency = 881.5f;
        r.SpanFrequency = 15.0f;
        r.RBW = 30000;
        r.VBW = 100;
        r.RefLevel = -7.5f;
        r.ScaleDivision = 6.0f;
        r.TimeSpan = 20;
        r.SweepInterval = 15;
    });
    // Keyed by the y of each row. The centre prints in whole megahertz, 881.5 as 882.
    const std::pair<double, const char*> rows[] = {{76, "882 MHz"}, {102, "15 MHz"}, {128, "-7.5 dBm"},
        {154, "6 dB/Div"}, {180, "30 kHz"}, {206, "100 Hz"}, {281, "12/15/2026"}, {307, "16:45:00"},
        {333, "20 min."}, {359, "15 sec."}, {385, "S0*0.0001'"}, {411, "W7*41.2345'"}, {437, "90m"}};
    for (const auto& [y, value] : rows)
        EXPECT_EQ(valueOf(y), QLatin1String(value)) << y;
    EXPECT_NE(findText(boxes().ParamBox, QStringLiteral("Sweep Interval")), nullptr);

    // The two resolutions differ in what they accept: 3 is corrupted as RBW but valid as VBW,
    // where 7 gives dashes. A latitude of 33123400 splits into 33 degrees and 123400 / 10000 =
    // 12.34 minutes, and -1 counts as a real one while the longitude is not -1.
    struct
    {
        qint32 rbw, vbw;
        float reference;
        qint32 latitude, longitude;
        const char* rbwText;
        const char* vbwText;
        const char* referenceText;
        const char* latitudeText;
    } const cases[] = {
        {30, 7, 0.5f, -1, -1, "Corrupted", "---", " .5 dBm", "N/A"},
        {3, 3, 5, 33123400, 1, "Corrupted", "3 Hz", " 5 dBm", "N33*12.34'"},
        {1000000, 1000000, -20, -1, 1, "1 MHz", "1 MHz", "-20 dBm", "S0*0.0001'"},
    };
    for (const auto& c : cases) {
        sondrel::Spectro_Record& r = state().Spectro_Record;
        r.RBW = c.rbw;
        r.VBW = c.vbw;
        r.RefLevel = c.reference;
        r.GPSLatitude = c.latitude;
        r.GPSLongitude = c.longitude;
        core_.RedrawTrace();
        EXPECT_EQ(valueOf(180), QLatin1String(c.rbwText)) << c.rbw;
        EXPECT_EQ(valueOf(206), QLatin1String(c.vbwText)) << c.vbw;
        EXPECT_EQ(valueOf(128), QLatin1String(c.referenceText));
        EXPECT_EQ(valueOf(385), QLatin1String(c.latitudeText));
    }
    EXPECT_EQ(valueOf(437), u"90m");
    // The last case left the latitude at -1, so this one change makes both -1 and turns the value
    // at 437 to N/A as well.
    state().Spectro_Record.GPSLongitude = -1;
    core_.RedrawTrace();
    EXPECT_EQ(valueOf(411), u"N/A");
    EXPECT_EQ(valueOf(437), u"N/A") << "no position when both are -1";
}

TEST_F(Spectrogram, TheSavedDateReadsAsStoredAndPrintsWithTwoDigits)
{
    const QString traceText = edited(
        spectrogramRecord(), QStringLiteral("Date:\t12/15/2026"), QStringLiteral("Date:\t11/3/2006"));
    ASSERT_FALSE(traceText.isEmpty());
    ASSERT_TRUE(
        core_.LoadNamedText("LoadSpectroText", traceText, dir_.filePath(QStringLiteral("edited.txt"))));
    EXPECT_EQ(state().Trace_Mode, 89);
    EXPECT_EQ(valueOf(281), u"11/03/2006");

    // The default locale belongs to the whole process. Frequencies follow it, 1930 - 10 = 1920 MHz
    // reading 1,92 GHz, and the date does not.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    state().Spectro_Record.CenterFrequency = 1930.0f;
    state().Spectro_Record.SpanFrequency = 20.0f;
    core_.RedrawTrace();
    EXPECT_EQ(holderTextAt(105, 335), u"1,92 GHz");
    EXPECT_EQ(valueOf(281), u"11/03/2006") << "the date keeps its own form";
    // Put back so that tests run later in this process get a decimal point again.
    QLocale::setDefault(QLocale::c());
}

} // namespace

/*
 * Follows one sweep through a whole round trip: a raw file is loaded into one control, saved as
 * text through a scripted file dialog and opened in a second control. Both controls must then show
 * the same primitives in the same order, so a value lost in the text file shows up as a difference
 * in the drawing.
 */
#include "PlotHost.h"
#include "PlotTraces.h"
#include "TestSupport.h"
#include "UiService.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>
#include <tuple>
#include <vector>

namespace {

using picturebox::PictureBoxModel;
using picturebox::Primitive;


using ShownPrimitive = std::tuple<int, QString, double, double, double, double, qint32, int>;

// What a box shows, in the order drawn.
std::vector<ShownPrimitive> shownOn(const PictureBoxModel& box)
{
    // Tuples give a ready-made comparison of kind, text, both ends, colour and line style. The
    // font is not part of it.
    std::vector<ShownPrimitive> drawn;
    for (const Primitive& p : box.primitives()) {
        drawn.emplace_back(
            int(p.kind), p.text, p.from.x(), p.from.y(), p.to.x(), p.to.y(), p.color, int(p.drawStyle));
    }
    return drawn;
}

std::size_t dottedLineCount(const PictureBoxModel& box)
{
    std::size_t count = 0;
    for (const Primitive& p : box.primitives())
        count += p.kind == Primitive::Kind::Line && p.drawStyle == picturebox::DrawStyle::Dot;
    return count;
}

TEST(AnalyserUse, ARawSweepIsShownSavedAsTextAndReopenedByASecondControl)
{
    testsupport::ScopedConfigHome config;
    ui::ScriptedUi ui;
    QTemporaryDir dir;
    const QString raw = dir.filePath(QStringLiteral("Band.RAW"));
    {
        // The inner scope closes the file, so its bytes are written out before the control loads
        // it.
        QFile file(raw);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(plottraces::spaSweep());
    }

    PlotHost first(QSize(554, 484));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&first.window));
    ASSERT_TRUE(first.plot->LoadRawTrace(raw));
    const sondrel::PlotBoxes& shown = first.plot->core().boxes();
    EXPECT_TRUE(shown.SPAHolder.visible());
    EXPECT_FALSE(shown.VNAHolder.visible());
    // Ten divisions take eleven lines, and two directions make 22.
    EXPECT_EQ(dottedLineCount(shown.SPABox), 22u) << "ten divisions each way";
    EXPECT_DOUBLE_EQ(shown.SPABox.scaleTop(), -20);
    EXPECT_DOUBLE_EQ(shown.SPABox.scaleTop() + shown.SPABox.scaleHeight(), -120);

    // The answer must be queued before SaveTrace asks for a file. It names the second filter and
    // has no extension, so the name that comes back shows what was added.
    ui.queueFiles({dir.filePath(QStringLiteral("band"))}, 2);
    QString name;
    ASSERT_TRUE(first.plot->SaveTrace(name));
    ASSERT_EQ(ui.fileRequests().size(), 1);
    const ui::FileDialogRequest& request = ui.fileRequests()[0];
    EXPECT_EQ(request.title, u"Save Current Trace");
    EXPECT_EQ(request.filter, u"All Files (*.*)|*.*|SPA Trace Files (*.spa)|*.spa");
    EXPECT_EQ(request.filterIndex, 2);
    EXPECT_EQ(name, dir.filePath(QStringLiteral("band.spa"))) << "the dialog adds the kind's extension";
    QFile saved(name);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // The file is read without text translation, so the carriage return is still there, and $
    // matches before the final line feed.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^CHECKSUM=\\d{10}\r$"))
                    .match(QString::fromLatin1(saved.readLine()))
                    .hasMatch());

    // The same size as the first window, as the comparison includes positions.
    PlotHost second(QSize(554, 484));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&second.window));
    // A downloaded record turns automatic scaling off; a host opening a file sets it itself.
    second.plot->setAutoScaleY(false);
    second.plot->loadTextFile(name);
    const sondrel::PlotBoxes& reopened = second.plot->core().boxes();
    EXPECT_TRUE(reopened.SPAHolder.visible());
    EXPECT_EQ(shownOn(reopened.SPAHolder), shownOn(shown.SPAHolder));
    const std::vector<ShownPrimitive> graph = shownOn(shown.SPABox);
    const std::vector<ShownPrimitive> regraph = shownOn(reopened.SPABox);
    // Stops here on a mismatch, since the loop indexes both lists by the first one's length.
    ASSERT_EQ(regraph.size(), graph.size());
    for (std::size_t i = 0; i < graph.size(); ++i)
        EXPECT_EQ(regraph[i], graph[i]) << i;
    EXPECT_TRUE(ui.messages().isEmpty());
}

} // namespace

/*
 * Checks that a host window follows the width the iDEN control asks for, using real files and the
 * event loop. A record is saved by one core, read back and passed to the control's loader by name;
 * the drawing asks for a width, the host refits, and the control is laid out again. The exchange
 * runs through posted events, so the tests wait for the width to settle and count refits instead
 * of looking straight after the load.
 */
#include "Codepage.h"
#include "IdenFixtures.h"
#include "IdenTestHost.h"
#include "PictureBox.h"
#include "TestSupport.h"
#include "UiService.h"

#include <QCoreApplication>
#include <QFile>
#include <QMetaObject>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class IdenHostWidth : public testing::Test
{
protected:
    // A .IDEN file of the record, written by the control's own save.
    QString savedFile(const QByteArray& record, const char* name)
    {
        sondrel::PlotCore writer;
        EXPECT_TRUE(writer.DisplayTraceB(record));
        // The answer to the save dialog has to be queued before SaveTrace asks for it. The name is
        // given without an extension, and the test checks later that the saved path ends in .IDEN.
        ui.queueFiles({dir.filePath(QLatin1String(name))}, 2);
        QString file;
        EXPECT_TRUE(writer.SaveTrace(file));
        return file;
    }

    // Opens the file as the main program's opener calls the control: its kind's loader by name.
    void open(const QString& path)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString content = text::fromCp1252(file.readAll());
        // The call goes through the meta-object system, so the loader must stay invokable under
        // this name with two QString arguments. If it is not found, invokeMethod returns false and
        // the assertion stops the helper.
        ASSERT_TRUE(QMetaObject::invokeMethod(
            host.plot, "LoadiDen_Tester_Text", Q_ARG(QString, content), Q_ARG(QString, path)));
    }

    // Lets the host answer the control's requests until the width is reached, then delivers
    // whatever the last drawing asked; the refits that took.
    int settleAt(int width)
    {
        // The count is taken before events are processed, so that refits during the wait are
        // included.
        const int before = host.refits;
        EXPECT_TRUE(testsupport::waitFor([&] {
            return host.width() == width && host.plot->width() == width;
        })) << host.width();
        // Reaching the width does not prove the exchange is over: the last layout may have posted
        // another request. Two more rounds deliver it and what it posts in turn, so a superfluous
        // refit shows up in the count.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        return host.refits - before;
    }

    bool panelShown() const { return host.plot->window(host.plot->core().boxes().ParamBox)->isVisible(); }

    // The configuration home, scripted dialogs and folder come before the host, so they exist when
    // it is built and outlive it when members are destroyed in reverse order.
    testsupport::ScopedConfigHome config;
    ui::ScriptedUi ui;
    QTemporaryDir dir;
    IdenTestHost host {QSize(640, 480)};
};

TEST_F(IdenHostWidth, TheHostTakesTheWidthEachPresentationNeeds)
{
    const QString tiles
        = savedFile(idenfixtures::idenRecord(1, idenfixtures::FullDemodulation, 200).bytes(), "tiles");
    const QString single
        = savedFile(idenfixtures::idenRecord(3, idenfixtures::SingleView, 100).bytes(), "single");
    ASSERT_TRUE(tiles.endsWith(QLatin1String(".IDEN"), Qt::CaseInsensitive)) << tiles.toStdString();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    QCoreApplication::processEvents();

    open(tiles);
    EXPECT_EQ(settleAt(IdenTestHost::TilesWidth), 1);
    EXPECT_TRUE(panelShown());
    EXPECT_TRUE(host.plot->window(host.plot->core().boxes().idenbox3)->isVisible());
    EXPECT_EQ(host.plot->core().boxes().surface.scaleWidth(), 911.0) << "laid out for the panel";

    // The single view is opened on the host already widened for the tiles, so this covers the way
    // back: one refit, the panel hidden and the graph in its full-size place.
    open(single);
    EXPECT_EQ(settleAt(IdenTestHost::SingleViewWidth), 1);
    EXPECT_FALSE(panelShown());
    EXPECT_FALSE(host.plot->window(host.plot->core().boxes().idenbox3)->isVisible());
    EXPECT_EQ(host.plot->core().boxes().idenbox.place(), QRectF(80, 42, 450, 290)) << "laid out anew";

    host.plot->core().RedrawTrace();
    // The width already matches, so the wait ends at once and the extra event rounds would reveal
    // a repeated request.
    EXPECT_EQ(settleAt(IdenTestHost::SingleViewWidth), 0) << "the same trace asks nothing new";
    EXPECT_EQ(host.height(), 480);
}

TEST_F(IdenHostWidth, AControlWithoutAHostAsksNobody)
{
    // A plot with no parent has nobody to answer its request. Showing the tiles must still
    // succeed, and the plot must keep its 640 and not resize itself.
    sondrel::Plot plot;
    plot.resize(640, 480);
    EXPECT_TRUE(plot.DisplayTraceB(idenfixtures::idenRecord(1, idenfixtures::FullDemodulation, 200).bytes()));
    QCoreApplication::processEvents();
    EXPECT_EQ(plot.width(), 640);
}

} // namespace

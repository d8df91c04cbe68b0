/*
 * Takes pictures of the plot properties dialog and plays through a user's path from opening a
 * saved trace to a scale and a limit line on its chart. Both tests fill the shared
 * Public_Trace_Header[0] first, one to open a window from it directly and the other to write a
 * file that is then opened through the menu. The second test checks the chart's properties and
 * also counts red pixels in its picture, so a limit that is stored but not drawn fails too.
 */
#include "../graph/GraphPictures.h"
#include "PlotPropsFixture.h"

#include <QDir>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <ChartProperties.h>
#include <DatWriter.h>
#include <FileCommands.h>
#include <MainMenus.h>
#include <TestSupport.h>
#include <TraceStore.h>
#include <cmath>

namespace {

class PlotPropsScreenshots : public PlotPropsTest
{
protected:
    static void save(QWidget& widget, const QString& name)
    {
        // save() returns false when the picture cannot be written, so a lost picture fails the
        // test.
        EXPECT_TRUE(widget.grab().save(QDir(testsupport::artifactsDir()).filePath(name)))
            << name.toStdString();
    }
};

TEST_F(PlotPropsScreenshots, EveryTabAndTheSegmentEditor)
{
    TraceHeader& header = Public_Trace_Header[0];
    header.MainTitle = QStringLiteral("Return Loss  Feeder 3");
    header.SubTitle = QStringLiteral("Sector A, antenna 2");
    header.MarkerOn1 = -1;
    header.MarkerPoint1 = 20;
    header.MarkerOn2 = -1;
    header.MarkerPoint2 = 60;
    header.MarkerDeltaRef2 = 1;
    header.LimitStatus = LIMIT_SEGMENTED_ON;
    header.LimitSegments[0] = {1, 1000, -10, 1400, -10};
    header.LimitSegments[1] = {1, 1400, -12, 2000, -12};
    // A row holds a leading 1 or 0, the start, StartAmp, the stop and StopAmp. This one sits apart
    // in slot 5, leads with 0 and runs backwards from 1500 to 1200, which gives the editor's
    // picture an uneven list to show.
    header.LimitSegments[5] = {0, 1500, -30, 1200, -30};
    header.StampDate = QStringLiteral("03/14/2005");
    header.ShowTimeDate = 1;
    frmNewPEGraph* window = openReturnLoss();
    ASSERT_NE(window, nullptr);
    fromPopup(window, main_->menus().mnuPopUp1Title, [](frmGraphProp& dialog) {
        for (int tab = 1; tab <= 5; ++tab) {
            showTab(dialog, tab);
            save(dialog, QStringLiteral("plotprops-tab%1.png").arg(tab));
        }
        editSegments(dialog, [](frmLimit& editor) { save(editor, QStringLiteral("limit-editor.png")); });
    });
}

TEST_F(PlotPropsScreenshots, ANewUserSetsTheScaleAndALimitOnAnOpenedFile)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The curve stays between -39 (-25 - 12 - 2) and -13 (-25 + 12), so the scale of -40 to -5
    // typed below holds all of it and the limit at -15 cuts its crest.
    loadTrace(0, 101, 1000, 10, [](int i) { return -25.0 + 12 * std::sin(i * 0.08) - (i % 3); });
    TraceHeader& header = Public_Trace_Header[0];
    header.XUnit = QStringLiteral("MHz");
    header.FreqUnit = QStringLiteral("MHz");
    header.FreqMultiplierToHz = 1e6f;
    header.MeasUnit = QStringLiteral("dB");
    header.MainTitle = QStringLiteral("Return Loss");
    header.YStyle = -1;
    const QString file = folder.filePath(QStringLiteral("feeder.dat"));
    ASSERT_EQ(File_IO::Write_Dat_File(file), 1);
    // With the header reset after writing, the titles and units can reach the window only through
    // the file.
    Public_Trace_Header[0] = TraceHeader {};

    // The answer to the file question must be queued before the menu entry asks it.
    ui_.queueFiles({file});
    choose(*main_, {main_->menus().mnuFile}, main_->menus().mnuFileOpen);
    ASSERT_TRUE(testsupport::waitFor(
        [this] { return qobject_cast<frmNewPEGraph*>(main_->ActiveForm()) != nullptr; }));
    auto* window = qobject_cast<frmNewPEGraph*>(main_->ActiveForm());
    // Fixed sizes keep the picture the same from run to run, which the pixel count at the end
    // relies on.
    main_->setGeometry(0, 0, 800, 600);
    window->parentWidget()->setGeometry(0, 0, 760, 480);
    window->Pegraph->setFocus();
    window->Chart_Has_Focus = true;

    bool closed = false;
    fromPopup(window, main_->menus().mnuPopUp1ScaleLimit, [&](frmGraphProp& d) {
        click(d.optScaling[1]);
        typeInto(d.txtYMax, QStringLiteral("-5"));
        typeInto(d.txtYMin, QStringLiteral("-40"));
        click(d.optLimit[1]);
        typeInto(d.txtLimit, QStringLiteral("-15"));
        QTest::keyClick(d.txtLimit, Qt::Key_Return);
        // Return in the limit box must confirm the whole dialog. Its state is read here, while the
        // reference to the dialog is still good.
        closed = !d.isVisible();
    });
    EXPECT_TRUE(closed);
    EXPECT_TRUE(messageTexts().isEmpty()) << messageTexts().join(QLatin1Char('|')).toStdString();
    const chart::ChartModel& chart = chartOf(window);
    EXPECT_DOUBLE_EQ(chart.get(chart::ManualMinY).toDouble(), -40);
    EXPECT_DOUBLE_EQ(chart.get(chart::ManualMaxY).toDouble(), -5);
    EXPECT_NEAR(chart.get(chart::HorzLineAnnotation, 0).toDouble(), -15, 1e-6);
    EXPECT_EQ(chart.get(chart::HorzLineAnnotationText, 0).toString(), QStringLiteral("Limit : -15.0"));
    EXPECT_EQ(chart.get(chart::HorzLineAnnotationColor, 0).toInt(), 255);
    EXPECT_EQ(stateOf(window).Modified, -1);
    const QImage picture = savedChartPicture(*window, QStringLiteral("plotprops-applied.png"));
    EXPECT_GT(pixelsOfHue(picture, Qt::red, 10), 100) << "the red limit line";
}

} // namespace

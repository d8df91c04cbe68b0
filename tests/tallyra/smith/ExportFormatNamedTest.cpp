/*
 * Exports a window of each listed kind through the File > Export menu and checks that the file is
 * an SVG picture with something drawn on it. openCaseWindow opens the window and makes it the
 * active one, the target path is queued, and only then is the menu item chosen. The written bytes
 * are parsed and rendered again with QSvgRenderer, and the resulting image is searched for ink and
 * saved as an artifact.
 */
#include "../graph/PlotHostFixture.h"
#include "SmithWindowFixture.h"

#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QSvgRenderer>

#include <PrintedPdf.h>
#include <TestSupport.h>

namespace {

// A window of each kind the program shows, with its trace.
struct WindowCase
{
    const char* name;
    WindowKind kind;
    // The graph and Smith rows hold 0 here, as openCaseWindow returns before reading it for them.
    quint8 recordKind; // of a control window
};

// GoogleTest finds this function by its argument type and prints the case's name with it instead
// of the struct's raw bytes.
void PrintTo(const WindowCase& c, std::ostream* os)
{
    *os << c.name;
}

class ExportFormatNamed : public SmithWindowTest, public testing::WithParamInterface<WindowCase>
{
protected:
    // The window of the case, active in the main window. File > Export is on while a graph or
    // Smith window is open, so the control windows open beside a graph.
    TraceWindow* openCaseWindow()
    {
        const WindowCase& c = GetParam();
        if (c.kind == WindowKind::NewPESmith)
            return openSmithOf(20, [](int i) { return 0.04 * i; });
        TraceWindow* graph = openGraph();
        if (c.kind == WindowKind::NewPEGraph)
            return graph;
        auto* host = dynamic_cast<PlotHostWindow*>(showNewWindow(c.kind));
        QByteArray record = controlRecord(c.recordKind);
        if (!host || !host->DisplayTraceB(record))
            return nullptr;
        // The area activates sub-windows, not the widgets inside them, hence the step to the
        // parent. The test then asserts that this window, and not the graph beside it, is the
        // active form.
        main_->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(host->parentWidget()));
        return host;
    }

    ScopedPlotHostWindows hosts_;
    QTemporaryDir folder_;
};

TEST_P(ExportFormatNamed, ExportToSvgPictureWritesAnSvgPictureOfTheWindow)
{
    TraceWindow* window = openCaseWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(main_->ActiveForm(), window);
    const QString path = folder_.filePath(QStringLiteral("Picture.svg"));
    ui_.queueFiles({path});
    choose(
        *main_, {main_->menus().mnuFile, main_->menus().mnuFileExport}, main_->menus().mnuFileExportMetafile);

    EXPECT_TRUE(ui_.messages().isEmpty()) << ui_.messages().value(0).text.toStdString();
    const QByteArray bytes = testsupport::fileBytes(path);
    // PNG files begin with these bytes, so a PNG saved under the .svg name is caught here.
    EXPECT_FALSE(bytes.startsWith("\x89PNG"));
    QSvgRenderer svg(bytes);
    ASSERT_TRUE(svg.isValid()) << "not an SVG picture: " << bytes.left(40).toStdString();
    // An eighth of the view box is enough to find ink: 800 by 600 becomes 100 by 75. The white
    // fill is needed because a new QImage has undefined pixels, which could count as ink.
    QImage drawn(svg.viewBox().size() / 8, QImage::Format_RGB32);
    drawn.fill(Qt::white);
    QPainter painter(&drawn);
    svg.render(&painter);
    painter.end();
    EXPECT_FALSE(testsupport::inkBounds(drawn).isEmpty());
    QDir().mkpath(testsupport::artifactsDir());
    drawn.save(QDir(testsupport::artifactsDir())
                   .filePath(QStringLiteral("export-svg-%1.png").arg(QLatin1StringView(GetParam().name))));
}

INSTANTIATE_TEST_SUITE_P(Windows, ExportFormatNamed,
    testing::Values(WindowCase {"Graph", WindowKind::NewPEGraph, 0},
        WindowCase {"Smith", WindowKind::NewPESmith, 0}, WindowCase {"Gsm", WindowKind::GSMGraph, 145},
        WindowCase {"Cdma", WindowKind::NewPECDMA, 144}, WindowCase {"E1T1", WindowKind::E1T1Graph, 112},
        WindowCase {"PowerMeter", WindowKind::NewPowerMeter, 64},
        WindowCase {"EvDo", WindowKind::EvDOGraph, 146}),
    [](const testing::TestParamInfo<WindowCase>& info) { return std::string(info.param.name); });

} // namespace

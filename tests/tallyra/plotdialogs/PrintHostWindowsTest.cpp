#include "../graph/PlotHostFixture.h"
#include "PrintFixture.h"

#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QToolButton>

#include <CurrentPrinter.h>
#include <frmPlotInfo.h>
#include <frmPrintDial.h>

namespace {

struct HostCase
{
    const char* name;
    WindowKind kind;
    quint8 recordKind;
    const char* traceType; // as the plot information names it
};

void PrintTo(const HostCase& c, std::ostream* os)
{
    *os << c.name;
}

// The control's own windows as the program has them, showing a record of their kind: File >
// Print puts the control's screen on paper, and View > Plot Information shows the control's
// trace information.
class PrintHostWindows : public PrintTest, public testing::WithParamInterface<HostCase>
{
protected:
    PlotHostWindow* openRecord(const HostCase& c)
    {
        auto* host = dynamic_cast<PlotHostWindow*>(showNewWindow(c.kind));
        QByteArray record = controlRecord(c.recordKind);
        if (host && !host->DisplayTraceB(record))
            return nullptr;
        return host;
    }

    ScopedPlotHostWindows hosts_;
};

TEST_P(PrintHostWindows, PrintPutsTheControlsScreenOnThePage)
{
    const HostCase& c = GetParam();
    PlotHostWindow* host = openRecord(c);
    ASSERT_NE(host, nullptr);
    inPrintDialog([](frmPrintDial& dialog) {
        dialog.OptPrintStyle[5]->click();
        dialog.PnHScroll->setValue(100);
        dialog.PnVScroll->setValue(50);
        dialog.PnOpt1Pt->click();
        dialog.PnCmOK->click();
    });
    ASSERT_EQ(pdf().pageCount(), 1);
    // The control prints its screen as a picture: the page holds no text, and its ink is the
    // screen at the printable area's full width, ten percent down it, in the screen's proportions.
    EXPECT_TRUE(pdf().words(1).isEmpty());
    const QImage page = pdf().page(1, 50, QStringLiteral("print-host-%1.png").arg(QLatin1StringView(c.name)));
    const QRect ink = testsupport::inkBounds(page);
    ASSERT_FALSE(ink.isEmpty());
    const double margin = ui::FilePrinterMargin / 25.4 * 50;
    EXPECT_NEAR((ink.top() - margin) / (page.height() - 2 * margin), 0.1, 0.01);
    EXPECT_NEAR(ink.width() / (page.width() - 2 * margin), 1.0, 0.02);
    const QSize screen = host->TracePicture().size();
    EXPECT_NEAR(double(ink.height()) / ink.width(), double(screen.height()) / screen.width(), 0.03);
}

TEST_P(PrintHostWindows, PlotInformationShowsTheControlsTraceInformation)
{
    const HostCase& c = GetParam();
    PlotHostWindow* host = openRecord(c);
    ASSERT_NE(host, nullptr);
    const QString expected = host->control().TraceInfo();
    ASSERT_FALSE(expected.isEmpty());
    ASSERT_TRUE(whileModalShown<frmPlotInfo>([this] { main_->menus().mnuViewPlotInfo->trigger(); },
        [&](frmPlotInfo& info) {
            // The window aligns the values in one column and ends its lines its own way; the
            // lines are the control's.
            const auto lines = [](QString text) {
                text.remove(QLatin1Char('\r'));
                text.replace(QRegularExpression(QStringLiteral(" +\t")), QStringLiteral("\t"));
                return text.trimmed().split(QLatin1Char('\n'));
            };
            EXPECT_EQ(lines(info.infoText()), lines(expected));
            EXPECT_TRUE(info.infoText().contains(QLatin1StringView(c.traceType)));
            info.CmdClose->click();
        }));
}

INSTANTIATE_TEST_SUITE_P(Hosts, PrintHostWindows,
    testing::Values(HostCase {"CDMA", WindowKind::NewPECDMA, 144, "CDMA"},
        HostCase {"E1", WindowKind::E1T1Graph, 112, "E1 Tester Mode"}),
    [](const testing::TestParamInfo<HostCase>& info) { return std::string(info.param.name); });

} // namespace

#include "../graph/PlotHostFixture.h"
#include "PrintFixture.h"

#include <QRadioButton>
#include <QToolButton>

#include <FullDisk.h>
#include <MessageBox.h>
#include <frmPrintDial.h>

namespace {

// File > Print to the PDF printer, from the window a user prints: a graph window through the
// page layout of every open plot, a control window through its own picture job.
struct PrintRoad
{
    const char* name;
    bool controlWindow;
};

class PrintToFileFullDisk : public PrintTest, public testing::WithParamInterface<PrintRoad>
{
protected:
    void SetUp() override
    {
        PrintTest::SetUp();
        if (GetParam().controlWindow) {
            auto* host = dynamic_cast<PlotHostWindow*>(showNewWindow(WindowKind::GSMGraph));
            QByteArray record = controlRecord(145);
            ASSERT_TRUE(host && host->DisplayTraceB(record));
        } else {
            openSweep(1);
        }
    }

    void printThroughTheDialog()
    {
        const bool single = GetParam().controlWindow;
        inPrintDialog([single](frmPrintDial& dialog) {
            dialog.OptPrintStyle[5]->click();
            if (single)
                dialog.PnOpt1Pt->click();
            dialog.PnCmOK->click();
        });
    }

    // An earlier PDF of 4097 bytes, one more than a page of the file system.
    static QByteArray earlierPdf() { return "%PDF-1.4\n" + QByteArray(4097 - 9, 'e'); }

    ScopedPlotHostWindows hosts_;
};

TEST_P(PrintToFileFullDisk, KeepsTheEarlierPdfAndSaysThePrintFailed)
{
    testsupport::FullDisk disk;
    ASSERT_TRUE(disk.refusal().isEmpty()) << disk.refusal().toStdString();
    printTo_ = disk.filePath(QStringLiteral("plot.pdf"));
    ASSERT_TRUE(testsupport::writeFileBytes(printTo_, earlierPdf()));
    ASSERT_TRUE(disk.fill());

    printThroughTheDialog();

    EXPECT_EQ(testsupport::fileBytes(printTo_), earlierPdf());
    EXPECT_EQ(disk.files(), QStringList {QStringLiteral("plot.pdf")});
    ASSERT_EQ(ui_.messages().size(), 1);
    EXPECT_EQ(ui_.messages().first().title, "Printer Error");
    EXPECT_EQ(ui_.messages().first().icon, ui::vbExclamation);
    // The file that could not be written is named: no printer is at fault.
    EXPECT_EQ(ui_.messages().first().text,
        "The file " + printTo_
            + " could not be written.\rPlease choose a folder and a name that can be written.");
}

TEST_P(PrintToFileFullDisk, WithRoomTheNewPdfReplacesTheEarlierOneWhole)
{
    ASSERT_TRUE(testsupport::writeFileBytes(printTo_, earlierPdf()));

    printThroughTheDialog();

    EXPECT_TRUE(ui_.messages().isEmpty());
    EXPECT_EQ(pdf().pageCount(), 1);
    EXPECT_FALSE(testsupport::inkBounds(pdf().page(1, 50)).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Roads, PrintToFileFullDisk,
    testing::Values(PrintRoad {"GraphWindow", false}, PrintRoad {"ControlWindow", true}),
    [](const testing::TestParamInfo<PrintRoad>& info) { return std::string(info.param.name); });

} // namespace

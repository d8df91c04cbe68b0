/*
 * Runs print jobs against the PDF file printer and checks the printer's settings, the job's log
 * and the written file. The fixture points the shared current printer at a file in a temporary
 * folder; a job then draws, ends, and the PDF is read back to count pages and measure ink. A
 * separate table checks how a picture is scaled into a box.
 */
#include "PrintJob.h"

#include "CurrentPrinter.h"

#include <QTemporaryDir>

#include <PrintedPdf.h>
#include <TestSupport.h>
#include <gtest/gtest.h>

namespace {

using namespace ui;

class PrintJobOnFile : public testing::Test
{
protected:
    void SetUp() override
    {
        // The current printer is shared by the whole process, so settings left by an earlier test
        // are cleared first. The output file is set after the reset.
        currentPrinter().reset();
        currentPrinter().setOutputFile(dir.filePath("job.pdf"));
    }
    void TearDown() override { currentPrinter().reset(); }

    static bool fillRect(QPainter& painter, const QRectF& rect)
    {
        painter.fillRect(rect, Qt::black);
        return true;
    }

    // The folder and the PDF in it live as long as the fixture, so a test can still read the file
    // after the job has ended.
    QTemporaryDir dir;
};

TEST_F(PrintJobOnFile, TheFilePrinterIsA4At300DpiWithADesktopPrintersMarginsAndNamedForTheUser)
{
    EXPECT_EQ(currentPrinter().deviceName(), "Print to File (PDF)");
    EXPECT_EQ(CurrentPrinter::installedPrinters().last(), "Print to File (PDF)");
    EXPECT_FALSE(currentPrinter().duplex().has_value());
    EXPECT_FALSE(currentPrinter().setDuplex(DuplexVertical));
    // 198 x 285 mm of the sheet's 210 x 297, 6 mm from each edge.
    EXPECT_EQ(PrintJob(currentPrinter()).printableSize(), QSize(2339, 3366));
    // At 300 dpi, 198 mm is 2338.6 pixels and 285 mm is 3366.1, rounded to 2339 and 3366. Turning
    // the sheet swaps the two.
    currentPrinter().setOrientation(PrinterLandscape);
    EXPECT_EQ(currentPrinter().orientation(), PrinterLandscape);
    EXPECT_EQ(PrintJob(currentPrinter()).printableSize(), QSize(3366, 2339));
}

TEST_F(PrintJobOnFile, PagesBeginOnlyWhenSomethingGoesOnThem)
{
    PrintJob job(currentPrinter());
    // A page request before the first drawing, two in a row and one before the end leave no blank
    // pages: four requests around two drawings give pages 1 and 2.
    job.newPage();
    ASSERT_TRUE(job.drawChart(fillRect, QRectF(0, 0, 100, 100), "first"));
    job.newPage();
    job.newPage();
    QPixmap picture(40, 20);
    picture.fill(Qt::red);
    ASSERT_TRUE(job.paintPicture(picture, QRectF(200, 300, 400, 200), "second"));
    job.newPage();
    ASSERT_TRUE(job.end());

    ASSERT_EQ(job.log().size(), 2);
    EXPECT_EQ(job.log()[0].page, 1);
    EXPECT_TRUE(job.log()[0].painterKept);
    EXPECT_EQ(job.log()[1].page, 2);
    EXPECT_EQ(job.log()[1].rect, QRectF(200, 300, 400, 200));
    const testsupport::PrintedPdf pdf(currentPrinter().outputFile());
    EXPECT_EQ(pdf.pageCount(), 2);
    // 300 dpi pixels at 96 dpi, from the printable area's corner 6 mm (23 pixels) into the sheet.
    const QRect ink = testsupport::inkBounds(pdf.page(2, 96));
    // One 300 dpi pixel is 96 / 300 = 0.32 pixels here, so x 200 becomes 64, y 300 becomes 96 and
    // the width of 400 becomes 128. The picture has the box's 2 to 1 proportions and so fills it.
    EXPECT_NEAR(ink.left(), 64 + 23, 2);
    EXPECT_NEAR(ink.top(), 96 + 23, 2);
    EXPECT_NEAR(ink.width(), 128, 3);
}

TEST_F(PrintJobOnFile, AJobInAMissingFolderFailsAndWritesNothing)
{
    currentPrinter().setOutputFile(dir.filePath("missing/job.pdf"));
    PrintJob job(currentPrinter());
    // The pages are made in memory: the file is found unwritable when the job ends.
    EXPECT_TRUE(job.drawChart(fillRect, QRectF(0, 0, 10, 10), "chart"));
    EXPECT_FALSE(job.end());
    EXPECT_TRUE(job.failed());
    EXPECT_FALSE(QFile::exists(dir.filePath("missing/job.pdf")));
}

TEST_F(PrintJobOnFile, AJobWithoutAFileFailsAtOnce)
{
    currentPrinter().setOutputFile(QString());
    PrintJob job(currentPrinter());
    // With no file name the first drawing already fails and leaves no log entry, whereas a bad
    // folder shows only at the end of the job.
    EXPECT_FALSE(job.drawChart(fillRect, QRectF(0, 0, 10, 10), "chart"));
    EXPECT_TRUE(job.failed());
    EXPECT_FALSE(job.end());
    EXPECT_TRUE(job.log().isEmpty());
}

TEST_F(PrintJobOnFile, CopiesAndOrientationAreKeptWhenTheFilePrinterIsSelectedAgain)
{
    ASSERT_TRUE(currentPrinter().setCopies(2));
    // The refused count of zero must leave the 2 in place, and so must the failed selection below.
    EXPECT_FALSE(currentPrinter().setCopies(0));
    currentPrinter().setOrientation(PrinterLandscape);
    EXPECT_TRUE(currentPrinter().select("Print to File (PDF)"));
    EXPECT_FALSE(currentPrinter().select("No Such Printer"));
    EXPECT_EQ(currentPrinter().copies(), 2);
    EXPECT_EQ(currentPrinter().orientation(), PrinterLandscape);
}

struct FitCase
{
    QSizeF picture;
    QRectF box;
    QRectF fitted;
};

class PictureFit : public testing::TestWithParam<FitCase>
{
};

TEST_P(PictureFit, KeepsItsProportionsAtTheBoxCorner)
{
    EXPECT_EQ(fitPictureInBox(GetParam().picture, GetParam().box), GetParam().fitted);
}

// The smaller of the two ratios sets the scale. For 200 x 100 they are 3024 / 200 = 15.12 and 2304
// / 100 = 23.04, so the height is 1512. In the last case the height's ratio of 10 wins over 10.08,
// giving a width of 3000.
INSTANTIATE_TEST_SUITE_P(Boxes, PictureFit,
    testing::Values(FitCase {{200, 100}, {0, 0, 3024, 2304}, {0, 0, 3024, 1512}},
        FitCase {{100, 200}, {10, 20, 3024, 2304}, {10, 20, 1152, 2304}},
        FitCase {{300, 230.4}, {0, 0, 3024, 2304}, {0, 0, 2304 / 230.4 * 300, 2304}}));

} // namespace

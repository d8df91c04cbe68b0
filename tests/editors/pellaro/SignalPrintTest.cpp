/*
 * Prints the signal standard list into a PDF file through the program's menu and checks the
 * questions, the layout and the failures. SetUp turns the shared current printer to a file on
 * Letter paper, and TearDown resets it. The tests fill a document, queue the user's answer and
 * trigger the print. The layout is then read from the print job's log, and the PDF confirms the
 * page count and that the first page is not blank.
 */
#include "PellaroFixture.h"

#include <QDir>
#include <QFile>
#include <QPageSize>

#include <CurrentPrinter.h>
#include <MessageBox.h>
#include <PrintJob.h>
#include <PrintedPdf.h>

using pellarotest::record;

class SignalPrint : public PellaroFixture
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ui::currentPrinter().select(QString(ui::FilePrinterName)));
        ui::currentPrinter().setOutputFile(pdfPath());
        // Letter paper: sixty records run past its printable height less 0.8 in.
        ui::currentPrinter().printer().setPageSize(QPageSize(QPageSize::Letter));
        start();
    }
    void TearDown() override
    {
        PellaroFixture::TearDown();
        // The printer settings outlive the fixture; without the reset the output file and paper
        // size would carry over to later tests.
        ui::currentPrinter().reset();
    }

    QString pdfPath() const { return path("table.pdf"); }

    // Thirty standards with a sub-band each.
    void sixtyRecords()
    {
        pellaro::SignalRecords records;
        // For n = 1 this gives "Standard 1" at 801 with one sub-band, then "Standard 1(A)" at 901.
        for (int n = 1; n <= 30; ++n) {
            records.append(record(QStringLiteral("Standard %1").arg(n), 1, 800 + n));
            records.append(record(QStringLiteral("Standard %1(A)").arg(n), 0, 900 + n));
        }
        documentWith(records);
    }

    static QList<ui::PrintedItem> itemsNamed(const QString& item)
    {
        QList<ui::PrintedItem> found;
        // Keeps the order of printing, so for an item printed once per page, index 0 belongs to
        // page 1 and index 1 to page 2.
        for (const ui::PrintedItem& printed : ui::PrintJob::lastLog()) {
            if (printed.item == item)
                found.append(printed);
        }
        return found;
    }
};

TEST_F(SignalPrint, SixtyRecordsPrintOnTwoPagesWithTheHeadingsOnEach)
{
    sixtyRecords();
    user.queueAnswer(ui::vbOK);
    triggerMenu("mnuFilePrint");
    ASSERT_EQ(user.messages().size(), 1);
    EXPECT_EQ(
        user.messages()[0].text, "Print Signal Standard list to default printer?\r\n[Print to File (PDF)]");
    EXPECT_EQ(user.messages()[0].buttons, ui::vbOKCancel);
    EXPECT_EQ(user.messages()[0].title, "Print");

    // The log holds device pixels, while the expected places are inches times the resolution: at
    // 600 dpi, 0.75 in is 450.
    const double dpi = ui::currentPrinter().printer().resolution();
    const QList<ui::PrintedItem> log = ui::PrintJob::lastLog();
    ASSERT_FALSE(log.isEmpty());
    EXPECT_EQ(log[0].item, "File: " + active()->windowTitle());
    EXPECT_EQ(log[0].rect.topLeft(), QPointF(1.0 * dpi, 0.75 * dpi));

    const struct
    {
        const char* text;
        double x;
    } headings[] = {{"Name", 0.75}, {"Type", 2.75}, {"Uplink Freq.", 3.25}, {"Downlink Freq.", 4.25},
        {"Start", 5.25}, {"Stop", 5.65}, {"BW", 6.2}, {"Space", 6.8}, {"Step", 7.4}};
    for (const auto& heading : headings) {
        const QList<ui::PrintedItem> printed = itemsNamed(QLatin1String(heading.text));
        ASSERT_EQ(printed.size(), 2) << heading.text;
        EXPECT_EQ(printed[0].page, 1);
        EXPECT_EQ(printed[1].page, 2);
        EXPECT_DOUBLE_EQ(printed[0].rect.left(), heading.x * dpi) << heading.text;
        // Only page 2 has its headings at the top margin; on page 1 the File line stands there.
        EXPECT_DOUBLE_EQ(printed[1].rect.top(), 0.75 * dpi) << heading.text;
    }
    const QList<ui::PrintedItem> headingRules = itemsNamed("rule 8");
    ASSERT_EQ(headingRules.size(), 2);
    // The rule runs from 0.75 in to 7.75 in and is 8 pixels thick. Its top is taken from the item
    // itself, so the height on the page is not checked.
    EXPECT_EQ(headingRules[0].rect, QRectF(0.75 * dpi, headingRules[0].rect.top(), 7 * dpi, 8));
    // Thirty and not sixty: one thin rule per standard, none extra for its sub-band.
    EXPECT_EQ(itemsNamed("rule 1").size(), 30);

    // The last row of page 1 is the one that passes the printable height less 0.8 in.
    const double limit = ui::currentPrinter().printer().pageRect(QPrinter::DevicePixel).height() - 0.8 * dpi;
    ui::PrintedItem lastOnPage1;
    // Overwritten until the last item of page 1 remains.
    for (const ui::PrintedItem& printed : log) {
        if (printed.page == 1)
            lastOnPage1 = printed;
    }
    // The row begins within the limit and ends past it, so the page changes after the row that
    // crosses the limit, not before it.
    EXPECT_LE(lastOnPage1.rect.top(), limit);
    EXPECT_GT(lastOnPage1.rect.bottom(), limit);

    const testsupport::PrintedPdf pdf(pdfPath());
    EXPECT_EQ(pdf.pageCount(), 2);
    const QImage page1 = pdf.page(1, 96, "pellaro-print-1.png");
    EXPECT_FALSE(testsupport::inkBounds(page1).isEmpty());
}

TEST_F(SignalPrint, CancelPrintsNothing)
{
    sixtyRecords();
    user.queueAnswer(ui::vbCancel);
    triggerMenu("mnuFilePrint");
    EXPECT_FALSE(QFile::exists(pdfPath()));
}

TEST_F(SignalPrint, WithoutAPrinterOrOneThatCannotStartThereIsAPrinterErrorAndTheProgramRunsOn)
{
    sixtyRecords();
    ui::currentPrinter().setOutputFile(QString());
    triggerMenu("mnuFilePrint");
    // A single message: the error comes in place of the question.
    ASSERT_EQ(user.messages().size(), 1);
    EXPECT_EQ(user.messages()[0].title, "Printer Error");
    EXPECT_EQ(user.messages()[0].text, "There is no printer to print on.");

    // The folder is not created here, so the file cannot be opened. This time the question comes
    // first, making three messages in all, with the new error at index 2.
    ui::currentPrinter().setOutputFile(path("missing/table.pdf"));
    user.queueAnswer(ui::vbOK);
    triggerMenu("mnuFilePrint");
    ASSERT_EQ(user.messages().size(), 3);
    EXPECT_EQ(user.messages()[2].title, "Printer Error");
    EXPECT_EQ(user.messages()[2].text, "The printer Print to File (PDF) could not print the table.");
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(active()->table().SS_Count, 60);
}

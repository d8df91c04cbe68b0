#pragma once

#include "../smith/SmithWindowFixture.h"

#include <PrintJob.h>
#include <PrintedPdf.h>
#include <functional>

class frmPrintDial;

// A window of a trace-view kind as the print run and the plot information see it: a picture of
// its own size and colour, printed as a job of its own, and a trace information text.
class PictureWindow : public FixtureWindow
{
    Q_OBJECT

public:
    PictureWindow(WindowKind poolKind, const FixtureAnswers& answers);

    QPixmap TracePicture() override;
    bool PrintTrace(qint16 XScale, qint16 YScale, qint16 XPosition, qint16 YPosition) override;
    QString TraceInfo() override;

    QSize pictureSize {600, 300};
    QColor pictureColor {Qt::blue};
};

// The main window with graph, Smith and picture windows, the current printer the PDF printer
// with its file in a private folder, and the print dialog as at program start.
class PrintTest : public SmithWindowTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A graph window whose chart is titled "Sweep n".
    frmNewPEGraph* openSweep(int n);
    // File > Open of a trace sample shipped beside the programs; the window it opened.
    TraceWindow* openSample(const QString& fileName);
    PictureWindow* openPicture(WindowKind kind, QColor color);

    // Opens the dialog with File > Print (or open), lets the action work on it while it is
    // open, and returns once it has closed. The scripted save dialog answers pdfPath() next.
    void inPrintDialog(const std::function<void(frmPrintDial&)>& action, std::function<void()> open = {});
    // Chooses the style, ticks the check box when asked, and clicks "&Print".
    void printWithStyle(int style, bool multiple = false);
    QString pdfPath() const { return printTo_; }
    testsupport::PrintedPdf pdf() const { return testsupport::PrintedPdf(pdfPath()); }
    static const QList<ui::PrintedItem>& printed() { return ui::PrintJob::lastLog(); }

    // Checks the pages of the file: the items on each page at their device-pixel boxes, ink only
    // inside them, and the chart titles inside their boxes. The pages are kept as
    // print-<name>-<page>.png.
    void expectPages(const QString& name, const QList<QList<ui::PrintedItem>>& pages);

    QTemporaryDir folder_;
    // The file the scripted save dialog answers: print.pdf in the private folder unless a test
    // prints elsewhere.
    QString printTo_ = folder_.filePath("print.pdf");
};

// An item expected on a page: its box in device pixels and the title it carries ("" for none).
ui::PrintedItem item(int page, QRectF rect, const QString& title = {});

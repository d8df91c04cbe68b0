/*
 * Paints charts and pictures on the current printer's pages and logs where each one went. Both
 * draw calls pass through beginItem(), which opens the job on first use and turns a wanted page
 * only then. A failure to open, turn a page or write sets failed_, which stays set, so later items
 * are refused. end() does its work once, called by the owner or else by the destructor.
 */
#include "PrintJob.h"

#include "CurrentPrinter.h"
#include "SafeSave.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPdfWriter>

namespace ui {

namespace printjoblog {

QList<PrintedItem>& last()
{
    static QList<PrintedItem> log;
    return log;
}

} // namespace printjoblog

PrintJob::PrintJob(CurrentPrinter& printer)
    : printer_(printer)
{
}

PrintJob::~PrintJob()
{
    end();
}

bool PrintJob::makePdfInMemory()
{
    const QPrinter& printer = printer_.printer();
    if (printer.outputFileName().isEmpty())
        return false;
    pdfBytes_ = std::make_unique<QBuffer>();
    pdfBytes_->open(QIODevice::WriteOnly);
    pdf_ = std::make_unique<QPdfWriter>(pdfBytes_.get());
    // The PDF takes the printer's resolution and layout, because printableSize() measures the
    // printer and callers place items by it.
    pdf_->setResolution(printer.resolution());
    pdf_->setPageLayout(printer.pageLayout());
    return true;
}

QPagedPaintDevice& PrintJob::device()
{
    if (pdf_)
        return *pdf_;
    return printer_.printer();
}

QSize PrintJob::printableSize() const
{
    // Measured in millimetres and rounded, as the page sizes are defined (A4 is 2480 x 3508 at
    // 300 dpi, where the whole-point size would give 2479).
    const QSizeF millimetres = printer_.printer().pageLayout().paintRect(QPageLayout::Millimeter).size();
    const double perMillimetre = printer_.printer().resolution() / 25.4;
    return {qRound(millimetres.width() * perMillimetre), qRound(millimetres.height() * perMillimetre)};
}

bool PrintJob::open()
{
    if (failed_)
        return false;
    if (painter_.isActive())
        return true;
    // makePdfInMemory() must run before device(), which picks the PDF only once it exists. After
    // end() the painter is inactive again, so ended_ keeps a late item from starting a second job.
    if (ended_ || (printer_.isFilePrinter() && !makePdfInMemory()) || !painter_.begin(&device())) {
        failed_ = true;
        return false;
    }
    page_ = 1;
    pageUsed_ = false;
    return true;
}

void PrintJob::newPage()
{
    // Only a flag is set, so two calls in a row still give one new page.
    if (pageUsed_)
        pageWanted_ = true;
}

bool PrintJob::beginItem()
{
    if (!open())
        return false;
    if (pageWanted_) {
        if (!device().newPage()) {
            failed_ = true;
            return false;
        }
        ++page_;
        pageWanted_ = false;
    }
    pageUsed_ = true;
    return true;
}

bool PrintJob::drawChart(const ChartDrawing& draw, const QRectF& rect, const QString& item)
{
    if (!beginItem())
        return false;
    // Read before save() and compared after restore(): a draw that leaves an extra save() behind
    // makes restore() undo only that one, and the difference shows.
    const QTransform transform = painter_.transform();
    const bool clipping = painter_.hasClipping();
    const QPen pen = painter_.pen();
    painter_.save();
    const bool drawn = draw(painter_, rect);
    painter_.restore();
    const bool kept
        = painter_.transform() == transform && painter_.hasClipping() == clipping && painter_.pen() == pen;
    log_.append({page_, rect, item, kept});
    return drawn;
}

bool PrintJob::paintPicture(const QPixmap& picture, const QRectF& rect, const QString& item)
{
    // The null test comes first, so a null picture neither opens the job nor uses up a wanted
    // page.
    if (picture.isNull() || !beginItem())
        return false;
    painter_.drawPixmap(rect, picture, QRectF(picture.rect()));
    log_.append({page_, rect, item, true});
    return true;
}

bool PrintJob::end()
{
    if (ended_)
        return !failed_;
    ended_ = true;
    // The painter ends first, as that completes the PDF whose bytes writeFile() reads.
    if (painter_.isActive() && !painter_.end())
        failed_ = true;
    if (pdf_ && !failed_ && !writeFile())
        failed_ = true;
    printjoblog::last() = log_;
    return !failed_;
}

bool PrintJob::writeFile()
{
    return files::saveWhole(printer_.printer().outputFileName(), pdfBytes_->data()).saved;
}

const QList<PrintedItem>& PrintJob::lastLog()
{
    return printjoblog::last();
}

QRectF fitPictureInBox(QSizeF picture, const QRectF& box)
{
    if (picture.isEmpty())
        return {box.topLeft(), QSizeF()};
    double width = box.width();
    double height = box.height();
    // In a 100 x 100 box, a 400 x 200 picture becomes 100 x 50, and a 200 x 400 one would be 200
    // high, so it becomes 50 x 100.
    if (width / picture.width() * picture.height() >= height)
        width = std::min(width, height / picture.height() * picture.width());
    else
        height = width / picture.width() * picture.height();
    return {box.topLeft(), QSizeF(width, height)};
}

bool printPictureAsJob(
    const QPixmap& picture, int xScale, int yScale, int xPos, int yPos, const QString& item)
{
    PrintJob job(currentPrinter());
    const QSizeF area = job.printableSize();
    const QRectF box(xPos / 100.0 * area.width(), yPos / 100.0 * area.height(), xScale / 100.0 * area.width(),
        yScale / 100.0 * area.height());
    const bool painted = job.paintPicture(picture, fitPictureInBox(picture.size(), box), item);
    // end() stands first so that it runs even when nothing was painted.
    return job.end() && painted;
}

} // namespace ui

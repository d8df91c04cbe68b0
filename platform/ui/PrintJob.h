#pragma once

#include <QList>
#include <QPainter>
#include <QPixmap>
#include <QRectF>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>

class QBuffer;
class QPagedPaintDevice;
class QPdfWriter;

namespace ui {

class CurrentPrinter;

// One item placed on a page, as the job's log keeps it.
struct PrintedItem
{
    int page = 0; // from 1
    QRectF rect; // device pixels of the printable area
    QString item;
    // The painter's transform, clip and pen were as before once the item was drawn.
    bool painterKept = true;
};

// Draws a chart into a rectangle of a painter; false when nothing could be drawn.
using ChartDrawing = std::function<bool(QPainter&, const QRectF&)>;

// A print job on the current printer. It opens at the first item placed, and a page is begun
// only when something goes on it, so a run never prints a blank page. Positions and sizes are
// device pixels of the printable area. On the file printer the pages are made in memory and the
// file is written whole at the end, or not at all: the PDF engine alone truncates the file first
// and reports success although its writes failed.
class PrintJob
{
public:
    explicit PrintJob(CurrentPrinter& printer);
    ~PrintJob();
    PrintJob(const PrintJob&) = delete;
    PrintJob& operator=(const PrintJob&) = delete;

    // The printable width and height in device pixels.
    QSize printableSize() const;
    // The next item goes on a new page (no effect while the current page is still empty).
    void newPage();
    bool drawChart(const ChartDrawing& draw, const QRectF& rect, const QString& item);
    bool paintPicture(const QPixmap& picture, const QRectF& rect, const QString& item);
    // Sends the pages out (writes the file); true when the job printed without error (or had
    // nothing to print).
    bool end();

    bool failed() const { return failed_; }
    const QList<PrintedItem>& log() const { return log_; }
    // The log of the job that ended last in the process, for the callers' tests.
    static const QList<PrintedItem>& lastLog();

private:
    // Opens the job when it is not open yet; false when the printer cannot start it.
    bool open();
    // Opens the job or its next page for an item; false when the job failed.
    bool beginItem();
    // The file printer's pages go to a PDF in memory; false when the printer has no file.
    bool makePdfInMemory();
    // What the pages are painted on: the printer, or the PDF made in memory for the file printer.
    QPagedPaintDevice& device();
    // Writes the PDF made in memory to the printer's file; false when it could not.
    bool writeFile();

    CurrentPrinter& printer_;
    std::unique_ptr<QBuffer> pdfBytes_;
    std::unique_ptr<QPdfWriter> pdf_;
    QPainter painter_;
    int page_ = 0;
    bool pageUsed_ = false;
    bool pageWanted_ = false;
    bool failed_ = false;
    bool ended_ = false;
    QList<PrintedItem> log_;
};

// The picture's rectangle inside a box: the full box width when the picture then fits the box's
// height, else the full height; at the box's top-left corner, its proportions kept.
QRectF fitPictureInBox(QSizeF picture, const QRectF& box);

// Prints a picture as a job of its own on the current printer, in a box of xScale by yScale
// percent of the printable area whose top-left corner is xPos, yPos percent across and down.
bool printPictureAsJob(
    const QPixmap& picture, int xScale, int yScale, int xPos, int yPos, const QString& item);

} // namespace ui

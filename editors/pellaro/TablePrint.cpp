/*
 * Prints a signal table page by page. printTable writes the caption, then goes through the table's
 * rows, putting headings at the top of each page that has rows and a thin rule with the name at
 * each standard. Page keeps the position in inches and converts it to printer pixels when drawing;
 * text and rules leave the position alone, and only endLine and setY move it. After a failed draw
 * nothing more is drawn, though the walk goes on, and a single message tells of it.
 */
#include "TablePrint.h"

#include "TableRows.h"

#include <QFontMetricsF>
#include <QPainter>

#include <CurrentPrinter.h>
#include <PrintJob.h>

namespace pellaro::tableprint {

namespace printlayout {

// Positions and margins are in inches, the thickness of the rules in printer pixels.
constexpr double TitleX = 1.0;
constexpr double TopY = 0.75;
constexpr double RuleLeft = 0.75;
constexpr double RuleRight = 7.75;
constexpr double BottomMargin = 0.8;
constexpr int HeadingRulePixels = 8;
constexpr int StandardRulePixels = 1;

// x is the left edge of a heading, while the values below are set by their right edges. There is
// one heading more than ValueEdges has entries, as the name is printed from the left.
const struct
{
    double x;
    const char* text;
} Headings[] = {{0.75, "Name"}, {2.75, "Type"}, {3.25, "Uplink Freq."}, {4.25, "Downlink Freq."},
    {5.25, "Start"}, {5.65, "Stop"}, {6.2, "BW"}, {6.8, "Space"}, {7.4, "Step"}};
// The right edges of the eight value columns.
constexpr double ValueEdges[] = {3.0, 4.0, 5.0, 5.5, 6.0, 6.5, 7.25, 7.65};

// The printer's pen position in inches, as the table's lines move it down the page.
class Page
{
public:
    // Keeps a reference, so the job must outlive the page. The resolution is read once.
    explicit Page(ui::PrintJob& job)
        : job_(job)
        , dpi_(ui::currentPrinter().printer().resolution())
    {
    }

    void setFont(double points)
    {
        font_ = QFont(PrintFont);
        font_.setPointSizeF(points);
    }

    // The text's left edge at x; the line is not ended.
    bool print(double x, const QString& text) { return place(x * dpi_, text); }
    // The text's right edge at x.
    bool printRightAligned(double x, const QString& text)
    {
        // At 300 dots per inch an edge of 3.0 is at 900, so a text 60 wide starts at 840.
        return place(x * dpi_ - metrics().horizontalAdvance(text), text);
    }
    // The step depends on the font set at the time: a line at 14 points moves further down than
    // one at 10.
    void endLine() { y_ += metrics().height() / dpi_; }

    bool rule(int pixels)
    {
        const double y = y_ * dpi_;
        // Centred on the position: 8 pixels at 300 cover 296 to 304.
        const QRectF rect(RuleLeft * dpi_, y - pixels / 2.0, (RuleRight - RuleLeft) * dpi_, pixels);
        return job_.drawChart(
            [=, this](QPainter& painter, const QRectF&) {
                // The flat cap ends the line exactly at the two edges; a square one would add half
                // the thickness on either side.
                painter.setPen(QPen(Qt::black, pixels, Qt::SolidLine, Qt::FlatCap));
                painter.drawLine(QPointF(RuleLeft * dpi_, y), QPointF(RuleRight * dpi_, y));
                return true;
            },
            rect, QStringLiteral("rule %1").arg(pixels));
    }

    double y() const { return y_; }
    void setY(double y) { y_ = y; }
    double printableHeight() const { return job_.printableSize().height() / dpi_; }
    void newPage() { job_.newPage(); }

private:
    // Measured for the printer and not the screen, so widths agree with positions made from its
    // resolution.
    QFontMetricsF metrics() const { return QFontMetricsF(font_, &ui::currentPrinter().printer()); }

    bool place(double left, const QString& text)
    {
        const QRectF rect(left, y_ * dpi_, metrics().horizontalAdvance(text), metrics().height());
        return job_.drawChart(
            [this, text](QPainter& painter, const QRectF& box) {
                // Read through this when the callback runs, so it must run before the next
                // setFont.
                painter.setFont(font_);
                painter.setPen(Qt::black);
                painter.drawText(
                    box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip, text);
                return true;
            },
            rect, text);
    }

    ui::PrintJob& job_;
    double dpi_;
    QFont font_;
    double y_ = TopY;
};

} // namespace printlayout

QString printTable(const SignalTable& table, const QString& caption)
{
    using namespace printlayout;
    ui::PrintJob job(ui::currentPrinter());
    Page page(job);
    page.setFont(14);
    // Once printed is false, the && below skips every further draw.
    bool printed = page.print(TitleX, QStringLiteral("File: ") + caption);
    page.endLine();
    page.endLine();
    page.setFont(10);
    // Headings wait for a row, so a table without rows prints its caption alone.
    bool headingsDue = true;
    for (const TableRow& row : tableRows(table)) {
        if (headingsDue) {
            for (const auto& heading : Headings)
                printed = printed && page.print(heading.x, QLatin1String(heading.text));
            page.endLine();
            printed = printed && page.rule(HeadingRulePixels);
            headingsDue = false;
        }
        if (row.standard) {
            printed = printed && page.rule(StandardRulePixels);
            printed = printed && page.print(RuleLeft, row.name);
        }
        // ValueEdges has eight entries, so a row may not hold more values than that.
        for (int column = 0; column < row.values.size(); ++column)
            printed = printed && page.printRightAligned(ValueEdges[column], row.values[column]);
        page.endLine();
        // Tested after a line is done: with 11 inches printable, the page ends after the first
        // line that passes 10.2.
        if (page.y() > page.printableHeight() - BottomMargin) {
            page.newPage();
            // newPage does not touch the position kept here.
            page.setY(TopY);
            headingsDue = true;
        }
    }
    // end stands first so that the job is ended even when a draw has failed.
    if (!job.end() || !printed)
        return QStringLiteral("The printer %1 could not print the table.")
            .arg(ui::currentPrinter().deviceName());
    return {};
}

} // namespace pellaro::tableprint

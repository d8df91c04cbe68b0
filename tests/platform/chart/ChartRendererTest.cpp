/*
 * Draws charts through each output path of the chart library, namely an image, an SVG file, the
 * clipboard and a PDF painter, and checks what comes out. The pixel tests render a model and then
 * build a separate ChartLayout from the same model and size, so that graph values can be turned
 * into the pixels where a line or text must appear. Colour predicates and a pixel counter do the
 * matching. The last two parameterised suites feed unusual axis limits and sparse setting lines.
 * Model changes have to come before both the rendering and the layout, or the two would describe
 * different charts.
 */
#include "ChartRenderer.h"

#include "ChartLayout.h"
#include "ChartModel.h"
#include "ChartPicture.h"
#include "ChartProperties.h"
#include "ExampleChart.h"
#include "TestSupport.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace chart;

namespace {

// Both sizes have the same 4:3 shape, with eight picture units to a pixel: 10240 / 8 = 1280 and
// 7680 / 8 = 960. The clipboard test relies on this ratio.
const QSize ImageSize(1280, 960);
const QSize PictureUnits(10240, 7680);

// Matches the first trace, whose 0x008000 has a green channel of 128. A pixel half covered over
// white, about (128, 192, 128), fails the red and blue bounds, so only well-covered pixels count.
bool isGreen(QRgb pixel)
{
    return qGreen(pixel) > 90 && qRed(pixel) < 90 && qBlue(pixel) < 90;
}

// Matches the 0xFF00FF of subset 3. The green bound of 120 still admits pixels that are slightly
// lightened at the edge of the line.
bool isMagenta(QRgb pixel)
{
    return qRed(pixel) > 200 && qBlue(pixel) > 200 && qGreen(pixel) < 120;
}

// All three channels must be dark, so black and grey text pixels match while pure red, green or
// blue ones do not.
bool isInk(QRgb pixel)
{
    return qRed(pixel) < 160 && qGreen(pixel) < 160 && qBlue(pixel) < 160;
}

// Whether a pixel within `reach` of the point matches.
bool near(const QImage& image, QPointF point, int reach, bool (*matches)(QRgb))
{
    // Searches a square of 2 * reach + 1 pixels a side, so a reach of 1 looks at nine pixels. This
    // absorbs the rounding of the point and the placing of a thin line between two pixel rows.
    // Positions outside the image are skipped, because pixel() needs valid coordinates.
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            const QPoint at(qRound(point.x()) + dx, qRound(point.y()) + dy);
            if (image.rect().contains(at) && matches(image.pixel(at)))
                return true;
        }
    }
    return false;
}

int countIn(const QImage& image, const QRect& region, bool (*matches)(QRgb))
{
    int count = 0;
    // Clipping keeps pixel() within the image. A region that lies wholly outside gives an empty
    // rectangle, whose loops do not run, and the count is 0.
    const QRect inside = region.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            count += matches(image.pixel(x, y)) ? 1 : 0;
    return count;
}

// Checks the example chart by sampling the places where the layout says its parts belong, so it
// depends on the renderer and ChartLayout agreeing on one geometry.
TEST(ChartRenderer, DrawsTheTracesTheLimitAndTheMarginTexts)
{
    chart::ChartModel model;
    example::fill(model);
    const QImage image = renderImage(model, ImageSize);
    // The image is saved before the pixel checks, so it is there to look at when one of them
    // fails.
    ASSERT_TRUE(
        image.save(QDir(testsupport::artifactsDir()).filePath(QStringLiteral("chart-10-traces.png"))));
    // The rectangle starts at the origin and has the size of the image, so the layout's
    // coordinates are image pixels without any offset.
    const ChartLayout layout(model, QRectF(QPointF(0, 0), ImageSize));
    const auto pixelOf = [&](double x, double y) { return QPointF(layout.xToPixel(x), layout.yToPixel(y)); };

    for (int point = 0; point < example::Points; point += 7)
        EXPECT_TRUE(near(image, pixelOf(example::x(point), example::y(0, point)), 1, isGreen))
            << "point " << point;

    // Subset 3 is drawn up to its empty points and after them, never across them.
    EXPECT_TRUE(near(image, pixelOf(example::x(100), example::y(3, 100)), 1, isMagenta));
    EXPECT_TRUE(near(image, pixelOf(example::x(400), example::y(3, 400)), 1, isMagenta));
    // The strip starts past the first empty point and stops short of the last one, which keeps the
    // trace ends on both sides out of it. It covers the full image height, so a line drawn to the
    // empty-point value would be found as well as one bridging the gap.
    const QRect gap(QPoint(qCeil(layout.xToPixel(example::x(example::EmptyFrom))) + 1, 0),
        QPoint(qFloor(layout.xToPixel(example::x(example::EmptyTo))) - 1, ImageSize.height() - 1));
    EXPECT_EQ(countIn(image, gap, isMagenta), 0);

    // The thin red limit line runs across the whole plot.
    const auto isRed
        = [](QRgb pixel) { return qRed(pixel) > 200 && qGreen(pixel) < 150 && qBlue(pixel) < 150; };
    const double limitPixel = layout.yToPixel(example::LimitValue);
    // Counts the columns in which the limit line is found, leaving out the plot's edges. Asking
    // for 95 % rather than all of them leaves room for columns where something else covers the
    // line.
    int redColumns = 0;
    for (int x = qCeil(layout.plot().left()) + 1; x < qFloor(layout.plot().right()); ++x)
        redColumns += near(image, QPointF(x, limitPixel), 1, isRed) ? 1 : 0;
    EXPECT_GT(redColumns, layout.plot().width() * 0.95);

    // The margin texts stand right of the plot, at their lines, in the reserved margin.
    EXPECT_GT(ImageSize.width() - layout.plot().right(), 150.0);
    for (const double y : example::MarginTextY) {
        const int row = qRound(layout.yToPixel(y));
        // A strip nine rows high, centred on the text's line and starting two pixels beyond the
        // plot, so that the plot's edge is not counted as text.
        const QRect besidePlot(
            QPoint(qCeil(layout.plot().right()) + 2, row - 4), QPoint(ImageSize.width() - 1, row + 4));
        EXPECT_GT(countIn(image, besidePlot, isInk), 10) << y;
    }
}

// Replaces the example's markers and legends with ones at critical positions, then counts blue
// pixels in small regions around them.
TEST(ChartRenderer, MarkerLabelsStayInsideThePlotAndLegendsShowTheirLineSample)
{
    chart::ChartModel model;
    example::fill(model);
    model.put(VertLineAnnotation, -1, 0);
    // Only 0.001 below the axis end of 1000. On an axis 200 wide that is 0.000005 of the plot's
    // width, far less than a pixel, so a label written to the right would leave the plot.
    model.put(VertLineAnnotation, 0, 999.999);
    // Colour values hold red in the lowest byte, so 0xFF0000 is blue and is what isBlue looks for.
    model.put(VertLineAnnotationColor, 0, 0xFF0000);
    model.put(VertLineAnnotationType, 0, LineDot);
    model.put(VertLineAnnotationText, 0, QStringLiteral("M6"));
    model.put(LegendAnnotationType, 0, LegendLineTypeBase + LineDash);
    model.put(LegendAnnotationColor, 0, 0xFF0000);
    model.put(LegendAnnotationText, 0, QStringLiteral("M6: -7.08 dB @ 2500.00 MHz"));
    model.put(LegendAnnotationType, 1, 0);
    model.put(LegendAnnotationColor, 1, 0xFF0000);
    model.put(LegendAnnotationText, 1, QStringLiteral("M1: -19.00 dB @ 1500.00 MHz"));
    const QImage image = renderImage(model, ImageSize);
    const ChartLayout layout(model, QRectF(QPointF(0, 0), ImageSize));
    const auto isBlue
        = [](QRgb pixel) { return qBlue(pixel) > 200 && qRed(pixel) < 120 && qGreen(pixel) < 120; };

    // The label of a line at the right edge is written left of the line.
    const int line = qRound(layout.xToPixel(999.999));
    const int labelTop = qRound(layout.plot().top());
    const int labelBottom = labelTop + qRound(layout.rowHeight());
    // Both regions keep two pixels away from the marker line, which has the label's colour and
    // would otherwise be counted. The 40 columns to the left must hold the label, and everything
    // to the right up to the image edge must be free of blue.
    EXPECT_GT(countIn(image, QRect(QPoint(line - 40, labelTop), QPoint(line - 2, labelBottom)), isBlue), 10);
    EXPECT_EQ(
        countIn(image, QRect(QPoint(line + 2, labelTop), QPoint(ImageSize.width() - 1, labelBottom)), isBlue),
        0);

    // A legend type from the line-type base draws a short line before its text; a lower type
    // draws none.
    const int left = qRound(layout.plot().left());
    // Looks at 21 columns from the plot's left edge, three pixels high around the middle of a
    // legend row. Row 0 is centred half a row height below legendTop and row 1 one and a half.
    // Both legends have the same colour, so only the line sample can make the counts differ.
    const auto sample = [&](int row) {
        const int middle = qRound(layout.legendTop() + (row + 0.5) * layout.rowHeight());
        return countIn(image, QRect(QPoint(left, middle - 1), QPoint(left + 20, middle + 1)), isBlue);
    };
    EXPECT_GT(sample(0), 5);
    EXPECT_EQ(sample(1), 0);
}

TEST(ChartRenderer, WritesAnSvgWithTheViewBoxOfThePicture)
{
    chart::ChartModel model;
    example::fill(model);
    const QString path = QDir(testsupport::artifactsDir()).filePath(QStringLiteral("chart-10-traces.svg"));
    ASSERT_TRUE(model.writePicture(PictureUnits.width(), PictureUnits.height(), path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray svg = file.readAll();
    // The view box must carry the requested units unscaled. On failure the first 400 bytes are
    // printed, where the root element is found.
    EXPECT_TRUE(svg.contains("viewBox=\"0 0 10240 7680\"")) << svg.left(400).toStdString();
    // Finding the title in the file shows that it is written as text and not as glyph outlines.
    EXPECT_TRUE(svg.contains("Return Loss"));
}

// Covers two ways to fail: a folder that does not exist, and a width of zero with a folder that
// does.
TEST(ChartRenderer, AnSvgThatCannotBeWrittenIsReported)
{
    chart::ChartModel model;
    example::fill(model);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("missing/chart.svg"));
    EXPECT_FALSE(model.writePicture(PictureUnits.width(), PictureUnits.height(), path));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_FALSE(model.writePicture(0, 7680, dir.filePath(QStringLiteral("chart.svg"))));
}

TEST(ChartRenderer, CopiesTheImageAndTheSvgToTheClipboard)
{
    chart::ChartModel model;
    example::fill(model);
    // Clearing first makes sure that content left by an earlier copy cannot satisfy the checks.
    QGuiApplication::clipboard()->clear();
    ASSERT_TRUE(model.copyPicture(PictureUnits.width(), PictureUnits.height()));
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    // A clipboard without an image gives a null QImage here, which then fails the size comparison.
    const QImage image = qvariant_cast<QImage>(data->imageData());
    EXPECT_EQ(image.size(), ImageSize);
    EXPECT_TRUE(data->data(QStringLiteral("image/svg+xml")).contains("viewBox=\"0 0 10240 7680\""));
}

// The caller's painter has to come back with its transform, pen, font and clipping unchanged,
// since callers may go on drawing on the same page.
TEST(ChartRenderer, PrintingLeavesThePainterAsItWas)
{
    chart::ChartModel model;
    example::fill(model);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString path = QDir(testsupport::artifactsDir()).filePath(QStringLiteral("chart-print.pdf"));
    printer.setOutputFileName(path);
    QPainter painter(&printer);
    // The offset and pen differ from a new painter's defaults, so a renderer that merely reset the
    // painter would be noticed.
    painter.translate(120.0, 80.0);
    painter.setPen(QPen(Qt::darkCyan, 7.0));
    const QTransform transform = painter.transform();
    const QPen pen = painter.pen();
    const QFont font = painter.font();
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    // The width gives up 240, twice the horizontal offset of 120, so the chart has equal margins
    // on both sides of the page.
    chart::ChartRenderer(model).render(painter, QRectF(0.0, 0.0, page.width() - 240.0, page.height() / 2.0));
    EXPECT_EQ(painter.transform(), transform);
    EXPECT_EQ(painter.pen(), pen);
    EXPECT_EQ(painter.font(), font);
    EXPECT_FALSE(painter.hasClipping());
    // Ending the painter finishes the PDF, so its size can be read only after this.
    ASSERT_TRUE(painter.end());
    EXPECT_GT(QFile(path).size(), 1000);
    // The scale is relative to 96 dots per inch; a device of 1200 would give 12.5.
    EXPECT_DOUBLE_EQ(chart::ChartRenderer::scaleFor(&printer), printer.resolution() / 96.0);
}

// Axis limits as a user may enter them: the minimum may equal or exceed the maximum.
struct AxisCase
{
    const char* what;
    double minX, maxX, minY, maxY;
};

class ChartRendererAxes : public ::testing::TestWithParam<AxisCase>
{
};

// Puts the limits over those of the example and requires three things: the first trace is still
// visible, the stored limits are neither swapped nor widened, and values still convert to pixels
// and back.
TEST_P(ChartRendererAxes, EqualOrReversedLimitsDrawWithoutFaultAndAreKept)
{
    const AxisCase axes = GetParam();
    chart::ChartModel model;
    example::fill(model);
    model.put(XAxisMinimum, axes.minX);
    model.put(XAxisMaximum, axes.maxX);
    model.put(ManualMinY, axes.minY);
    model.put(ManualMaxY, axes.maxY);
    const QImage image = renderImage(model, ImageSize);
    EXPECT_GT(countIn(image, image.rect(), isGreen), 100) << axes.what;
    EXPECT_EQ(model.get(ManualMinY).toDouble(), axes.minY);
    EXPECT_EQ(model.get(ManualMaxY).toDouble(), axes.maxY);
    const ChartLayout layout(model, QRectF(QPointF(0, 0), ImageSize));
    // With both y limits at -3 this holds only if the layout works with a span other than zero, as
    // a zero span could not be inverted.
    EXPECT_NEAR(layout.pixelToY(layout.yToPixel(-3.0)), -3.0, 1e-9) << axes.what;
}

INSTANTIATE_TEST_SUITE_P(, ChartRendererAxes,
    ::testing::Values(AxisCase {"zero-height y", 800, 1000, -3, -3},
        AxisCase {"reversed y", 800, 1000, 0, -50}, AxisCase {"reversed x", 1000, 800, -50, 0},
        AxisCase {"zero-width x", 900, 900, -50, 0}));

// Pairs of row index and text to write, and the rows the layout should then report. Indexes may
// leave holes.
struct RowsCase
{
    const char* what;
    QList<QPair<int, QString>> entries;
    QStringList rows;
};

class ChartRendererSettingLines : public ::testing::TestWithParam<RowsCase>
{
};

// Uses a model with nothing but setting lines and asks the layout directly, without rendering. The
// last non-empty text sets the number of rows: writing rows 0 and 3 gives four rows, the two
// between them empty.
TEST_P(ChartRendererSettingLines, ShowRowsUpToTheLastWrittenText)
{
    chart::ChartModel model;
    for (const auto& [index, text] : GetParam().entries)
        ASSERT_TRUE(model.put(SettingLine, index, text));
    const ChartLayout layout(model, QRectF(QPointF(0, 0), ImageSize));
    EXPECT_EQ(layout.settingRows(), GetParam().rows) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(, ChartRendererSettingLines,
    ::testing::Values(RowsCase {"none", {}, {}}, RowsCase {"blanked lines only", {{0, ""}, {1, ""}}, {}},
        RowsCase {
            "empty rows after the last are dropped", {{0, "a"}, {1, "b"}, {2, ""}, {3, ""}}, {"a", "b"}},
        RowsCase {"an empty row between is kept", {{0, "a"}, {1, ""}, {2, "c"}}, {"a", "", "c"}},
        RowsCase {"a row never written between is empty", {{0, "a"}, {3, "d"}}, {"a", "", "", "d"}}));

} // namespace

// How much the picture box's record costs over painting straight: a spectrogram-like panel of
// 80 x 401 filled boxes, a 401-point curve and 50 texts in a 550 x 480-unit box, drawn into a
// 915 x 484 image. Ours records the primitives in a model shown by a picture box window and
// renders the model; the reference paints the same primitives with QPainter at once. A second
// case is the control's own spectrogram screen: its whole redraw and the sweep box painted,
// against painting the shapes that redraw draws straight. Each side is timed in turns with its
// reference.
#include "Color.h"
#include "PictureBox.h"
#include "PictureBoxModel.h"
#include "PictureBoxRenderer.h"
#include "PlotCore.h"
#include "RecordFixtures.h"
#include "bench_report.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QJsonObject>
#include <QPainter>

#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>

namespace {

// The curve has one point per column, so Columns sets both the boxes in a row and the curve's
// length: 80 x 401 gives 32080 boxes and 400 line pieces.
constexpr int Rows = 80;
constexpr int Columns = 401;
constexpr int Texts = 50;
constexpr double UnitsWide = 550.0;
constexpr double UnitsHigh = 480.0;
constexpr int Width = 915;
constexpr int Height = 484;
// In units, not pixels: 550 / 401 is about 1.37 units, which the 915-pixel width turns into about
// 2.28 pixels per box. The boxes therefore do not fall on whole pixels.
constexpr double BoxWidth = UnitsWide / Columns;
// The boxes fill only the upper 400 of the 480 units, 5 units a row; the curve and the texts are
// drawn from 400 downwards.
constexpr double BoxHeight = 400.0 / Rows;

// Gives neighbouring boxes different colours, so neither side can merge them into larger fills.
// Row 1, column 2 has level 13 and the parts 13, 242 and 65; the remainders keep each part within
// 0 to 255.
qint32 levelColour(int row, int column)
{
    const int level = (row * 7 + column * 3) % 256;
    return ui::rgb(level, 255 - level, (level * 5) % 256);
}

// Stays between 410 and 470 units, below the boxes that end at 400. Over the 401 columns the sine
// runs through 20 radians, a little more than three waves.
double curveY(int column)
{
    return 440.0 - 30.0 * std::sin(column / 20.0);
}

QString textOf(int index)
{
    return QStringLiteral("Sweep %1").arg(index);
}

// Draws the panel into the model in the order boxes, curve, texts. paintStraight must draw the
// same primitives from the same helpers and constants, or the ratio compares different work;
// change the two together.
void recordOurs(picturebox::PictureBoxModel& box)
{
    box.setAutoRedraw(true);
    // The same box is drawn into again for every timed pair, so each recording begins by clearing
    // it.
    box.cls();
    for (int row = 0; row < Rows; ++row) {
        for (int column = 0; column < Columns; ++column) {
            box.filledBox(column * BoxWidth, row * BoxHeight, (column + 1) * BoxWidth, (row + 1) * BoxHeight,
                levelColour(row, column));
        }
    }
    // Starts at 1 because each piece joins the point before it to its own: 401 points make 400
    // lines.
    for (int column = 1; column < Columns; ++column)
        box.line((column - 1) * BoxWidth, curveY(column - 1), column * BoxWidth, curveY(column), 0xFFFF);
    box.setForeColor(0xFFFFFF);
    for (int text = 0; text < Texts; ++text) {
        // Lays the texts out in five columns 110 units apart and ten rows 8 units apart. Text 7
        // stands at x 220, y 408; the last, 49, at x 440, y 472. The position is set anew before
        // each print, so it does not depend on where the last one ended.
        box.setCurrentX((text % 5) * 110.0);
        box.setCurrentY(400.0 + (text / 5) * 8.0);
        box.print(textOf(text), false);
    }
}

// Both halves of the cost are in this one call, recording and then rendering. The painter ends
// when the function returns, so the caller can read or save the image at once.
void paintOurs(picturebox::PictureBoxModel& box, QImage& image)
{
    recordOurs(box);
    QPainter painter(&image);
    picturebox::PictureBoxRenderer(box).render(painter, QRectF(image.rect()));
}

// The same primitives, each painted as it is drawn.
void paintStraight(QImage& image)
{
    // Pixels per unit: 915 / 550 is about 1.664 across and 484 / 480 about 1.008 down. Straight
    // painting does this mapping itself, through the lambda below.
    const double perUnitX = Width / UnitsWide;
    const double perUnitY = Height / UnitsHigh;
    const auto at = [&](double x, double y) { return QPointF(x * perUnitX, y * perUnitY); };
    QPainter painter(&image);
    // Covers the whole image, so nothing remains of an earlier drawing when the image is used
    // again.
    painter.fillRect(image.rect(), Qt::black);
    for (int row = 0; row < Rows; ++row) {
        for (int column = 0; column < Columns; ++column) {
            // A box's right edge comes from the same expression as the left edge of the next, so
            // after rounding they meet without gap or overlap. Column 0 ends at 2.28, rounded to
            // 2; column 1 runs from 2 to 4.56, rounded to 5, and is three pixels wide.
            const QPointF first = at(column * BoxWidth, row * BoxHeight);
            const QPointF second = at((column + 1) * BoxWidth, (row + 1) * BoxHeight);
            painter.fillRect(QRectF(QPointF(std::round(first.x()), std::round(first.y())),
                                 QPointF(std::round(second.x()), std::round(second.y()))),
                ui::colorFromBgr(levelColour(row, column)));
        }
    }
    painter.setPen(QPen(ui::colorFromBgr(0xFFFF), 1));
    for (int column = 1; column < Columns; ++column)
        painter.drawLine(
            at((column - 1) * BoxWidth, curveY(column - 1)), at(column * BoxWidth, curveY(column)));
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    painter.setFont(font);
    painter.setPen(Qt::white);
    // QPainter places text by its baseline, while the positions are top left corners; the ascent
    // moves the text down by the difference. It must be read after setFont, as it belongs to the
    // painter's current font.
    const int ascent = painter.fontMetrics().ascent();
    for (int text = 0; text < Texts; ++text) {
        const QPointF topLeft = at((text % 5) * 110.0, 400.0 + (text / 5) * 8.0);
        painter.drawText(QPointF(topLeft.x(), topLeft.y() + ascent), textOf(text));
    }
}

// The panel's box with a window attached, built once outside the timing and reused for each pair.
struct OursFixture
{
    OursFixture()
    {
        box.setPixelSize(QSize(Width, Height));
        box.setScale(0, 0, UnitsWide, UnitsHigh);
        box.setBackColor(0);
        window.show();
    }
    // Must stay declared before the window, which is initialised from it: members are built in
    // this order and destroyed in reverse, so the window never outlives its model.
    picturebox::PictureBoxModel box;
    // As on screen: the window hears of every shape drawn.
    picturebox::PictureBox window {box, nullptr};
};

// A control showing a spectrogram; its sweep box is what the redraw fills.
struct SpectrogramScreen
{
    SpectrogramScreen()
    {
        core.setPixelSize(QSize(ControlWidth, ControlHeight));
        // The trace is shown here once, so the box already holds shapes when timeSpectrogramScreen
        // copies them. A refused record is only reported; the run goes on.
        if (!core.ShowTrace(spectrogramRecord()))
            std::fprintf(stderr, "The spectrogram record was refused.\n");
    }
    picturebox::PictureBoxModel& box() { return core.boxes().SpectroBox; }
    // Sized after the sweep box, not the control, so paintSpectrogramOurs renders the box over the
    // whole image.
    QImage image() { return QImage(box().pixelSize(), QImage::Format_ARGB32_Premultiplied); }

    static constexpr int ControlWidth = 915;
    static constexpr int ControlHeight = 484;
    sondrel::PlotCore core;
};

// Redraws the whole control but renders only its sweep box, so the time includes drawing whatever
// else the redraw touches.
void paintSpectrogramOurs(SpectrogramScreen& screen, QImage& image)
{
    screen.core.RedrawTrace();
    QPainter painter(&image);
    picturebox::PictureBoxRenderer(screen.box()).render(painter, QRectF(image.rect()));
}

// The shapes of one redraw, each painted as it comes, in the box's scale of its drawing.
void paintSpectrogramStraight(const std::vector<picturebox::Primitive>& shapes, QImage& image)
{
    using Kind = picturebox::Primitive::Kind;
    QPainter painter(&image);
    painter.fillRect(image.rect(), Qt::black);
    // The colour of the pen now set. A run of lines in one colour sets the pen once; -1 makes the
    // first line set it.
    qint32 penColour = -1;
    for (const picturebox::Primitive& shape : shapes) {
        // Every shape carries the scale it was drawn in, so the mapping is worked out per shape.
        // In a scale from 100 to 300 on a 400-pixel image, x 150 lands at (150 - 100) * 2 = 100.
        const double perUnitX = image.width() / shape.scale.width();
        const double perUnitY = image.height() / shape.scale.height();
        const auto at = [&](QPointF user) {
            return QPointF(
                (user.x() - shape.scale.left()) * perUnitX, (user.y() - shape.scale.top()) * perUnitY);
        };
        if (shape.kind == Kind::Line) {
            if (shape.color != penColour) {
                painter.setPen(QPen(ui::colorFromBgr(shape.color), shape.drawWidth));
                penColour = shape.color;
            }
            painter.drawLine(at(shape.from), at(shape.to));
        } else if (shape.kind == Kind::FilledBox) {
            const QPointF first = at(shape.from);
            const QPointF second = at(shape.to);
            // The two corners may come in either order; normalized swaps them where the width or
            // height would be negative. Shapes that are neither lines nor filled boxes are passed
            // over.
            painter.fillRect(QRectF(QPointF(std::round(first.x()), std::round(first.y())),
                                 QPointF(std::round(second.x()), std::round(second.y())))
                                 .normalized(),
                ui::colorFromBgr(shape.fillColor));
        }
    }
}

// The panel, recorded and replayed against painted straight.
bench::PairedFigures timePanel(benchmark::State& state)
{
    // The fixture and both images are made before the timing starts, so only drawing is measured.
    // The first lambda is our side, the second the reference.
    OursFixture ours;
    QImage oursImage(Width, Height, QImage::Format_ARGB32_Premultiplied);
    QImage straightImage(Width, Height, QImage::Format_ARGB32_Premultiplied);
    return bench::timeInTurns(
        state,
        [&] {
            paintOurs(ours.box, oursImage);
            benchmark::DoNotOptimize(oursImage.constBits());
        },
        [&] {
            paintStraight(straightImage);
            benchmark::DoNotOptimize(straightImage.constBits());
        });
}

// The spectrogram screen's whole redraw against painting its shapes straight.
bench::PairedFigures timeSpectrogramScreen(benchmark::State& state)
{
    SpectrogramScreen screen;
    // A copy, taken before the first timed redraw: the reference paints this fixed list while the
    // redraws work on the box itself.
    const std::vector<picturebox::Primitive> shapes = screen.box().primitives();
    QImage oursImage = screen.image();
    QImage straightImage = screen.image();
    return bench::timeInTurns(
        state,
        [&] {
            paintSpectrogramOurs(screen, oursImage);
            benchmark::DoNotOptimize(oursImage.constBits());
        },
        [&] {
            paintSpectrogramStraight(shapes, straightImage);
            benchmark::DoNotOptimize(straightImage.constBits());
        });
}

} // namespace

// Saves a picture of each side, runs both benchmarks and writes their figures. It ends with 0
// within the goals, 2 when a ratio is over its goal and 1 when it could not finish.
int main(int argc, char** argv)
{
    // Qt picks its platform when the application is constructed, so this must come first; it lets
    // the windows be shown without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv); // text measuring needs the fonts
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    const QDir artifacts(bench::artifactsDir());
    OursFixture ours;
    QImage image(Width, Height, QImage::Format_ARGB32_Premultiplied);
    // Drawn once outside the benchmarks, so the two pictures can be compared by eye for the same
    // content.
    paintOurs(ours.box, image);
    image.save(artifacts.filePath(QStringLiteral("picturebox-redraw-ours.png")));
    paintStraight(image);
    image.save(artifacts.filePath(QStringLiteral("picturebox-redraw-straight.png")));

    // Filled by the lambdas below, which hold them by reference and run only inside
    // RunSpecifiedBenchmarks; they must live until then.
    bench::PairedFigures panel;
    bench::PairedFigures spectrogram;
    // Pairs of about 5 and 2 ms: some seconds each.
    benchmark::RegisterBenchmark("PanelRedraw", [&](benchmark::State& state) { panel = timePanel(state); })
        ->Iterations(400)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("SpectrogramScreenRedraw",
        [&](benchmark::State& state) { spectrogram = timeSpectrogramScreen(state); })
        ->Iterations(1000)
        ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    // A filter on the command line can leave a benchmark out, and then there is no ratio to judge.
    // This stops before the JSON is written.
    if (panel.ratio <= 0.0 || spectrogram.ratio <= 0.0) {
        std::fprintf(stderr, "Every benchmark must run to give the ratios.\n");
        return 1;
    }
    std::printf("panel: ours %.3f ms, straight QPainter %.3f ms, ratio %.3f\n", panel.oursMs,
        panel.referenceMs, panel.ratio);
    std::printf("spectrogram screen: redraw %.3f ms, straight QPainter %.3f ms, ratio %.3f\n",
        spectrogram.oursMs, spectrogram.referenceMs, spectrogram.ratio);
    const QJsonObject result {
        {QStringLiteral("boxes"), Rows * Columns},
        {QStringLiteral("curve_points"), Columns},
        {QStringLiteral("texts"), Texts},
        {QStringLiteral("width"), Width},
        {QStringLiteral("height"), Height},
        {QStringLiteral("ours_ms"), panel.oursMs},
        {QStringLiteral("straight_ms"), panel.referenceMs},
        {QStringLiteral("ratio"), panel.ratio},
        {QStringLiteral("spectrogram_ms"), spectrogram.oursMs},
        {QStringLiteral("spectrogram_straight_ms"), spectrogram.referenceMs},
        {QStringLiteral("spectrogram_ratio"), spectrogram.ratio},
    };
    if (!bench::writeFigures(QStringLiteral("picturebox-redraw.json"), result))
        return 1;
    // Both goals must hold: 1.15 and 2.1 give 2, as the second is over 2.0. The figures are
    // written before this, so they can be read after a missed goal too.
    return panel.ratio <= 1.2 && spectrogram.ratio <= 2.0 ? 0 : 2;
}

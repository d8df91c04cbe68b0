/*
 * Draws the same ten traces with the program's own chart and with Qt Charts, once as pictures and
 * repeatedly as two benchmarks. Both sides take their points, ranges, colours and size from the
 * shared data header, so a change there reaches both. Each benchmark sets its chart up once, then
 * loads one of the two data sets and renders it in every iteration, so loading is part of the
 * measured time.
 */
#include "chart_redraw.h"

#include "ChartModel.h"
#include "ChartProperties.h"
#include "ChartRenderer.h"
#include "chart_redraw_data.h"

#include <QChart>
#include <QGraphicsScene>
#include <QImage>
#include <QLineSeries>
#include <QPainter>
#include <QValueAxis>

#include <benchmark/benchmark.h>

namespace {

using namespace bench;

void styleOurs(chart::ChartModel& model)
{
    using namespace chart;
    model.put(MainTitle, QStringLiteral("Ten traces"));
    model.put(SubsetCount, Series);
    model.put(PointsPerSubset, Points);
    model.put(XScaleMode, 3);
    model.put(XAxisMinimum, MinX);
    model.put(XAxisMaximum, MaxX);
    model.put(YScaleMode, 3);
    model.put(ManualMinY, MinY);
    model.put(ManualMaxY, MaxY);
    model.put(XGridManual, true);
    // Ten divisions give a grid line every 20 on x, (1000 - 800) / 10, and every 5 on y; the Qt
    // chart gets the same grid through its tick count.
    model.put(XGridMajorSpacing, (MaxX - MinX) / Divisions);
    model.put(YGridManual, true);
    model.put(YGridMajorSpacing, (MaxY - MinY) / Divisions);
    for (int series = 0; series < Series; ++series) {
        model.put(SubsetColor, series, seriesColor(series));
        model.put(SubsetLineType, series, LineNormal);
    }
}

void loadOurs(chart::ChartModel& model, const DataSet& data)
{
    for (int series = 0; series < Series; ++series) {
        for (int point = 0; point < Points; ++point) {
            model.put(chart::XValue, series, point, data.x[point]);
            model.put(chart::YValue, series, point, data.y[series][point]);
        }
    }
    // The rebuild is asked for once, after the last of the 5,500 points is in, not while the
    // series are half filled.
    model.put(chart::PEactions, chart::ActionRebuild);
}

} // namespace

namespace bench {

// The set must be 0 or 1, as it indexes the array unchecked. The model is built afresh, so a
// picture does not depend on earlier ones.
QImage renderOurs(int set)
{
    chart::ChartModel model;
    styleOurs(model);
    loadOurs(model, dataSets()[set]);
    QImage image(Width, Height, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    chart::ChartRenderer(model).render(painter, QRectF(image.rect()));
    return image;
}

// The same chart in Qt Charts: the ranges, a grid of ten divisions, tick labels, 2-pixel
// antialiased pens in the same colours, no legend.
class QtChartsScene
{
public:
    QtChartsScene()
    {
        chart_ = new QChart;
        chart_->setTitle(QStringLiteral("Ten traces"));
        chart_->legend()->hide();
        chart_->setAnimationOptions(QChart::NoAnimation);
        auto* axisX = new QValueAxis;
        auto* axisY = new QValueAxis;
        axisX->setRange(MinX, MaxX);
        axisY->setRange(MinY, MaxY);
        // Ticks include both ends of the axis, so ten divisions take eleven ticks.
        axisX->setTickCount(Divisions + 1);
        axisY->setTickCount(Divisions + 1);
        axisX->setGridLineVisible(true);
        axisY->setGridLineVisible(true);
        chart_->addAxis(axisX, Qt::AlignBottom);
        chart_->addAxis(axisY, Qt::AlignLeft);
        for (int series = 0; series < Series; ++series) {
            auto* line = new QLineSeries;
            // The chart owns the series from here on. attachAxis works only when the series and
            // the axis already belong to the same chart, so both are added first. The pen comes
            // after addSeries, so that it replaces the colour of the chart's theme.
            chart_->addSeries(line);
            line->attachAxis(axisX);
            line->attachAxis(axisY);
            line->setPen(QPen(seriesQColor(series), PenWidth));
            series_.push_back(line);
        }
        // The scene takes ownership of the chart, which in turn owns its axes and series; the raw
        // pointers kept in the class must not be deleted.
        scene_.addItem(chart_);
        chart_->setGeometry(0, 0, Width, Height);
        // A fixed scene rectangle of the image's size makes render draw at a scale of one;
        // otherwise the scene would derive it from its items.
        scene_.setSceneRect(0, 0, Width, Height);
    }

    void load(const DataSet& data)
    {
        QList<QPointF> points(Points);
        for (int series = 0; series < Series; ++series) {
            for (int point = 0; point < Points; ++point)
                points[point] = QPointF(data.x[point], data.y[series][point]);
            // Replacing the whole list notifies the chart once per series, where adding points
            // singly would do so 550 times. The series keeps its own points when the shared buffer
            // is refilled for the next one.
            series_[series]->replace(points);
        }
    }

    void render(QImage& image)
    {
        // A new QImage holds undefined pixels and the benchmark reuses its image, so it is cleared
        // first.
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setRenderHint(QPainter::TextAntialiasing, true);
        scene_.render(&painter, QRectF(image.rect()), scene_.sceneRect());
    }

private:
    QGraphicsScene scene_;
    QChart* chart_;
    std::vector<QLineSeries*> series_;
};

QImage renderQtCharts(int set)
{
    QtChartsScene scene;
    scene.load(dataSets()[set]);
    QImage image(Width, Height, QImage::Format_ARGB32_Premultiplied);
    scene.render(image);
    return image;
}

} // namespace bench

namespace {

void BM_ChartRedraw_Ours(benchmark::State& state)
{
    chart::ChartModel model;
    styleOurs(model);
    QImage image(Width, Height, QImage::Format_ARGB32_Premultiplied);
    int set = 0;
    for (auto _ : state) {
        loadOurs(model, dataSets()[set]);
        // Switches between 0 and 1, so that each iteration brings points that differ from those
        // drawn before.
        set = 1 - set;
        QPainter painter(&image);
        chart::ChartRenderer(model).render(painter, QRectF(image.rect()));
        // Painting is finished before the pixels are handed to DoNotOptimize.
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

// The function's name is the key under which the main function asks TimeKeeper for the median, so
// renaming it here alone would lose the figure.
void BM_ChartRedraw_QtCharts(benchmark::State& state)
{
    bench::QtChartsScene scene;
    QImage image(Width, Height, QImage::Format_ARGB32_Premultiplied);
    int set = 0;
    for (auto _ : state) {
        scene.load(dataSets()[set]);
        set = 1 - set;
        scene.render(image);
        benchmark::DoNotOptimize(image.constBits());
    }
}

// Medians of several runs, so that a busy machine disturbs the ratio less.
BENCHMARK(BM_ChartRedraw_Ours)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ChartRedraw_QtCharts)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

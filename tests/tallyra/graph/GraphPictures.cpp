/*
 * Grabs the chart of a graph window as an image, saves it among the test artifacts and counts its
 * pixels by hue.
 */
#include "GraphPictures.h"

#include <QDir>
#include <QMdiSubWindow>

#include <ChartWidget.h>
#include <TestSupport.h>
#include <cmath>
#include <frmNewPEGraph.h>
#include <gtest/gtest.h>

QImage savedChartPicture(frmNewPEGraph& window, const QString& file)
{
    const QImage image = window.Pegraph->grab().toImage();
    const QString path = QDir(testsupport::artifactsDir()).filePath(file);
    EXPECT_TRUE(image.save(path)) << path.toStdString();
    return image;
}

QImage framedChartPicture(frmNewPEGraph& window, QSize frame, const QString& file)
{
    // A window without an MDI frame keeps its size.
    if (auto* subWindow = qobject_cast<QMdiSubWindow*>(window.parentWidget()))
        subWindow->resize(frame);
    EXPECT_TRUE(testsupport::waitFor([&window] { return window.Pegraph->isVisible(); }));
    return savedChartPicture(window, file);
}

int pixelsOfHue(const QImage& image, QColor color, int hueTolerance)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // The saturation limit leaves out greys and pale pixels. The tolerance is exclusive:
            // with 10, a hue 9 away counts and one 10 away does not.
            if (pixel.saturation() > 128 && std::abs(pixel.hue() - color.hue()) < hueTolerance)
                ++count;
        }
    }
    return count;
}

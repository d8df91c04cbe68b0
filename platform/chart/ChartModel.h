#pragma once

#include "ChartControl.h"

#include <QHash>
#include <QMap>
#include <QPoint>
#include <QString>
#include <QVariant>

#include <functional>
#include <vector>

namespace chart {

// The chart as plain data: every property the graph code puts, the subsets' points, and the
// last mouse pixel the widget saw. Values are checked and converted on the way in (texts
// given to number properties are read with "."), so a refused put changes nothing.
class ChartModel : public ChartControl
{
public:
    ChartModel();

    bool putAt(int property, int i, int j, const QVariant& value) override;
    QVariant getAt(int property, int i, int j) const override;
    bool clearArray(int property) override;
    bool copyPicture(int width, int height) override;
    bool writePicture(int width, int height, const QString& path) override;

    // Typed reads of scalar properties as they were put (one never put gives its default).
    QString text(int property) const;
    double number(int property) const;
    qint32 integer(int property) const;
    bool flag(int property) const;
    // The values of an indexed property, by index; only indices that were put are present.
    const QMap<int, QVariant>& entries(int property) const;
    bool hasEntry(int property, int index) const;

    int subsetCount() const { return subsetCount_; }
    int pointCount() const { return pointCount_; }
    // The point as the chart draws it: x in the precision it was given, y in single
    // precision; NaN for a point never given.
    double xAt(int subset, int point) const { return xs_[offset(subset, point)]; }
    double yAt(int subset, int point) const { return ys_[offset(subset, point)]; }
    // A point not drawn: never given, or x or y equal to one of the empty-point values.
    bool isEmptyPoint(double x, double y) const;

    void setLastMousePixel(QPoint pixel);
    QPoint lastMousePixel() const { return lastMousePixel_; }

    // Called after every change, so a view can repaint.
    void setChangeListener(std::function<void()> listener);

private:
    std::size_t offset(int subset, int point) const
    {
        return static_cast<std::size_t>(subset) * static_cast<std::size_t>(pointCount_)
            + static_cast<std::size_t>(point);
    }
    bool putScalar(int property, const QVariant& converted);
    bool putIndexed(int property, int index, const QVariant& value);
    bool putPoint(int property, int subset, int point, const QVariant& value);
    QVariant getPoint(int property, int subset, int point) const;
    QVariant storedScalar(int property) const;
    bool clearKind(int property);
    bool resizeData(int subsets, int points);
    void changed();

    QHash<int, QVariant> scalars_;
    QHash<int, QMap<int, QVariant>> indexed_;
    int subsetCount_ = 0;
    int pointCount_ = 0;
    std::vector<double> xs_;
    std::vector<float> ys_;
    double emptyPointValue_;
    double secondEmptyPointValue_;
    QPoint lastMousePixel_;
    std::function<void()> changeListener_;
};

} // namespace chart

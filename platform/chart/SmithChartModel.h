#pragma once

#include "PictureControl.h"

#include <QMap>
#include <QRectF>
#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace chart {

// Symbol codes of the Smith chart's graph and legend annotations.
enum SmithSymbol : qint16
{
    SmithSymbolNone = 0,
    SmithSymbolBlankLegend = 3, // the white symbol of a legend line that keeps a place
    SmithSymbolPlain = 20,
    SmithSymbolPeak = 22,
    SmithSymbolValley = 24,
};

// Values of PEactions.
enum SmithAction : int
{
    SmithActionRebuild = 0, // re-initialise, rebuild the image and repaint once
    SmithActionRepaint = 3,
    SmithActionResetZoom = 20,
};

constexpr int SmithFooterLines = 4;

// One entry of the parallel graph annotation arrays (GraphAnnotationX, Y, Text, Color, Type).
struct SmithGraphAnnotation
{
    double X = 0;
    double Y = 0;
    QString Text;
    qint32 Color = 0;
    qint16 Type = SmithSymbolNone;
};

// One entry of the legend annotation arrays (LegendAnnotationText, Type, Color).
struct SmithLegendAnnotation
{
    QString Text;
    qint16 Type = SmithSymbolNone;
    qint32 Color = 0;
};

// The Smith chart as plain data: what the window puts, named as the window names it. Points
// carry the normalised resistance r as x and the reactance x as y, in single precision; a point
// whose x or y is the null value is not drawn. Puts never repaint: PEactions does.
class SmithChartModel : public PictureControl
{
public:
    SmithChartModel();

    bool SmithChart = false;
    bool AllowCustomization = true;
    bool AllowPlotCustomization = true;
    bool AllowPopup = true;
    bool ShowAnnotations = false;
    bool ShowGraphAnnotations = false;
    bool AllowDataHotSpots = false;
    bool CursorPromptTracking = false;
    qint16 CursorPromptStyle = 0;
    qint16 GraphAnnotationTextSize = 100;
    double FontSizeLegendCntl = 1.0;
    qint16 AllowZooming = 0; // 1: horizontal and vertical zooming
    bool SmartGrid = false;
    qint32 ShadowColor = 0;
    double NullDataValueX = -99999;
    double NullDataValueY = -99999;
    bool PrepareImages = false;
    bool AllowLine = false;
    QString MainTitle;
    QString SubTitle;
    QString Tag;

    // Subsets and Points size the point arrays (0 or more); points already put that still fit
    // are kept. A put outside the arrays is ignored, a read gives the null value.
    void setSubsets(int subsets);
    void setPoints(int points);
    int Subsets() const { return subsets_; }
    int Points() const { return points_; }
    void setXData(int subset, int point, double value);
    void setYData(int subset, int point, double value);
    float XData(int subset, int point) const;
    float YData(int subset, int point) const;
    bool isNullPoint(int subset, int point) const;

    // By subset: colour (0x00BBGGRR), line type, shown in the legend. Subsets without a colour
    // of their own take the chart's.
    QMap<int, qint32> SubsetColors;
    QMap<int, qint16> SubsetLineTypes;
    QMap<int, bool> SubsetsToLegend;
    qint32 subsetColor(int subset) const;

    std::array<QString, SmithFooterLines> MultiBottomTitles;
    // Index 0 .. SmithFooterLines - 1; false (and nothing changes) for any other.
    bool setMultiBottomTitle(int index, const QString& text);

    // Entries by index from 0; setting one past the end grows the arrays, a negative index is
    // refused. Entries keep what they hold until written again.
    std::vector<SmithGraphAnnotation> GraphAnnotations;
    std::vector<SmithLegendAnnotation> LegendAnnotations;
    SmithGraphAnnotation* graphAnnotation(int index);
    SmithLegendAnnotation* legendAnnotation(int index);

    // The part of the reflection plane shown, in (real, imaginary) reflection coefficients;
    // nullopt for the whole chart.
    const std::optional<QRectF>& zoomWindow() const { return zoomWindow_; }
    void setZoomWindow(const QRectF& window) { zoomWindow_ = window.normalized(); }

    // 0 rebuilds and repaints, 3 repaints, 20 shows the whole chart again at the next repaint;
    // other codes do nothing.
    void setPEactions(int action);
    int PEactions() const { return lastAction_; }
    // Called for every repaint an action asks for.
    void setRepaintListener(std::function<void()> listener) { repaintListener_ = std::move(listener); }

    bool copyPicture(int width, int height) override;
    bool writePicture(int width, int height, const QString& path) override;

private:
    std::size_t offset(int subset, int point) const;
    bool holds(int subset, int point) const;
    void repaint();

    int subsets_ = 0;
    int points_ = 0;
    std::vector<float> xs_;
    std::vector<float> ys_;
    std::optional<QRectF> zoomWindow_;
    int lastAction_ = -1;
    std::function<void()> repaintListener_;
};

} // namespace chart

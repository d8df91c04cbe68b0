#pragma once

#include "PictureBoxModel.h"
#include "PlotState.h"

#include <QRectF>
#include <QString>

#include <functional>
#include <vector>

namespace sondrel {

// A list box of the control: its place in the control's user units, its back colour, its lines
// each in its own colour (0x00BBGGRR), and whether a screen shows it. The control's window
// mirrors it through the change listener.
class PlotListBox
{
public:
    struct Line
    {
        QString text;
        qint32 color = 0;
    };

    const std::vector<Line>& lines() const { return lines_; }
    void clear();
    void addLine(const QString& text, qint32 color);
    const QRectF& place() const { return place_; }
    void move(double left, double top, double width, double height);
    qint32 backColor() const { return backColor_; }
    void setBackColor(qint32 color);
    bool visible() const { return visible_; }
    void setVisible(bool visible);

    void setChangeListener(std::function<void()> listener) { listener_ = std::move(listener); }

private:
    void changed() const;

    std::vector<Line> lines_;
    QRectF place_;
    qint32 backColor_ = 0xFFFFFF;
    bool visible_ = false;
    std::function<void()> listener_;
};

// The drawing surfaces of the control with their designed properties: the control's own
// surface, the holders, the graph boxes inside them with their coordinates labels, the bars
// and big labels, and the parameter panel.
class PlotBoxes
{
public:
    PlotBoxes();
    PlotBoxes(const PlotBoxes&) = delete;
    PlotBoxes& operator=(const PlotBoxes&) = delete;

    picturebox::PictureBoxModel& holder(Holder which);
    const picturebox::PictureBoxModel& holder(Holder which) const;
    // The holders in a fixed order, and the boxes inside each.
    std::vector<picturebox::PictureBoxModel*> holders();
    std::vector<picturebox::PictureBoxModel*> childrenOf(const picturebox::PictureBoxModel& holder);
    // The eleven graph boxes that Clear empties.
    std::vector<picturebox::PictureBoxModel*> clearedGraphBoxes();

    picturebox::PictureBoxModel surface {QStringLiteral("Plot")};

    picturebox::PictureBoxModel VNAHolder {QStringLiteral("VNAHolder")};
    picturebox::PictureBoxModel SPAHolder {QStringLiteral("SPAHolder")};
    picturebox::PictureBoxModel GSMHolder {QStringLiteral("GSMHolder")};
    picturebox::PictureBoxModel CDMAHolder {QStringLiteral("CDMAHolder")};
    picturebox::PictureBoxModel EvDOHolder {QStringLiteral("EvDOHolder")};
    picturebox::PictureBoxModel E1T1Holder {QStringLiteral("E1T1Holder")};
    picturebox::PictureBoxModel CSHolder {QStringLiteral("CSHolder")};
    picturebox::PictureBoxModel SpectroHolder {QStringLiteral("SpectroHolder")};
    picturebox::PictureBoxModel PMHolder {QStringLiteral("PMHolder")};
    picturebox::PictureBoxModel OrlathHolder {QStringLiteral("OrlathHolder")};
    picturebox::PictureBoxModel idenHolder {QStringLiteral("idenHolder")};
    picturebox::PictureBoxModel GPSiDENHolder {QStringLiteral("GPSiDENHolder")};

    picturebox::PictureBoxModel VNABox {QStringLiteral("VNABox")};
    picturebox::PictureBoxModel SPABox {QStringLiteral("SPABox")};
    picturebox::PictureBoxModel GSMBox {QStringLiteral("GSMBox")};
    picturebox::PictureBoxModel CDMABox {QStringLiteral("CDMABox")};
    picturebox::PictureBoxModel EvDOTopBox {QStringLiteral("EvDOTopBox")};
    picturebox::PictureBoxModel EvDOSubBox {QStringLiteral("EvDOSubBox")};
    picturebox::PictureBoxModel ErrorsBox {QStringLiteral("ErrorsBox")};
    picturebox::PictureBoxModel E1T1Box {QStringLiteral("E1T1Box")};
    picturebox::PictureBoxModel VppBar {QStringLiteral("VppBar")};
    picturebox::PictureBoxModel CSBox {QStringLiteral("CSBox")};
    picturebox::PictureBoxModel SpectroBox {QStringLiteral("SpectroBox")};
    picturebox::PictureBoxModel PowerBar {QStringLiteral("PowerBar")};
    picturebox::PictureBoxModel idenbox {QStringLiteral("idenbox")};
    picturebox::PictureBoxModel idenbox1 {QStringLiteral("idenbox1")};
    picturebox::PictureBoxModel idenbox2 {QStringLiteral("idenbox2")};
    picturebox::PictureBoxModel idenbox3 {QStringLiteral("idenbox3")};
    picturebox::PictureBoxModel GPSiDENBox {QStringLiteral("GPSiDENBox")};

    picturebox::PictureBoxModel ParamBox {QStringLiteral("ParamBox")};

    picturebox::PictureBoxLabel& VppLabel;
    picturebox::PictureBoxLabel& VFFreqLabel;
    picturebox::PictureBoxLabel& VFPowerLabel;
    picturebox::PictureBoxLabel& PowerLabel;
    picturebox::PictureBoxLabel& OrlathPowerLabel;
    picturebox::PictureBoxLabel& OrlathPowerLabelUnit;

    PlotListBox lstiden;
};

} // namespace sondrel

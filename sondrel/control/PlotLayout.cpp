/*
 * Sizes the control and places its boxes in fixed layout units that are independent of pixels. A
 * new pixel size runs Resize, which sets the surface's scale, lays out the holders and redraws the
 * trace, and then Paint, which draws the border. The display scale is the ratio of pixels to those
 * units, so the scale has to be set before fonts are sized.
 */
#include "PlotCore.h"
#include "Twips.h"

#include <algorithm>

namespace sondrel {
namespace plotlayout {

using picturebox::PictureBoxModel;

constexpr double DesignWidth = 550.0;
constexpr double DesignHeight = 480.0;
constexpr qint32 Black = 0;
constexpr qint32 White = 0xFFFFFF;
constexpr qint32 FrameGrey = 0xAFAFAF; // RGB(175, 175, 175)

void place(PictureBoxModel& box, double left, double top, double width, double height)
{
    box.move(left, top, width, height);
}

// One frame of the control: the outer lines from (left, 0) to (right, 483), light or dark as
// the border style says, and a grey rectangle one unit inside.
void drawFrame(PictureBoxModel& surface, double left, double right, qint32 topLeft, qint32 bottomRight)
{
    constexpr double Bottom = 483.0;
    // For left 0 and right 553 the grey rectangle runs from 1 to 552 across and from 1 to 482
    // down.
    surface.line(left, 0, left, Bottom, topLeft);
    surface.line(left, 0, right, 0, topLeft);
    surface.line(right, Bottom, left, Bottom, bottomRight);
    surface.line(right, Bottom, right, 0, bottomRight);
    surface.line(left + 1, 1, right - 1, 1, FrameGrey);
    surface.line(right - 1, 1, right - 1, Bottom - 1, FrameGrey);
    surface.line(right - 1, Bottom - 1, left + 1, Bottom - 1, FrameGrey);
    surface.line(left + 1, Bottom - 1, left + 1, 1, FrameGrey);
}

} // namespace plotlayout

void PlotCore::setPixelSize(QSize size)
{
    // The pixel size goes in first, because Resize derives the font scale from it.
    boxes_.surface.setPixelSize(size);
    Resize();
    Paint();
}

void PlotCore::Resize()
{
    const double border = state_.Border_Style == 0 ? 0.0 : 4.0;
    double width = plotlayout::DesignWidth;
    double height = plotlayout::DesignHeight;
    // The parameter panel takes precedence: with both flags set, the wide size is not used.
    if (state_.Show_Params) {
        width = 911.0;
    } else if (state_.Wide_Layout) {
        width = 1500.0;
        height = 820.0;
    }
    boxes_.surface.setScale(0, 0, width + border, height + border);
    LayoutHolders();
    RedrawTrace();
}

void PlotCore::Paint()
{
    picturebox::PictureBoxModel& surface = boxes_.surface;
    surface.setAutoRedraw(false);
    // Cleared before the style check, so that a frame drawn earlier disappears when the border is
    // switched off.
    surface.cls();
    if (state_.Border_Style != 1 && state_.Border_Style != 2)
        return;
    // Dark upper left and light lower right edges look sunken; style 2 swaps them and looks
    // raised.
    const bool inset = state_.Border_Style == 1;
    const qint32 topLeft = inset ? plotlayout::Black : plotlayout::White;
    const qint32 bottomRight = inset ? plotlayout::White : plotlayout::Black;
    plotlayout::drawFrame(surface, 0, 553, topLeft, bottomRight);
    if (state_.Show_Params)
        plotlayout::drawFrame(surface, 560, 913, topLeft, bottomRight);
}

void PlotCore::LayoutHolders()
{
    using plotlayout::place;
    PlotBoxes& b = boxes_;
    const double inset = state_.Border_Style == 0 ? 0.0 : 2.0;
    for (picturebox::PictureBoxModel* holder : b.holders()) {
        // This holder is taller but keeps the 480-unit scale, so each of its vertical units covers
        // 580 / 480, about 1.21, units of the surface.
        const double height = holder == &b.SpectroHolder ? 580.0 : plotlayout::DesignHeight;
        place(*holder, inset, inset, plotlayout::DesignWidth, height);
        holder->setScale(0, 0, plotlayout::DesignWidth, plotlayout::DesignHeight);
    }
    place(b.VNABox, 4, 42, 542, 380);
    place(b.SPABox, 80, 42, 460, 380);
    place(b.ErrorsBox, 100, 42, 444, 126);
    place(b.E1T1Box, 100, 170, 444, 190);
    b.VppLabel.move(50, 100, 450, 100);
    place(b.VppBar, 50, 240, 220, 40);
    b.VFFreqLabel.move(90, 150, 370, 50);
    b.VFPowerLabel.move(90, 250, 370, 50);
    place(b.GSMBox, 80, 42, 450, 290);
    place(b.idenbox, 80, 42, 450, 290);
    place(b.idenbox1, 300, 40, 220, 90);
    place(b.idenbox2, 40, 300, 220, 90);
    place(b.idenbox3, 300, 300, 220, 90);
    b.PowerLabel.move(50, 100, 450, 100);
    place(b.PowerBar, 50, 240, 220, 40);
    place(b.CDMABox, 100, 42, 440, 310);
    place(b.CSBox, 25, 42, 500, 290);
    place(b.SpectroBox, 75, 42, 450, 290);
    b.OrlathPowerLabel.move(50, 100, 450, 100);
    b.OrlathPowerLabelUnit.move(50, 240, 450, 100);

    // Font sizes do not follow a box's scale by themselves, so they are multiplied here: at scale
    // 0.5 a 60 becomes 30.
    const float scale = GetDisplayScale();
    for (picturebox::PictureBoxLabel* label :
        {&b.VppLabel, &b.PowerLabel, &b.OrlathPowerLabel, &b.OrlathPowerLabelUnit})
        label->setFontSize(60.0 * scale);
    b.VFFreqLabel.setFontSize(30.0 * scale);
    b.VFPowerLabel.setFontSize(30.0 * scale);

    // With a border the panel runs from 562 to 912, just inside the frame that Paint draws from
    // 560 to 913.
    place(b.ParamBox, inset + 560, inset, 350, plotlayout::DesignHeight);
    b.ParamBox.setScale(0, 0, 350, plotlayout::DesignHeight);
    b.ParamBox.setVisible(state_.Show_Params);
}

float PlotCore::GetDisplayScale() const
{
    const picturebox::PictureBoxModel& surface = boxes_.surface;
    const QSize pixels = surface.pixelSize();
    // Avoids dividing by zero before a scale is set. Otherwise the smaller ratio wins, so text
    // fits both ways: 1108 by 726 pixels over 554 by 484 units give 2.0 and 1.5, hence 1.5.
    if (surface.scaleWidth() == 0.0 || surface.scaleHeight() == 0.0)
        return 0.0f;
    return static_cast<float>(
        std::min(pixels.width() / surface.scaleWidth(), pixels.height() / surface.scaleHeight()));
}

void PlotCore::RequestHostWidth(double Twips) const
{
    // Calling an empty std::function would throw.
    if (hostWidthRequest_)
        hostWidthRequest_(Twips);
}

void PlotCore::SetScaledFont(picturebox::PictureBoxModel& Box, float Size, bool Underline) const
{
    // The same formula as plotdraw::scaledSize; change both together, or text sized here and there
    // will no longer match.
    Box.setFontSize(ui::TwipsPerPixel / 15.0 * Size * GetDisplayScale());
    Box.setFontUnderline(Underline);
}

} // namespace sondrel

/*
 * Builds the tree of box models the control draws on and gives each its starting look. The surface
 * contains the holders and the parameter panel, and the holders contain the graph boxes, bars and
 * big labels. The constructor wires this tree through the small design functions; afterwards
 * callers pick a holder by enum value or walk lists of pointers into this object, which stay valid
 * only as long as it lives. The list box is separate: it keeps plain data and calls its listener
 * after each change.
 */
#include "PlotBoxes.h"

#include "Color.h"

namespace sondrel {
namespace plotdesign {

using picturebox::PictureBoxLabel;
using picturebox::PictureBoxModel;

// The back colour the designs give the holders that name none.
constexpr qint32 HolderBackColor = ui::rgb(212, 208, 200);
// The byte order is 0x00BBGGRR, so this is full red and green with blue at C0.
constexpr qint32 LightYellow = 0x00C0FFFF;
constexpr qint32 White = 0xFFFFFF;

void designHolder(PictureBoxModel& holder, PictureBoxModel& container, qint32 backColor)
{
    holder.setContainer(&container);
    holder.setBackColor(backColor);
    holder.setVisible(false);
    holder.setFontName(QStringLiteral("Arial"));
}

// Black, borderless, arrow pointer, with a hidden white-on-black readout of the pointer.
void designGraphBox(PictureBoxModel& box, PictureBoxModel& holder, const QString& coordsLabel)
{
    box.setContainer(&holder);
    box.setBackColor(0);
    box.setForeColor(White);
    box.setFontName(QStringLiteral("MS Sans Serif"));
    box.setFontSize(8.25);
    PictureBoxLabel& label = box.addLabel(coordsLabel);
    label.setAutoSize(true);
    label.setForeColor(White);
    label.setBackColor(0);
    label.setVisible(false);
}

// Unlike a graph box, a bar gets no coordinates label, and it has AutoRedraw switched on.
void designBar(PictureBoxModel& bar, PictureBoxModel& holder)
{
    bar.setContainer(&holder);
    bar.setBackColor(White);
    bar.setAutoRedraw(true);
}

// The label belongs to the holder; the reference returned is what the constructor binds to a
// member, so these labels must not be removed from their holder while the boxes live.
PictureBoxLabel& designBigLabel(PictureBoxModel& holder, const QString& name, const QString& caption,
    picturebox::LabelAlignment alignment)
{
    PictureBoxLabel& label = holder.addLabel(name);
    label.setBorderStyle(1);
    label.setBackColor(White);
    label.setFontName(QStringLiteral("Arial"));
    label.setAlignment(alignment);
    label.setCaption(caption);
    return label;
}

} // namespace plotdesign

// The label members are references into the holders, so the holders must be declared before them
// in the class: members are built in declaration order, whatever the order of this list.
PlotBoxes::PlotBoxes()
    : VppLabel(plotdesign::designBigLabel(E1T1Holder, QStringLiteral("VppLabel"), QStringLiteral("0.00dBm"),
        picturebox::LabelAlignment::Center))
    , VFFreqLabel(plotdesign::designBigLabel(E1T1Holder, QStringLiteral("VFFreqLabel"),
          QStringLiteral("<100"), picturebox::LabelAlignment::Left))
    , VFPowerLabel(plotdesign::designBigLabel(E1T1Holder, QStringLiteral("VFPowerLabel"),
          QStringLiteral("<-40.0"), picturebox::LabelAlignment::Left))
    , PowerLabel(plotdesign::designBigLabel(PMHolder, QStringLiteral("PowerLabel"), QStringLiteral("0.00dBm"),
          picturebox::LabelAlignment::Center))
    , OrlathPowerLabel(plotdesign::designBigLabel(OrlathHolder, QStringLiteral("OrlathPowerLabel"),
          QStringLiteral("0.00dBm"), picturebox::LabelAlignment::Center))
    , OrlathPowerLabelUnit(plotdesign::designBigLabel(OrlathHolder, QStringLiteral("OrlathPowerLabelUnit"),
          QString(), picturebox::LabelAlignment::Center))
{
    using namespace plotdesign;
    surface.setFontName(QStringLiteral("Arial"));
    surface.setFontSize(9.75);
    for (PictureBoxModel* box : holders()) {
        // Compares addresses, not names: three holders get light yellow and the other nine the
        // common grey.
        const bool yellow = box == &CDMAHolder || box == &EvDOHolder || box == &GPSiDENHolder;
        designHolder(*box, surface, yellow ? LightYellow : HolderBackColor);
    }
    idenHolder.setBorderStyle(1);

    designGraphBox(VNABox, VNAHolder, QStringLiteral("VNACoords"));
    designGraphBox(SPABox, SPAHolder, QStringLiteral("SPACoords"));
    designGraphBox(GSMBox, GSMHolder, QStringLiteral("GSMCoords"));
    designGraphBox(CDMABox, CDMAHolder, QStringLiteral("CDMACoords"));
    designGraphBox(EvDOTopBox, EvDOHolder, QStringLiteral("EvDOCoords"));
    designGraphBox(EvDOSubBox, EvDOHolder, QStringLiteral("EvDOSubCoords"));
    designGraphBox(ErrorsBox, E1T1Holder, QStringLiteral("ErrorsCoords"));
    designGraphBox(E1T1Box, E1T1Holder, QStringLiteral("E1T1Coords"));
    designGraphBox(CSBox, CSHolder, QStringLiteral("CSCoords"));
    designGraphBox(SpectroBox, SpectroHolder, QStringLiteral("SpectroCoords"));
    designGraphBox(idenbox, idenHolder, QStringLiteral("iDenCoords"));
    // Each tile's label is named after the tile, so idenbox2 gets "idenbox2Coords". The tiles have
    // a hidden flag of their own besides that of idenHolder.
    for (PictureBoxModel* tile : {&idenbox1, &idenbox2, &idenbox3}) {
        designGraphBox(*tile, idenHolder, tile->name() + QStringLiteral("Coords"));
        tile->setVisible(false);
    }
    designGraphBox(GPSiDENBox, GPSiDENHolder, QStringLiteral("Coordinates"));
    designBar(VppBar, E1T1Holder);
    designBar(PowerBar, PMHolder);

    // The panel sits directly on the surface, so neither holders() nor childrenOf() returns it and
    // code that recolours the holders has to treat it separately.
    ParamBox.setContainer(&surface);
    ParamBox.setVisible(false);
    ParamBox.setAutoRedraw(true);
    ParamBox.setFontName(QStringLiteral("Arial"));
}

void PlotListBox::clear()
{
    lines_.clear();
    changed();
}

// Notifies once per line, so filling the list with ten lines calls the listener ten times.
void PlotListBox::addLine(const QString& text, qint32 color)
{
    lines_.push_back({text, color});
    changed();
}

void PlotListBox::move(double left, double top, double width, double height)
{
    place_ = QRectF(left, top, width, height);
    changed();
}

void PlotListBox::setBackColor(qint32 color)
{
    backColor_ = color;
    changed();
}

void PlotListBox::setVisible(bool visible)
{
    visible_ = visible;
    changed();
}

// Runs after the field is stored, so the listener reads the new state. It is called even when a
// setter got the value already held, and having no listener is allowed.
void PlotListBox::changed() const
{
    if (listener_)
        listener_();
}

picturebox::PictureBoxModel& PlotBoxes::holder(Holder which)
{
    // as_const selects the const overload; without it this function would call itself forever.
    // Casting const away is valid because the object here is not const.
    return const_cast<picturebox::PictureBoxModel&>(std::as_const(*this).holder(which));
}

const picturebox::PictureBoxModel& PlotBoxes::holder(Holder which) const
{
    switch (which) {
    case Holder::VNA:
        return VNAHolder;
    case Holder::SPA:
        return SPAHolder;
    case Holder::GSM:
        return GSMHolder;
    case Holder::CDMA:
        return CDMAHolder;
    case Holder::EvDO:
        return EvDOHolder;
    case Holder::E1T1:
        return E1T1Holder;
    case Holder::CS:
        return CSHolder;
    case Holder::Spectro:
        return SpectroHolder;
    case Holder::PM:
        return PMHolder;
    case Holder::Orlath:
        return OrlathHolder;
    case Holder::iden:
        return idenHolder;
    // Leaves the switch for the return below, which also gives a value outside the enumerators a
    // valid reference.
    case Holder::GPSiDEN:
        break;
    }
    return GPSiDENHolder;
}

std::vector<picturebox::PictureBoxModel*> PlotBoxes::holders()
{
    return {&VNAHolder, &SPAHolder, &GSMHolder, &CDMAHolder, &EvDOHolder, &E1T1Holder, &CSHolder,
        &SpectroHolder, &PMHolder, &OrlathHolder, &idenHolder, &GPSiDENHolder};
}

// Finds children by the container set in the constructor, in the order of this list: E1T1Holder
// gives ErrorsBox, E1T1Box, VppBar. OrlathHolder has only labels, so it gives an empty list. A new
// box must be added here to be found.
std::vector<picturebox::PictureBoxModel*> PlotBoxes::childrenOf(const picturebox::PictureBoxModel& holder)
{
    std::vector<picturebox::PictureBoxModel*> children;
    for (picturebox::PictureBoxModel* box :
        {&VNABox, &SPABox, &GSMBox, &CDMABox, &EvDOTopBox, &EvDOSubBox, &ErrorsBox, &E1T1Box, &VppBar, &CSBox,
            &SpectroBox, &PowerBar, &idenbox, &idenbox1, &idenbox2, &idenbox3, &GPSiDENBox}) {
        if (box->container() == &holder)
            children.push_back(box);
    }
    return children;
}

// ErrorsBox, the three small iden tiles and the two bars are not in this list, so PlotCore::Clear
// leaves their drawing alone.
std::vector<picturebox::PictureBoxModel*> PlotBoxes::clearedGraphBoxes()
{
    return {&VNABox, &SPABox, &CDMABox, &EvDOTopBox, &EvDOSubBox, &GSMBox, &E1T1Box, &CSBox, &SpectroBox,
        &GPSiDENBox, &idenbox};
}

} // namespace sondrel

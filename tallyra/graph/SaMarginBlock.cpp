/*
 * Lays twenty text-only annotation lines down the right margin and fills the first few with the
 * reference level, scale and offset texts. The entry function builds a MarginColumn for one call;
 * it lays the grid, updates the unit offset and then picks at most one of three text variants from
 * the window's own header and the public header. Labels and values go on separate lines, each
 * written by its line number. The y limits are read back from the chart, so they have to be set
 * beforehand. Results also go into the pass and into the global Marker_Value_Scratch.
 */
#include "SaMarginBlock.h"

#include "AmplitudeUnitOffset.h"
#include "DetectionText.h"
#include "FirmwareVersion.h"
#include "GraphComposition.h"
#include "GraphGlobals.h"
#include "InstrumentFamilies.h"
#include "SettingLineNumbers.h"
#include "frmNewPEGraph.h"

#include <CaptureGlobals.h>
#include <ChartProperties.h>
#include <TraceStore.h>
#include <iterator>

namespace {

using settingtext::padded;
using settingtext::shownPicture;

// The value of SA_Linear_Unit that makes the linear layout show a unit instead of dB per division.
constexpr double VoltsUnit = 4.0;

// Family 11 shows linear scales from firmware 2.17 on.
bool isLinearFamily11(const TraceHeader& header)
{
    return header.InstrumentFamily == 11 && firmware::numberAtLeast(header.FirmwareVersion, 2.17);
}

// A value in its picture, then its unit padded to the margin column's width.
QString valueText(double value, QStringView picture, const QString& unit, int width)
{
    // No separator is added between number and unit, so the gap has to come from the blanks that
    // end the picture.
    return QStringLiteral("|L") + shownPicture(value, picture) + padded(unit, width);
}

// The reference level and dB-per-division texts of variant B for the logarithmic units, with
// the antenna factor's per-metre unit or without.
struct ScaleLayout
{
    const char16_t* referencePicture;
    const char16_t* perMetreReferencePicture;
    const char* unit;
    int unitWidth;
    // Width for the unit with "/m" appended: "dBm/m" is padded to 17 where plain "dBm" is padded
    // to 20.
    int perMetreUnitWidth;
    const char16_t* perDivPicture;
    int dbWidth;
};

// The amplitude unit is the row index: 0 dBm, 1 dBV, 2 dBmV, 3 dBuV. Other values give nullptr,
// and scaleValues then leaves the value lines blank as the grid made them.
const ScaleLayout* scaleLayout(qint16 amplitudeUnit)
{
    static const ScaleLayout layouts[] = {
        {u"#0.0  ", u"#0.0  ", "dBm", 20, 17, u"#0.0#   ", 20},
        {u"#0.0  ", u"#0.0  ", "dBV", 20, 17, u"0.0#  ", 20},
        {u"#0.0 ", u"#0.0     ", "dBmV", 22, 18, u"0.0#   ", 22},
        {u"#0.0  ", u"#0.0     ", "dBuV", 21, 22, u"0.0#    ", 19},
    };
    if (amplitudeUnit < 0 || amplitudeUnit >= static_cast<qint16>(std::size(layouts)))
        return nullptr;
    return &layouts[amplitudeUnit];
}

// The texts of variant C for the logarithmic units; the reference offset is shown in the unit,
// shifted by the unit's distance from dBm at the impedance of the adapter or without one.
struct OffsetLayout
{
    const char16_t* referencePicture;
    const char* unit;
    int unitWidth;
    // Added to the reference offset when the impedance code is 0.
    double offsetShift;
    // Added for a nonzero impedance code; 1.75 above offsetShift for the three volt-based units
    // and equal to it for dBm.
    double adapterOffsetShift;
    const char16_t* offsetPicture;
    const char16_t* perDivPicture;
    int dbWidth;
};

// Indexed like scaleLayout, so the rows of both tables must keep the same unit order.
const OffsetLayout* offsetLayout(qint16 amplitudeUnit)
{
    static const OffsetLayout layouts[] = {
        {u"#0.0    ", "dBm", 18, 0, 0, u"#0.0#                ", u"#0.0#     ", 18},
        {u"#0.0    ", "dBV", 16, -13, -11.25, u"#0.0#                           ", u"0.0#         ", 16},
        {u"#0.0    ", "dBmV", 15, 47, 48.75, u"00.0#                        ", u"0.0#  ", 21},
        {u"#0.0  ", "dBuV", 16, 107, 108.75, u"00.0#                           ", u"0.0#         ", 16},
    };
    if (amplitudeUnit < 0 || amplitudeUnit >= static_cast<qint16>(std::size(layouts)))
        return nullptr;
    return &layouts[amplitudeUnit];
}

// Holds references only and must not outlive the window or the pass it was built from.
class MarginColumn
{
public:
    MarginColumn(frmNewPEGraph& window, GraphComposition& pass)
        : window_(window)
        , pass_(pass)
        , chart_(*pass.chart)
        , own_(window.traces().Local_Trace_Header[0])
        , current_(Public_Trace_Header[0])
    {
    }

    void compose()
    {
        // The grid has to come first, because laying it blanks all twenty texts and would wipe
        // anything written earlier.
        layGrid();
        unitoffset::updateForMargin(own_);
        const bool spectrumCurrent = instrument::isSpectrumFamily(current_.InstrumentFamily);
        // Variant A is tested first and wins over B when both would fit. Own family 11 with a zero
        // offset skips A and reaches B only if the public header's family is a spectrum family.
        // When no branch fits, the margin keeps its blank lines.
        if (own_.RefLevelOffset == 0 && own_.InstrumentFamily != 11
            && instrument::isSpectrumMode(own_.MeasMode))
            composeReferenceLabel();
        else if (own_.RefLevelOffset == 0 && spectrumCurrent)
            composeScaleTexts();
        else if (own_.RefLevelOffset != 0 && spectrumCurrent)
            composeOffsetTexts();
    }

private:
    // The upper y limit doubles as the reference level in variants B and C.
    double top() const { return chart_.get(chart::ManualMaxY).toDouble(); }
    double bottom() const { return chart_.get(chart::ManualMinY).toDouble(); }
    void setText(int line, const QString& text) { chart_.put(chart::HorzLineAnnotationText, line, text); }

    // Twenty text-only lines half a division apart, line 1 just below the top.
    void layGrid()
    {
        for (int line = 1; line <= Spectrum_Margin_Lines; ++line) {
            chart_.put(chart::RightMarginReserve, QStringLiteral("reserve space AAAAA"));
            chart_.put(chart::ShowHorzLineAnnotations, true);
            chart_.put(chart::HorzLineAnnotationType, line, chart::LineTextOnly);
            chart_.put(chart::HorzLineAnnotationColor, line, 0);
            chart_.put(
                chart::HorzLineAnnotation, line, top() - pass_.YRange * (line - 1) / Spectrum_Margin_Lines);
            if (line == 1)
                chart_.put(
                    chart::HorzLineAnnotation, 1, chart_.get(chart::HorzLineAnnotation, 1).toDouble() - 1e-6);
            // Blanking matters on a redraw, since a variant writes only some of the lines and the
            // rest would keep their former text.
            setText(line, QString());
        }
    }

    // Variant A: the label only; the values come from the window's margin step.
    void composeReferenceLabel()
    {
        // Family 19 counts as linear only above firmware 1.58; the other linear families are
        // accepted by family alone.
        const bool linear = own_.LinearDisplay == 1
            && ((own_.InstrumentFamily == 19 && firmware::numberAbove(own_.FirmwareVersion, 1.58))
                || instrument::isLinearDisplayFamily(own_.InstrumentFamily));
        if (linear)
            setText(2, QStringLiteral("|LRef Level : "));
        else
            setText(1, padded(QStringLiteral("|LRef Level :"), 29));
        window_.DisplayGraph_Sub2();
        pass_.Detection_Text = detection::marginText(own_);
    }

    // The reference level in the unit of a linear display, scaled to a readable prefix.
    double referenceValue()
    {
        // The conversions below work on this value in place. With any unit other than V or W, or
        // without a linear own display, the top of the axis is returned unchanged.
        double reference = top();
        if (isLinearFamily11(current_) && current_.LinearDisplay == 1) {
            // A side effect of asking for the value: the chart's scale mode changes even if no
            // conversion follows.
            chart_.put(chart::YScaleMode, 3);
            const QString unit = own_.MeasUnit.trimmed();
            if (own_.LinearDisplay == 1 && unit == QLatin1String("V"))
                window_.AFFunction(reference, Impedance_Ohms);
            else if (own_.LinearDisplay == 1 && unit == QLatin1String("W"))
                window_.MWReadoutFunctionLinear(reference);
        }
        return reference;
    }

    // Variant B: reference level and dB per division (or the linear unit).
    void composeScaleTexts()
    {
        const double reference = referenceValue();
        Marker_Value_Scratch = reference;
        // Ten divisions per axis: a top of 0 and a bottom of -100 give 10 dB per division.
        pass_.Db_Per_Div = (top() - bottom()) / 10;
        // The layout follows the public header, while the unit tests below read the window's own
        // header.
        const bool linearLayout = current_.LinearDisplay == 1
            && (isLinearFamily11(current_) || instrument::isNewerSpectrumFamily(current_.InstrumentFamily));
        // Differs from volts2 only for own family 11 with LinearUnitVolts set: that flag alone
        // does not shorten the reference label, but it does bring the UNIT label.
        const bool volts1 = SA_Linear_Unit == VoltsUnit
            || (own_.LinearUnitVolts == 1 && own_.InstrumentFamily != 11) || own_.LinearDisplay == 1;
        const bool volts2
            = SA_Linear_Unit == VoltsUnit || own_.LinearUnitVolts == 1 || own_.LinearDisplay == 1;

        if (linearLayout)
            setText(
                2, volts1 ? QStringLiteral("|LRef Level : ") : padded(QStringLiteral("|LRef Level :"), 30));
        else
            setText(1, padded(QStringLiteral("|LRef Level :"), 30));
        scaleValues(reference, linearLayout, volts2);
        if (linearLayout)
            setText(4, volts2 ? QStringLiteral("|L UNIT : ") : padded(QStringLiteral("|L dB / Div :"), 31));
        else
            setText(3, padded(QStringLiteral("|L dB / Div :"), 30));
        window_.DisplayGraph_Sub2();
    }

    void scaleValues(double reference, bool linearLayout, bool volts2)
    {
        const double perDiv = pass_.Db_Per_Div;
        if (own_.AmplitudeUnit == 0 && linearLayout) {
            setText(3,
                QStringLiteral("|L") + shownPicture(reference, u"#0.0  ") + own_.YUnits
                    + (volts2 ? QStringLiteral(" ") : QString(22, QLatin1Char(' '))));
            setText(5,
                volts2 ? QStringLiteral("|L") + own_.MeasUnit.trimmed() + QStringLiteral("  ")
                       : valueText(perDiv, u"#0.0#   ", QStringLiteral("dB"), 20));
            return;
        }
        const ScaleLayout* layout = scaleLayout(own_.AmplitudeUnit);
        if (!layout)
            return;
        // With the antenna factor on, the level is a field strength, so the unit gains "/m" and
        // takes the per-metre picture and width.
        if (own_.AntennaFactorOn == 1)
            setText(2,
                valueText(reference, layout->perMetreReferencePicture,
                    QLatin1String(layout->unit) + QStringLiteral("/m"), layout->perMetreUnitWidth));
        else
            setText(2,
                valueText(
                    reference, layout->referencePicture, QLatin1String(layout->unit), layout->unitWidth));
        setText(4, valueText(perDiv, layout->perDivPicture, QStringLiteral("dB"), layout->dbWidth));
    }

    // Variant C: reference level, the instrument's reference offset and dB per division.
    void composeOffsetTexts()
    {
        // Unlike variant B, the top of the axis is used as it stands, with no conversion for a
        // linear display.
        const double reference = top();
        Marker_Value_Scratch = reference;
        pass_.Db_Per_Div = (top() - bottom()) / 10;
        setText(1, padded(QStringLiteral("|LRef Level :"), 28));
        if (const OffsetLayout* layout = offsetLayout(own_.AmplitudeUnit)) {
            // A reference offset of 10 in dBmV is shown as 57 with impedance code 0 and as 58.75
            // with any other code.
            const double offset = own_.RefLevelOffset
                + (own_.ImpedanceCode != 0 ? layout->adapterOffsetShift : layout->offsetShift);
            setText(2,
                valueText(
                    reference, layout->referencePicture, QLatin1String(layout->unit), layout->unitWidth));
            setText(4, QStringLiteral("|L") + shownPicture(offset, layout->offsetPicture));
            setText(
                6, valueText(pass_.Db_Per_Div, layout->perDivPicture, QStringLiteral("dB"), layout->dbWidth));
        }
        setText(3, padded(QStringLiteral("|L Offset :"), 27));
        setText(5, padded(QStringLiteral("|L dB / Div :"), 29));
        window_.DisplayGraph_Sub2();
    }

    frmNewPEGraph& window_;
    GraphComposition& pass_;
    chart::ChartControl& chart_;
    TraceHeader& own_;
    // Its family admits variants B and C and its display flag picks the linear layout; units,
    // offsets and texts come from own_.
    const TraceHeader& current_;
};

} // namespace

void Compose_Spectrum_Margin(frmNewPEGraph& window, GraphComposition& pass)
{
    // A zoomed window keeps its margin as it is; its y-axis style was set with the volts style.
    if (window.graph_zoomed())
        return;
    MarginColumn(window, pass).compose();
}

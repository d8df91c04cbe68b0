/*
 * Writes the margin of a spectrum graph as text-only annotation lines on the chart. compose()
 * first lays a cleared grid of lines, refreshes the unit offset, then picks one of three layouts
 * from the reference level offset, family and mode, and writes no text when none fits. The layouts
 * write through setText at fixed line numbers and call the window's DisplayGraph_Sub2. They also
 * leave results behind: Detection_Text, or Db_Per_Div with the global Marker_Value_Scratch.
 * pass.chart must be set before the column is built.
 */
#include "SpectrumMarginBlock.h"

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

namespace {

using settingtext::padded;
using settingtext::shownPicture;

// Also the divisor of the line spacing, so changing it moves the lines as well as adding or
// removing some.
constexpr int MarginLines = 20;
// The value of SA_Linear_Unit that selects the volts texts in composeScaleTexts.
constexpr double VoltsUnit = 4.0;

// Family 11 shows linear scales from firmware 2.17 on.
bool isLinearFamily11(const TraceHeader& header)
{
    return header.InstrumentFamily == 11 && firmware::numberAtLeast(header.FirmwareVersion, 2.17);
}

class MarginColumn
{
public:
    // Keeps references only, so the column must not outlive the window, the pass or the chart.
    // own_ is the window's slot 0 and current_ the public slot 0; the two may differ, and the
    // layouts read both.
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
        // Has to run before the layouts, because it empties the text of every line and would wipe
        // what they wrote.
        layGrid();
        unitoffset::updateForMargin(own_);
        const bool spectrumCurrent = instrument::isSpectrumFamily(current_.InstrumentFamily);
        // The mode test reads own_, the family test current_. Family 11 with a zero offset skips
        // the label-only layout and reaches composeScaleTexts when the current family is a
        // spectrum one.
        if (own_.RefLevelOffset == 0 && own_.InstrumentFamily != 11
            && instrument::isSpectrumMode(own_.MeasMode))
            composeReferenceLabel();
        else if (own_.RefLevelOffset == 0 && spectrumCurrent)
            composeScaleTexts();
        else if (own_.RefLevelOffset != 0 && spectrumCurrent)
            composeOffsetTexts();
    }

private:
    // Both limits are read from the chart on each call, so they follow whatever was last put
    // there.
    double top() const { return chart_.get(chart::ManualMaxY).toDouble(); }
    double bottom() const { return chart_.get(chart::ManualMinY).toDouble(); }
    void setText(int line, const QString& text) { chart_.put(chart::HorzLineAnnotationText, line, text); }

    // Twenty text-only lines half a division apart, line 1 just below the top.
    void layGrid()
    {
        for (int line = 1; line <= MarginLines; ++line) {
            chart_.put(chart::RightMarginReserve, QStringLiteral("reserve space AAAAA"));
            chart_.put(chart::ShowHorzLineAnnotations, true);
            chart_.put(chart::HorzLineAnnotationType, line, chart::LineTextOnly);
            chart_.put(chart::HorzLineAnnotationColor, line, 0);
            chart_.put(chart::HorzLineAnnotation, line, top() - pass_.YRange * (line - 1) / MarginLines);
            if (line == 1)
                chart_.put(
                    chart::HorzLineAnnotation, 1, chart_.get(chart::HorzLineAnnotation, 1).toDouble() - 1e-6);
            setText(line, QString());
        }
    }

    // Variant A: the label only; the values come from the window's margin step.
    void composeReferenceLabel()
    {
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
        double reference = top();
        // Other traces, and linear ones of this family whose unit is neither V nor W, keep the top
        // of the axis as their reference.
        if (isLinearFamily11(current_) && current_.LinearDisplay == 1) {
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
        // A tenth of the axis height: a top of 0 and a bottom of -100 give 10 per division.
        pass_.Db_Per_Div = (top() - bottom()) / 10;
        // The layout follows current_, while the volts choices below follow own_ and
        // SA_Linear_Unit.
        const bool linearLayout = current_.LinearDisplay == 1
            && (isLinearFamily11(current_) || instrument::isNewerSpectrumFamily(current_.InstrumentFamily));
        // volts1 picks the reference label and ignores LinearUnitVolts for family 11; volts2 picks
        // the unit texts and counts it for every family. With family 11, LinearUnitVolts 1,
        // LinearDisplay 0 and SA_Linear_Unit other than 4, volts1 is false and volts2 is true.
        const bool volts1 = SA_Linear_Unit == VoltsUnit
            || (own_.LinearUnitVolts == 1 && own_.InstrumentFamily != 11) || own_.LinearDisplay == 1;
        const bool volts2
            = SA_Linear_Unit == VoltsUnit || own_.LinearUnitVolts == 1 || own_.LinearDisplay == 1;

        // For amplitude unit 0 the linear layout sits one line lower: labels on 2 and 4 with
        // values on 3 and 5, against labels on 1 and 3 with values on 2 and 4.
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

    // Writes the value lines that go with the labels of composeScaleTexts. The blanks in the
    // patterns and paddings are part of the text, and their number differs by unit and antenna
    // factor, so each width belongs to its own case.
    void scaleValues(double reference, bool linearLayout, bool volts2)
    {
        const double perDiv = pass_.Db_Per_Div;
        const bool antenna = own_.AntennaFactorOn == 1;
        const QString dB = QStringLiteral("dB");
        switch (own_.AmplitudeUnit) {
        case 0:
            if (linearLayout) {
                setText(3,
                    QStringLiteral("|L") + shownPicture(reference, u"#0.0  ") + own_.YUnits
                        + (volts2 ? QStringLiteral(" ") : QString(22, QLatin1Char(' '))));
                setText(5,
                    volts2 ? QStringLiteral("|L") + own_.MeasUnit.trimmed() + QStringLiteral("  ")
                           : QStringLiteral("|L") + shownPicture(perDiv, u"#0.0#   ") + padded(dB, 20));
            } else {
                // A reference of -10 gives -10.0 (with the locale's decimal point), the two blanks
                // the pattern keeps, then dBm padded to 20 characters, or dBm/m padded to 17 with
                // an antenna factor.
                setText(2,
                    QStringLiteral("|L") + shownPicture(reference, u"#0.0  ")
                        + (antenna ? padded(QStringLiteral("dBm/m"), 17)
                                   : padded(QStringLiteral("dBm"), 20)));
                setText(4, QStringLiteral("|L") + shownPicture(perDiv, u"#0.0#   ") + padded(dB, 20));
            }
            break;
        case 1:
            setText(2,
                QStringLiteral("|L") + shownPicture(reference, u"#0.0  ")
                    + (antenna ? padded(QStringLiteral("dBV/m"), 17) : padded(QStringLiteral("dBV"), 20)));
            setText(4, QStringLiteral("|L") + shownPicture(perDiv, u"0.0#  ") + padded(dB, 20));
            break;
        case 2:
            setText(2,
                antenna ? QStringLiteral("|L") + shownPicture(reference, u"#0.0     ")
                        + padded(QStringLiteral("dBmV/m"), 18)
                        : QStringLiteral("|L") + shownPicture(reference, u"#0.0 ")
                        + padded(QStringLiteral("dBmV"), 22));
            setText(4, QStringLiteral("|L") + shownPicture(perDiv, u"0.0#   ") + padded(dB, 22));
            break;
        case 3:
            setText(2,
                antenna ? QStringLiteral("|L") + shownPicture(reference, u"#0.0     ")
                        + padded(QStringLiteral("dBuV/m"), 22)
                        : QStringLiteral("|L") + shownPicture(reference, u"#0.0  ")
                        + padded(QStringLiteral("dBuV"), 21));
            setText(4, QStringLiteral("|L") + shownPicture(perDiv, u"0.0#    ") + padded(dB, 19));
            break;
        // Another unit code writes no values, so the labels stand alone.
        default:
            break;
        }
    }

    // Variant C: reference level, the instrument's reference offset and dB per division.
    void composeOffsetTexts()
    {
        const double reference = top();
        Marker_Value_Scratch = reference;
        pass_.Db_Per_Div = (top() - bottom()) / 10;
        const double perDiv = pass_.Db_Per_Div;
        const double offset = own_.RefLevelOffset;
        // A non-zero impedance code selects the second set of shifts that bring the offset into
        // the displayed unit. Unit 0 shows the offset unshifted.
        const bool adapter = own_.ImpedanceCode != 0;
        const QString dB = QStringLiteral("dB");
        setText(1, padded(QStringLiteral("|LRef Level :"), 28));
        switch (own_.AmplitudeUnit) {
        case 0:
            setText(2,
                QStringLiteral("|L") + shownPicture(reference, u"#0.0    ")
                    + padded(QStringLiteral("dBm"), 18));
            setText(4, QStringLiteral("|L") + shownPicture(offset, u"#0.0#                "));
            setText(6, QStringLiteral("|L") + shownPicture(perDiv, u"#0.0#     ") + padded(dB, 18));
            break;
        case 1:
            setText(2,
                QStringLiteral("|L") + shownPicture(reference, u"#0.0    ")
                    + padded(QStringLiteral("dBV"), 16));
            // An offset of 10 shows as -3.0, or as -1.25 with a non-zero impedance code.
            setText(4,
                QStringLiteral("|L")
                    + shownPicture(offset - (adapter ? 11.25 : 13), u"#0.0#                           "));
            setText(6, QStringLiteral("|L") + shownPicture(perDiv, u"0.0#         ") + padded(dB, 16));
            break;
        case 2:
            setText(2,
                QStringLiteral("|L") + shownPicture(reference, u"#0.0    ")
                    + padded(QStringLiteral("dBmV"), 15));
            setText(4,
                QStringLiteral("|L")
                    + shownPicture(offset + (adapter ? 48.75 : 47), u"00.0#                        "));
            setText(6, QStringLiteral("|L") + shownPicture(perDiv, u"0.0#  ") + padded(dB, 21));
            break;
        case 3:
            setText(2,
                QStringLiteral("|L") + shownPicture(reference, u"#0.0  ")
                    + padded(QStringLiteral("dBuV"), 16));
            // An offset of 10 shows as 117.0, or as 118.75 with a non-zero impedance code.
            setText(4,
                QStringLiteral("|L")
                    + shownPicture(offset + (adapter ? 108.75 : 107), u"00.0#                           "));
            setText(6, QStringLiteral("|L") + shownPicture(perDiv, u"0.0#         ") + padded(dB, 16));
            break;
        default:
            break;
        }
        // These labels stand outside the switch, so they appear even for a unit code that writes
        // no values.
        setText(3, padded(QStringLiteral("|L Offset :"), 27));
        setText(5, padded(QStringLiteral("|L dB / Div :"), 29));
        window_.DisplayGraph_Sub2();
    }

    frmNewPEGraph& window_;
    GraphComposition& pass_;
    chart::ChartControl& chart_;
    TraceHeader& own_;
    const TraceHeader& current_;
};

} // namespace

// Composes the margin of an unzoomed window. The column object lives for this call alone, so the
// next composition builds its texts again from the headers and the chart.
void Compose_Spectrum_Margin(frmNewPEGraph& window, GraphComposition& pass)
{
    // A zoomed window keeps its margin as it is; its y-axis style was set with the volts style.
    if (window.graph_zoomed())
        return;
    MarginColumn(window, pass).compose();
}

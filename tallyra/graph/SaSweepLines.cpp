/*
 * Adds two lines, first the bandwidths with the detection text, then centre, span and attenuation.
 * The bandwidth and attenuation texts and the x span come from the pass and must be filled before
 * this runs. The detection text and the displayed centre frequency are stored back in the pass and
 * the header.
 */
#include "DetectionText.h"
#include "GraphGlobals.h"
#include "SaLineSteps.h"
#include "SettingLineNumbers.h"

namespace spectrumlines {

void addSweepLines(SettingLineContext& lines)
{
    TraceHeader& header = lines.header;
    GraphComposition& pass = lines.pass;
    pass.Detection_Text = detection::sweepLineText(header, Overlay_Drop_Flag == 1.0);
    lines.add(QStringLiteral("RBW: ") + pass.RbwText + QStringLiteral("|VBW: ") + pass.VbwText
        + QStringLiteral("|Detection: ") + pass.Detection_Text);

    const bool rssi = header.MeasMode == 59;
    // Mode 59 takes the stored centre; other modes use the midpoint, so a sweep from 100 to 200
    // shows 150.
    header.CenterDisplayFreq
        = rssi ? header.CenterFrequency : (header.StopFrequency + header.StartFrequency) / 2;
    const QString centre = QStringLiteral("CF: ")
        + settingtext::shownPicture(header.CenterDisplayFreq, u"0.0##") + QLatin1Char(' ')
        + (rssi ? QStringLiteral("Mhz") : header.XUnit.text());
    const QString span
        = settingtext::shownPicture(pass.XSpan, u"0.00######") + QLatin1Char(' ') + header.XUnit.text();
    // Tested before mode 59, so an RSSI trace with dynamic attenuation shows the computed span
    // rather than "0 Hz".
    if (header.DynamicAttenuation == 1)
        lines.add(centre + QStringLiteral("|SPAN: ") + span + QStringLiteral("|Attenuation: Dynamic"));
    else if (rssi)
        lines.add(centre + QStringLiteral("|SPAN: 0 Hz|Attenuation: ") + pass.AttenText);
    else
        lines.add(
            centre + QStringLiteral("|SPAN: ") + span + QStringLiteral("|Attenuation: ") + pass.AttenText);
}

} // namespace spectrumlines

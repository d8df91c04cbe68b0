/*
 * Adds the impedance and normalization line and the tracking generator line. The two are
 * independent: a trace can get both, one or neither. The impedance step also leaves the adapter
 * name in the global Impedance_Text, and the generator step takes its unit from the chart's
 * current y-axis label.
 */
#include "AmplitudeUnitOffset.h"
#include "FirmwareVersion.h"
#include "GraphGlobals.h"
#include "InstrumentFamilies.h"
#include "OffsetLevel.h"
#include "SaLineSteps.h"
#include "SettingLineNumbers.h"

#include <ChartProperties.h>

namespace spectrumlines {
namespace {

constexpr qint16 TrackingGenerator = 96;
constexpr qint16 FastTuneGenerator = 97;

// Normalization or an impedance-group model is enough by itself. An option model needs everything
// at once: a non-zero code, firmware 1.44 or later, a spectrum mode and the impedance display
// switched on.
bool impedanceGroupRuns(const TraceHeader& header)
{
    return header.NormalizationOn == 1
        || (instrument::isImpedanceOptionModel(header.Model) && header.ImpedanceCode != 0
            && firmware::numberAtLeast(header.FirmwareVersion, 1.44)
            && instrument::isSpectrumMode(header.MeasMode) && header.ShowImpedance == 1)
        || instrument::isImpedanceGroupModel(header.Model);
}

// An unknown code shows no adapter rather than the one of an earlier trace.
QString impedanceText(qint32 code)
{
    switch (code) {
    case 0:
        return QStringLiteral("50 Ohm");
    case 10:
        return QStringLiteral("75 Ohm-Velmora-47Q20-88F");
    case 11:
        return QStringLiteral("75 Ohm-Velmora-47Q88F");
    case 12:
        return QStringLiteral("75 Ohm-Other-Adapter");
    default:
        return {};
    }
}

void addImpedanceLine(SettingLineContext& lines)
{
    const TraceHeader& header = lines.header;
    // Set before the display test, so the global follows this trace even when no line is added.
    Impedance_Text = impedanceText(header.ImpedanceCode);
    if (header.ShowMeasurements != 1 && header.ShowImpedance != 1)
        return;
    const QString impedance = QStringLiteral("Impedance: ") + Impedance_Text.trimmed()
        + QStringLiteral("|Impedance Loss: ") + settingtext::shown(header.ImpedanceLoss)
        + QStringLiteral(" dB|");
    // Code 0, the plain 50 ohm input, never shows the impedance columns; such a trace gets at most
    // the normalization text.
    if (header.NormalizationOn == 1 && header.ImpedanceCode != 0)
        lines.add(impedance + QStringLiteral("Normalization: ON"));
    else if (header.NormalizationOn == 0 && header.ImpedanceCode != 0)
        lines.add(impedance);
    else if (header.NormalizationOn == 1)
        lines.add(QStringLiteral("Normalization: ON|"));
}

QString offsetText(const TraceHeader& header)
{
    // Dividing by a million brings the offset to MHz: 3000000 reads "3.000". A zero offset skips
    // the picture and reads plain "0".
    return header.TgFreqOffset == 0 ? QStringLiteral("0")
                                    : settingtext::shownPicture(header.TgFreqOffset / 1000000, u"0.000");
}

void addTrackingGeneratorLine(SettingLineContext& lines)
{
    const TraceHeader& header = lines.header;
    const bool fastTune = header.TgType == FastTuneGenerator;
    // Only generator types 96 and 97 get a line, and not in mode 9.
    if ((header.TgType != TrackingGenerator && !fastTune) || header.MeasMode == 9
        || header.ShowMeasurements != 1)
        return;
    unitoffset::setForTrackingGenerator(header);
    const double levelDbm = offsetLevelDbm(header.TgOutputLevel);
    const bool preamp = header.PreampOn == 1;
    // Without the preamp the fast-tune level is printed in dBm as it stands, with no conversion to
    // the axis unit.
    if (fastTune && !preamp) {
        lines.add(QStringLiteral("TG Freq Offset: ")
            + settingtext::shownPicture(header.TgFreqOffset / 1000000, u"0.000").trimmed()
            + QStringLiteral(" MHz|TG Output Level: ") + settingtext::shown(levelDbm)
            + QStringLiteral(" dBm|"));
        return;
    }
    // The unit comes from the y-axis label on the chart, so the label must be set before this
    // step. A fast-tune trace reaches this point only with the preamp on.
    const unitoffset::ShownLevel level
        = unitoffset::shownLevel(header, levelDbm, lines.chart.get(chart::YAxisLabel).toString());
    // The fast-tune line runs the level into its unit.
    const QString unitSeparator = fastTune ? QString() : QStringLiteral(" ");
    lines.add(QStringLiteral("TG Freq Offset: ") + offsetText(header)
        + QStringLiteral(" MHz|TG Output Level: ") + settingtext::shown(level.value) + unitSeparator
        + level.unit + (preamp ? QStringLiteral("|Preamp ON") : QStringLiteral("|")));
}

} // namespace

void addImpedanceLines(SettingLineContext& lines)
{
    if (impedanceGroupRuns(lines.header))
        addImpedanceLine(lines);
    // Runs whether or not the impedance group did.
    addTrackingGeneratorLine(lines);
}

} // namespace spectrumlines

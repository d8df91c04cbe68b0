/*
 * Adds the GPS, trigger, minimum sweep time and bias tee lines of a spectrum trace. The GPS line
 * has two possible places; the first records its success in the context so that the second stays
 * silent. The trigger step reads the x span from the pass and gives full trigger details only for
 * a zero span. Trigger type, sweep time and video level texts or values are also left in globals.
 */
#include "FirmwareVersion.h"
#include "GpsSettingLine.h"
#include "GraphGlobals.h"
#include "InstrumentFamilies.h"
#include "OffsetLevel.h"
#include "SaLineSteps.h"
#include "SettingLineNumbers.h"

namespace spectrumlines {
namespace {

// The one trigger type with a level of its own, which changes how the trigger lines are split.
constexpr int VideoTrigger = 2;

bool gpsFirmware(const TraceHeader& header)
{
    return firmware::textAtLeast(header.FirmwareVersion, "1.13");
}

// An unknown trigger type shows no type text rather than the one of an earlier trace.
QString triggerTypeText(double type)
{
    if (type == 0)
        return QStringLiteral("Single");
    if (type == 1)
        return QStringLiteral("Free Run");
    if (type == VideoTrigger)
        return QStringLiteral("Video");
    if (type == 3)
        return QStringLiteral("External");
    return {};
}

QString minSweepText(double microseconds)
{
    // A limit belongs to the larger unit: 999 stays in microseconds, 1000 becomes "1.00 Milli Sec"
    // and 2500000 becomes "2.50 Sec".
    if (microseconds < 1000)
        return settingtext::shownPicture(microseconds, u"#0.00") + QStringLiteral(" Micro Sec");
    if (microseconds < 1000000)
        return settingtext::shownPicture(microseconds / 1000, u"#0.00") + QStringLiteral(" Milli Sec");
    return settingtext::shownPicture(microseconds / 1000000, u"#0.00") + QStringLiteral(" Sec");
}

double videoLevelInUnit(const TraceHeader& header)
{
    const double dbm = offsetLevelDbm(header.VideoTriggerLevel);
    // A level of -20 dBm becomes -33 dBV, 27 dBmV or 87 dBuV. Units outside 1 to 3 keep the dBm
    // value.
    switch (header.AmplitudeUnit) {
    case 1:
        return dbm - 13;
    case 2:
        return dbm + 47;
    case 3:
        return dbm + 107;
    default:
        return dbm;
    }
}

void addZeroSpanTriggerLines(SettingLineContext& lines)
{
    const TraceHeader& header = lines.header;
    Trigger_Type_Text = triggerTypeText(header.TriggerType);
    Min_Sweep_Text = minSweepText(header.MinSweepTime);
    // Microseconds become milliseconds, then the percentage is applied: 200000 at position 25
    // gives 200 / 100 * 25 = 50 ms.
    const double triggerMs = header.MinSweepTime / 1000 / 100 * header.TriggerPosition;
    const QString trigger = QStringLiteral("Trigger Type: ") + Trigger_Type_Text
        + QStringLiteral("|Trigger Position: ") + settingtext::shown(header.TriggerPosition)
        + QStringLiteral("% (") + settingtext::shownPicture(triggerMs, u"#0.00") + QStringLiteral("ms)");
    // The level takes the third place in the trigger line, so the minimum sweep time moves to a
    // line of its own.
    if (header.TriggerType == VideoTrigger) {
        Video_Trigger_Level = videoLevelInUnit(header);
        lines.add(trigger + QStringLiteral("|Trigger Level: ") + settingtext::shown(Video_Trigger_Level)
            + header.MeasUnit.trimmed());
        lines.add(QStringLiteral("Min Sweep Time: ") + Min_Sweep_Text.trimmed() + QLatin1Char('|'));
    } else {
        lines.add(trigger + QStringLiteral("|Min Sweep Time: ") + Min_Sweep_Text.trimmed());
    }
}

} // namespace

void addGpsLine(SettingLineContext& lines)
{
    const TraceHeader& header = lines.header;
    // A latitude of 0 degrees counts as no position here; the second place does not make that
    // test.
    if (header.GpsLatitudeDeg != 0 && instrument::isGpsTriggerFamily(header.InstrumentFamily)
        && gpsFirmware(header) && gpsline::hasAltitude(header)) {
        lines.add(gpsline::buildLine(header));
        lines.gpsLineAdded = true;
    }
}

void addTriggerLines(SettingLineContext& lines)
{
    const TraceHeader& header = lines.header;
    // Set before the early return, so the global holds the current span even when no trigger line
    // is added.
    Marker_Readout_Ref = lines.pass.XSpan;
    if (header.MinSweepTime == 0 || !instrument::isGpsTriggerFamily(header.InstrumentFamily))
        return;
    // Only a span of exactly 0 shows the trigger; a swept trace shows just the minimum sweep time.
    if (Marker_Readout_Ref == 0) {
        addZeroSpanTriggerLines(lines);
    } else {
        Min_Sweep_Text = minSweepText(header.MinSweepTime);
        lines.add(QStringLiteral("Min Sweep Time: ") + Min_Sweep_Text.trimmed() + QLatin1Char('|'));
    }
}

void addBiasTeeLine(SettingLineContext& lines)
{
    if (instrument::isNewerSpectrumFamily(lines.header.InstrumentFamily) && lines.header.SaBiasTee == 1)
        lines.add(QStringLiteral("Bias Tee: ON|"));
}

void addSecondGpsLine(SettingLineContext& lines)
{
    // Mode 9 is excluded only at this second place, so such a trace shows its position at the
    // first place or not at all.
    const TraceHeader& header = lines.header;
    // A position already shown at the first place is not listed twice.
    if (!lines.gpsLineAdded && gpsline::hasAltitude(header)
        && instrument::isGpsTriggerFamily(header.InstrumentFamily) && gpsFirmware(header)
        && header.MeasMode != 9)
        lines.add(gpsline::buildLine(header));
}

} // namespace spectrumlines

/*
 * Turns the options and readings in a trace header into footer lines whose fields are parted by a
 * bar character. smithFooterLines calls a helper for each line after the first and leaves out a
 * line whose helper returns nothing. The resolution line is added without condition. On a bias tee
 * model the velocity moves from the date line to the bias tee line.
 */
#include "SmithFooterLines.h"

#include <CableLineSteps.h>
#include <InstrumentFamilies.h>
#include <Numbers.h>
#include <SettingLineNumbers.h>
#include <TraceHeader.h>

namespace smithfooter {

constexpr qsizetype DateWidth = 15;
constexpr double NoPower = -999;
constexpr qint16 NoDither = -999;

bool isBiasTeeModel(const QString& model)
{
    return model == QLatin1String("R740E") || model == QLatin1String("R740F");
}

QString velocityOf(const TraceHeader& own)
{
    return text::formatLocalePicture(own.PropVelocity, u"###.000").trimmed();
}

std::optional<QString> dateLine(const TraceHeader& own, const QString& date, bool biasTeeModel)
{
    const QString dateTime = QStringLiteral("Date: ") + date + QStringLiteral("|Time: ")
        + own.StampTime.text() + QLatin1Char('|');
    if (biasTeeModel)
        return own.ShowTimeDate == 1 ? std::optional<QString>(dateTime) : std::nullopt;
    const QString velocity = QStringLiteral("Prop.Vel:") + velocityOf(own);
    // Both options have to be exactly 0 or 1 from here on; a 2 in ShowDtfParameters drops the line
    // even with the date asked for.
    if (own.ShowTimeDate == 1 && own.ShowDtfParameters == 0)
        return dateTime;
    if (own.ShowTimeDate == 1 && own.ShowDtfParameters == 1)
        return dateTime + velocity;
    // The two bars stand for the empty date and time fields, so the velocity stays in the third
    // field.
    if (own.ShowTimeDate == 0 && own.ShowDtfParameters == 1)
        return QStringLiteral("||") + velocity;
    return std::nullopt;
}

std::optional<QString> biasTeeLine(const TraceHeader& own)
{
    // A stored power of exactly -999 leaves the field blank while its caption stays.
    const QString power = own.PowerOutput == NoPower
        ? QString()
        : text::formatLocalePicture(own.PowerOutput, u"0.00") + QStringLiteral(" dBm");
    QString line;
    if (own.BiasTeeStatus == -1)
        line = QStringLiteral("Bias Tee: ON|Output Power: ") + power + QLatin1Char('|');
    else if (own.BiasTeeStatus == 0)
        line = QStringLiteral("BiasTee: OFF|Output Power: ") + power + QLatin1Char('|');
    else
        return std::nullopt;
    if (own.ShowDtfParameters == 1)
        line += QStringLiteral("Prop.Vel:") + velocityOf(own);
    return line;
}

QString calibrationWord(const TraceHeader& own)
{
    if (own.CalStatus == 0)
        return QStringLiteral("CAL: OFF");
    if (own.CalStatus != -1)
        return QStringLiteral("CAL: N/A");
    // A kind outside the table gives no word; the medium still follows.
    const QString word = instrument::isCalibrationKindFamily(own.InstrumentFamily)
        ? cablelines::calibrationKindText(own.CalibrationKind)
        : (own.ICalStatus == -1 ? QStringLiteral("ICAL:ON") : QStringLiteral("CAL:ON"));
    return word + (own.CalType != 0 ? QStringLiteral("(WAVEGUIDE)") : QStringLiteral("(COAX)"));
}

// Gives an empty text for a DitherStatus of -999. It runs only when ShowCalStatus is 1, so a -1 is
// rewritten to 1 in the caller's header on that path alone, and the word is then CW OFF.
QString cwWord(TraceHeader& own)
{
    if (own.DitherStatus == NoDither)
        return {};
    if (own.DitherStatus == -1)
        own.DitherStatus = 1;
    return own.DitherStatus == 1 ? QStringLiteral("CW OFF") : QStringLiteral("CW ON");
}

QString resolutionLine(TraceHeader& own)
{
    const QString resolution = QStringLiteral("Resolution: ") + settingtext::shownSigned(own.NumPoints);
    // The two bars leave the calibration and CW fields empty, so the line has three fields either
    // way.
    if (own.ShowCalStatus != 1)
        return resolution + QStringLiteral("||");
    const QString calibration = calibrationWord(own);
    return resolution + QLatin1Char('|') + calibration + QLatin1Char('|') + cwWord(own);
}

} // namespace smithfooter

QStringList smithFooterLines(TraceHeader& own, const QString& footerDate)
{
    using namespace smithfooter;
    const QString model = own.Model.trimmed();
    const bool biasTeeModel = isBiasTeeModel(model);
    QStringList lines;
    if (own.ShowModelSerial == 1) {
        // The serial number is padded with zeros to eight digits: 1234 gives 00001234.
        lines.append(QStringLiteral("Model: ") + model + QStringLiteral("|Serial #: ")
            + QStringLiteral("%1").arg(own.SerialNumber, 8, 10, QLatin1Char('0')) + QLatin1Char('|'));
    }
    // The date is padded or cut to 15 characters, so the time field starts at the same character
    // in each footer.
    if (const auto line
        = dateLine(own, footerDate.leftJustified(DateWidth, QLatin1Char(' '), true), biasTeeModel))
        lines.append(*line);
    if (biasTeeModel && own.ShowBiasTee == 1) {
        if (const auto line = biasTeeLine(own))
            lines.append(*line);
    }
    lines.append(resolutionLine(own));
    return lines;
}

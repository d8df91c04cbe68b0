/*
 * Builds the identity and date texts from a trace header, taking the date from the global
 * Footer_Date_Text; only repairOperatorName changes the header.
 */
#include "TraceIdentityTexts.h"

#include "GraphGlobals.h"

#include <Numbers.h>

namespace identitytext {
namespace {

constexpr int FooterDateWidth = 15;

} // namespace

QString model(const TraceHeader& header)
{
    return header.Model.trimmed();
}

QString serial(const TraceHeader& header)
{
    return text::formatPicture(header.SerialNumber, u"00000000");
}

QString modelAndSerial(const TraceHeader& header)
{
    return QStringLiteral("Model: ") + model(header) + QStringLiteral("|Serial #: ") + serial(header);
}

QString dateTimeHead(const TraceHeader& header)
{
    // leftJustified pads a shorter date but does not cut a longer one: "01/02/2024" gets five
    // blanks before "|Time: ".
    return QStringLiteral("Date: ") + Footer_Date_Text.leftJustified(FooterDateWidth, QLatin1Char(' '))
        + QStringLiteral("|Time: ") + header.StampTime.text();
}

void repairOperatorName(TraceHeader& header)
{
    const QString& stored = header.OperatorName.text();
    if (stored.startsWith(QChar(0)) || header.OperatorName.rightTrimmed().isEmpty())
        header.OperatorName = "-";
}

QString operatorName(const TraceHeader& header)
{
    return header.OperatorName.rightTrimmed();
}

bool hasOperatorName(const TraceHeader& header)
{
    // Only "-" counts as unset, so a blank name passes as set unless repairOperatorName ran first.
    return operatorName(header) != QLatin1String("-");
}

} // namespace identitytext

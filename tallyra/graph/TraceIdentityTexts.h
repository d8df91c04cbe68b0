#pragma once

#include <TraceHeader.h>

// Texts of the identity and date lines that several setting-line steps share.
namespace identitytext {

// The model without blanks.
QString model(const TraceHeader& header);
// The serial number as at least eight digits ("00001234").
QString serial(const TraceHeader& header);
// "Model: " + model + "|Serial #: " + serial.
QString modelAndSerial(const TraceHeader& header);
// "Date: " + the footer date in its 15 characters + "|Time: " + the stored time.
QString dateTimeHead(const TraceHeader& header);

// An operator name never filled (first character NUL) or only blanks becomes "-" in the header.
void repairOperatorName(TraceHeader& header);
// The operator name without trailing blanks, and whether one is set (not "-").
QString operatorName(const TraceHeader& header);
bool hasOperatorName(const TraceHeader& header);

} // namespace identitytext

namespace identitytext {

// A fixed-length field written back without its leading blanks (still padded to its length).
template<std::size_t N> void storeTrimmed(FixedString<N>& field)
{
    field = field.trimmed();
}

} // namespace identitytext

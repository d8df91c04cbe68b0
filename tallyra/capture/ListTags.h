#pragma once

#include <QString>
#include <QtGlobal>

namespace KorvCapture {

// The short kind tag of a stored trace in the download tree, by its TraceMode byte; 96 depends
// on the identified family (Instrument_Family_Text). Unknown kinds are "???".
QString List_Tag(qint16 mode);

} // namespace KorvCapture

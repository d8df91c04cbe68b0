#pragma once

#include <QString>
#include <QtGlobal>

namespace KorvCapture {

// Stamps element 0 of the public store with the instrument (model and firmware trimmed, cut
// to 10 characters) and the display settings of the program (scaling, line width, footer items).
// Runs after the decoder, so these values win over what a decoder wrote.
void Set_Header_Identity(const QString& model, const QString& firmware, quint32 serial);

// Gives element 0 of the public store a clean start for a new trace: everything
// App_Main::ResetPublicHeader resets, and also the fields it carries over from the previous
// trace (linked trace, C/I, linear display, GPS, power-meter, RSSI, E1/T1 and spectrum fields),
// so no trace inherits them. TransmissionCal becomes "100"; InstrumentFamily, ShowSubtitle and
// OperatorName stay.
void Reset_Carried_Header_Fields();

} // namespace KorvCapture

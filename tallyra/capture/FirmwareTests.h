#pragma once

#include <QString>

#include <FixedString.h>

// The instruments' firmware texts are compared in two ways: as text, character code by
// character code ("10.1" is below "4.2"), and as numbers.
namespace KorvCapture {

// The firmware as a number; a text that is not one fails the decode.
double Firmware_Number(const QString& firmware);
// Family 19 from firmware 1.58 on and families 17, 22, 23, 25 and 26: the newer spectrum group.
bool In_Newer_Spectrum_Group(qint16 family, const QString& firmware);

} // namespace KorvCapture

#pragma once

#include <QtGlobal>

// A decimal scaled into a record's whole units carries the binary error of the decimal: 18.15 x 100
// is 1814.999…, 4.1 x 1000000 is 4099999.999…. These take the scaled value as the decimal it is
// (within a tiny tolerance of a whole number or a half, it is that number) before the field's
// rounding rule, so that no unit is lost to the binary form.
namespace ScaledDecimal {

// The scaled value as its decimal: the nearest whole number or half when it lies within a tiny
// tolerance of it, else the value unchanged.
double asDecimal(double scaled);
// Rounded down after the snap: 12.345 x 100 gives 1234, -2.5 x 100 gives -250.
double wholeDown(double scaled);
// Rounded to the nearest after the snap, halves to even: 1.015 x 100 gives 102.
qint64 nearestEven(double scaled);

} // namespace ScaledDecimal

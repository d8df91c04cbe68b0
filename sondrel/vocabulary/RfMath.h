#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// The RF and power-unit arithmetic of the control's decoders and screens.
namespace DecodeMod {

// The power and unit that SetWattValueUnit leaves for the power screens.
extern double Watt_Value;
extern QString Watt_Unit;

// log10 by the instruments' divisor; 0 gives 0, a negative value nullopt.
std::optional<double> Log10OrZero(double X);
// 20 log10 |X| floored at -60; 0 gives -60.
double TwentyLog10Floor60(double X);
// 10 log10 |X| floored at -60; 0 gives 0.
double TenLog10Floor60(double X);
// (1 + |Rho|) / (1 - |Rho|), at most 65.
double RhoToVSWR(double Rho);
// 20 log10 |X / 10000| within -120 .. 100; 0 gives -120.
double MagToDbClamped(double X);

// A level in dBm as watts in the unit that suits it ("W", "mW", "uW", "nW", "pW").
float DbmToWatts(float Level, QString& Unit);
// Not as watts: the level with two decimals; as watts: DbmToWatts' value with three
// significant digits or more, a blank and its unit. Shown with the user's decimal separator.
QString FormatPower(float Level, quint8 AsWatts);
// The CDMA screen's power text of a level, pW to W.
QString DbmToWattText(float Level);
// Replaces Level by its power in watts and sets Watt_Value and Watt_Unit; everything below a
// microwatt shows in nW.
void SetWattValueUnit(double& Level);

// The position of V on a decade axis from 0 to 5, linear within each decade.
float LogDecadeScale(float V);
// The low six (seven) bits of a Walsh code in reverse order.
qint32 BitReverse6(qint32 Code);
qint32 BitReverse7(qint32 Code);

} // namespace DecodeMod

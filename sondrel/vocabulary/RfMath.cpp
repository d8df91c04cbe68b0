/*
 * Converts dBm levels to watts and to display text, reverses the low bits of a code and places a
 * value on a decade scale. The logarithm and reflection functions pass their argument to KorvMath,
 * while the power functions do their own arithmetic. Texts with numbers go through rfmath::shown,
 * which applies a number picture. SetWattValueUnit leaves its result in two shared variables, so a
 * caller must read them before the next call overwrites them.
 */
#include "RfMath.h"

#include "Numbers.h"
#include "ReflectionMath.h"

#include <cmath>

namespace DecodeMod {

double Watt_Value = 0;
QString Watt_Unit;

namespace rfmath {

QString shown(double value, QStringView picture)
{
    return text::formatLocalePicture(value, picture);
}

qint32 reverseBits(qint32 code, int bits)
{
    // Bit 0 moves to bit (bits - 1) and so on; bits above the width are dropped. With 6 bits, 6
    // (000110) becomes 24 (011000).
    qint32 reversed = 0;
    for (int bit = 0; bit < bits; ++bit) {
        if (code & (1 << bit))
            reversed |= 1 << (bits - 1 - bit);
    }
    return reversed;
}

} // namespace rfmath

std::optional<double> Log10OrZero(double X)
{
    return KorvMath::Log10OrZero(X);
}

double TwentyLog10Floor60(double X)
{
    return KorvMath::RhoToRL(X);
}

double TenLog10Floor60(double X)
{
    return X == 0 ? 0.0 : KorvMath::RhoToCableLoss(X);
}

double RhoToVSWR(double Rho)
{
    return KorvMath::RhoToVSWR(Rho);
}

double MagToDbClamped(double X)
{
    return KorvMath::ScaledRatioToGain(X);
}

float DbmToWatts(float Level, QString& Unit)
{
    // Dividing by 10 gives decades above a milliwatt, and the -3 turns them into watts: 30 dBm is
    // 10^0 = 1 W, -70 dBm is 1E-10 W and ends as 100 pW.
    const float watts = float(std::pow(10.0, double(Level) / 10 - 3));
    if (watts >= 1.0f) {
        Unit = QStringLiteral("W");
        return watts;
    }
    if (watts >= 0.001f) {
        Unit = QStringLiteral("mW");
        return watts / 0.001f;
    }
    if (watts >= 1E-6f) {
        Unit = QStringLiteral("uW");
        return watts / 1E-6f;
    }
    if (watts >= 1E-9f) {
        Unit = QStringLiteral("nW");
        return watts / 1E-9f;
    }
    Unit = QStringLiteral("pW");
    return watts / 1E-12f;
}

QString FormatPower(float Level, quint8 AsWatts)
{
    if (AsWatts == 0)
        return rfmath::shown(Level, u"#0.00");
    QString unit;
    const float value = DbmToWatts(Level, unit);
    // Decimals shrink as the number grows, as in 1.234, 12.34 and 123.4.
    const QStringView picture = value >= 100 ? u"#0.0" : value >= 10 ? u"#0.00" : u"#0.000";
    return rfmath::shown(value, picture) + u' ' + unit;
}

QString DbmToWattText(float Level)
{
    // This stays in milliwatts and changes unit at other points than DbmToWatts: pW below 0.5 nW,
    // nW below 10 nW, uW below 10 uW, mW below 10 mW. So 20 dBm reads 0.100 W here, but about 100
    // mW there.
    const float milliwatts = float(std::pow(10.0, double(Level) / 10));
    if (!std::isfinite(milliwatts))
        return {};
    if (milliwatts < 5E-7f) {
        const double picowatts = double(milliwatts) * 1E9;
        return rfmath::shown(picowatts, picowatts >= 100 ? u"#0.0 pW" : u"#0.00 pW");
    }
    if (milliwatts < 1E-5f)
        return rfmath::shown(double(milliwatts) * 1E6, u"#0.00") + QStringLiteral(" nW");
    if (milliwatts < 0.01f)
        return rfmath::shown(milliwatts * 1000.0f, u"#0.00 uW");
    if (milliwatts < 10.0f)
        return rfmath::shown(milliwatts, u"#0.000") + QStringLiteral(" mW");
    return rfmath::shown(milliwatts / 1000.0f, u"#0.000 W");
}

void SetWattValueUnit(double& Level)
{
    // Level comes in as dBm and leaves as watts, so a second call on the same variable would take
    // watts for dBm.
    Level = std::pow(10.0, Level / 10 - 3);
    if (Level >= 1) {
        Watt_Value = Level;
        Watt_Unit = QStringLiteral("W");
    } else if (Level >= 0.001) {
        Watt_Value = Level / 0.001;
        Watt_Unit = QStringLiteral("mW");
    } else if (Level >= 1E-6) {
        Watt_Value = Level / 1E-6;
        Watt_Unit = QStringLiteral("uW");
    } else {
        Watt_Value = Level / 1E-9;
        Watt_Unit = QStringLiteral("nW");
    }
}

float LogDecadeScale(float V)
{
    // Each decade starts where the one before ends, so 55 gives 2 + 45 / 90 = 2.5. Only at V = 1
    // does the scale jump, from 0 to 1.
    if (V < 1)
        return 0;
    if (V < 10)
        return 1 + (V - 1) / 9;
    if (V < 100)
        return 2 + (V - 10) / 90;
    if (V < 1000)
        return 3 + (V - 100) / 900;
    if (V < 10000)
        return 4 + (V - 1000) / 9000;
    return 5;
}

qint32 BitReverse6(qint32 Code)
{
    return rfmath::reverseBits(Code, 6);
}

qint32 BitReverse7(qint32 Code)
{
    return rfmath::reverseBits(Code, 7);
}

} // namespace DecodeMod

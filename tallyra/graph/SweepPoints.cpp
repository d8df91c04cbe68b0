#include "KorvMath.h"
#include "Numbers.h"
#include "TraceStore.h"

namespace KorvMath {

namespace {

// Families whose 0.1 step moves every point on the grid up by one step.
bool stepsUpOnGrid(qint16 family)
{
    return family == 16 || family == 17 || family == 23;
}

// Whether f lies on the 0.1 grid, compared on whole numbers so that 1037.0000000001 counts.
bool onTenthGrid(double f)
{
    constexpr double Resolution = 10000;
    return text::roundHalfEven(f * Resolution) % text::roundHalfEven(0.1 * Resolution) == 0;
}

} // namespace

double SnapPointFrequency(double startF, double stopF, double& stepF, qint16 n, qint16 index)
{
    if (stepF <= 0)
        stepF = 0.1;
    if (n == 1)
        return startF;
    const double f = index == n - 1 ? stopF : startF + index * (stopF - startF) / (n - 1);

    // A point off the instrument's step grid is where the sweep put it: moving it a whole step
    // up while keeping its fraction would name a frequency the instrument never measured.
    if (stepF == 0.1 && stepsUpOnGrid(Public_Trace_Header[0].InstrumentFamily) && onTenthGrid(f))
        return f + stepF;
    return f;
}

} // namespace KorvMath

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

} // namespace

double SnapPointFrequency(double startF, double stopF, double& stepF, qint16 n, qint16 index)
{
    if (stepF <= 0)
        stepF = 0.1;
    if (n == 1)
        return startF;
    const double f = index == n - 1 ? stopF : startF + index * (stopF - startF) / (n - 1);

    // The remainder is taken on whole numbers at a fixed resolution, 64-bit so that fine
    // steps above 2147 MHz still work.
    const bool gridFamilyStep = stepF == 0.1 && stepsUpOnGrid(Public_Trace_Header[0].InstrumentFamily);
    const double resolution = stepF < 0.001 ? 1000000 : gridFamilyStep ? 10000 : 1000;
    const qint64 scaledStep = text::roundHalfEven(stepF * resolution);
    // A step finer than the resolution leaves nothing to snap to.
    if (scaledStep == 0)
        return f;
    double remainder = static_cast<double>(text::roundHalfEven(f * resolution) % scaledStep) / resolution;
    if (gridFamilyStep && remainder == 0)
        remainder = 1;
    return stepF / 2 < remainder ? f + stepF : f;
}

} // namespace KorvMath

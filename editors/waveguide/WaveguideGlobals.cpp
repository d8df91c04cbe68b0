/*
 * Holds the transfers' run-wide state and matches block-transfer models by exact, case-sensitive
 * name.
 */
#include "WaveguideGlobals.h"

namespace waveguide {

QString Unit_Model;
double Kept_List_Count = 0;
double Kept_List_Header = 0;

bool sendsBlock(const QString& model)
{
    return model == QLatin1String("R460H") || model == QLatin1String("R470H");
}

} // namespace waveguide

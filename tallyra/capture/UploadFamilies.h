#pragma once

#include <QtGlobal>

#include <algorithm>
#include <initializer_list>

namespace KorvCapture {

// The upload records choose fields and fillings by lists of instrument families.
inline bool Family_In(qint16 family, std::initializer_list<qint16> families)
{
    return std::find(families.begin(), families.end(), family) != families.end();
}

} // namespace KorvCapture

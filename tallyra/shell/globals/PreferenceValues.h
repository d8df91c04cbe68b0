#pragma once

#include <QString>

#include <SettingKeys.h>
#include <array>

// The operator names the preferences dialog offers: slot i mirrors "OperatorName"i, upper-cased,
// filled slots first in the order the names were entered.
extern std::array<QString, keys::OperatorNameCount> Operator_Names;

// The tower information of this program run; never stored. The graph composition puts it ahead
// of a graph's sub-title.
extern QString Tower_Info;

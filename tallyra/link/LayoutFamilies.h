#pragma once

#include <QString>

// Family 19 changed its record layouts after firmware 1.58; the firmware counts by its leading
// number (0 when it has none).
bool family19HasNewerLayouts(const QString& firmware);

// The families whose power-meter and high-accuracy power-meter records have their own layout.
bool inPowerMeterGroup(int family, const QString& firmware);

// The families whose E1/T1 records have their own layout.
bool inE1T1Group(int family, const QString& firmware);

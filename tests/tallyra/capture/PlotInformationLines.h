#pragma once

#include <QStringList>

class frmMain;

// The range lines ("Freq. Range", "Distance Range", "Frequency Range") of View > Plot Information
// for the active window, trimmed, in their order; none when the dialog did not show.
QStringList plotInformationRanges(frmMain& main);

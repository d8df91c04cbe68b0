#pragma once

#include "TextBaseline.h"

// The texts of a case's windows or pages at every size the user looks at them, with the faults
// seen.
struct DrawnAtEverySize
{
    QList<BaselineSection> sections;
    // "[<heading>] cut: …" or "[<heading>] overlap: …".
    QStringList faults;
};

// Fails for every fault and every difference from the case's baseline file, naming the file and
// what writes it; with TALLYRA_WRITE_BASELINES set, writes the file into the source tree instead.
void expectBaseline(const QString& caseName, const DrawnAtEverySize& drawn);

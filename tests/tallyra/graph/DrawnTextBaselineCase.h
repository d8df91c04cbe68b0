#pragma once

#include "TextBaseline.h"

class QMdiSubWindow;
class frmMain;

// A window of a case, named as its baseline heads it.
struct NamedWindow
{
    QString name;
    QMdiSubWindow* frame;
};

// The texts of a case's windows at every size the user looks at them, with the faults seen.
struct DrawnAtEverySize
{
    QList<BaselineSection> sections;
    // "[<heading>] cut: …" or "[<heading>] overlap: …".
    QStringList faults;
};

// Each window at the size it opened at; then as Window > Tile Horizontal places it among four
// in a main window of 800 x 600; then maximised in a main window of 1280 x 1024.
DrawnAtEverySize drawnAtEverySize(frmMain& main, const QList<NamedWindow>& windows, const QString& locale);

// Fails for every fault and every difference from the case's baseline file, naming the file and
// what writes it; with TALLYRA_WRITE_BASELINES set, writes the file into the source tree instead.
void expectBaseline(const QString& caseName, const DrawnAtEverySize& drawn);

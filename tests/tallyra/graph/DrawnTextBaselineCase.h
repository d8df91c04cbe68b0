#pragma once

#include "ExpectBaseline.h"

class QMdiSubWindow;
class frmMain;

// A window of a case, named as its baseline heads it.
struct NamedWindow
{
    QString name;
    QMdiSubWindow* frame;
};

// Each window at the size it opened at; then as Window > Tile Horizontal places it among four
// in a main window of 800 x 600 and among three and fourteen in one of 1280 x 1024, and Window >
// Tile Vertical among six in one of 1280 x 1024; then maximised in a main window of 1280 x 1024.
DrawnAtEverySize drawnAtEverySize(frmMain& main, const QList<NamedWindow>& windows, const QString& locale);

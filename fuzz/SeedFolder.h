#pragma once

#include <QDir>

// The seed generators' one argument: the folder their seeds go to, created when missing.
// Gives 0 with folder set, else the exit code (2 for a wrong call, 1 when it cannot be made).
int openSeedFolder(int argc, char** argv, QDir& folder);

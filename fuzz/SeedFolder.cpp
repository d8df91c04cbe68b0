/*
 * Checks the argument count, then makes the folder with its missing parents; an existing folder
 * also succeeds.
 */
#include "SeedFolder.h"

#include <cstdio>

int openSeedFolder(int argc, char** argv, QDir& folder)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <seed folder>\n", argv[0]);
        return 2;
    }
    folder = QDir(QString::fromLocal8Bit(argv[1]));
    return folder.mkpath(QStringLiteral(".")) ? 0 : 1;
}

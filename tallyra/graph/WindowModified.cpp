/*
 * Marks the window's document state as modified; without one, nothing happens.
 */
#include "frmNewPEGraph.h"

#include <WindowPools.h>

void frmNewPEGraph::Mark_Modified()
{
    if (DocState* state = docState())
        state->Modified = -1;
}

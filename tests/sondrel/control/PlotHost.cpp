/*
 * Resizes the host window and waits for the layout to give the plot that same size.
 */
#include "PlotHost.h"

#include "TestSupport.h"

void PlotHost::resize(QSize size)
{
    window.resize(size);
    testsupport::waitFor([this, size] { return plot->size() == size; });
}

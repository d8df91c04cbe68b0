/*
 * Gives access by number to the separately named marker fields of a header. The result refers to
 * the header itself, so writing to it changes the trace.
 */
#include "MarkerFields.h"

#include <TraceHeader.h>

bool isMarkerNumber(int n)
{
    return n >= 1 && n <= MarkerCount;
}

MarkerFields markerFields(TraceHeader& h, int n)
{
    switch (n) {
    case 1:
        return {h.MarkerOn1, h.MarkerPoint1, h.MarkerFreq1, h.MarkerDeltaRef1};
    case 2:
        return {h.MarkerOn2, h.MarkerPoint2, h.MarkerFreq2, h.MarkerDeltaRef2};
    case 3:
        return {h.MarkerOn3, h.MarkerPoint3, h.MarkerFreq3, h.MarkerDeltaRef3};
    case 4:
        return {h.MarkerOn4, h.MarkerPoint4, h.MarkerFreq4, h.MarkerDeltaRef4};
    case 5:
        return {h.MarkerOn5, h.MarkerPoint5, h.MarkerFreq5, h.MarkerDeltaRef5};
    // Any number outside 1 to 5 ends here, so an unchecked 0 would reach M6.
    default:
        return {h.MarkerOn6, h.MarkerPoint6, h.MarkerFreq6, h.MarkerDeltaRef6};
    }
}

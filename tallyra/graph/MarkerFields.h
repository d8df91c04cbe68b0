#pragma once

#include <QtGlobal>

struct TraceHeader;

// The fields of one of the markers M1 to M6 in a trace header, reached by the marker's number.
struct MarkerFields
{
    qint16& on;
    qint16& point;
    double& freq;
    qint16& deltaRef;
};

inline constexpr int MarkerCount = 6;

// True for 1..6.
bool isMarkerNumber(int n);
// The fields of marker n (1..6); n must be a marker number.
MarkerFields markerFields(TraceHeader& header, int n);

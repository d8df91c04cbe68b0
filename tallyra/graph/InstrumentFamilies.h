#pragma once

#include <QtGlobal>

#include <TraceHeader.h>

// The instrument families and models that decide which setting lines and margin texts a
// trace gets. Each list is named after what it selects; models compare without blanks.
namespace instrument {

// Modes of the spectrum path: spectrum analyser, RSSI, tracking generator and fast tune.
bool isSpectrumMode(qint16 mode);

// Families whose spectrum traces carry the margin column's variants B and C and the
// measurement group of the newer instruments.
bool isSpectrumFamily(qint16 family);
// Families shown on a linear scale without a firmware condition (the margin's linear test A).
bool isLinearDisplayFamily(qint16 family);
// Families with the RMS-average detector, bias tee and the margin's linear layout (group 2).
bool isNewerSpectrumFamily(qint16 family);
// Families with GPS, trigger and sweep-time settings (group 1).
bool isGpsTriggerFamily(qint16 family);
// Families whose 75-ohm adapter gives the 75-ohm offsets of the offset and interference steps.
bool isSeventyFiveOhmOffsetFamily(qint16 family);
// Families whose 75-ohm adapter gives the 75-ohm offsets of the adjacent-channel power line.
bool isSeventyFiveOhmAcprFamily(qint16 family);
// Families whose spectrum traces skip the older instruments' operator and date lines.
bool isOperatorLineSkipFamily(qint16 family);
// Families without the older instruments' model-and-serial line.
bool isModelLineSkipFamily(qint16 family);
// The occupied-bandwidth and carrier-to-interference lines' gate: family 19 from firmware text
// "1.58" on (exclusive), or one of the newer families.
bool passesMeasurementGate(const TraceHeader& header);
// Families with a smoothing setting on the cable-and-antenna path.
bool isSmoothingFamily(qint16 family);
// Families whose cable-loss traces show the mid value of their extremes as the average loss.
bool isExtremesCableLossFamily(qint16 family);
// Families whose GPS line on the cable-and-antenna path needs the firmware and mode tests.
bool isCableGpsFamily(qint16 family);
// Families whose distance-to-fault traces show their GPS line without further tests.
bool isCableDtfGpsFamily(qint16 family);
// Families without a signal-standard line on the cable-and-antenna path.
bool isNoCableStandardFamily(qint16 family);
// Families whose calibration text follows CalibrationKind.
bool isCalibrationKindFamily(qint16 family);

// Models compared without blanks.
bool isModel(const FixedString<10>& model, const char* name);
// Models with the impedance line when an adapter is fitted (with the firmware condition).
bool isImpedanceOptionModel(const FixedString<10>& model);
// Models that always take the impedance group.
bool isImpedanceGroupModel(const FixedString<10>& model);
// Models without the older instruments' model-and-serial line.
bool isModelLineSkipModel(const FixedString<10>& model);
// Models with the bias tee and output power line (an empty model counts as one).
bool isBiasTeeModel(const FixedString<10>& model);

} // namespace instrument

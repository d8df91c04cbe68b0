/*
 * Defines the single shared readout that the power-meter decoders fill.
 */
#include "PowerMeterReadout.h"

PowerMeterReadout Power_Meter_Readout;

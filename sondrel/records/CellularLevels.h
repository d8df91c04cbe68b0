#pragma once

// The level codes of the GSM, CDMA and EV-DO records: level = (code - offset) / 250, about an
// offset that firmware 3.15 moved.
namespace sondrel {

double CellularLevelOffset(double FirmwareVersion);
float CellularLevel(double Code, double Offset);

// Code powers, I/Q values and power offsets: (code - 270000) / 1000.
float CodePower(double Code);
// Carrier feedthrough, about a fixed offset: (code - 25000) / 250.
float Feedthrough(double Code);

// Firmware from this version sends the records and writes the lines of the newer layout.
constexpr double FirstVersionOfCellularLayout = 3.2;

} // namespace sondrel

#pragma once

#include "PictureBoxModel.h"

#include <QString>
#include <QStringView>
#include <QtGlobal>

// The parts of the EV-DO screen that its views share.
namespace sondrel {

class PlotCore;
struct EvdoRecord;

namespace evdo {

// Bits of the status byte 1 that only the screen reads.
constexpr quint8 NoTrafficBit = 8; // no data traffic: the data values read "Idle"
constexpr quint8 SecondRhoBit = 16; // the second overall rho was measured

constexpr qint32 LabelSize = 10;
constexpr qint32 ValueSize = 30;
// A level the instrument did not measure.
constexpr float NotMeasured = -199.0f;

// " (dBm)" when the record shows dBm, else nothing.
QString UnitText(const EvdoRecord& Record);

// A power text passed through a picture: a text that reads as a number (with "." or the user's
// separator) takes the picture, any other text (a watt figure) stays as it is.
QString MaskedPowerText(const QString& Power, QStringView Picture);

// A level bar from Left to End. A level at or below the floor has no bar: one that ended left of
// its start would cover the PN numbers beside it. An end that is not a number draws nothing.
void DrawLevelBar(
    picturebox::PictureBoxModel& Box, double Left, double Top, double End, double Bottom, qint32 Colour);

// A text drawn so that it ends at (or is centred on) X, measured in the box's current font.
void DrawEndingAt(PlotCore& Core, picturebox::PictureBoxModel& Box, const QString& Text, double X, qint32 Y,
    qint32 Size, qint32 Colour);
void DrawCentredOn(PlotCore& Core, picturebox::PictureBoxModel& Box, const QString& Text, double X, qint32 Y,
    qint32 Size, qint32 Colour);

// Readout cell 1 to 6 under the graphs: its label black at size 10, its value blue at size 30,
// the value moved right by Shift.
void DrawCellLabel(PlotCore& Core, int Cell, const QString& Label);
void DrawCellValue(PlotCore& Core, int Cell, const QString& Value, qint32 Shift = 0);

// The views between the frame and the end of the screen. The RF view answers false when its
// X range is empty and the screen stops there.
void DrawOverTheAirView(PlotCore& Core);
bool DrawRfView(PlotCore& Core);

} // namespace evdo
} // namespace sondrel

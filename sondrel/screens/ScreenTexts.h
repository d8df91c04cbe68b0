#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>

// Texts that the cellular and power screens of the control build the same way.
namespace sondrel {

// The trace name a title shows: a name beginning exactly with "C:\" loses its folders up to the
// last "\", a path of this system ("/...") those up to the last "/"; any other name stays whole.
QString ShownTraceName(const QString& TraceName);

// The number a calibration-status text holds; an empty or non-numeric text reads as 0.
double CalibrationStatusValue(const QString& Status);

// A number through a picture (text::formatLocalePicture), in the user's number form.
QString LocalePicture(double Value, QStringView Picture);

// Whether a status text is exactly "ON"; any other text, "Unknown(..)" and "" among them, is off.
bool StatusIsOn(const QString& Status);

// A single as a double from its shortest decimal text, so that -23.4 converts as exactly -23.4.
double ShortestDouble(float Value);

// A text through a picture when it is a number; any other text as it stands.
QString PictureOfText(const QString& Text, QStringView Picture);

// The frequency error in parts per million, "#0.00"; "---" without a centre frequency.
QString PpmText(double FrequencyErrorHz, double CenterFrequencyMHz);

// A single in its shortest form with the user's decimal separator, a blank ahead when not negative.
QString SignedSingleText(float Value);

// Whether a position whose latitude and longitude are both 0 counts as absent, as well as one
// whose both are -1.
enum class GpsAbsence
{
    BothMinusOne,
    BothMinusOneOrZero
};

// The three texts of a GPS position: "N33*12.34'", "W117*45.6789'", "120m"; "N/A" each when the
// position is absent.
struct GpsPositionTexts
{
    QString Latitude;
    QString Longitude;
    QString Altitude;
};
GpsPositionTexts GpsPosition(qint32 Latitude, qint32 Longitude, qint16 Altitude, GpsAbsence Absence);

} // namespace sondrel

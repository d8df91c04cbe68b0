/*
 * Starts the shared values with no platform chosen and uploads set to Replace.
 */
#include "CableGlobals.h"

namespace brevik {

double Cable_Platform = 0;
double Skip_Platform_Prompt = 0;
double Convert_Mode = 0;
double Instrument_Family = 0;
qint16 Upload_Mode = 0;
QByteArray List_Header_Word;

} // namespace brevik

#pragma once

#include <QByteArray>

// The cable editor's program-wide values that its windows, the list file and the transfers
// share.
namespace brevik {

// 0 not chosen, 1 old platform, 2 current platform: the layout a new document window gets.
extern double Cable_Platform;
// 1 while a command creates a document window that is to ask no platform question.
extern double Skip_Platform_Prompt;
// 1 while Convert to New Format opens an old-layout list.
extern double Convert_Mode;
// 23 current platform (Hz), 30 current platform of the R460H and R470H (10 Hz), 0 old platform.
extern double Instrument_Family;
// 1 Add, 0 Replace: the upload's choice, which also steers where a later query writes.
extern qint16 Upload_Mode;
// The first two bytes of the last current-platform list reply, sent back with an upload.
extern QByteArray List_Header_Word;

} // namespace brevik

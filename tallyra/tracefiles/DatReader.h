#pragma once

#include <QByteArray>
#include <QString>

// Reading .dat files into the public trace store. The caller resets header 0 first
// (App_Main::ResetPublicHeader); fields a file version does not carry keep what the store held.
namespace File_IO {

// The version of the last file read successfully.
extern float File_Format_Version;

// 1 read; 2 a version below 2 (the legacy reader's file); 4 the file cannot be read (no
// message), or it was refused with the message path + " : File Format is not valid." (after the
// newer-version question for a file from a newer program); 0 the file is empty.
qint16 Read_Dat_File(const QString& path);

// The bytes of a whole file: unscrambled, turned into text and parsed. 1, 2 or 12.
qint16 Parse_Dat_Bytes(const QByteArray& bytes);

// A .dat text already in memory. 1 read; 2 a version below 2; 12 not a .dat text, refused as
// too new, or failed part way (the traces read so far stay in the store).
qint16 Parse_Dat_Text(const QString& text);

} // namespace File_IO

#pragma once

#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include <array>

// One trace stored in the instrument, as a capture keeps it after reading the directory.
struct Saved_Trace_Entry
{
    qint16 Mode = 0; // the TraceMode byte; 100 for an auto-saved spectrogram
    QString Date_Text;
    QString Default_Name; // "S" + yyyymmdd; empty for an empty slot or an unreadable date
    QString Time_Text;
    QDateTime Date_Value; // invalid: the zero date
    QString Title;
    qint16 Listed = 0; // -1 once the entry has a node in the download tree
    qint16 Trace_Number = 0;
};

// Slots 1 to 400 hold the plain directory in the order of the reply, 500 to 504 the five
// auto-save slots; the slot index is the number a capture requests.
inline constexpr int SavedTraceSlots = 506;
inline constexpr int MaxDirectoryEntries = 400;
inline constexpr int FirstAutoSaveSlot = 500;
inline constexpr int AutoSaveSlotCount = 5;
inline constexpr int LastSavedTraceSlot = SavedTraceSlots - 1;
inline constexpr qint16 AutoSaveSpectrogramMode = 100;

using SavedTraceTable = std::array<Saved_Trace_Entry, SavedTraceSlots>;

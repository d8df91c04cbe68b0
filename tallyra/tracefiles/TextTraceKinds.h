#pragma once

#include <QLatin1StringView>
#include <QString>

#include <WindowPools.h>

// The text traces that the trace-view control writes, told apart by the file's extension.
struct TextTraceKind
{
    QLatin1StringView extension; // upper case, with its dot
    QLatin1StringView marker; // the word after "Mode:" TAB that the text must hold
    QLatin1StringView refusal;
    qint16 measMode;
    WindowKind window;
    QLatin1StringView loader; // the control's loader, by member name
    QLatin1StringView loaderV320Above; // CDMA and EV-DO: the loader for version 3.2 and later

    // E1/T1 files carry no code of their kind: the mode line says which of the two it is.
    bool modeFromText() const { return measMode == 0; }
};

inline constexpr qint16 MeasMode_E1 = 112;
inline constexpr qint16 MeasMode_T1 = 96;

// The kind whose extension ends the path, ignoring case; nullptr for a .dat file (any other
// extension or none). The tests run in a fixed order and the first match wins.
const TextTraceKind* textTraceKindOf(const QString& path);

// The E1/T1 file's code from its mode line ("E1 " before "T1 "), 0 when it has neither.
qint16 e1t1ModeOf(const QString& text);

// True when the text holds "Mode:" TAB and the kind's marker (E1/T1: either of its markers).
bool hasModeMarker(const TextTraceKind& kind, const QString& text);

#pragma once

#include "PlotState.h"

#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

// What the control does with each trace kind: the decoder of its record and the step that shows
// it, the writer of its parameter lines and the loader of its text files. A kind's rows come
// with its decoder; a kind without them is refused, and its text files hold the header lines
// alone and are not loaded.
namespace sondrel {

class PlotCore;

// Fills the kind's record of the state from a whole record and appends its parameter lines;
// false when the record fails as a whole, the state then to be dropped.
using RecordDecoder = bool (*)(PlotState& State, QByteArrayView Record);
// Shows the decoded trace: slot 0, the Y range or the first view, and the redraw.
using RecordShower = void (*)(PlotCore& Core);
struct RecordKind
{
    quint8 kind;
    RecordDecoder decode;
    RecordShower show;
};
const RecordKind* findRecordKind(quint8 Kind);

// Appends the kind's parameter lines to the header lines.
using ParamsWriter = void (*)(PlotState& State);
ParamsWriter findParamsWriter(const PlotState& State);

// Loads a text trace (checking its checksum line first); false when nothing was loaded.
using TextLoader = bool (*)(PlotCore& Core, const QString& TraceText, const QString& TracePath);
struct TextLoaderRow
{
    const char* extension;
    const char* name;
    TextLoader load; // nullptr until the kind's loader is there
};
// The loader of a file by the extension of its name; nullptr for a name without one.
const TextLoaderRow* findTextLoader(const QString& TraceName);
// The loader of that name; nullptr for a name the table does not have.
const TextLoaderRow* findNamedTextLoader(const char* Name);

// The extension a text trace of the kind is saved with (".GSM"); "" for none.
QString TextTraceExtension(quint8 Kind);

// The save dialog's filter entry of the kind; nullptr for a kind without one.
struct SaveFilter
{
    const char* entry;
    const char* pattern;
    const char* defaultExt;
};
const SaveFilter* findSaveFilter(quint8 Kind);

// The extension of a file name after the last "." of its name part ("/" and "\" separate
// folders), in capitals; "" when the name has no ".".
QString TraceFileExtension(const QString& Path);

} // namespace sondrel

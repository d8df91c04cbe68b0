#pragma once

#include "PlotState.h"

#include <QString>
#include <QtGlobal>

#include <optional>

// The keyed parameter lines of a trace kind, written and read through one list of its fields:
// a kind names each key once, with its field, and hands the list a writer or a reader.
namespace sondrel {

// How the reader looks a key up: without its colon as the files' readers always have, or with it
// where a shorter key would find a longer one.
enum class KeyLookup
{
    WithoutColon,
    WithColon
};

// A key with its number: NumberedKey("Freq Marker %1:", 3) is "Freq Marker 3:".
QString NumberedKey(const char* Pattern, int Number);

// A channel number, written "N/A" when negative and read back as -1 from it.
struct ChannelField
{
    qint16& value;
};

// A text of exactly 16 characters, cut or padded with blanks.
struct Text16Field
{
    QString& value;
};

// Appends "key<TAB>value" lines to the parameter list; singles in their short general form.
class ParamLineWriter
{
public:
    explicit ParamLineWriter(PlotState& State)
        : state_(State)
    {
    }

    void operator()(const QString& Key, float Value, KeyLookup = KeyLookup::WithoutColon);
    void operator()(const QString& Key, qint32 Value, KeyLookup = KeyLookup::WithoutColon);
    void operator()(const QString& Key, const QString& Value, KeyLookup = KeyLookup::WithoutColon);
    void operator()(const QString& Key, ChannelField Field, KeyLookup = KeyLookup::WithoutColon);
    void operator()(const QString& Key, Text16Field Field, KeyLookup = KeyLookup::WithoutColon);

private:
    PlotState& state_;
};

// Reads the keyed values of a text trace into the fields. A missing key or a value that is not
// a number of the field's type keeps the field; a text field takes "" for a missing key.
// Whole-number fields are read as whole numbers, halves rounded to even.
class ParamLineReader
{
public:
    explicit ParamLineReader(const QString& TraceText)
        : text_(TraceText)
    {
    }

    void operator()(const QString& Key, float& Value, KeyLookup Lookup = KeyLookup::WithoutColon) const;
    void operator()(const QString& Key, qint32& Value, KeyLookup Lookup = KeyLookup::WithoutColon) const;
    void operator()(const QString& Key, qint16& Value, KeyLookup Lookup = KeyLookup::WithoutColon) const;
    void operator()(const QString& Key, quint8& Value, KeyLookup Lookup = KeyLookup::WithoutColon) const;
    void operator()(const QString& Key, QString& Value, KeyLookup Lookup = KeyLookup::WithoutColon) const;
    void operator()(const QString& Key, ChannelField Field, KeyLookup Lookup = KeyLookup::WithoutColon) const;
    void operator()(const QString& Key, Text16Field Field, KeyLookup Lookup = KeyLookup::WithoutColon) const;

private:
    QString value(const QString& Key, KeyLookup Lookup) const;

    const QString& text_;
};

} // namespace sondrel

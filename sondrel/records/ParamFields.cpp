/*
 * Lets one list of fields serve both directions: handed a ParamLineWriter it appends lines to the
 * state, handed a ParamLineReader it looks the same keys up in a trace text. The field's type
 * picks the overload and so the text form. The reader's overloads fetch their text through
 * value(), which applies the KeyLookup; the writer ignores that argument and writes the key as
 * given.
 */
#include "ParamFields.h"

#include "Numbers.h"
#include "ParamValues.h"
#include "RecordHeader.h"
#include "SettingVocabulary.h"
#include "TextFields.h"

#include <QLatin1StringView>

#include <cmath>
#include <limits>

namespace sondrel {
namespace paramfields {

constexpr int Text16Width = 16;

QString line(const QString& key, const QString& value)
{
    return key + u'\t' + value;
}

} // namespace paramfields

QString NumberedKey(const char* Pattern, int Number)
{
    return QLatin1StringView(Pattern).toString().arg(Number);
}

void ParamLineWriter::operator()(const QString& Key, float Value, KeyLookup)
{
    AddParam(state_, paramfields::line(Key, text::singleText(Value)));
}

void ParamLineWriter::operator()(const QString& Key, qint32 Value, KeyLookup)
{
    AddParam(state_, paramfields::line(Key, QString::number(Value)));
}

void ParamLineWriter::operator()(const QString& Key, const QString& Value, KeyLookup)
{
    AddParam(state_, paramfields::line(Key, Value));
}

void ParamLineWriter::operator()(const QString& Key, ChannelField Field, KeyLookup)
{
    AddParam(state_, paramfields::line(Key, DecodeMod::ChannelToText(Field.value)));
}

void ParamLineWriter::operator()(const QString& Key, Text16Field Field, KeyLookup)
{
    AddParam(state_, paramfields::line(Key, Field.value));
}

QString ParamLineReader::value(const QString& Key, KeyLookup Lookup) const
{
    // At most one trailing colon is dropped: "Freq Marker 3:" is looked up as "Freq Marker 3". The
    // trace text is held by reference, so it must outlive the reader.
    QString key = Key;
    if (Lookup == KeyLookup::WithoutColon && key.endsWith(u':'))
        key.chop(1);
    return DecodeMod::GetTextValue(text_, key);
}

void ParamLineReader::operator()(const QString& Key, float& Value, KeyLookup Lookup) const
{
    ReadNumber(value(Key, Lookup), Value);
}

void ParamLineReader::operator()(const QString& Key, qint32& Value, KeyLookup Lookup) const
{
    ReadNumber(value(Key, Lookup), Value);
}

void ParamLineReader::operator()(const QString& Key, qint16& Value, KeyLookup Lookup) const
{
    ReadNumber(value(Key, Lookup), Value);
}

void ParamLineReader::operator()(const QString& Key, quint8& Value, KeyLookup Lookup) const
{
    ReadNumber(value(Key, Lookup), Value);
}

void ParamLineReader::operator()(const QString& Key, QString& Value, KeyLookup Lookup) const
{
    Value = value(Key, Lookup);
}

void ParamLineReader::operator()(const QString& Key, ChannelField Field, KeyLookup Lookup) const
{
    const QString text = value(Key, Lookup);
    // An empty value keeps the channel already in the field, while the text overloads overwrite
    // theirs.
    if (!text.isEmpty())
        Field.value = DecodeMod::TextToChannel(text);
}

void ParamLineReader::operator()(const QString& Key, Text16Field Field, KeyLookup Lookup) const
{
    // The last argument cuts longer text, so a missing key gives 16 blanks and 20 characters lose
    // their last four.
    Field.value = value(Key, Lookup).leftJustified(paramfields::Text16Width, u' ', true);
}

} // namespace sondrel

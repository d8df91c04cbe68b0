#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <TraceHeader.h>
#include <algorithm>
#include <cstring>
#include <functional>
#include <string>

// One row of a record's field table: a change to the trace and the bytes first to last (1-based)
// it must give.
struct FieldCase
{
    const char* what;
    std::function<void(TraceHeader&)> change;
    int first;
    int last;
    QByteArray expected;
};

// Expected upload bytes, typed field by field: big-endian numbers, runs of zeros or blanks and
// fixed-width texts.
class Golden
{
public:
    Golden& u8(quint32 value) { return number(value, 1); }
    Golden& u16(quint32 value) { return number(value, 2); }
    Golden& u32(quint32 value) { return number(value, 4); }
    Golden& s32(qint32 value) { return number(quint32(value), 4); }
    Golden& zeros(int count) { return run(count, '\0'); }
    Golden& blanks(int count) { return run(count, ' '); }
    // The text, then fill up to width.
    Golden& text(const char* text, int width, char fill = ' ')
    {
        const int length = int(std::strlen(text));
        bytes_.append(text, length);
        return run(width - length, fill);
    }
    Golden& raw(const QByteArray& bytes)
    {
        bytes_.append(bytes);
        return *this;
    }

    QByteArray bytes() const { return bytes_; }
    operator QByteArray() const { return bytes_; }

private:
    Golden& number(quint32 value, int width)
    {
        for (int i = width - 1; i >= 0; --i) {
            bytes_.append(char((value >> (8 * i)) & 0xFF));
        }
        return *this;
    }
    Golden& run(int count, char byte)
    {
        bytes_.append(count, byte);
        return *this;
    }

    QByteArray bytes_;
};

// Where two records part, for a failure message: the 1-based positions and bytes that differ.
inline std::string differences(const QByteArray& actual, const QByteArray& expected)
{
    std::string text = "sizes " + std::to_string(actual.size()) + " and " + std::to_string(expected.size());
    for (qsizetype i = 0; i < std::min(actual.size(), expected.size()); ++i) {
        if (actual[i] != expected[i]) {
            text += "; at " + std::to_string(i + 1) + ": " + QByteArray(1, actual[i]).toHex().toStdString()
                + " instead of " + QByteArray(1, expected[i]).toHex().toStdString();
        }
    }
    return text;
}

// The bytes at 1-based positions first..last of a record.
inline QByteArray at(const QByteArray& record, int first, int last)
{
    return record.mid(first - 1, last - first + 1);
}

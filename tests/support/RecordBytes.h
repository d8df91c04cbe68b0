#pragma once

#include <QByteArray>
#include <QtGlobal>

// A hand-made instrument record: values written big-endian at 1-based positions (the length word
// is position 1), the rest zero; the length word states the record's length.
class RecordBytes
{
public:
    explicit RecordBytes(int size)
        : bytes_(size, '\0')
    {
        u16(1, quint32(size - 2));
    }

    RecordBytes& u8(int position, quint32 value) { return put(position, value, 1); }
    RecordBytes& u16(int position, quint32 value) { return put(position, value, 2); }
    RecordBytes& u32(int position, quint32 value) { return put(position, value, 4); }
    RecordBytes& s32(int position, qint32 value) { return put(position, quint32(value), 4); }
    RecordBytes& text(int position, const char* text)
    {
        for (int i = 0; text[i] != '\0'; ++i) {
            bytes_[position - 1 + i] = text[i];
        }
        return *this;
    }

    QByteArray bytes() const { return bytes_; }

private:
    RecordBytes& put(int position, quint32 value, int width)
    {
        for (int i = 0; i < width; ++i) {
            bytes_[position - 1 + i] = char((value >> (8 * (width - 1 - i))) & 0xFF);
        }
        return *this;
    }

    QByteArray bytes_;
};

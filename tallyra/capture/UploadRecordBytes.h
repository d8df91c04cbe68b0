#pragma once

#include <QByteArray>
#include <QStringView>

#include <ScaledDecimal.h>
#include <concepts>

// Writes the fields of an upload record one after the other, big-endian. The multi-byte fields
// write zero bytes for a value they cannot hold, as the instrument's records expect; a byte field
// outside 0 to 255 (or any field a builder marks as failed) makes the whole record unusable.
class UploadRecordBytes
{
public:
    using Decimal = ScaledDecimal::Decimal;

    // The exact decimal rounded to the nearest whole number, halves to even, as one byte.
    void u8(const Decimal& value);
    // The exact decimal with its fraction dropped.
    void u16(const Decimal& value);
    void u32(const Decimal& value);
    void s32(const Decimal& value);
    // A whole number: the same fields, without a decimal to scale.
    template<std::integral Integer> void u8(Integer value) { u8(Decimal::of(value)); }
    template<std::integral Integer> void u16(Integer value) { u16(Decimal::of(value)); }
    template<std::integral Integer> void u32(Integer value) { u32(Decimal::of(value)); }
    template<std::integral Integer> void s32(Integer value) { s32(Decimal::of(value)); }
    // Cut or blank-filled to width, converted to the instrument's single-byte text.
    void text(QStringView text, int width);
    void raw(const QByteArray& bytes) { bytes_.append(bytes); }
    void zeros(int count) { bytes_.append(count, '\0'); }
    void blanks(int count) { bytes_.append(count, ' '); }

    void fail() { failed_ = true; }
    bool failed() const { return failed_; }

    const QByteArray& bytes() const { return bytes_; }
    // The 1-based position the next field starts at.
    qsizetype nextPosition() const { return bytes_.size() + 1; }

private:
    QByteArray bytes_;
    bool failed_ = false;
};

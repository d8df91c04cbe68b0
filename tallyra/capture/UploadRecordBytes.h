#pragma once

#include <QByteArray>
#include <QStringView>

// Writes the fields of an upload record one after the other, big-endian. The multi-byte fields
// write zero bytes for a value they cannot hold, as the instrument's records expect; a byte field
// outside 0 to 255 (or any field a builder marks as failed) makes the whole record unusable.
class UploadRecordBytes
{
public:
    // The value rounded to a whole number, as one byte.
    void u8(double value);
    void u16(double value);
    void u32(double value);
    void s32(double value);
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

#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <stdexcept>

// A decode that cannot go on: the reason names what the record or the store could not give.
class DecodeError : public std::runtime_error
{
public:
    explicit DecodeError(const QString& reason)
        : std::runtime_error(reason.toStdString())
    {
    }
    QString reason() const { return QString::fromStdString(what()); }
};

// The fields of one instrument record, by the 1-based positions of a layout (the 2-byte length
// word is position 1). A position of 0 or below is a field the record does not have: its
// readers give nullopt, so the header field keeps its reset value, and a flag byte reads 0.
// Multi-byte fields that do not fit give the link readers' failure value 65535; a single byte
// past the end either fails the decode or reads 0, as the record's decoder asks.
class RecordFields
{
public:
    enum class MissingByte
    {
        Fails,
        ReadsZero
    };

    RecordFields(QByteArray record, MissingByte missingByte);

    const QByteArray& bytes() const { return record_; }

    std::optional<double> u8(double position) const;
    std::optional<double> u16(double position) const;
    std::optional<double> u32(double position) const;
    // Two's complement, in single precision as the link's reader gives it.
    std::optional<double> s32(double position) const;
    // length bytes, zero bytes made blanks, converted and trimmed; shorter or empty past the end.
    std::optional<QString> text(double position, int length) const;
    // The bytes as they stand, one character per byte; shorter or empty past the end.
    std::optional<QByteArray> raw(double position, int length) const;

    // A flag byte: 0 where the record has no such byte.
    quint8 flags(double position) const;

    // A position the decode cannot do without.
    static qint64 required(double position, const char* field);

private:
    std::optional<qsizetype> indexOf(double position) const;
    QByteArray record_;
    MissingByte missingByte_;
};

// A count or index the 16-bit header fields must hold: 0 to 32767.
qint16 toInt16Field(double value, const char* field);

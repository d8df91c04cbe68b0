#pragma once

#include <QString>

#include <cstddef>

// A text of exactly N characters: every assignment cuts a longer text and pads a shorter one
// with blanks on the right. Comparisons ignore blanks at both ends, because instrument and file
// texts arrive with and without their padding.
template<std::size_t N> class FixedString
{
public:
    static constexpr qsizetype Width = static_cast<qsizetype>(N);

    FixedString()
        : text_(Width, QLatin1Char(' '))
    {
    }
    explicit FixedString(const QString& text) { assign(text); }

    FixedString& operator=(const QString& text)
    {
        assign(text);
        return *this;
    }
    FixedString& operator=(const char* text)
    {
        assign(QString::fromLatin1(text));
        return *this;
    }

    // All N characters, padding included.
    const QString& text() const { return text_; }
    QString trimmed() const { return text_.trimmed(); }
    QString rightTrimmed() const
    {
        qsizetype end = text_.size();
        while (end > 0 && text_.at(end - 1) == QLatin1Char(' '))
            --end;
        return text_.left(end);
    }
    bool isBlank() const { return trimmed().isEmpty(); }

    friend bool operator==(const FixedString& a, const FixedString& b) { return a.trimmed() == b.trimmed(); }
    friend bool operator==(const FixedString& a, QStringView b) { return a.trimmed() == b.trimmed(); }
    friend bool operator==(const FixedString& a, const char* b) { return a == QString::fromLatin1(b); }

private:
    void assign(const QString& text)
    {
        text_ = text.left(Width);
        if (text_.size() < Width)
            text_.append(QString(Width - text_.size(), QLatin1Char(' ')));
    }

    QString text_;
};

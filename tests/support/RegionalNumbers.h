#pragma once

#include <QByteArray>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>

// What the regional-number tests share: a locale for the test's lifetime and the decimal
// separators that shown texts use.
namespace regionalnumbers {

// The locales the tests compare: one with a comma and one with a point.
struct LocaleCase
{
    const char* name;
    QChar separator;
};
inline const LocaleCase German {"de_DE", u','};
inline const LocaleCase Plain {"C", u'.'};

// The test's locale, for its own texts and for every program it starts (which read LC_ALL).
class LocaleScope
{
public:
    explicit LocaleScope(const char* name)
        : previousEnvironment_(qgetenv("LC_ALL"))
    {
        QLocale::setDefault(QLocale(QString::fromLatin1(name)));
        qputenv("LC_ALL", QByteArray(name) + ".UTF-8");
    }
    ~LocaleScope()
    {
        QLocale::setDefault(previous_);
        qputenv("LC_ALL", previousEnvironment_);
    }
    LocaleScope(const LocaleScope&) = delete;
    LocaleScope& operator=(const LocaleScope&) = delete;

private:
    QLocale previous_;
    QByteArray previousEnvironment_;
};

// Every "." or "," that stands before a digit as a decimal separator would ("7,25", ".660"); one
// right after a letter separates the parts of a readout ("dB,64").
inline QSet<QChar> decimalMarks(const QStringList& texts)
{
    static const QRegularExpression mark(QStringLiteral("(?<![A-Za-z])([.,])(?=\\d)"));
    QSet<QChar> marks;
    for (const QString& text : texts) {
        for (auto it = mark.globalMatch(text); it.hasNext();)
            marks.insert(it.next().captured(1).front());
    }
    return marks;
}

} // namespace regionalnumbers

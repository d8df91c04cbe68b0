#pragma once

#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

// One drawn text as a baseline holds it: the surface it is drawn on ("chart", or the picture
// box's name), its box in whole pixels of the window and the text as drawn.
struct BaselineText
{
    QString surface;
    QRect rect;
    QString text;

    bool operator==(const BaselineText&) const = default;
};

// The texts of one window at one size under one locale, headed "<window> | <size> | <locale>".
struct BaselineSection
{
    QString heading;
    QSize size;
    QList<BaselineText> texts;
};

// A baseline file: plain text, a header of comments, then each section as its heading in
// brackets, its window's size and one line a text: <surface> <x> <y> <w> <h> "<text>".
namespace textbaseline {

// Every number of a box may differ by this many pixels from the baseline's: the fonts' hinting
// moves a box by a pixel or two between machines.
constexpr int Tolerance = 2;
// What a message about a baseline tells its reader to run.
inline const QString RewriteHint = QStringLiteral("scripts/baselines writes the baselines anew");

QString write(const QList<BaselineSection>& sections);

struct ReadResult
{
    QList<BaselineSection> sections;
    // "<file>:<line>: what is wrong", and what to run; empty when the file was read whole.
    QString error;
};
ReadResult read(const QString& text, const QString& fileName);
// The file's sections; a file that is missing or cannot be read is an error too.
ReadResult readFile(const QString& path);

// What the drawn section has that differs from its baseline, one line each (a size, a text
// missing, moved, changed or new); empty when they agree within the tolerance.
QStringList differences(const BaselineSection& baseline, const BaselineSection& drawn);

} // namespace textbaseline

/*
 * Writes, parses and compares the plain-text record of the texts that windows draw. Writing sorts
 * each section's texts and puts each on a line of its own; reading takes the lines back through
 * three patterns and gives up at the first one it cannot place. The comparison pairs baseline
 * texts with drawn ones in passes, strictest first, and uses each drawn text at most once. The
 * tolerance loosens only the comparison: the file holds the exact numbers.
 */
#include "TextBaseline.h"

#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>
#include <tuple>

namespace textbaseline {
namespace {

// Each line starts with "#", which is how read() knows to skip it. write() fills %1 with the
// tolerance.
const QString Header = QStringLiteral(
    "# The texts the program's windows draw, from the drawing records of their charts and picture\n"
    "# boxes. Written by scripts/baselines; a deliberate change of a window writes it anew.\n"
    "# [<window> | <size> | <locale>], then the window's size in pixels, then one line a text:\n"
    "# <surface> <x> <y> <w> <h> \"<text>\" (chart boxes in the chart's pixels, picture-box texts'\n"
    "# ink in the trace-view control's). Each number may differ by %1 pixels from the drawn one.\n");

QString quoted(const QString& text)
{
    QString escaped = text;
    // Backslashes are doubled first; done later, this would also double the ones put in for
    // quotes, line breaks and tabs. Escaping the line break keeps a text on one line, as read()
    // needs.
    escaped.replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\""));
    escaped.replace(u'\n', QStringLiteral("\\n")).replace(u'\t', QStringLiteral("\\t"));
    return u'"' + escaped + u'"';
}

// Undoes quoted() for a text whose outer quotes are already off. It goes through once from left to
// right, so a doubled backslash followed by "n" gives a backslash and an "n", not a line break, as
// separate replacements could.
QString unquoted(const QString& text)
{
    QString plain;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A backslash at the very end has nothing to escape and is kept as it is.
        if (text[i] != u'\\' || i + 1 == text.size()) {
            plain += text[i];
            continue;
        }
        const QChar next = text[++i];
        plain += next == u'n' ? QChar(u'\n') : next == u't' ? QChar(u'\t') : next;
    }
    return plain;
}

QString line(const BaselineText& text)
{
    // The text is filled in last, so a "%1" inside it is not taken for a placeholder by a later
    // arg().
    return QStringLiteral("%1 %2 %3 %4 %5 %6")
        .arg(text.surface)
        .arg(text.rect.x())
        .arg(text.rect.y())
        .arg(text.rect.width())
        .arg(text.rect.height())
        .arg(quoted(text.text));
}

QString numbers(const QRect& rect)
{
    return QStringLiteral("%1 %2 %3 %4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

bool near(int a, int b)
{
    // The limit itself still counts as near: with a tolerance of 2, 10 and 12 match but 10 and 13
    // do not.
    return std::abs(a - b) <= Tolerance;
}

bool near(const QRect& a, const QRect& b)
{
    // Each number is judged by itself, so with x and width both 2 larger the right edge may lie 4
    // pixels off.
    return near(a.x(), b.x()) && near(a.y(), b.y()) && near(a.width(), b.width())
        && near(a.height(), b.height());
}

// Reading order: surface by surface, top to bottom, left to right.
bool before(const BaselineText& a, const BaselineText& b)
{
    const auto key = [](const BaselineText& t) {
        // The text comes last to settle the order of different texts that start at the same point,
        // so the file does not depend on the order of drawing.
        return std::make_tuple(t.surface, t.rect.top(), t.rect.left(), t.text);
    };
    return key(a) < key(b);
}

} // namespace

QString write(const QList<BaselineSection>& sections)
{
    QString text = Header.arg(Tolerance);
    for (const BaselineSection& section : sections) {
        text += QStringLiteral("\n[%1]\nsize %2 %3\n")
                    .arg(section.heading)
                    .arg(section.size.width())
                    .arg(section.size.height());
        QList<BaselineText> texts = section.texts;
        std::sort(texts.begin(), texts.end(), before);
        for (const BaselineText& drawn : texts)
            text += line(drawn) + u'\n';
    }
    return text;
}

ReadResult read(const QString& text, const QString& fileName)
{
    static const QRegularExpression heading(QStringLiteral("^\\[(.+)\\]$"));
    static const QRegularExpression size(QStringLiteral("^size (\\d+) (\\d+)$"));
    // The position may be negative, the size may not. Between the quotes stands either a plain
    // character or a backslash with its partner, so an escaped quote does not end the text.
    static const QRegularExpression drawn(
        QStringLiteral("^(\\S+) (-?\\d+) (-?\\d+) (\\d+) (\\d+) \"((?:[^\"\\\\]|\\\\.)*)\"$"));
    ReadResult result;
    const auto fail = [&](int number, const QString& what) {
        // Drops the sections read so far: a result carries either sections or an error, not part
        // of a file.
        result.sections.clear();
        result.error = QStringLiteral("%1:%2: %3; %4").arg(fileName).arg(number).arg(what, RewriteHint);
        return result;
    };
    const QStringList lines = text.split(u'\n');
    // False only between a heading and its size line. It starts true because no section is waiting
    // for a size yet.
    bool sized = true;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& current = lines[i];
        const int number = int(i) + 1;
        if (current.isEmpty() || current.startsWith(u'#'))
            continue;
        if (const QRegularExpressionMatch match = heading.match(current); match.hasMatch()) {
            if (!sized)
                return fail(number, QStringLiteral("the section before has no size line"));
            const QString name = match.captured(1);
            if (std::any_of(result.sections.cbegin(), result.sections.cend(),
                    [&](const BaselineSection& section) { return section.heading == name; }))
                return fail(number, QStringLiteral("a second section [%1]").arg(name));
            result.sections.append({name, {}, {}});
            sized = false;
        } else if (const QRegularExpressionMatch match = size.match(current); match.hasMatch() && !sized) {
            // Taken only while a section waits for its size; a second size line, or one before any
            // heading, falls through to the error below.
            result.sections.last().size = QSize(match.captured(1).toInt(), match.captured(2).toInt());
            sized = true;
        } else if (const QRegularExpressionMatch match = drawn.match(current);
                   match.hasMatch() && sized && !result.sections.isEmpty()) {
            result.sections.last().texts.append({match.captured(1),
                QRect(match.captured(2).toInt(), match.captured(3).toInt(), match.captured(4).toInt(),
                    match.captured(5).toInt()),
                unquoted(match.captured(6))});
        } else {
            return fail(number, QStringLiteral("not a section, size or text line: %1").arg(current));
        }
    }
    // Inside the loop a missing size is noticed only at the next heading, so the last section is
    // checked here.
    if (!sized)
        return fail(int(lines.size()), QStringLiteral("the last section has no size line"));
    // A file of nothing but comments and blank lines is an error too, not a baseline without
    // windows.
    if (result.sections.isEmpty())
        return fail(1, QStringLiteral("no section"));
    return result;
}

ReadResult readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, QStringLiteral("%1: %2; %3").arg(path, file.errorString(), RewriteHint)};
    return read(QString::fromUtf8(file.readAll()), path);
}

QStringList differences(const BaselineSection& baseline, const BaselineSection& drawn)
{
    QStringList found;
    if (!near(baseline.size.width(), drawn.size.width())
        || !near(baseline.size.height(), drawn.size.height()))
        found << QStringLiteral("size %1 x %2, the baseline's %3 x %4")
                     .arg(drawn.size.width())
                     .arg(drawn.size.height())
                     .arg(baseline.size.width())
                     .arg(baseline.size.height());
    QList<BaselineText> unmatched = drawn.texts;
    QList<BaselineText> lost;
    // Hands out the first unmatched text that fits and removes it, so repeated texts pair one to
    // one: two "0" in the baseline against a single drawn "0" leave one lost.
    const auto take
        = [&unmatched](const std::function<bool(const BaselineText&)>& fits) -> std::optional<BaselineText> {
        const auto found = std::find_if(unmatched.begin(), unmatched.end(), fits);
        if (found == unmatched.end())
            return std::nullopt;
        const BaselineText text = *found;
        unmatched.erase(found);
        return text;
    };
    // The whole baseline goes through the strict match before any looser one. Say "0" is expected
    // at y 10 and y 50 but drawn only at y 50: the second pairs here and the first is lost. In a
    // single pass the first would claim the drawn "0" as moved and leave the second without its
    // match.
    for (const BaselineText& expected : baseline.texts) {
        if (!take([&](const BaselineText& t) {
                return t.surface == expected.surface && t.text == expected.text
                    && near(t.rect, expected.rect);
            }))
            lost << expected;
    }
    for (const BaselineText& expected : lost) {
        // The same text at any distance counts as moved. Only when there is none is a different
        // text in nearly the same box reported as changed, such as "-21 dBm" where "-20 dBm"
        // stood.
        if (const auto moved = take([&](const BaselineText& t) {
                return t.surface == expected.surface && t.text == expected.text;
            }))
            found << QStringLiteral("moved: %1, the baseline's %2").arg(line(*moved), numbers(expected.rect));
        else if (const auto changed = take([&](const BaselineText& t) {
                     return t.surface == expected.surface && near(t.rect, expected.rect);
                 }))
            found << QStringLiteral("changed: %1, the baseline's %2")
                         .arg(line(*changed), quoted(expected.text));
        else
            found << QStringLiteral("missing: %1").arg(line(expected));
    }
    // Whatever no baseline text has claimed by now was drawn in addition.
    for (const BaselineText& extra : unmatched)
        found << QStringLiteral("new: %1").arg(line(extra));
    return found;
}

} // namespace textbaseline

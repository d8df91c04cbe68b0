/*
 * Matches a text against a wildcard pattern in two steps. piecesOf cuts the pattern into pieces
 * with their letters already case folded, using readSet for bracketed sets. matchesLike then walks
 * the text and the pieces together, asking pieceTakes about one character at a time, and succeeds
 * only when both are used up.
 */
#include "LikePattern.h"

#include <QList>

namespace datacontrol {
namespace like_pattern {

// One position of a pattern: a literal character, any one character, a digit, a run, or a set.
struct PatternPiece
{
    enum class Kind
    {
        Literal,
        AnyOne,
        Digit,
        AnyRun,
        Set
    };
    Kind kind = Kind::Literal;
    QChar literal;
    bool negated = false;
    // Inclusive pairs of folded characters; a single character is a pair of itself.
    QList<std::pair<QChar, QChar>> ranges;
};

QChar folded(QChar c)
{
    return c.toCaseFolded();
}

// The set that starts at the [ at `start`; `end` is set past its ]. False when it never closes.
bool readSet(const QString& pattern, qsizetype start, PatternPiece& piece, qsizetype& end)
{
    qsizetype at = start + 1;
    piece.kind = PatternPiece::Kind::Set;
    if (at < pattern.size() && pattern.at(at) == QLatin1Char('!')) {
        piece.negated = true;
        ++at;
    }
    while (at < pattern.size() && pattern.at(at) != QLatin1Char(']')) {
        const QChar low = folded(pattern.at(at));
        // A range needs a character after the dash that is not the ]: [a-c] gives the pair a to c,
        // while [a-] gives a and - as two single characters.
        if (at + 2 < pattern.size() && pattern.at(at + 1) == QLatin1Char('-')
            && pattern.at(at + 2) != QLatin1Char(']')) {
            piece.ranges.append({low, folded(pattern.at(at + 2))});
            at += 3;
        } else {
            piece.ranges.append({low, low});
            ++at;
        }
    }
    if (at >= pattern.size())
        return false;
    end = at + 1;
    return true;
}

QList<PatternPiece> piecesOf(const QString& pattern)
{
    QList<PatternPiece> pieces;
    for (qsizetype at = 0; at < pattern.size();) {
        PatternPiece piece;
        const QChar c = pattern.at(at);
        // readSet moves this past the ] only when the set closes. For "[ab" it stays, and [, a and
        // b become three literal pieces.
        qsizetype next = at + 1;
        if (c == QLatin1Char('*'))
            piece.kind = PatternPiece::Kind::AnyRun;
        else if (c == QLatin1Char('?'))
            piece.kind = PatternPiece::Kind::AnyOne;
        else if (c == QLatin1Char('#'))
            piece.kind = PatternPiece::Kind::Digit;
        else if (c != QLatin1Char('[') || !readSet(pattern, at, piece, next))
            piece = PatternPiece {PatternPiece::Kind::Literal, folded(c), false, {}};
        pieces.append(piece);
        at = next;
    }
    return pieces;
}

bool pieceTakes(const PatternPiece& piece, QChar c)
{
    switch (piece.kind) {
    case PatternPiece::Kind::Literal:
        return folded(c) == piece.literal;
    case PatternPiece::Kind::AnyOne:
        return true;
    case PatternPiece::Kind::Digit:
        return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    case PatternPiece::Kind::Set: {
        const QChar f = folded(c);
        bool inSet = false;
        for (const auto& [low, high] : piece.ranges)
            inSet = inSet || (f >= low && f <= high);
        // An empty set follows from this too: [] takes no character, [!] takes any.
        return inSet != piece.negated;
    }
    case PatternPiece::Kind::AnyRun:
        break;
    }
    return false;
}

} // namespace like_pattern

bool matchesLike(const QString& text, const QString& pattern)
{
    using namespace like_pattern;
    const QList<PatternPiece> pieces = piecesOf(pattern);
    // Matching with backtracking to the last run: linear in practice for "*text*" patterns.
    qsizetype t = 0;
    qsizetype p = 0;
    qsizetype runPiece = -1;
    qsizetype runText = 0;
    while (t < text.size()) {
        if (p < pieces.size() && pieces.at(p).kind == PatternPiece::Kind::AnyRun) {
            runPiece = p++;
            runText = t;
        } else if (p < pieces.size() && pieceTakes(pieces.at(p), text.at(t))) {
            ++p;
            ++t;
        } else if (runPiece >= 0) {
            // Lets the last run take one more character and tries the pieces after it again. For
            // "abcbd" and "*bd", the b at 1 fits but the c at 2 is not d, so t restarts at 2; from
            // 3 both b and d fit.
            p = runPiece + 1;
            t = ++runText;
        } else {
            return false;
        }
    }
    // Runs may be empty, so "ab" still fits "ab**".
    while (p < pieces.size() && pieces.at(p).kind == PatternPiece::Kind::AnyRun)
        ++p;
    return p == pieces.size();
}

} // namespace datacontrol

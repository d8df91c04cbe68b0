#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <ostream>

class QMdiArea;
class QMdiSubWindow;

// The Window menu's arrangements from every state the children can be in, as the programs' own
// frames are tested with them.
namespace arrangetests {

enum class Arrangement
{
    Cascade,
    TileHorizontal,
    TileVertical,
    ArrangeIcons
};

enum class StartingState
{
    Normal, // three children as they opened
    Maximised, // the first maximised, the others opened after it, so maximised too
    Minimised, // three children, the first minimised
    Mixed // the first minimised, the second maximised, the third opened maximised
};

struct ArrangeCase
{
    Arrangement arrangement;
    StartingState state;
};

QList<ArrangeCase> everyCase();
QString nameOf(const ArrangeCase& arrangeCase);
void PrintTo(const ArrangeCase& arrangeCase, std::ostream* out);

// Opens three children through openOne, the program's own way of opening one, and brings them
// into the state.
void bringInto(QMdiArea& area, StartingState state, const std::function<void()>& openOne);

// Every child of the arrangement normal, with its own title bar above its inside, whole inside
// the area, apart from the others; minimised children stay icons (along the bottom edge once
// their icons are arranged). Then a click on another arranged child's title bar makes it the
// active one and maximises nothing.
void expectArranged(QMdiArea& area, Arrangement arrangement);

} // namespace arrangetests

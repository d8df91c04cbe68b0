/*
 * Writes two small cable lists with different keys so that each opens in its own layout, then
 * resizes both windows and reads the column widths back from the grid cells. The global
 * Instrument_Family is changed between the resizes, so a rule that followed it would stretch the
 * wrong column.
 */
#include "BrevikFixture.h"

#include <QMdiSubWindow>

#include <gtest/gtest.h>

namespace {

using brevik::ListLayout;

// An old-layout and a current-layout list open side by side, each widened while the program-wide
// family is the other one's: each window's last column takes the room, the others keep theirs.
class CableWindowsOwnResizeRule : public BrevikFrame
{
protected:
    brevik::frmDocument* open(const char* name, const QByteArray& cable)
    {
        const QString list = path(QLatin1String(name));
        // The function returns a value, so ASSERT_TRUE would not compile here; a failed write is
        // recorded and the open still goes ahead.
        EXPECT_TRUE(
            testsupport::writeFileBytes(list, "[File Information]\r\nFileType=COAX\r\n[RG58]\r\n" + cable));
        frame->Open_List_File(list);
        return active();
    }

    static void widen(brevik::frmDocument& document)
    {
        document.parentWidget()->resize(1400, 500);
        QCoreApplication::sendPostedEvents();
    }

    static int width(brevik::frmDocument& document, int col)
    {
        return document.sheet().cells().colWidth(col);
    }
};

TEST_F(CableWindowsOwnResizeRule, EachWindowFitsItsOwnLastColumn)
{
    start();
    brevik::frmDocument* old = open("old.lst", "PropagationVelocity= .66\r\nInsertionLoss= .5\r\n");
    brevik::frmDocument* current = open("current.lst", "PropagationVelocity= .66\r\nFreq 1 (MHz)= 1000\r\n");
    ASSERT_EQ(old->sheet().layout(), ListLayout::Old);
    ASSERT_EQ(current->sheet().layout(), ListLayout::Current);
    const int base = current->sheet().Base_Col_Width();
    // Measured before any resize. Column 5 is the last one of the old layout, so it is the column
    // that would grow here if the old rule were applied.
    const int fifthColumn = width(*current, 5);

    brevik::Instrument_Family = 0;
    widen(*current);
    EXPECT_EQ(width(*current, 5), fifthColumn) << "the current window's fifth column keeps its width";
    EXPECT_GT(width(*current, 9), 8 * base) << "its description column takes the room";

    brevik::Instrument_Family = 23;
    widen(*old);
    EXPECT_GT(width(*old, 5), 4 * old->sheet().Base_Col_Width())
        << "the old window's last column takes the room";
}

} // namespace

/*
 * Checks that Qt keys, mouse buttons and modifiers are translated to the numeric codes the
 * platform uses, with 0 for a key such as Eacute that has none.
 */
#include "InputCodes.h"

#include <gtest/gtest.h>

TEST(InputCodes, KeysButtonsAndShiftGiveThePlatformsCodes)
{
    EXPECT_EQ(ui::keyCode(Qt::Key_Left), 37);
    EXPECT_EQ(ui::keyCode(Qt::Key_Right), 39);
    EXPECT_EQ(ui::keyCode(Qt::Key_A), 65);
    EXPECT_EQ(ui::keyCode(Qt::Key_7), 55);
    EXPECT_EQ(ui::keyCode(Qt::Key_F2), 113);
    EXPECT_EQ(ui::keyCode(Qt::Key_Eacute), 0);
    EXPECT_EQ(ui::buttonCode(Qt::LeftButton), 1);
    EXPECT_EQ(ui::buttonCode(Qt::RightButton), 2);
    EXPECT_EQ(ui::buttonCode(Qt::MiddleButton), 4);
    // Codes of several buttons combine as bits: left 1 and middle 4 give 5.
    EXPECT_EQ(ui::buttonsCode(Qt::LeftButton | Qt::MiddleButton), 5);
    EXPECT_EQ(ui::shiftCode(Qt::ShiftModifier | Qt::AltModifier), 5);
    EXPECT_EQ(ui::shiftCode(Qt::ControlModifier), 2);
}

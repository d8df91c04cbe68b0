/*
 * Checks that a cable velocity left empty or missing in a list file opens as an empty cell, not as
 * 0, and is saved as an empty value, while a real 0 is shown and then refused by the save. Each
 * case builds a three-cable file, opens it, compares the grid, then saves under a second name. The
 * cases run for both list layouts and under two regional number formats.
 */
#include "BrevikTransfer.h"

#include <ListRoundTrip.h>
#include <RegionalNumbers.h>
#include <gtest/gtest.h>

namespace {

using namespace Qt::Literals::StringLiterals;
using brevik::ListLayout;

// Three cables of one layout, the second with the case's velocity line.
struct VelocityCase
{
    const char* name;
    ListLayout layout;
    const char* line; // the second cable's velocity line, "" for none
    const char* shown; // row 2's Prop. Vel. after the open, in "." form
    const char* refusal; // the save's, "" when the list saves
};

// Both layouts get the same header, so the editor has to tell them apart by the keys inside the
// cable sections. An empty line in the case drops the key altogether: [LMR400] is then followed
// directly by the rest of its values.
QByteArray threeCablesWith(const VelocityCase& c)
{
    const QByteArray rest = c.layout == ListLayout::Current
        ? "Freq 1 (MHz)= 1000\r\nInsert. Loss 1 (dB/m)=0.1\r\n"
        : "InsertionLoss= .5\r\nFrequency=1000\r\nDescription=\r\n";
    QByteArray list = "[File Information]\r\nFileType=COAX\r\n";
    for (const char* cable : {"RG58", "LMR400", "LDF4"}) {
        const QByteArray velocity
            = QByteArray(cable) == "LMR400" ? QByteArray(c.line) : "PropagationVelocity= .8\r\n";
        list += "[" + QByteArray(cable) + "]\r\n" + velocity + rest;
    }
    return list;
}

class EmptyVelocityReopensEmpty : public BrevikFrame,
                                  public testing::WithParamInterface<std::tuple<VelocityCase, const char*>>
{
};

TEST_P(EmptyVelocityReopensEmpty, OpenThenSaveAsKeepsTheVelocityAsTheFileHeldIt)
{
    const auto& [c, locale] = GetParam();
    // Set before the window starts and held to the end of the test, so the open, the grid texts
    // and the save all run under the case's number format.
    const regionalnumbers::LocaleScope scope(locale);
    const QString opened = path(QStringLiteral("opened.lst"));
    ASSERT_TRUE(testsupport::writeFileBytes(opened, threeCablesWith(c)));
    start();
    frame->Open_List_File(opened);
    ASSERT_EQ(active()->sheet().layout(), c.layout);
    const grid::GridModel& cells = active()->sheet().cells();
    EXPECT_EQ(cells.textMatrix(2, 2), editortests::shownDecimal(QLatin1String(c.shown)));
    // The cable after the odd one must keep its own velocity: .8 in the file is shown with three
    // decimals, so a value lost in row 2 has not shifted row 3.
    EXPECT_EQ(cells.textMatrix(3, 2), editortests::shownDecimal(u"0.800"_s));

    const QString saved = path(QStringLiteral("saved.lst"));
    user.queueFiles({saved});
    triggerMenu("mnuFileSaveAs");
    // A refused save ends the test here, as the checks below expect no message and a written file.
    if (*c.refusal != '\0') {
        EXPECT_EQ(
            editortests::lastMessage(user), "Error saving " + saved + "\r\n" + QLatin1String(c.refusal));
        return;
    }
    EXPECT_TRUE(user.messages().isEmpty()) << editortests::allMessages(user);
    // A missing velocity line also comes back as a key with nothing after it, so the empty and
    // missing cases share this check.
    EXPECT_TRUE(testsupport::fileBytes(saved).contains("[LMR400]\r\nPropagationVelocity=\r\n"));
}

const char* const ZeroRefused = "Row 2, Prop. Vel.: must be above 0 and at most 1.";

// Six cases times two locales make twelve tests.
INSTANTIATE_TEST_SUITE_P(Layouts, EmptyVelocityReopensEmpty,
    testing::Combine(
        testing::Values(
            VelocityCase {"current_empty", ListLayout::Current, "PropagationVelocity=\r\n", "", ""},
            VelocityCase {"current_missing", ListLayout::Current, "", "", ""},
            VelocityCase {"old_empty", ListLayout::Old, "PropagationVelocity=\r\n", "", ""},
            VelocityCase {"old_missing", ListLayout::Old, "", "", ""},
            // A velocity of 0 is one the list holds, and still refused.
            VelocityCase {
                "current_zero", ListLayout::Current, "PropagationVelocity= 0\r\n", "0.000", ZeroRefused},
            VelocityCase {"old_zero", ListLayout::Old, "PropagationVelocity=0\r\n", "0.000", ZeroRefused}),
        testing::Values(regionalnumbers::Plain.name, regionalnumbers::German.name)),
    editortests::withLocale<VelocityCase>);

} // namespace

/*
 * Checks how a platform filter string, in which descriptions and patterns alternate between bars,
 * becomes a list of Qt name filters, and how a selection is found again in such a list. The table
 * of cases compares the qtFilter text of the parsed entries, order included. The selection test
 * parses one string of four pairs and looks up indexes in it.
 */
#include "NameFilters.h"

#include <gtest/gtest.h>

namespace {

struct FilterCase
{
    QString platform;
    QStringList qt;
};

void PrintTo(const FilterCase& c, std::ostream* os)
{
    *os << '"' << c.platform.toStdString() << '"';
}

class UiServiceNameFilters : public testing::TestWithParam<FilterCase>
{
};

TEST_P(UiServiceNameFilters, ConvertFromThePlatformForm)
{
    QStringList qtFilters;
    for (const ui::NameFilter& filter : ui::nameFilters(GetParam().platform))
        qtFilters.append(filter.qtFilter);
    EXPECT_EQ(qtFilters, GetParam().qt);
}

// The pattern "*.*" and an empty pattern both become "*", semicolons with or without a blank after
// them become single spaces, a trailing bar adds no entry, and a description with no bar after it
// gives no filter.
INSTANTIATE_TEST_SUITE_P(Filters, UiServiceNameFilters,
    testing::Values(FilterCase {"All Files (*.*)|*.*|Data Files(*.dat)|*.dat",
                        {"All Files (*.*) (*)", "Data Files(*.dat) (*.dat)"}},
        FilterCase {"GPS Tester Files (*.GPST)|*.gpst|", {"GPS Tester Files (*.GPST) (*.gpst)"}},
        FilterCase {"All TLRA Files(*.dat,*.pm)|*.dat;*.pm; *.iDEN",
            {"All TLRA Files(*.dat,*.pm) (*.dat *.pm *.iDEN)"}},
        FilterCase {"Empty|", {"Empty (*)"}}, FilterCase {"Lone description", {}}, FilterCase {"", {}}));

TEST(UiServiceNameFilterSelection, IsFoundByWholeFilterOrByTheTextShown)
{
    // Entries 1 and 3 share a description, so only the whole filter text tells them apart. The
    // padded name is found with its runs of blanks reduced to one.
    const QList<ui::NameFilter> filters = ui::nameFilters(
        u"All Files (*.*)|*.*|Data Files(*.dat)|*.dat|  Spaced   Name |*.x|Data Files(*.dat)|*.pm");
    EXPECT_EQ(ui::indexOfSelected(filters, "Data Files(*.dat) (*.dat)"), 1);
    EXPECT_EQ(ui::indexOfSelected(filters, "Data Files(*.dat) (*.pm)"), 3);
    EXPECT_EQ(ui::indexOfSelected(filters, "All Files (*.*)"), 0);
    EXPECT_EQ(ui::indexOfSelected(filters, "Spaced Name"), 2);
    EXPECT_EQ(ui::indexOfSelected(filters, "Other"), -1);
}

} // namespace

#include "WaveguideTransfer.h"

#include <gtest/gtest.h>

namespace {

// Where the uploaded window comes from.
enum class Window
{
    FileNew, // 50 rows
    QueryOfFive, // an entry-form instrument holding "WG 1" to "WG 5": 175 rows, 170 nameless zeros
    QueryOfNone, // an entry-form instrument holding none: 175 nameless zeros
    OpenedList, // a list of one waveguide: a count of 24 over 175 rows
};

struct FilledRow
{
    int row;
    QStringList cells; // name, cut-off, loss
};

struct NamedRowsCase
{
    const char* name;
    Window window;
    QList<FilledRow> filled;
    const char* model; // the instrument uploaded to: R470H takes the block, VK5093H entries
    int count;
    QStringList names; // of the records the instrument holds afterwards, from the first
};

// A waveguide list uploaded: it goes out up to its last named row. A row of numbers without a
// name is not an entry, a named row below an unnamed one goes with the rows above it, and the
// block of a list with no name at all is the instrument's whole 175.
class BlockCountsNamedRows : public WaveguideTransfer, public testing::WithParamInterface<NamedRowsCase>
{
protected:
    void openWindow(Window window)
    {
        switch (window) {
        case Window::FileNew:
            triggerMenu("mnuFileNew");
            return;
        case Window::QueryOfFive:
        case Window::QueryOfNone: {
            std::vector<sim::SimWaveguide> held;
            for (int n = 1; window == Window::QueryOfFive && n <= 5; ++n)
                held.push_back({"WG " + QByteArray::number(n), 6500000, 10000});
            startInstrument("VK5093H", held);
            triggerMenu("mnuToolsQuery");
            ASSERT_EQ(lastMessage(), "Waveguide query completed!");
            ASSERT_FALSE(cell(175, 2).isEmpty()) << "the query fills every row";
            return;
        }
        case Window::OpenedList: {
            const QString list = path(QStringLiteral("one.lst"));
            ASSERT_TRUE(testsupport::writeFileBytes(list,
                "[File Information]\r\nFileType=Waveguide\r\n[WR90]\r\nDtfWgCutoffFreq= 6.557\r\n"
                "dtfWgInsertionLoss= .11\r\n"));
            frame->Open_List_File(list);
            ASSERT_EQ(active()->sheet().List_Total(), 24);
            return;
        }
        }
    }

    // What the instrument was sent and holds afterwards: the count and the records' names.
    void expectReceived(const NamedRowsCase& c)
    {
        const bool block = QByteArray(c.model) == "R470H";
        if (block) {
            ASSERT_EQ(engine->uploads().size(), 1u);
            const QByteArray sent = engine->uploads().front().bytes;
            EXPECT_EQ(quint8(sent.at(3)), c.count) << "the block's count";
            EXPECT_EQ(active()->sheet().List_Total(), c.count);
        } else {
            EXPECT_EQ(received(0x85).size(), c.count) << "one message an entry";
        }
        const std::vector<sim::SimWaveguide>& held = engine->waveguideList().waveguides;
        ASSERT_EQ(int(held.size()), c.count);
        QStringList names;
        for (const sim::SimWaveguide& waveguide : held)
            names << QString::fromLatin1(waveguide.name).remove(QChar(0)).trimmed();
        while (!names.isEmpty() && names.last().isEmpty())
            names.removeLast();
        EXPECT_EQ(names, c.names);
    }
};

TEST_P(BlockCountsNamedRows, TheCountEndsAtTheLastNamedRow)
{
    const NamedRowsCase& c = GetParam();
    startInstrument(c.model);
    start();
    openWindow(c.window);
    for (const FilledRow& row : c.filled)
        fillRow(row.row, row.cells);
    // The instrument the list goes to, holding a list of its own.
    startInstrument(c.model, std::vector<sim::SimWaveguide>(60, sim::SimWaveguide {"OLD", 1000000, 10000}));
    triggerMenu("mnuToolsUpload");

    EXPECT_EQ(lastMessage(), "Waveguide upload completed!");
    expectReceived(c);
}

const QStringList FiveQueried {"WG 1", "WG 2", "WG 3", "WG 4", "WG 5"};

INSTANTIATE_TEST_SUITE_P(BlockCountsNamedRows, BlockCountsNamedRows,
    testing::Values(NamedRowsCase {"block_query_of_five", Window::QueryOfFive, {}, "R470H", 5, FiveQueried},
        NamedRowsCase {"block_file_new_numbers_below_the_names", Window::FileNew,
            {{1, {"WR90", "6.557", "0.11"}}, {2, {"WR62", "9.486", "0.2"}}, {3, {"", "1", "0.1"}}}, "R470H",
            2, {"WR90", "WR62"}},
        NamedRowsCase {"block_file_new_name_below_a_gap", Window::FileNew,
            {{1, {"WR90", "6.557", "0.11"}}, {2, {"WR62", "9.486", "0.2"}}, {4, {"WR4", "1", ""}},
                {6, {"", "2", "0.3"}}},
            "R470H", 4, {"WR90", "WR62", "", "WR4"}},
        NamedRowsCase {"block_query_name_below_a_gap", Window::QueryOfFive, {{8, {"WR8", "8", "0.1"}}},
            "R470H", 8, FiveQueried + QStringList {"", "", "WR8"}},
        NamedRowsCase {"block_row_one_empty_name_below", Window::FileNew, {{3, {"WR3", "3", "0.1"}}}, "R470H",
            3, {"", "", "WR3"}},
        NamedRowsCase {
            "block_row_one_empty_nothing_named", Window::FileNew, {{2, {"", "2", "0.1"}}}, "R470H", 175, {}},
        NamedRowsCase {"block_query_of_none", Window::QueryOfNone, {}, "R470H", 175, {}},
        // Entries go out by their number: the document's count, on to the last named row below it.
        NamedRowsCase {"entries_query_of_five", Window::QueryOfFive, {}, "VK5093H", 175, FiveQueried},
        NamedRowsCase {"entries_file_new_numbers_below_the_names", Window::FileNew,
            {{1, {"WR90", "6.557", "0.11"}}, {3, {"", "1", "0.1"}}}, "VK5093H", 50, {"WR90"}},
        NamedRowsCase {"entries_opened_list_numbers_below_its_count", Window::OpenedList,
            {{30, {"", "5.26", "0.3"}}}, "VK5093H", 24, {"WR90"}},
        NamedRowsCase {"entries_opened_list_name_below_its_count", Window::OpenedList,
            {{30, {"WR30", "5.26", "0.3"}}}, "VK5093H", 30,
            QStringList {"WR90"} + QStringList(28, QString()) + QStringList {"WR30"}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

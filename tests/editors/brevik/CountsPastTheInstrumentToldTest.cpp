/*
 * Uploads lists of numbered cables to the simulated instrument and checks the warning for a list
 * that is too long against what the instrument then holds. The parameterised test reads recorded
 * messages and the received cables, while the last test puts up real message boxes to see that the
 * text fits. Both build the expected wording with the same helper.
 */
#include "BrevikTransfer.h"

#include <ShownMessageBoxes.h>
#include <WhileAsked.h>
#include <gtest/gtest.h>

namespace {

// The text is compared whole, so the two spaces before 125 and the line break count.
QString cutWarning(const QString& firstLeftOut, int row)
{
    return QStringLiteral(
        "Warning - Only the first  125 cables will be uploaded!\r\nThe first cable left out is \"%1\" "
        "in row %2.")
        .arg(firstLeftOut)
        .arg(row);
}

QStringList numberedNames(int count)
{
    QStringList names;
    // Numbering starts at 1, so a cable's number is also its row: the first one past the limit is
    // Cable 126 in row 126.
    for (int n = 1; n <= count; ++n)
        names << QStringLiteral("Cable %1").arg(n);
    return names;
}

// A list the window holds, one past the instrument's 125 and more: what is said before the list
// goes out, and which cables go.
struct CountCase
{
    const char* name;
    int cables;
    bool warned;
};

class CountsPastTheInstrumentToldCables : public BrevikTransfer,
                                          public ::testing::WithParamInterface<CountCase>
{
};

TEST_P(CountsPastTheInstrumentToldCables, OnlyTheFirst125GoAndTheFirstLeftOutIsNamedBefore)
{
    const CountCase& c = GetParam();
    startInstrument("R917H", "2.10");
    start();
    frame->Open_List_File(writeList(QStringLiteral("list.lst"), numberedNames(c.cables)));
    // Empty means that no warning came, which a plain count of 0 could not tell from a warning
    // shown before any list was received.
    std::optional<int> listsReceivedWhenWarned;
    const testsupport::WhileAsked reading(
        cutWarning("Cable 126", 126), [&] { listsReceivedWhenWarned = commandsReceived(0x50); });
    chooseUpload("cmdReplace");
    triggerMenu("mnuToolsUpload");

    EXPECT_EQ(lastMessage(), "Cable upload completed!");
    EXPECT_EQ(listsReceivedWhenWarned.has_value(), c.warned);
    if (c.warned) {
        EXPECT_EQ(*listsReceivedWhenWarned, 0) << "warned before anything was sent";
        // The completion message is the last one, so the warning is the one before it.
        const ui::ShownMessage& warning = user.messages()[user.messages().size() - 2];
        EXPECT_EQ(warning.icon, ui::vbExclamation);
        EXPECT_EQ(warning.buttons, ui::vbOKOnly);
        EXPECT_EQ(warning.title, "Cable Upload");
    }
    const std::vector<sim::SimCable>& received = engine->cableList().cables;
    // 125 cables give 125, and 126 or 130 are cut to 125. The assertion also keeps front() and
    // back() below from running on an empty list.
    ASSERT_EQ(received.size(), std::min<size_t>(size_t(c.cables), 125u));
    EXPECT_EQ(QByteArray(received.front().name).trimmed(), "Cable 1");
    EXPECT_EQ(QByteArray(received.back().name).trimmed(),
        QByteArray("Cable ") + QByteArray::number(received.size()));
}

INSTANTIATE_TEST_SUITE_P(Counts, CountsPastTheInstrumentToldCables,
    ::testing::Values(CountCase {"one_twenty_five", 125, false}, CountCase {"one_twenty_six", 126, true},
        CountCase {"one_thirty", 130, true}),
    [](const auto& info) { return std::string(info.param.name); });

using CountsPastTheInstrumentToldCablesDrawnWhole = BrevikTransfer;

TEST_F(CountsPastTheInstrumentToldCablesDrawnWhole, TheWarningShowsItsTextAndButton)
{
    startInstrument("R917H", "2.10");
    start();
    frame->Open_List_File(writeList(QStringLiteral("list.lst"), numberedNames(130)));
    chooseUpload("cmdReplace");
    shownboxes::RealMessageBoxes boxes(QStringLiteral("cable-upload-cut"));
    // Two answers are queued: one for the warning and one for the message that ends the upload.
    boxes.queueButton(QStringLiteral("OK"));
    boxes.queueButton(QStringLiteral("OK"));
    triggerMenu("mnuToolsUpload");
    ASSERT_FALSE(boxes.shown().isEmpty());
    EXPECT_EQ(boxes.shown()[0].text, cutWarning("Cable 126", 126).replace("\r\n", "\n"));
    EXPECT_TRUE(boxes.shown()[0].textWhole) << "the text is cut";
    EXPECT_EQ(boxes.shown()[0].buttons, QStringList {"OK"});
}

} // namespace

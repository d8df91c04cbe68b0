#include "BrevikTransfer.h"

#include <MessageBox.h>
#include <NamesToldBeforeUpload.h>
#include <frmInProgress.h>
#include <gtest/gtest.h>

namespace {

// Cut to the current record's 21 characters, the first name reads as the second.
const QString LongDocumentName = QStringLiteral("Heliax LDF4-50A 1/2in coax");
const char* const InstrumentsLongName = "Heliax LDF4-50A 1/2in";

struct MergedNameCase
{
    const char* name;
    const char* button; // of the upload choice
    QString ownName; // row 1's; row 2 holds "Own B"
    QString refusal; // empty: the list goes out
    QStringList sentNames; // the instrument's list afterwards, when it went out
};

// The instrument holds "7.5" and the long cable; the document two cables of its own. Added to
// the document, the instrument's cables must not give the instrument a name twice.
class AddUploadKeepsNamesOne : public BrevikTransfer, public ::testing::WithParamInterface<MergedNameCase>
{
};

TEST_P(AddUploadKeepsNamesOne, AMergedNameOfTheDocumentsIsRefusedBeforeTheHeader)
{
    const MergedNameCase& c = GetParam();
    startInstrument("R917H", "2.10",
        {simCable("7.5", 66000, 1000000000, 10000), simCable(InstrumentsLongName, 88000, 1000000000, 5000)});
    start();
    fillRow(1, {c.ownName, "0.8", "1000", "0.1"});
    fillRow(2, {"Own B", "0.8", "1000", "0.1"});
    const bool cut = c.ownName.size() > 21;
    if (cut)
        user.queueAnswer(ui::vbYes);
    chooseUpload(c.button);
    triggerMenu("mnuToolsUpload");

    EXPECT_FALSE(frame->progress().isVisible());
    ASSERT_EQ(user.messages().size(), cut ? 2 : 1) << editortests::allMessages(user);
    if (c.refusal.isEmpty()) {
        EXPECT_EQ(lastMessage(), "Cable upload completed!");
        QStringList stored;
        for (const sim::SimCable& cable : engine->cableList().cables)
            stored << QString::fromLatin1(cable.name).trimmed();
        EXPECT_EQ(stored, c.sentNames);
        return;
    }
    editortests::expectNamesRefused(user.messages().last(), c.refusal, QStringLiteral("Cable Upload"));
    // The merge read the instrument's list; no list went out and the instrument was let go.
    EXPECT_EQ(instrument.received(0x51).size(), 1);
    EXPECT_TRUE(instrument.received(0x50).isEmpty());
    EXPECT_GE(instrument.received(0xFF).size(), 1) << "remote mode is left";
    ASSERT_EQ(engine->cableList().cables.size(), 2u);
    EXPECT_EQ(engine->cableList().cables[0].name.trimmed(), "7.5");
    // Both rows stay in the document, to be renamed.
    EXPECT_EQ(cell(1, 1), c.ownName);
    EXPECT_EQ(cell(3, 1), "7.5");
    EXPECT_EQ(cell(4, 1), InstrumentsLongName);
    EXPECT_EQ(cell(3, 2), "0.660");
}

const QString SameAsMergedRow3
    = QStringLiteral("Row 3, Cable Name: the same name as row 1 on the instrument (\"7.5\").");

INSTANTIATE_TEST_SUITE_P(AddUploadKeepsNamesOne, AddUploadKeepsNamesOne,
    ::testing::Values(MergedNameCase {"add_equal_names", "cmdAppend", "7.5", SameAsMergedRow3, {}},
        MergedNameCase {"add_equal_but_for_trailing_blanks", "cmdAppend", "7.5  ", SameAsMergedRow3, {}},
        MergedNameCase {"add_equal_but_for_letter_case", "cmdAppend", "HELIAX ldf4-50a 1/2IN",
            QStringLiteral("Row 4, Cable Name: the same name as row 1 on the instrument (\"%1\").")
                .arg(InstrumentsLongName),
            {}},
        MergedNameCase {"add_equal_only_after_the_cut", "cmdAppend", LongDocumentName,
            QStringLiteral("Row 4, Cable Name: the same name as row 1 on the instrument (\"%1\").")
                .arg(InstrumentsLongName),
            {}},
        MergedNameCase {
            "add_other_names", "cmdAppend", "7.5 m", {}, {"7.5 m", "Own B", "7.5", InstrumentsLongName}},
        // Replace sends the document's list alone: the instrument's names are gone with it.
        MergedNameCase {"replace_equal_names", "cmdReplace", "7.5", {}, {"7.5", "Own B"}},
        MergedNameCase {"replace_equal_only_after_the_cut", "cmdReplace", LongDocumentName, {},
            {InstrumentsLongName, "Own B"}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

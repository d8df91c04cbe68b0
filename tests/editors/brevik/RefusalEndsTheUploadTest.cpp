#include "BrevikTransfer.h"

#include <frmInProgress.h>
#include <gtest/gtest.h>

namespace {

// A list refused before it goes out: the refusal is the only message, and what the document alone
// tells is refused before the port opens.
struct CableRefusalCase
{
    const char* name;
    brevik::ListLayout layout; // of the sheet; the family is the other layout's when it differs
    bool layoutMatches;
    QString velocity; // row 2's
    QString refusal;
    // The instrument had to be asked which list it takes, or the family its frequencies are
    // scaled for.
    bool portOpened;
};

class RefusalEndsTheUploadCables : public BrevikTransfer,
                                   public ::testing::WithParamInterface<CableRefusalCase>
{
};

TEST_P(RefusalEndsTheUploadCables, WithItsOwnMessageOnly)
{
    const CableRefusalCase& c = GetParam();
    startInstrument("R917H", "2.10");
    start();
    buildList(c.layout);
    if (!c.layoutMatches)
        brevik::Instrument_Family = 23;
    const bool current = c.layout == brevik::ListLayout::Current;
    fillRow(1, {"A", "0.8", current ? "1000" : "0.1", "0.1"});
    fillRow(2, {"B", c.velocity, current ? "1000" : "0.1", "0.1"});
    chooseUpload("cmdReplace");
    triggerMenu("mnuToolsUpload");

    ASSERT_EQ(user.messages().size(), 1) << editortests::allMessages(user);
    EXPECT_EQ(lastMessage(), c.refusal);
    EXPECT_FALSE(frame->progress().isVisible());
    EXPECT_TRUE(instrument.received(0x50).isEmpty());
    if (!c.portOpened) {
        EXPECT_TRUE(instrument.received().isEmpty()) << "the port never opened";
    }
}

INSTANTIATE_TEST_SUITE_P(RefusalEndsTheUpload, RefusalEndsTheUploadCables,
    ::testing::Values(CableRefusalCase {"current_not_a_number", brevik::ListLayout::Current, true, "0,7x",
                          "Row 2, Prop. Vel.: not a number.", true},
        CableRefusalCase {"current_velocity_above_one", brevik::ListLayout::Current, true, "1.5",
            "Row 2, Prop. Vel.: must be above 0 and at most 1.", true},
        CableRefusalCase {"old_negative_velocity", brevik::ListLayout::Old, true, "-1",
            "Row 2, Prop. Vel.: must be above 0 and at most 1.", false},
        CableRefusalCase {"old_list_for_a_current_instrument", brevik::ListLayout::Old, false, "0.8",
            "Choose the right cable list", true}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

/*
 * Uploads two-row lists in which one value of the second row cannot be taken by the simulated
 * instrument. The upload must end with a single message naming that row and column, with no list
 * stored on the instrument and the progress window gone.
 */
#include "WaveguideTransfer.h"

#include <frmInProgress.h>
#include <gtest/gtest.h>

namespace {

// A list the instrument's form refuses: the refusal is the upload's only message, and no byte of
// the list goes out; the instrument, asked for its form, is let go.
struct WaveguideRefusalCase
{
    const char* name;
    const char* model;
    // Name, cutoff and loss of the second row. Row 1 is always acceptable, so the refusal has to
    // name row 2.
    QStringList row2;
    QString refusal;
};

class RefusalEndsTheUploadWaveguides : public WaveguideTransfer,
                                       public testing::WithParamInterface<WaveguideRefusalCase>
{
};

TEST_P(RefusalEndsTheUploadWaveguides, WithItsOwnMessageOnly)
{
    const WaveguideRefusalCase& c = GetParam();
    startInstrument(c.model);
    start();
    triggerMenu("mnuFileNew");
    fillRow(1, {"A", "1", "0.1"});
    fillRow(2, c.row2);
    triggerMenu("mnuToolsUpload");

    ASSERT_EQ(user.messages().size(), 1) << editortests::allMessages(user);
    EXPECT_EQ(lastMessage(), c.refusal);
    EXPECT_TRUE(received(0x85).isEmpty());
    EXPECT_TRUE(engine->uploads().empty());
    EXPECT_GE(received(0xFF).size(), 1) << "remote mode is left";
    EXPECT_FALSE(frame->progress().isVisible());
}

// Each case spoils one value: a cutoff of 21.5 for the block form, "1x" that is no number, and a
// loss below zero. The column named in the refusal is the spoiled one.
INSTANTIATE_TEST_SUITE_P(RefusalEndsTheUpload, RefusalEndsTheUploadWaveguides,
    testing::Values(WaveguideRefusalCase {"block_cutoff_too_big", "R460H", {"B", "21.5", "0.1"},
                        "Row 2, WG Cutoff Freq.(GHz): the value does not fit the instrument's list."},
        WaveguideRefusalCase {"entry_cutoff_no_number", "VK5093H", {"B", "1x", "0.1"},
            "Row 2, WG Cutoff Freq.(GHz): the value does not fit the instrument's list."},
        WaveguideRefusalCase {"entry_negative_loss", "VK5093H", {"B", "1", "-0.01"},
            "Row 2, WG Loss(dB/m): the value does not fit the instrument's list."}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

#include "PellaroUnitFixture.h"

#include <MessageBox.h>
#include <NamesToldBeforeUpload.h>
#include <SignalBlock.h>
#include <frmMain.h>
#include <gtest/gtest.h>

namespace {

using pellarotest::record;

const QString LongStandard = QStringLiteral("GSM 900 extended band, region 1");

// A standard's name longer than the record's 24 bytes, as a file may hold it: asked about before the
// port opens; standards and their sub-bands share names, so nothing is refused for it.
struct SignalNameCase
{
    const char* name;
    int answer;
    bool sent;
};

class LongNamesToldSignals : public PellaroUnit, public ::testing::WithParamInterface<SignalNameCase>
{
};

TEST_P(LongNamesToldSignals, TheCutIsAskedBeforeThePortOpens)
{
    const SignalNameCase& c = GetParam();
    startUnit("R470H", "3.00");
    start();
    documentWith({record(LongStandard), record("GSM 900 extended band, r"), record("PCS")});
    chooseOverwrite();
    user.queueAnswer(c.answer);
    triggerMenu("mnuToolsUpload");

    ASSERT_FALSE(user.messages().isEmpty());
    editortests::expectNamesCutAsked(user.messages()[0], 24,
        {QStringLiteral("Record 1: \"%1\" as \"GSM 900 extended band, r\"").arg(LongStandard)},
        pellaro::frmMain::Title);
    EXPECT_EQ(commands().contains("4E"), c.sent);
    if (!c.sent) {
        EXPECT_EQ(user.messages().size(), 1) << "No sends nothing and says nothing more";
        return;
    }
    const QByteArray held = engine->signalStandards();
    ASSERT_GE(held.size(), 4 + 48);
    EXPECT_EQ(held.sliced(4 + 2, 24), "GSM 900 extended band, r");
    EXPECT_EQ(active()->table().SS_Table[0].Name, LongStandard) << "the table keeps the whole name";
}

INSTANTIATE_TEST_SUITE_P(LongNamesTold, LongNamesToldSignals,
    ::testing::Values(SignalNameCase {"yes_sends_the_cut", ui::vbYes, true},
        SignalNameCase {"no_sends_nothing", ui::vbNo, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A value the unit cannot take: the refusal is the upload's only message, before its port opens.
using RefusalEndsTheUploadSignals = PellaroUnit;

TEST_F(RefusalEndsTheUploadSignals, BeforeThePortOpensWithItsOwnMessageOnly)
{
    startUnit("R470H", "3.10");
    start();
    pellaro::SignalStandardEntry wide = record("WIDE");
    wide.StartChannel = 70000;
    documentWith({record("FIRST"), wide});
    chooseOverwrite();
    triggerMenu("mnuToolsUpload");

    ASSERT_EQ(user.messages().size(), 1);
    EXPECT_EQ(user.messages()[0].text,
        QStringLiteral("Record 2 (WIDE): Start Channel is out of range for the instrument."));
    EXPECT_EQ(commands(), (QStringList {"45", "FF"})) << "only the check of the unit before the options";
}

} // namespace

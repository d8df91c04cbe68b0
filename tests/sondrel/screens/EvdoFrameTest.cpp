/*
 * Checks what surrounds the graphs: the title, the set-up texts, and what is left when a
 * measurement failed. The status tests patch the bytes before loading, since the statuses decide
 * whether the trace is drawn at all; the others edit the loaded record or the control's state and
 * redraw. One test enters through the text loader instead, to show that a missing key does not cut
 * the drawing short.
 */
#include "EvdoScreenTest.h"
#include "SettingVocabulary.h"

#include <QFile>

#include <gtest/gtest.h>

namespace evdoframetest {

using namespace screenprimitives;
using evdofixtures::evdoRecord;

class EvdoFrame : public EvdoScreenTest
{
};

// One pair of statuses and whether the normal view appears. Either status above zero suppresses
// it, while a signal status of -1 does not.
struct StatusCase
{
    quint8 measurementStatus;
    qint16 signalStatus;
    bool drawn;
};

class EvdoFrameStatus : public EvdoFrame, public testing::WithParamInterface<StatusCase>
{
};

TEST_P(EvdoFrameStatus, AFailedMeasurementShowsOnlyItsMessage)
{
    const StatusCase c = GetParam();
    showParams(true);
    // The inner cast keeps the 16-bit pattern, so -1 goes in as 65535 and not as a sign-extended
    // 32-bit value.
    show(evdoRecord().u8(93, c.measurementStatus).u16(91, quint32(quint16(c.signalStatus))));
    EXPECT_EQ(panel().visible(), c.drawn);
    if (c.drawn) {
        EXPECT_EQ(findText(top(), QStringLiteral("No Measurement Data.")), nullptr);
        EXPECT_NE(findText(panel(), QStringLiteral("EvDO Measurement Summary")), nullptr);
        // The rest describes the failure screen and does not apply to a drawn trace.
        return;
    }
    // The holder must be empty, the panel hidden and the second box gone; the first box alone
    // carries the message.
    EXPECT_TRUE(texts(holder()).isEmpty()) << "no title and no set-up texts";
    EXPECT_TRUE(top().visible());
    EXPECT_FALSE(sub().visible());
    const Primitive* message = findText(top(), QStringLiteral("No Measurement Data."));
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->color, Red);
    EXPECT_EQ(ofColour(top(), Primitive::Kind::FilledBox, Black).size(), 1u) << "the black background";
    EXPECT_EQ(ofColour(top(), Primitive::Kind::Box, Black).size(), 1u) << "the frame";
    EXPECT_EQ(message->from.y(), 40);
}

// The first case fails through the measurement status alone, the second through the signal status
// alone, and the third shows that a negative signal status still draws.
INSTANTIATE_TEST_SUITE_P(Statuses, EvdoFrameStatus,
    testing::Values(StatusCase {1, 0, false}, StatusCase {0, 2, false}, StatusCase {0, -1, true}));

TEST_F(EvdoFrame, TheTitleEndsWithTheViewAndItsSlotOrPresentation)
{
    show(evdoRecord());
    state().Trace_Name = QStringLiteral("/home/field/evdo1.EVDO");
    // Pairs each view command with its title. The code-domain views add their presentation, the RF
    // views their slot, and the over-the-air view adds nothing.
    struct
    {
        void (sondrel::PlotCore::*command)();
        const char* title;
    } const cases[] = {
        {&sondrel::PlotCore::menuEvDOCDPMAC_Click, "EvDO-evdo1.EVDO(MAC)"},
        {&sondrel::PlotCore::menuEvDOCDPData_Click, "EvDO-evdo1.EVDO(Data)"},
        {&sondrel::PlotCore::menuEvDORFSpecActive_Click, "EvDO-evdo1.EVDO(Active)"},
        {&sondrel::PlotCore::menuEvDORFSpecIdle_Click, "EvDO-evdo1.EVDO(Idle)"},
        {&sondrel::PlotCore::menuEvDOOTA_Click, "EvDO-evdo1.EVDO"},
    };
    for (const auto& c : cases) {
        (core_.*c.command)();
        const Primitive* title = findText(holder(), QLatin1String(c.title));
        ASSERT_NE(title, nullptr) << c.title;
        EXPECT_EQ(title->from.y(), 4);
        // Left edge plus half the measured width gives the middle, which may miss 275 by up to 1
        // because of rounding.
        EXPECT_NEAR(title->from.x() + holder().textWidth(title->text, title->font) / 2, 275, 1) << "centred";
    }
    // Backslashes separate folders as well, so only the file name remains after the drive "C:".
    state().Trace_Name = QStringLiteral("C:\\traces\\evdo1.EVDO");
    core_.menuEvDOCDPMAC_Click();
    EXPECT_NE(holderText(QStringLiteral("EvDO-evdo1.EVDO(MAC)")), nullptr);
    // The drive letter is matched by case: with a lower-case "c:" the whole path stays in the
    // title.
    state().Trace_Name = QStringLiteral("c:\\traces\\evdo1.EVDO");
    redraw();
    EXPECT_NE(holderText(QStringLiteral("EvDO-c:\\traces\\evdo1.EVDO(MAC)")), nullptr);
}

TEST_F(EvdoFrame, TheSearchTextCarriesTheManualOffset)
{
    show(evdoRecord());
    // Modes 1 and 3 append the manual offset, where a blank takes the place of the sign for
    // positive numbers: "GPS 7" but "Ext-12". Modes 0 and 4 ignore the offset of 7 that is set all
    // the same.
    struct
    {
        quint8 mode;
        qint16 offset;
        QString text;
    } const cases[] = {
        {1, 7, QStringLiteral("GPS 7")},
        {3, -12, QStringLiteral("Ext-12")},
        {0, 7, DecodeMod::SearchModeToText(0)},
        {4, 7, DecodeMod::SearchModeToText(4)},
    };
    for (const auto& c : cases) {
        record().SearchMode = c.mode;
        record().PNOffset0 = c.offset;
        redraw();
        EXPECT_EQ(textAt(holder(), 308), c.text);
    }
    // The limit of 300 skips texts at the same height that start further left.
    EXPECT_EQ(textAt(holder(), 20, 300), QStringLiteral("Channel=283"));
    EXPECT_EQ(textAt(holder(), 60), QStringLiteral("878.490MHz"));
    EXPECT_EQ(textAt(holder(), 110), QStringLiteral("5 dB/Div"));
}

TEST_F(EvdoFrame, ACableCalibrationReplacesTheOffset)
{
    show(evdoRecord());
    EXPECT_EQ(textAt(holder(), 216), QStringLiteral("0.0 dB"));
    // Any offset text gives way to the word once the calibration status is "1".
    record().RefLevelOffsetCalStatus = QStringLiteral("1");
    redraw();
    EXPECT_EQ(textAt(holder(), 216), QStringLiteral("Cable"));
}

TEST_F(EvdoFrame, ATextTraceWithoutTheCalibrationKeyDrawsEverything)
{
    showParams(true);
    // Renames the key inside the text form of the trace, so the loader finds no calibration
    // status. The spelling is that of the trace text and must match it for the replacement to
    // work.
    QString text = edited(evdoRecord().bytes(), QStringLiteral("RefLelOffset CalStatus:"),
        QStringLiteral("RefLelOffset Cal Absent:"));
    ASSERT_FALSE(text.isEmpty());
    ASSERT_TRUE(core_.LoadEvDOText_v320_above(text, dir_.filePath(QStringLiteral("edited.txt"))));
    // The missing key leaves the status empty, which has to read as no calibration, hence "0.0 dB"
    // and not "Cable".
    ASSERT_TRUE(record().RefLevelOffsetCalStatus.isEmpty());
    EXPECT_EQ(textAt(holder(), 216), QStringLiteral("0.0 dB"));
    // The labels and values come from different parts of the view, so a drawing that broke off at
    // the empty status would lose some of them.
    for (const char* shown : {"PN Search", "Pilot/MAC Power (dBm)", "Rho Overall 1", "Data Modulation",
             "Noise Floor (dB)", "Rho Pilot", "-58.20", "0.985"})
        EXPECT_NE(holderText(QLatin1String(shown)), nullptr) << shown;
    EXPECT_NE(findText(panel(), QStringLiteral("Carrier FT")), nullptr);
}

} // namespace evdoframetest

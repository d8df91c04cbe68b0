#include "BrevikTransfer.h"

#include <QAction>
#include <QFile>
#include <QMenu>

#include <frmInProgress.h>
#include <gtest/gtest.h>

namespace {

// The window opened after the list, which leaves the program-wide family the upload starts from.
enum class OtherWindow
{
    OldListOpened, // 0
    NewCurrentList, // 23
    QueryOfAnR470H, // 30
};

struct OwnLayoutCase
{
    const char* name;
    brevik::ListLayout layout;
    bool descriptions;
    QString velocity; // row 2's
    OtherWindow other;
    const char* model;
    const char* firmware;
    QString message;
    bool sent;
};

// A list opened from its file, then another window, then the list uploaded: what is refused before
// the port opens is what the list's own layout sends, and what depends on the instrument waits for
// it to say who it is.
class ListJudgedByItsOwnLayout : public BrevikTransfer, public ::testing::WithParamInterface<OwnLayoutCase>
{
protected:
    QString writeFile(const QString& name, const QByteArray& text) const
    {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[File Information]\r\nFileType=COAX\r\n" + text);
        return path(name);
    }

    QString listUnderTest(const OwnLayoutCase& c) const
    {
        const QByteArray velocity = c.velocity.toLatin1();
        const bool current = c.layout == brevik::ListLayout::Current;
        const QByteArray points
            = current ? "Freq 1 (MHz)= 1000\r\nInsert. Loss 1 (dB/m)= .2\r\n" : "InsertionLoss= .2\r\n";
        QByteArray extra;
        if (c.descriptions)
            extra = current ? "Description=Flexible, 50 ohm\r\n"
                            : "Frequency=1000 MHz\r\nDescription=Flexible, 50 ohm\r\n";
        return writeFile(QStringLiteral("list.lst"),
            "[RG-58]\r\nPropagationVelocity= .66\r\n" + points + extra
                + "[LMR-400]\r\nPropagationVelocity=" + velocity + "\r\n" + points + extra);
    }

    void open(const QString& list)
    {
        user.queueFiles({list});
        triggerMenu("mnuFileOpen");
        ASSERT_EQ(active()->windowTitle(), list);
    }

    void openOtherWindow(OtherWindow other)
    {
        switch (other) {
        case OtherWindow::OldListOpened:
            open(writeFile(
                QStringLiteral("other.lst"), "[LDF4]\r\nPropagationVelocity= .88\r\nInsertionLoss= .1\r\n"));
            break;
        case OtherWindow::NewCurrentList:
            choosePlatform("cmdCurrent");
            triggerMenu("mnuFileNew");
            break;
        case OtherWindow::QueryOfAnR470H:
            triggerMenu("mnuToolsQuery");
            ASSERT_EQ(lastMessage(), "Cable query completed!");
            break;
        }
    }

    // The Window menu's entry of the titled window, as the user picks it.
    void activate(const QString& title)
    {
        auto* window = frame->findChild<QMenu*>(QStringLiteral("mnuWindow"));
        emit window->aboutToShow();
        for (QAction* entry : window->actions()) {
            if (entry->text().endsWith(u' ' + title)) {
                entry->trigger();
                return;
            }
        }
        ADD_FAILURE() << "no window " << title.toStdString();
    }
};

TEST_P(ListJudgedByItsOwnLayout, BeforeThePortOpensAndAfterTheIdentification)
{
    const OwnLayoutCase& c = GetParam();
    startInstrument(c.model, c.firmware, numberedCables(2));
    start();
    const QString list = listUnderTest(c);
    open(list);
    openOtherWindow(c.other);
    activate(list);
    ASSERT_EQ(active()->path(), list);
    const qsizetype before = user.messages().size();
    chooseUpload("cmdReplace");
    triggerMenu("mnuToolsUpload");

    ASSERT_EQ(user.messages().size(), before + 1) << editortests::allMessages(user);
    EXPECT_EQ(lastMessage(), c.message);
    EXPECT_FALSE(frame->progress().isVisible());
    EXPECT_EQ(!instrument.received(0x50).isEmpty(), c.sent);
    if (!c.sent)
        return;
    const std::vector<sim::SimCable>& stored = engine->cableList().cables;
    ASSERT_GE(stored.size(), 2u);
    EXPECT_EQ(stored[0].name.trimmed(), "RG-58");
    EXPECT_EQ(stored[0].velocity, 66000u);
    EXPECT_EQ(stored[0].losses[0], 20000u);
    EXPECT_EQ(stored[1].name.trimmed(), "LMR-400");
}

const QString OwnLayoutSent = QStringLiteral("Cable upload completed!");
const QString OwnLayoutRefused = QStringLiteral("Choose the right cable list");

INSTANTIATE_TEST_SUITE_P(ListJudgedByItsOwnLayout, ListJudgedByItsOwnLayout,
    ::testing::Values(
        // An old list goes only to an old-platform instrument: a current one refuses the layout.
        OwnLayoutCase {"old_with_descriptions_after_a_new_current_list", brevik::ListLayout::Old, true,
            " .85", OtherWindow::NewCurrentList, "R917H", "2.10", OwnLayoutRefused, false},
        OwnLayoutCase {"old_without_descriptions_after_a_new_current_list", brevik::ListLayout::Old, false,
            " .85", OtherWindow::NewCurrentList, "R917H", "2.10", OwnLayoutRefused, false},
        OwnLayoutCase {"old_with_descriptions_after_a_query_of_an_r470h", brevik::ListLayout::Old, true,
            " .85", OtherWindow::QueryOfAnR470H, "R470H", "0.90", OwnLayoutRefused, false},
        OwnLayoutCase {"old_with_descriptions_after_an_old_list", brevik::ListLayout::Old, true, " .85",
            OtherWindow::OldListOpened, "R862H", "1.95", OwnLayoutSent, true},
        // What the old layout itself sends is judged before the port opens, whatever family stands.
        OwnLayoutCase {"old_bad_velocity_after_a_new_current_list", brevik::ListLayout::Old, true, "1.5",
            OtherWindow::NewCurrentList, "R917H", "2.10", "Row 2, Prop. Vel.: must be above 0 and at most 1.",
            false},
        OwnLayoutCase {"current_with_descriptions_after_a_new_current_list", brevik::ListLayout::Current,
            true, " .85", OtherWindow::NewCurrentList, "R917H", "2.10", OwnLayoutSent, true},
        OwnLayoutCase {"current_without_descriptions_after_a_query_of_an_r470h", brevik::ListLayout::Current,
            false, " .85", OtherWindow::QueryOfAnR470H, "R470H", "0.90", OwnLayoutSent, true},
        OwnLayoutCase {"current_with_descriptions_after_a_query_of_an_r470h", brevik::ListLayout::Current,
            true, " .85", OtherWindow::QueryOfAnR470H, "R470H", "0.90", OwnLayoutSent, true},
        // The family an old list left stands for the upload: the current list is not what it takes.
        OwnLayoutCase {"current_with_descriptions_after_an_old_list", brevik::ListLayout::Current, true,
            " .85", OtherWindow::OldListOpened, "R917H", "2.10", OwnLayoutRefused, false},
        // A current list's values wait for the identification, which tells their scale.
        OwnLayoutCase {"current_bad_velocity_after_an_old_list", brevik::ListLayout::Current, true, "1.5",
            OtherWindow::OldListOpened, "R917H", "2.10", OwnLayoutRefused, false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

#include "BrevikTransfer.h"

#include <QLabel>

#include <GridTyping.h>
#include <GridView.h>
#include <RegionalNumbers.h>
#include <gtest/gtest.h>

namespace {

using regionalnumbers::LocaleCase;
using regionalnumbers::LocaleScope;

const QString Question = QStringLiteral("has changed.\r\nDo you want to save the changes?");

// A list of 24 cables opened as a user opens it: its count is 24, the grid holds 125 rows, and
// the rows below the list are there to type into. The instrument holds three cables of its own.
class EveryFilledRowSavedCable : public BrevikTransfer, public testing::WithParamInterface<LocaleCase>
{
protected:
    void SetUp() override
    {
        BrevikTransfer::SetUp();
        startInstrument("R917H", "2.10", numberedCables(3));
        start();
        QStringList names;
        for (int n = 1; n <= 24; ++n)
            names.append(QStringLiteral("C%1").arg(n));
        list = writeList(QStringLiteral("list.lst"), names);
        open();
    }

    void open()
    {
        user.queueFiles({list});
        triggerMenu("mnuFileOpen");
        // File Open lets later windows ask the platform again; the test answers it beforehand.
        brevik::Skip_Platform_Prompt = 1;
        ASSERT_EQ(active()->windowTitle(), list);
    }

    QString label() const { return active()->findChild<QLabel*>("Label1")->text(); }
    QString decimal(const char* number) const
    {
        return QString::fromLatin1(number).replace(u'.', GetParam().separator);
    }
    bool asked() const
    {
        for (const ui::ShownMessage& message : user.messages())
            if (message.text.contains(Question))
                return true;
        return false;
    }
    void typeCable(int row, const QString& name)
    {
        grid::GridView& view = active()->grid();
        editortests::typeIntoCell(view, row, 1, name);
        editortests::typeIntoCell(view, row, 2, decimal("0.66"));
        editortests::typeIntoCell(view, row, 3, decimal("1500.5"));
    }

    // Uploads with the upload choice's button; true when the instrument took the list.
    bool upload(const char* button)
    {
        chooseUpload(button);
        triggerMenu("mnuToolsUpload");
        return lastMessage() == "Cable upload completed!";
    }
    // The typed cable went to the instrument as the one after the list's 24.
    void expectUploadedAfterTheList(const char* name) const
    {
        ASSERT_EQ(engine->cableList().cables.size(), 25u);
        EXPECT_EQ(engine->cableList().cables[24].name.trimmed(), name);
        EXPECT_EQ(engine->cableList().cables[24].frequencies[0], 1500500000u);
    }

    LocaleScope locale {GetParam().name};
    QString list;
};

// The cable typed into row 25, under the list's count, is counted, saved, and uploaded; the
// save cleared the change, and reopening the file shows the cable again.
TEST_P(EveryFilledRowSavedCable, ACableTypedBelowTheCountIsCountedSavedAndUploaded)
{
    EXPECT_EQ(label(), "Total  24 Cables");
    typeCable(25, QStringLiteral("RG213 Below"));
    EXPECT_EQ(label(), "Total  25 Cables");

    triggerMenu("mnuFileSave");
    EXPECT_FALSE(frame->documentSlots().state(active()->slot()).Modified);
    const QByteArray saved = testsupport::fileBytes(list);
    EXPECT_TRUE(saved.contains("[RG213 Below]\r\nPropagationVelocity= .66\r\nFreq 1 (MHz)= 1500.5\r\n"))
        << saved.toStdString();

    ASSERT_TRUE(upload("cmdReplace")) << editortests::allMessages(user);
    expectUploadedAfterTheList("RG213 Below");

    triggerMenu("mnuFileClose");
    EXPECT_FALSE(asked()) << "the save kept everything";
    open();
    EXPECT_EQ(cell(25, 1), "RG213 Below");
    EXPECT_EQ(label(), "Total  25 Cables");
}

// A save that ended at an empty row leaves the grid's rows the user's: a cable typed after it,
// at the end of the list, is counted and goes into the next save.
TEST_P(EveryFilledRowSavedCable, ACableTypedAfterASaveGoesIntoTheNextSave)
{
    triggerMenu("mnuFileNew");
    typeCable(1, QStringLiteral("First"));
    const QString named = path(QStringLiteral("typed.lst"));
    user.queueFiles({named});
    triggerMenu("mnuFileSaveAs");
    ASSERT_TRUE(testsupport::fileBytes(named).contains("[First]"));

    typeCable(2, QStringLiteral("Second"));
    EXPECT_EQ(label(), "Total:  2 cables");
    EXPECT_TRUE(frame->documentSlots().state(active()->slot()).Modified);
    triggerMenu("mnuFileSave");
    const QByteArray saved = testsupport::fileBytes(named);
    EXPECT_TRUE(saved.contains("[First]") && saved.contains("[Second]")) << saved.toStdString();
}

// A cable typed two rows below the list stands after an empty name: the save asks before it
// leaves the cable out, and a refusal keeps the file and the change, so closing asks again.
TEST_P(EveryFilledRowSavedCable, ACableBelowAGapUnderTheCountIsAskedAbout)
{
    const QByteArray before = testsupport::fileBytes(list);
    typeCable(27, QStringLiteral("Far Below"));
    EXPECT_EQ(label(), "Total  25 Cables");

    user.queueAnswer(ui::vbCancel);
    triggerMenu("mnuFileSave");
    ASSERT_FALSE(user.messages().isEmpty());
    EXPECT_EQ(user.messages().last().text,
        "Rows below row 25 are not saved: the list ends at the first row without a name.");
    EXPECT_EQ(testsupport::fileBytes(list), before);
    EXPECT_TRUE(frame->documentSlots().state(active()->slot()).Modified);

    user.queueAnswer(ui::vbCancel);
    triggerMenu("mnuFileClose");
    EXPECT_TRUE(asked());
    EXPECT_EQ(cell(27, 1), "Far Below") << "the window stays with the cable";
}

// Values typed into row 25 without a name make no cable: the save asks before it leaves them
// out. Cancel keeps the file and the change; OK saves the list without them.
TEST_P(EveryFilledRowSavedCable, ARowWithValuesAndNoNameIsAskedAbout)
{
    const QByteArray before = testsupport::fileBytes(list);
    grid::GridView& view = active()->grid();
    editortests::typeIntoCell(view, 1, 2, decimal("0.7"));
    editortests::typeIntoCell(view, 25, 2, decimal("0.66"));
    editortests::typeIntoCell(view, 25, 3, decimal("1500.5"));

    user.queueAnswer(ui::vbCancel);
    triggerMenu("mnuFileSave");
    ASSERT_FALSE(user.messages().isEmpty());
    EXPECT_EQ(
        user.messages().last().text, "Row 25 holds values but no name: rows without a name are not saved.");
    EXPECT_EQ(user.messages().last().buttons, ui::vbOKCancel);
    EXPECT_EQ(testsupport::fileBytes(list), before);
    EXPECT_TRUE(frame->documentSlots().state(active()->slot()).Modified);

    user.queueAnswer(ui::vbOK);
    triggerMenu("mnuFileSave");
    EXPECT_FALSE(frame->documentSlots().state(active()->slot()).Modified);
    const QByteArray saved = testsupport::fileBytes(list);
    EXPECT_TRUE(saved.contains("[C1]\r\nPropagationVelocity= .7\r\n")) << saved.toStdString();
    EXPECT_TRUE(saved.contains("[C24]")) << saved.toStdString();
    EXPECT_FALSE(saved.contains("1500.5")) << saved.toStdString();
    EXPECT_EQ(cell(25, 2), decimal("0.66")) << "the grid keeps what was typed";
}

// A cable typed below a gap under the list's count goes to the instrument with the rest, as the
// cable after the list.
TEST_P(EveryFilledRowSavedCable, ACableBelowAGapIsUploaded)
{
    typeCable(27, QStringLiteral("Far Below"));

    ASSERT_TRUE(upload("cmdReplace")) << editortests::allMessages(user);
    expectUploadedAfterTheList("Far Below");
}

// In Add mode the merge reads the instrument's cables in below the cable under the gap, not over
// it, and the cable goes out before them.
TEST_P(EveryFilledRowSavedCable, ACableBelowAGapIsKeptByAnAdd)
{
    typeCable(27, QStringLiteral("Far Below"));

    ASSERT_TRUE(upload("cmdAppend")) << editortests::allMessages(user);
    EXPECT_EQ(cell(27, 1), "Far Below");
    EXPECT_EQ(cell(28, 1), "Cable 1");
    EXPECT_EQ(cell(30, 1), "Cable 3");
    ASSERT_EQ(engine->cableList().cables.size(), 28u);
    EXPECT_EQ(engine->cableList().cables[24].name.trimmed(), "Far Below");
    EXPECT_EQ(engine->cableList().cables[25].name.trimmed(), "Cable 1");
    EXPECT_EQ(engine->cableList().cables[27].name.trimmed(), "Cable 3");
}

// Values without a name are asked about before the upload starts: OK uploads the named cables
// without them, Cancel sends nothing.
TEST_P(EveryFilledRowSavedCable, ARowWithValuesAndNoNameIsAskedAboutBeforeTheUpload)
{
    grid::GridView& view = active()->grid();
    editortests::typeIntoCell(view, 25, 2, decimal("0.66"));
    const QString question = "Row 25 holds values but no name: rows without a name are not uploaded.";

    user.queueAnswer(ui::vbOK);
    ASSERT_TRUE(upload("cmdReplace")) << editortests::allMessages(user);
    EXPECT_TRUE(shown(question)) << editortests::allMessages(user);
    EXPECT_EQ(engine->cableList().cables.size(), 24u);

    const int lists = commandsReceived(0x50);
    user.queueAnswer(ui::vbCancel);
    // An upload choice shown all the same is answered, so that the upload cannot wait for it.
    chooseUpload("cmdReplace");
    triggerMenu("mnuToolsUpload");
    EXPECT_EQ(lastMessage(), question) << editortests::allMessages(user);
    EXPECT_EQ(commandsReceived(0x50), lists);
}

INSTANTIATE_TEST_SUITE_P(Locales, EveryFilledRowSavedCable,
    testing::Values(regionalnumbers::Plain, regionalnumbers::German),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

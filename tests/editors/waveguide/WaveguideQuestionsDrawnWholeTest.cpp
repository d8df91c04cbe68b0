#include "WaveguideFixture.h"

#include <QTest>

#include <GridTyping.h>
#include <GridView.h>
#include <RegionalNumbers.h>
#include <ShownMessageBoxes.h>
#include <gtest/gtest.h>

namespace {

const QByteArray TwelveWaveguides = [] {
    QByteArray list = "[File Information]\r\nFileType=Waveguide\r\n";
    for (int i = 1; i <= 12; ++i)
        list += "[WR" + QByteArray::number(100 - i) + "]\r\nDtfWgCutoffFreq= " + QByteArray::number(5 + i)
            + "\r\ndtfWgInsertionLoss= .1\r\n";
    return list;
}();

const QString UnnamedRowQuestion
    = QStringLiteral("Row 14 holds values but no name: rows without a name are not saved.");

// Where the user comes from when the save asks about the row without a name.
enum class Road
{
    AfterAGridEdit, // a value typed into row 14, then Ctrl+S
    AfterSelectAllAndCut, // Ctrl+A and Ctrl+X over the list, a value typed into row 14, then Ctrl+S
    AfterASave // the question answered OK once, another value typed, then Ctrl+S again
};

const char* roadName(Road road)
{
    switch (road) {
    case Road::AfterAGridEdit:
        return "AfterAGridEdit";
    case Road::AfterSelectAllAndCut:
        return "AfterSelectAllAndCut";
    case Road::AfterASave:
        return "AfterASave";
    }
    return "";
}

class QuestionsDrawnWhole : public WaveguideFrame, public testing::WithParamInterface<Road>
{
protected:
    void SetUp() override
    {
        WaveguideFrame::SetUp();
        list = path(QStringLiteral("twelve.lst"));
        ASSERT_TRUE(testsupport::writeFileBytes(list, TwelveWaveguides));
        start();
        frame->Open_List_File(list);
        frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    }

    void save() { QTest::keyClick(frame->windowHandle(), Qt::Key_S, Qt::ControlModifier); }

    regionalnumbers::LocaleScope locale {regionalnumbers::German.name};
    QString list;
};

// The save's question about a row without a name opens whole in the editor's window, whichever
// way the user came to it: its text, icon and OK and Cancel in view, OK the default.
TEST_P(QuestionsDrawnWhole, TheUnnamedRowQuestionShowsItsTextAndButtons)
{
    shownboxes::RealMessageBoxes boxes(
        QStringLiteral("waveguide-question-") + QLatin1String(roadName(GetParam())));
    grid::GridView& view = active()->grid();
    const int asked = GetParam() == Road::AfterASave ? 2 : 1;
    switch (GetParam()) {
    case Road::AfterAGridEdit:
        break;
    case Road::AfterSelectAllAndCut:
        view.setFocus();
        QTest::keyClick(&view, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(&view, Qt::Key_X, Qt::ControlModifier);
        break;
    case Road::AfterASave:
        editortests::typeIntoCell(view, 14, 2, QStringLiteral("4"));
        boxes.queueButton(QStringLiteral("OK"));
        save();
        ASSERT_EQ(boxes.shown().size(), 1);
        // The window the box closed over takes the keys again, as the window system gives it back.
        frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
        break;
    }
    editortests::typeIntoCell(view, 14, 2, QStringLiteral("5"));
    const QByteArray before = testsupport::fileBytes(list);
    save();

    ASSERT_EQ(boxes.shown().size(), asked) << "no question";
    for (const shownboxes::ShownBox& shown : boxes.shown()) {
        EXPECT_EQ(shown.title, QStringLiteral("Waveguide"));
        EXPECT_EQ(shown.text, UnnamedRowQuestion);
        EXPECT_GE(shown.size.width(), shown.needed.width());
        EXPECT_GE(shown.size.height(), shown.needed.height())
            << "the box is " << shown.size.width() << " x " << shown.size.height();
        EXPECT_TRUE(shown.textWhole) << "the text is cut";
        EXPECT_EQ(shown.buttons, (QStringList {QStringLiteral("OK"), QStringLiteral("Cancel")}));
        EXPECT_EQ(shown.defaultButton, QStringLiteral("OK"));
    }
    // The last question was closed as Esc closes it: Cancel, and the file stays as it was.
    EXPECT_EQ(testsupport::fileBytes(list), before);
    EXPECT_TRUE(frame->documentSlots().state(1).Modified);
}

INSTANTIATE_TEST_SUITE_P(EveryRoad, QuestionsDrawnWhole,
    testing::Values(Road::AfterAGridEdit, Road::AfterSelectAllAndCut, Road::AfterASave),
    [](const testing::TestParamInfo<Road>& info) { return std::string(roadName(info.param)); });

} // namespace

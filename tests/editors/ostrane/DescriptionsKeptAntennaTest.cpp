/*
 * Types descriptions into the Edit Factors dialog and checks them in the stored entry, the grid
 * and the saved file. A test hands its keystrokes to describe(), which opens the dialog, plays
 * them and returns the text seen at opening and at OK. Both visits within a test use the same
 * window, so the second begins with what the first stored. The tests run once per locale.
 */
#include "OstraneFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <RegionalNumbers.h>
#include <TestSupport.h>
#include <frmAntennaFactor.h>
#include <gtest/gtest.h>

namespace {

// A new antenna's description typed into Edit Factors, in the program's antenna window.
class DescriptionsKeptAntenna : public OstraneFrame,
                                public testing::WithParamInterface<regionalnumbers::LocaleCase>
{
protected:
    void SetUp() override
    {
        start();
        // The current grid row decides which antenna the dialog opens on; stored() and the grid
        // check read the same index 5.
        active()->grid().cells().setRow(5);
    }

    // Opens Edit Factors on antenna 5, gives the description box the user's keys, and presses
    // OK; returns what the box showed when it opened and what it held at OK.
    std::pair<QString, QString> describe(const std::function<void(QPlainTextEdit&)>& keys)
    {
        std::pair<QString, QString> texts;
        // Registered before the click that opens the dialog, because a modal dialog holds that
        // click until it closes. By then the handler has filled texts through its reference.
        whenModal<ostrane::frmAntennaFactor>([&](ostrane::frmAntennaFactor& dialog) {
            if (dialog.findChild<QLineEdit*>("txtName")->text().isEmpty())
                dialog.findChild<QLineEdit*>("txtName")->setText(QStringLiteral("Ant5"));
            auto* box = dialog.findChild<QPlainTextEdit*>("txtDescription");
            texts.first = box->toPlainText();
            // A click past the text puts the cursor at its end, so a second visit appends. Padding
            // blanks left in the box would end up between the old text and the new.
            QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, box->viewport()->rect().bottomRight());
            keys(*box);
            texts.second = box->toPlainText();
            QTest::mouseClick(dialog.findChild<QPushButton*>("CmdOK"), Qt::LeftButton);
        });
        QTest::mouseClick(active()->findChild<QPushButton*>("CmdEditAntenna"), Qt::LeftButton);
        return texts;
    }

    QByteArray savedList()
    {
        const QString saved = path(QStringLiteral("saved.ant"));
        user.queueFiles({saved}, 2);
        triggerMenu("mnuFileSaveAs");
        return testsupport::fileBytes(saved);
    }

    QString stored() const { return active()->Local_Antenna_Header()[5].Description; }

    // Being a member, the locale is in force before SetUp() starts the window and until the
    // fixture is destroyed.
    regionalnumbers::LocaleScope locale {GetParam().name};
};

TEST_P(DescriptionsKeptAntenna, ATypedDescriptionIsKeptAndPaddedToItsWidthInTheFile)
{
    const auto [opened, atOk] = describe([this](QPlainTextEdit& box) {
        QTest::keyClicks(&box, "Test5 Beschreibung");
        EXPECT_TRUE(box.window()->grab().save(
            QDir(testsupport::artifactsDir())
                .filePath(QStringLiteral("antenna-description-%1.png").arg(GetParam().name))));
    });
    EXPECT_EQ(opened, "") << "the field's blanks are not shown";
    EXPECT_EQ(atOk, "Test5 Beschreibung");
    EXPECT_EQ(stored(), QStringLiteral("Test5 Beschreibung").leftJustified(70, u' '));
    EXPECT_EQ(active()->grid().cells().textMatrix(5, 2).trimmed(), "Test5 Beschreibung");
    // The streamed savedList() saves a second time, but only when the check fails.
    EXPECT_TRUE(savedList().contains(
        "Description=" + QByteArray("Test5 Beschreibung").leftJustified(70, ' ') + "\r\n"))
        << savedList().toStdString();

    // Opened again, typing goes on after the text.
    const auto [again, extended] = describe([](QPlainTextEdit& box) { QTest::keyClicks(&box, " X"); });
    EXPECT_EQ(again, "Test5 Beschreibung");
    EXPECT_EQ(extended, "Test5 Beschreibung X");
    EXPECT_EQ(stored().trimmed(), "Test5 Beschreibung X");
}

TEST_P(DescriptionsKeptAntenna, TheBoxTakesSeventyCharactersTypedOrPasted)
{
    // 69 times "a" and one "z" fill the 70 places exactly, and the "z" shows that the last place
    // is still taken; "bcd" would be characters 71 to 73.
    const QString seventy = QString(69, u'a') + u'z';
    const auto [opened, typed]
        = describe([&](QPlainTextEdit& box) { QTest::keyClicks(&box, seventy + "bcd"); });
    EXPECT_EQ(typed, seventy) << "the keys past the field's width are not taken";
    EXPECT_EQ(stored(), seventy);

    // A paste into the middle of a full box takes nothing; one into a short box takes what fits.
    const auto [full, pasted] = describe([](QPlainTextEdit& box) {
        box.moveCursor(QTextCursor::Start);
        QApplication::clipboard()->setText(QStringLiteral("123"));
        box.paste();
        box.moveCursor(QTextCursor::End);
        // Removing "z" and one "a" leaves 68 characters, so only "12" of the pasted "123" fits: 2
        // + 68 = 70.
        for (int n = 0; n < 2; ++n)
            QTest::keyClick(&box, Qt::Key_Backspace);
        box.moveCursor(QTextCursor::Start);
        box.paste();
    });
    EXPECT_EQ(full, seventy);
    EXPECT_EQ(pasted, "12" + QString(68, u'a'));
    EXPECT_EQ(stored(), pasted);
}

INSTANTIATE_TEST_SUITE_P(Locales, DescriptionsKeptAntenna,
    testing::Values(regionalnumbers::German, regionalnumbers::Plain),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

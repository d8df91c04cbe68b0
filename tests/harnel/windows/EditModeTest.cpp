/*
 * Edits a plot on the browser form and compares the form with the rows in Plots and Captures. A
 * test enters edit mode with cmdEdit, changes boxes, and leaves by cmdDone, by cmdCancel or by
 * Enter in the caption. The fixture keeps the numbers of the session and the plot, so stored
 * values are read by key and not through the form being tested. Other tests take the row away
 * through a second connection, to see that a failed save or move loses none of the typed text.
 */
#include "WindowsTestBase.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <QTextEdit>

namespace {

using harnel::windows::frmPlotData;

class HarnelEditMode : public HarnelWindowsTest
{
protected:
    // The form opens on the last of three plots, and one step back leads to "South" in the middle.
    // With a neighbour on each side, a jump to either end after a save would show in the position.
    void SetUp() override
    {
        session_ = addSession({{QStringLiteral("North"), QStringLiteral("one")},
                                  {QStringLiteral("South"), QStringLiteral("two")},
                                  {QStringLiteral("East"), QStringLiteral("three")}},
            QStringLiteral("Ann"), QStringLiteral("roof"));
        shown_ = showForm();
        browser().moveRecord(frmPlotData::RecordMove::Previous);
        ASSERT_EQ(position(), 1);
        // The number is taken from the form once, so it still names the row after the list has
        // been reloaded or the row deleted.
        plotID_ = shown_->txtPlotID->text().toInt();
    }

    // Reads the stored value, not the box. The column name is joined into the statement because it
    // cannot be bound, while the plot number is bound.
    QVariant plotField(const char* field) const
    {
        return value(QStringLiteral("SELECT ") + QString::fromLatin1(field)
                + QStringLiteral(" FROM Plots WHERE PlotID = ?"),
            {plotID_});
    }

    // Adds keystrokes to what the box already holds, so a caller that needs an exact text must
    // start from an empty box or use replaceText.
    static void typeInto(QWidget* box, const QString& text)
    {
        box->setFocus();
        QTest::keyClicks(box, text);
    }
    static void replaceText(QLineEdit* box, const QString& text)
    {
        // With the whole text selected, the first key typed replaces it.
        box->selectAll();
        typeInto(box, text);
    }

    // Another connection deletes the plot under the browser.
    void deleteFromAnotherConnection() const
    {
        {
            // The inner block ends the database and query objects before removeDatabase, because
            // Qt expects no open use of a connection when it is removed.
            QSqlDatabase other
                = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
            other.setDatabaseName(db_->Key);
            // A failed ASSERT returns from this helper only, and the calling test goes on.
            ASSERT_TRUE(other.open());
            QSqlQuery remove(other);
            remove.prepare(QStringLiteral("DELETE FROM Plots WHERE PlotID = ?"));
            remove.addBindValue(plotID_);
            ASSERT_TRUE(remove.exec());
            other.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("other"));
    }

    qint32 session_ = 0;
    qint32 plotID_ = 0;
    // Set by SetUp from showForm, and not deleted by this fixture.
    frmPlotData* shown_ = nullptr;
};

TEST_F(HarnelEditMode, DoneWritesBothTablesAndShowsTheSamePositionAgain)
{
    click(shown_->cmdEdit);
    ASSERT_EQ(shown_->Mode(), harnel::windows::MODE_EDIT);
    // Site and caption are stored in Plots and the operator in Captures, so one save has to write
    // to both tables.
    replaceText(shown_->cboSite->lineEdit(), QStringLiteral("West"));
    replaceText(shown_->txtPlotCaption, QStringLiteral("two, again"));
    shown_->cboOperator->setEditText(QStringLiteral("Bea"));
    click(shown_->cmdDone);
    // This click comes after the save, when the form is static again, so it must not tick the box.
    QTest::mouseClick(shown_->chkTX, Qt::LeftButton);
    EXPECT_EQ(shown_->Mode(), harnel::windows::MODE_STATIC);
    EXPECT_EQ(plotField("Site"), QStringLiteral("West"));
    EXPECT_EQ(plotField("Description"), QStringLiteral("two, again"));
    EXPECT_EQ(value(QStringLiteral("SELECT Operator FROM Captures WHERE CaptureID = ?"), {session_}),
        QStringLiteral("Bea"));
    EXPECT_EQ(position(), 1);
    EXPECT_EQ(shown_->txtPlotCaption->text(), QStringLiteral("two, again"));
    EXPECT_FALSE(shown_->chkTX->isChecked()) << "a click in static mode changes nothing";
    // The list holds three plots, so it is still selected by session number. A list of one plot is
    // handled differently, as DoneOnAOneRecordListKeepsShowingThatPlot shows.
    EXPECT_EQ(shown_->SQL().statement.values, QList<QVariant> {session_})
        << "a longer list keeps its statement";
}

TEST_F(HarnelEditMode, ATickedBoxIsSaved)
{
    click(shown_->cmdEdit);
    // The same click that static mode ignores has to take effect here and reach the TX column.
    QTest::mouseClick(shown_->chkTX, Qt::LeftButton);
    ASSERT_TRUE(shown_->chkTX->isChecked());
    click(shown_->cmdDone);
    EXPECT_TRUE(plotField("TX").toBool());
    EXPECT_TRUE(shown_->chkTX->isChecked());
}

TEST_F(HarnelEditMode, TheDescriptionGivesTheTitleAndOnlyTheSecondLineAsSubtitle)
{
    click(shown_->cmdEdit);
    // The labels follow the text at once, before anything is saved.
    shown_->txtPlotDescription->setPlainText(QStringLiteral("North face\nAntenna 2\nthird line"));
    EXPECT_EQ(shown_->lblMain->text(), QStringLiteral("North face"));
    EXPECT_EQ(shown_->lblSub->text(), QStringLiteral("Antenna 2"));
    click(shown_->cmdDone);
    EXPECT_EQ(plotField("MainTitle"), QStringLiteral("North face"));
    EXPECT_EQ(plotField("SubTitle"), QStringLiteral("Antenna 2"));
    // Only two lines have a field to go to, so the third is gone when the box is filled again
    // after the save.
    EXPECT_EQ(shown_->txtPlotDescription->toPlainText(), QStringLiteral("North face\nAntenna 2"));

    click(shown_->cmdEdit);
    // Seventy characters are cut to 64 for the main title. The text has no second line, so the
    // subtitle stored before must be cleared and not kept.
    shown_->txtPlotDescription->setPlainText(QString(70, QLatin1Char('x')));
    click(shown_->cmdDone);
    EXPECT_EQ(plotField("MainTitle"), QString(64, QLatin1Char('x')));
    EXPECT_TRUE(plotField("SubTitle").toString().isEmpty());
}

TEST_F(HarnelEditMode, CancelDropsTheEdits)
{
    click(shown_->cmdEdit);
    replaceText(shown_->txtPlotCaption, QStringLiteral("dropped"));
    // In edit mode this button drops the edits, whereas in static mode it deletes the plot. The
    // caption must come back as "two" on the form and in the table.
    click(shown_->cmdCancel);
    EXPECT_EQ(shown_->Mode(), harnel::windows::MODE_STATIC);
    EXPECT_EQ(shown_->txtPlotCaption->text(), QStringLiteral("two"));
    EXPECT_EQ(plotField("Description"), QStringLiteral("two"));
}

TEST_F(HarnelEditMode, ARefusedSaveKeepsTheEditsInEditMode)
{
    click(shown_->cmdEdit);
    replaceText(shown_->txtPlotCaption, QStringLiteral("kept"));
    // The row vanishes after editing has begun, so the save has nothing left to update.
    deleteFromAnotherConnection();
    click(shown_->cmdDone);
    ASSERT_EQ(ui_.messages().size(), 1);
    EXPECT_EQ(ui_.messages().first().title, QStringLiteral("Edit Record Error"));
    EXPECT_EQ(ui_.messages().first().icon, ui::vbInformation);
    EXPECT_EQ(ui_.messages().first().text, QStringLiteral("Error Number 3167 Record is deleted."));
    // Staying in edit mode keeps the typed caption, so the user can still copy it or cancel.
    EXPECT_EQ(shown_->Mode(), harnel::windows::MODE_EDIT);
    EXPECT_EQ(shown_->txtPlotCaption->text(), QStringLiteral("kept"));
}

TEST_F(HarnelEditMode, AMoveAwayFromAVanishedRecordReportsAndStays)
{
    click(shown_->cmdEdit);
    replaceText(shown_->txtPlotCaption, QStringLiteral("kept"));
    deleteFromAnotherConnection();
    // Moving on while editing meets the same missing row, but the error appears under the title
    // for record moves. The position stays at 1 and the typed text is kept.
    frame().mnuRecordsNext->trigger();
    ASSERT_EQ(ui_.messages().size(), 1);
    EXPECT_EQ(ui_.messages().first().title, QStringLiteral("Records Error"));
    EXPECT_EQ(ui_.messages().first().text, QStringLiteral("Error Number 3167 Record is deleted."));
    EXPECT_EQ(position(), 1);
    EXPECT_EQ(shown_->txtPlotCaption->text(), QStringLiteral("kept"));
    // Cancelling reloads the list. Three plots were stored and one was deleted outside, which
    // leaves two.
    click(shown_->cmdCancel);
    EXPECT_EQ(shown_->Mode(), harnel::windows::MODE_STATIC);
    EXPECT_EQ(recordCount(), 2) << "the refreshed list shows the rows there are";
}

TEST_F(HarnelEditMode, EnterSavesInTheCaptionAndStartsALineInTheDescriptions)
{
    click(shown_->cmdEdit);
    shown_->txtPlotDescription->setPlainText(QStringLiteral("top"));
    // Setting the text leaves the cursor at its start, so it is moved to the end to make "bottom"
    // a second line.
    shown_->txtPlotDescription->moveCursor(QTextCursor::End);
    QTest::keyClick(shown_->txtPlotDescription, Qt::Key_Return);
    QTest::keyClicks(shown_->txtPlotDescription, QStringLiteral("bottom"));
    EXPECT_EQ(shown_->Mode(), harnel::windows::MODE_EDIT);
    EXPECT_EQ(shown_->lblSub->text(), QStringLiteral("bottom"));
    // The cursor here is still in front of "roof", so the new line is stored before that word.
    QTest::keyClick(shown_->txtSessionDescription, Qt::Key_Return);
    EXPECT_EQ(shown_->Mode(), harnel::windows::MODE_EDIT);
    // Only in the caption does Enter save, and this one key stores both descriptions as well.
    QTest::keyClick(shown_->txtPlotCaption, Qt::Key_Return);
    EXPECT_EQ(shown_->Mode(), harnel::windows::MODE_STATIC);
    EXPECT_EQ(plotField("MainTitle"), QStringLiteral("top"));
    EXPECT_EQ(plotField("SubTitle"), QStringLiteral("bottom"));
    EXPECT_EQ(value(QStringLiteral("SELECT Description FROM Captures WHERE CaptureID = ?"), {session_}),
        QStringLiteral("\r\nroof"))
        << "the new line is stored as CR LF";
}

TEST_F(HarnelEditMode, TextsLongerThanTheirFieldCannotBeTyped)
{
    click(shown_->cmdEdit);
    replaceText(shown_->cboSite->lineEdit(), QString(25, QLatin1Char('s')));
    replaceText(shown_->cboSector->lineEdit(), QString(15, QLatin1Char('t')));
    // This text is set by code and not typed, and it is still cut from 300 to 255 characters.
    shown_->txtSessionDescription->setPlainText(QString(300, QLatin1Char('d')));
    EXPECT_EQ(shown_->cboSite->currentText().size(), 20);
    EXPECT_EQ(shown_->cboSector->currentText().size(), 12);
    EXPECT_EQ(shown_->txtSessionDescription->toPlainText().size(), 255);
    click(shown_->cmdDone);
    EXPECT_EQ(plotField("Site"), QString(20, QLatin1Char('s')));
    // The boxes have already shortened the texts, from 25 to 20 for the site, so the save raises
    // no error.
    EXPECT_TRUE(ui_.messages().isEmpty());
}

TEST_F(HarnelEditMode, DoneOnAOneRecordListKeepsShowingThatPlot)
{
    click(shown_->cmdFind);
    // The search leaves a list of one plot, chosen by its site "South".
    shown_->cboSite->setEditText(QStringLiteral("South"));
    click(shown_->cmdFind);
    ASSERT_EQ(recordCount(), 1);
    click(shown_->cmdEdit);
    // Renaming the site means that a search for "South" would no longer find the plot when the
    // list is reloaded.
    replaceText(shown_->cboSite->lineEdit(), QStringLiteral("Moved"));
    click(shown_->cmdDone);
    EXPECT_EQ(recordCount(), 1);
    EXPECT_EQ(shown_->txtPlotID->text().toInt(), plotID_);
    EXPECT_EQ(shown_->cboSite->currentText(), QStringLiteral("Moved"));
    // To keep the plot on show, the list is now selected by plot number and not by the old search.
    EXPECT_EQ(shown_->SQL().statement.values, QList<QVariant> {plotID_});
    EXPECT_TRUE(shown_->SQL().statement.sql.contains(QStringLiteral("WHERE Plots.plotID = ?")));
}

TEST_F(HarnelEditMode, EditModeRefillsTheListsAndSelectsExactly)
{
    // Added after the form was opened. It differs from "North" only in case, so the refilled list
    // must not gain an entry.
    addSession({{QStringLiteral("north")}});
    click(shown_->cmdEdit);
    QStringList entries;
    for (int i = 0; i < shown_->cboSite->count(); ++i)
        entries.append(shown_->cboSite->itemText(i));
    EXPECT_EQ(
        entries, (QStringList {QStringLiteral("East"), QStringLiteral("North"), QStringLiteral("South")}))
        << "values that differ in case show once";
    EXPECT_EQ(shown_->cboSite->currentText(), QStringLiteral("South"));
}

TEST_F(HarnelEditMode, ASiteEditedAndThenTypedIntoFindFindsThePlot)
{
    click(shown_->cmdEdit);
    replaceText(shown_->cboSite->lineEdit(), QStringLiteral("Site 12"));
    click(shown_->cmdDone);
    click(shown_->cmdFind);
    // Nothing is cleared before typing, so this also relies on the search form opening with an
    // empty site box.
    typeInto(shown_->cboSite->lineEdit(), QStringLiteral("Site 12"));
    click(shown_->cmdFind);
    EXPECT_TRUE(ui_.messages().isEmpty()) << ui_.messages().value(0).text.toStdString();
    EXPECT_EQ(shown_->Mode(), harnel::windows::MODE_STATIC);
    EXPECT_EQ(shown_->txtPlotID->text().toInt(), plotID_);
}

} // namespace

/*
 * Drives the real Qt dialogs for messages, files, printer set-up and text input, and checks both
 * what they show and what the calls return. Each test first arms whenShown and then makes a call
 * that blocks in a modal dialog. The timer fires inside that dialog's event loop, where the action
 * copies what is shown into the test's locals and answers. Most expectations therefore stand after
 * the call, and arming must come before it.
 */
#include "QtUiService.h"

#include "CurrentPrinter.h"
#include "FileDialog.h"
#include "MessageBox.h"
#include "PrinterSetup.h"
#include "TestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace ui;

// Runs the action on the modal dialog as soon as the call under test has shown it, as a user
// would act on it; the call under test then returns with the user's answer.
template<typename Dialog> void whenShown(std::function<void(Dialog*)> action)
{
    // The timer lives on the heap because this function returns before the dialog exists. The
    // action is copied, but what it captures by reference must stay alive until the blocking call
    // has returned.
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, action] {
        // With no modal window yet, or one of another type, the cast gives null and the next tick
        // tries again.
        if (auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget())) {
            // Stopped before the action runs: actions may process events while they wait or type,
            // and another tick would then run the action a second time.
            poll->deleteLater();
            poll->stop();
            action(dialog);
            // A failed expectation must not leave the call under test waiting for a user.
            if (dialog->isVisible())
                static_cast<QDialog*>(dialog)->done(QDialog::Rejected);
        }
    });
    poll->start(10);
}

// The style decides how buttons are laid out, so the list from the box need not match the screen.
// Sorting by global x gives the order a user sees, which needs a box that is already laid out.
QStringList captionsLeftToRight(QMessageBox* box)
{
    QList<QAbstractButton*> buttons = box->buttons();
    std::sort(buttons.begin(), buttons.end(), [](QAbstractButton* a, QAbstractButton* b) {
        return a->mapToGlobal(QPoint()).x() < b->mapToGlobal(QPoint()).x();
    });
    QStringList captions;
    for (QAbstractButton* button : buttons)
        captions.append(button->text());
    return captions;
}

// The caption must match exactly, including the ampersand that marks the shortcut letter, as in
// "&Yes". The result is null when no button has it.
QAbstractButton* buttonCaptioned(QMessageBox* box, const QString& caption)
{
    for (QAbstractButton* button : box->buttons()) {
        if (button->text() == caption)
            return button;
    }
    return nullptr;
}

void pressKey(QWidget* widget, int key)
{
    // sendEvent delivers at once and doesn't take ownership, so the event can live on the stack.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
}

enum class UserAction
{
    Escape,
    Enter,
    Close,
    PressY
};

struct BoxCase
{
    const char* name;
    int style;
    QStringList captions;
    QMessageBox::Icon icon;
    UserAction action;
    // -1: the box ignores the action and stays open; the user then clicks the first button.
    int answer;
};

void PrintTo(const BoxCase& c, std::ostream* os)
{
    *os << c.name;
}

class UiServiceQtMessageBox : public testing::TestWithParam<BoxCase>
{
};

TEST_P(UiServiceQtMessageBox, AnswersWhatTheUserChose)
{
    const BoxCase& c = GetParam();
    bool stayedOpen = false;
    QString shownTitle;
    QString shownText;
    QStringList shownCaptions;
    QMessageBox::Icon shownIcon = QMessageBox::NoIcon;
    // The locals are captured by reference and outlive the box, because MsgBox returns only after
    // it has closed.
    whenShown<QMessageBox>([&](QMessageBox* box) {
        shownTitle = box->windowTitle();
        shownText = box->text();
        shownCaptions = captionsLeftToRight(box);
        shownIcon = box->icon();
        switch (c.action) {
        case UserAction::Escape:
            pressKey(box, Qt::Key_Escape);
            break;
        case UserAction::Enter:
            pressKey(box, Qt::Key_Return);
            break;
        case UserAction::PressY:
            pressKey(box, Qt::Key_Y);
            break;
        case UserAction::Close:
            box->close();
            break;
        }
        // The box must still be open straight after the ignored action. The click then ends it,
        // since MsgBox would otherwise go on blocking; the answer from that click is not compared.
        if (c.answer == -1) {
            stayedOpen = box->isVisible();
            buttonCaptioned(box, shownCaptions.first())->click();
        } else {
            // A box may close a moment after the key, so it gets up to two seconds to disappear.
            stayedOpen = !testsupport::waitFor([box] { return !box->isVisible(); }, 2000);
        }
    });
    // The CR LF pair passed in must reach the box as a single line feed.
    const int answer = MsgBox("Saving completed!\r\nSecond line", c.style, "File Save");
    EXPECT_EQ(shownTitle, "File Save");
    EXPECT_EQ(shownText, "Saving completed!\nSecond line");
    EXPECT_EQ(shownCaptions, c.captions);
    EXPECT_EQ(shownIcon, c.icon);
    if (c.answer == -1) {
        EXPECT_TRUE(stayedOpen);
    } else {
        EXPECT_FALSE(stayedOpen);
        EXPECT_EQ(answer, c.answer);
    }
}

// Escape or closing answers Cancel where there is such a button, and OK where that is the only
// one. Yes/No and Abort/Retry/Ignore have no button that could stand for it, so those boxes stay
// open. Enter takes the default button, while the Y key reaches Yes even when No is the default.
INSTANTIATE_TEST_SUITE_P(Boxes, UiServiceQtMessageBox,
    testing::Values(BoxCase {"OkOnlyEscape", vbOKOnly + vbInformation, {"OK"}, QMessageBox::Information,
                        UserAction::Escape, vbOK},
        BoxCase {"OkCancelEscape", vbOKCancel + vbExclamation, {"OK", "Cancel"}, QMessageBox::Warning,
            UserAction::Escape, vbCancel},
        BoxCase {"YesNoCancelClose", vbYesNoCancel + vbQuestion, {"&Yes", "&No", "Cancel"},
            QMessageBox::Question, UserAction::Close, vbCancel},
        BoxCase {"YesNoEnterOnSecondDefault", vbYesNo + vbCritical + vbDefaultButton2, {"&Yes", "&No"},
            QMessageBox::Critical, UserAction::Enter, vbNo},
        BoxCase {"YesNoKeyY", vbYesNo + vbDefaultButton2, {"&Yes", "&No"}, QMessageBox::NoIcon,
            UserAction::PressY, vbYes},
        BoxCase {"AbortRetryIgnoreEnterOnThirdDefault", vbAbortRetryIgnore + vbDefaultButton3,
            {"&Abort", "&Retry", "&Ignore"}, QMessageBox::NoIcon, UserAction::Enter, vbIgnore},
        BoxCase {"YesNoIgnoresEscape", vbYesNo, {"&Yes", "&No"}, QMessageBox::NoIcon, UserAction::Escape, -1},
        BoxCase {"AbortRetryIgnoreIgnoresClose", vbAbortRetryIgnore, {"&Abort", "&Retry", "&Ignore"},
            QMessageBox::NoIcon, UserAction::Close, -1}),
    [](const testing::TestParamInfo<BoxCase>& info) { return info.param.name; });

TEST(UiServiceQtTabbedMessage, KeysAndValuesStandInTwoColumns)
{
    QString shown;
    // Starts as plain text, so that rich text can only have come from the box.
    Qt::TextFormat format = Qt::PlainText;
    whenShown<QMessageBox>([&](QMessageBox* box) {
        shown = box->text();
        format = box->textFormat();
        // The picture has to be taken before the click below closes the box.
        EXPECT_TRUE(box->grab().save(QDir(testsupport::artifactsDir()).filePath("message-box-columns.png")));
        buttonCaptioned(box, "OK")->click();
    });
    // Lines with a tab become table rows with the key and the value in cells of their own. The
    // last line has no tab and contains markup, which must arrive escaped so that the user sees it
    // as typed.
    MsgBox(
        "GPS Latitude:\tN33\u00B0 12.340'\r\nGPS Longitude:\tW117\u00B0 45.679'\r\nGPS Altitude:\t120 m\r\n"
        "\r\n(copied to clipboard) <b>",
        vbInformation, "GPS Position");
    EXPECT_EQ(format, Qt::RichText);
    EXPECT_TRUE(shown.startsWith("<table")) << shown.toStdString();
    EXPECT_TRUE(shown.contains("<td>GPS Longitude:</td>"));
    EXPECT_TRUE(shown.contains("W117\u00B0 45.679'</td>"));
    EXPECT_TRUE(shown.contains("(copied to clipboard) &lt;b&gt;")) << "a line without a key, as it stands";
}

TEST(UiServiceQtFileDialog, OpensOnTheRequestAndReturnsTheChosenFilesAndFilter)
{
    QTemporaryDir folder;
    // The files must really exist: the request demands existing files, and the action waits until
    // both are listed.
    for (const char* name : {"a.dat", "b.gsm"}) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QString shownTitle;
    QString shownFolder;
    QStringList shownFilters;
    QString shownFilter;
    QFileDialog::FileMode shownMode = QFileDialog::AnyFile;
    whenShown<QFileDialog>([&](QFileDialog* dialog) {
        shownTitle = dialog->windowTitle();
        shownFolder = dialog->directory().absolutePath();
        // This name and the two below are object names inside Qt's own file dialog, so the look-up
        // works only on that dialog and not on a native one.
        auto* filterBox = dialog->findChild<QComboBox*>("fileTypeCombo");
        for (int i = 0; filterBox && i < filterBox->count(); ++i)
            shownFilters.append(filterBox->itemText(i));
        shownFilter = filterBox ? filterBox->currentText() : QString();
        shownMode = dialog->fileMode();
        // The dialog opens on the *.dat filter, which would list only a.dat. Switching to the
        // first filter brings in b.gsm, without which the wait for two rows would fail, and it is
        // also why the result's index is 1.
        dialog->selectNameFilter(dialog->nameFilters().at(0));
        auto* nameEdit = dialog->findChild<QLineEdit*>("fileNameEdit");
        auto* list = dialog->findChild<QListView*>("listView");
        // A failed assertion here leaves only the action, not the test. whenShown then rejects the
        // dialog, and the expectations after the call still run.
        ASSERT_NE(nameEdit, nullptr);
        ASSERT_NE(list, nullptr);
        // The folder's listing arrives in the background; the user types once it shows.
        ASSERT_TRUE(testsupport::waitFor([list] { return list->model()->rowCount(list->rootIndex()) == 2; }));
        // Several names are typed in quotes with a blank between them, which is how Qt's dialog
        // reads a multiple choice.
        nameEdit->setText(R"("a.dat" "b.gsm")");
        // QFileDialog makes accept protected, while it is public in QDialog, hence the cast.
        static_cast<QDialog*>(dialog)->accept();
    });
    FileDialogRequest request;
    request.title = "Open File";
    request.filter = "All Files (*.*)|*.*|Data Files(*.dat)|*.dat|GSM Files (*.gsm)|*.gsm";
    // Filter indexes count from 1, so 2 preselects the data files.
    request.filterIndex = 2;
    request.initialDir = folder.path();
    request.flags = cdlOFNHideReadOnly | cdlOFNAllowMultiselect | cdlOFNFileMustExist | cdlOFNExplorer;

    const FileDialogResult result = ShowOpen(request);
    EXPECT_EQ(shownTitle, "Open File");
    EXPECT_EQ(shownFolder, QDir(folder.path()).absolutePath());
    // The box shows the descriptions alone, without the patterns that the Qt form of a filter
    // appends.
    EXPECT_EQ(shownFilters, QStringList({"All Files (*.*)", "Data Files(*.dat)", "GSM Files (*.gsm)"}));
    EXPECT_EQ(shownFilter, "Data Files(*.dat)");
    EXPECT_EQ(shownMode, QFileDialog::ExistingFiles);
    EXPECT_FALSE(result.cancelled);
    EXPECT_EQ(result.files, QStringList({folder.filePath("a.dat"), folder.filePath("b.gsm")}));
    EXPECT_EQ(result.filterIndex, 1);
}

TEST(UiServiceQtFileDialog, RejectedIsCancelled)
{
    whenShown<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); });
    FileDialogRequest request;
    request.filterIndex = 2;
    const FileDialogResult result = ShowSave(request);
    EXPECT_TRUE(result.cancelled);
    EXPECT_TRUE(result.files.isEmpty());
}

} // namespace

namespace {

using namespace ui;

// Landscape and two copies differ from the portrait and single copy of a reset printer, so the
// tests can tell the request's values from the defaults.
PrinterSetupRequest landscapeFileRequest()
{
    PrinterSetupRequest request;
    request.current = {QString(FilePrinterName), PrinterLandscape, std::nullopt, 2};
    request.printers = CurrentPrinter::installedPrinters();
    return request;
}

TEST(QtPrinterSetup, ConfirmingReturnsThePreloadedChoice)
{
    QtUiService service;
    QString confirmCaption;
    // Nothing is changed before accepting, so the choice that comes back must be what the request
    // preloaded.
    whenShown<QPrintDialog>([&confirmCaption](QPrintDialog* dialog) {
        confirmCaption = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->text();
        dialog->accept();
    });
    const PrinterSetupResult result = service.showPrinterSetup(landscapeFileRequest());
    EXPECT_EQ(confirmCaption, "OK") << "the set-up does not print";
    ASSERT_FALSE(result.cancelled);
    EXPECT_EQ(result.choice.deviceName, "Print to File (PDF)");
    EXPECT_EQ(result.choice.orientation, PrinterLandscape);
    EXPECT_EQ(result.choice.copies, 2);
}

TEST(QtPrinterSetup, TheFileTypedForTheFilePrinterComesBackWithTheChoice)
{
    QtUiService service;
    QTemporaryDir folder;
    const QString typed = folder.filePath(QStringLiteral("plots.pdf"));
    bool offered = false;
    whenShown<QPrintDialog>([&](QPrintDialog* dialog) {
        auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
        // Only noted here and asserted after the call, because the dialog still has to be closed
        // when the field is missing or disabled.
        offered = file && file->isEnabled();
        if (offered) {
            // Selecting everything first makes the typed path replace the suggested one instead of
            // being inserted into it.
            file->selectAll();
            QTest::keyClicks(file, typed);
        }
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    const PrinterSetupResult result = service.showPrinterSetup(landscapeFileRequest());
    ASSERT_TRUE(offered) << "the file printer's set-up offers no file";
    ASSERT_FALSE(result.cancelled);
    EXPECT_EQ(result.choice.outputFile, typed);
}

TEST(QtPrinterSetup, ACancelReturnsNoChoiceAndLeavesTheCurrentPrinter)
{
    QtUiService service;
    // The reset gives portrait and one copy. Finding these again after the cancel shows that the
    // request's landscape and two copies were not applied.
    currentPrinter().reset();
    whenShown<QPrintDialog>([](QPrintDialog* dialog) { dialog->reject(); });
    EXPECT_TRUE(service.showPrinterSetup(landscapeFileRequest()).cancelled);
    EXPECT_EQ(currentPrinter().orientation(), PrinterPortrait);
    EXPECT_EQ(currentPrinter().copies(), 1);
}

TEST(UiServiceQtInputBox, ShowsPromptTitleAndDefaultAndReturnsTheTypedTextOrNothingOnCancel)
{
    QtUiService service;
    QString shownTitle;
    QString shownPrompt;
    QString shownDefault;
    whenShown<QInputDialog>([&](QInputDialog* dialog) {
        shownTitle = dialog->windowTitle();
        shownPrompt = dialog->labelText();
        shownDefault = dialog->textValue();
        auto* edit = dialog->findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        // The default text is already in the field, so it is selected for the typing to replace
        // it.
        edit->selectAll();
        QTest::keyClicks(edit, "North mast");
        QTest::keyClick(edit, Qt::Key_Return);
    });
    EXPECT_EQ(
        service.inputBox({"Enter a subtitle for this plot.", "Sub-title Entry", "Site 4"}), "North mast");
    EXPECT_EQ(shownTitle, "Sub-title Entry");
    EXPECT_EQ(shownPrompt, "Enter a subtitle for this plot.");
    EXPECT_EQ(shownDefault, "Site 4");

    // Can be armed now because the first timer stopped when it found its dialog. The cancel must
    // give no value at all, neither an empty text nor the default.
    whenShown<QInputDialog>([](QInputDialog* dialog) { dialog->reject(); });
    EXPECT_EQ(service.inputBox({"Prompt", "Title", "kept"}), std::nullopt);
}

} // namespace

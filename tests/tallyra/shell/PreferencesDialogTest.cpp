/*
 * Drives the preferences dialog with clicks and keys, then checks what it leaves in the stored
 * settings, the program's globals and slot 0 of the public trace header. The dialog is modal, so
 * the fixture first queues the test's action, then chooses the menu item, and waits until the
 * action has run and the dialog is gone. Tests that look at what is remembered open the dialog a
 * second time. A derived fixture adds the device paths of the COM numbers and clears the
 * environment variables that can name them.
 */
#include "ShellFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>

#include <ComDevice.h>
#include <CutControls.h>
#include <PreferenceValues.h>
#include <ProgramIdentityChecks.h>
#include <ProgramSettings.h>
#include <SettingValues.h>
#include <TraceStore.h>
#include <Twips.h>
#include <frmSettings.h>

namespace {

class PreferencesDialog : public ShellTest
{
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        // The selected tab is static and outlives a dialog, so a tab left by an earlier test would
        // carry over. 0 opens the first tab.
        frmSettings::set_selected_tab(0);
        Tower_Info.clear();
        Operator_Names.fill(QString());
        // Comes after the resets, so that the main window starts from cleared values.
        startMain();
    }

    // Opens the dialog from the Settings menu item and runs the action inside it.
    void openFrom(QAction* item, const std::function<void(frmSettings&)>& act)
    {
        bool shown = false;
        // Queued before the item is chosen, so that it is already pending when the modal dialog
        // comes up.
        whenIdle([&shown, act] {
            auto* dialog = qobject_cast<frmSettings*>(QApplication::activeModalWidget());
            // Leaves only this lambda. shown then stays false, and the wait below reports the
            // failure.
            ASSERT_NE(dialog, nullptr);
            shown = true;
            act(*dialog);
            // An action may leave the dialog open, as the refused path does. Closing it here lets
            // the wait below finish.
            if (dialog->isVisible())
                dialog->reject();
        });
        choose(*main_, {main_->menus().mnuSettings}, item);
        // Needs both conditions: without shown, the wait could succeed before the dialog had ever
        // appeared.
        ASSERT_TRUE(testsupport::waitFor([&shown] { return shown && !QApplication::activeModalWidget(); }));
    }
    void openPreferences(const std::function<void(frmSettings&)>& act)
    {
        openFrom(main_->menus().mnuSettingsPref, act);
    }

    // Clicks near the top left corner, because a wide check box or radio button may not react at
    // its centre, beyond the end of its label.
    static void click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(5, 5)); }
    static void clickOk(frmSettings& dialog)
    {
        click(dialog.findChild<QPushButton*>(QStringLiteral("CmdOK")));
    }
    static void pickTab(frmSettings& dialog, int tab)
    {
        // Tabs count from 1 here and from 0 in the bar, so tab 5 clicks rectangle 4.
        QTabBar* bar = dialog.TabStrip1;
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab - 1).center());
    }
    static void typeOperator(frmSettings& dialog, const QString& name)
    {
        // The name box is on the fifth tab, which must be showing before keys are typed into it.
        pickTab(dialog, 5);
        QTest::keyClicks(dialog.txtOperatorName->lineEdit(), name);
    }

    static QString stored(QLatin1StringView key)
    {
        // The default text tells a key that was never written from one stored as empty.
        return programsettings::getSettingText(key, QStringLiteral("<missing>"));
    }
    static QStringList storedNames()
    {
        QStringList names;
        // A slot that was never written reads as empty text, the same as a slot stored empty.
        for (int slot = 0; slot < keys::OperatorNameCount; ++slot)
            names.append(programsettings::getSettingText(keys::operatorNameKey(slot), QString()));
        return names;
    }
};

TEST_F(PreferencesDialog, OkWritesEveryKeyAsDecimalTextAndTheGlobalsFollow)
{
    // Start from the first value of every choice so that each click below is a change.
    Comm_Port = 1;
    Transfer_Baud = 9600;
    Default_Scaling = 0;
    Line_Width = 0;
    DTF_Distance_Unit = 0;
    Clipboard_Format = 0;
    Unsaved_Prompt = 1;
    Splash_Screen = 1;
    // Starts at 1, unlike the footers below, so the click on its check box turns it off and the
    // stored text must be "0".
    Footer_Subtitle_Status = 1;
    for (qint16* footer :
        {&Footer_BiasTee_Status, &Footer_TimeDate_Status, &Footer_Impedance_Status, &Footer_ACPR_Status,
            &Footer_Model_Status, &Footer_PropVel_Status, &Footer_Cal_Status, &Footer_Overlay_Status})
        *footer = 0;
    // Starts at 2 because choosing optdmy gives 1.
    Date_Format = 2;

    openPreferences([](frmSettings& dialog) {
        pickTab(dialog, 1);
        click(dialog.OptCommPort[4]);
        click(dialog.OptBaud[4]);
        pickTab(dialog, 2);
        // All of these are on the second tab, so one pickTab serves the whole list.
        for (QAbstractButton* button : std::initializer_list<QAbstractButton*> {dialog.OptScale[1],
                 dialog.OptLineWidth[1], dialog.OptUnit[1], dialog.ChkBiasTee, dialog.ChkTimeDate,
                 dialog.ChkImpedance, dialog.ChkACPR, dialog.ChkModel, dialog.ChkPropvel, dialog.ChkSubtitle})
            click(button);
        // The hidden boxes are set as the program's own code would.
        dialog.ChkCalStatus->setChecked(true);
        dialog.ChkOverlayIndicator->setChecked(true);
        dialog.optdmy->setChecked(true);
        pickTab(dialog, 3);
        click(dialog.OptClipBoard[1]);
        pickTab(dialog, 4);
        click(dialog.OptUnSave[1]);
        click(dialog.OptSplash[1]);
        clickOk(dialog);
    });

    struct Expected
    {
        QLatin1StringView key;
        const char* text;
        // Copied when the table is built. The table must therefore stay below openPreferences,
        // where the globals already hold what OK gave them.
        qint32 global;
    };
    const Expected table[] = {
        {keys::CommPort, "4", Comm_Port},
        {keys::DefaultScaling, "1", Default_Scaling},
        {keys::LineWidth, "1", Line_Width},
        {keys::DtfDistanceUnit, "1", DTF_Distance_Unit},
        {keys::FooterBiasTeeStatus, "1", Footer_BiasTee_Status},
        {keys::FooterTimeDateStatus, "1", Footer_TimeDate_Status},
        {keys::FooterImpedanceStatus, "1", Footer_Impedance_Status},
        {keys::FooterAcprStatus, "1", Footer_ACPR_Status},
        {keys::FooterModelStatus, "1", Footer_Model_Status},
        {keys::FooterPropVelStatus, "1", Footer_PropVel_Status},
        {keys::FooterSubtitle, "0", Footer_Subtitle_Status},
        {keys::FooterCalStatus, "1", Footer_Cal_Status},
        {keys::FooterOverlayIndicatorStatus, "1", Footer_Overlay_Status},
        {keys::DateFormat, "1", Date_Format},
        {keys::ClipboardFormat, "1", Clipboard_Format},
        {keys::UnsavedPrompt, "0", Unsaved_Prompt},
        {keys::SplashScreen, "0", Splash_Screen},
    };
    // The setting and the global are compared with the same text, so neither can change without
    // the other.
    for (const Expected& row : table) {
        EXPECT_EQ(stored(row.key), QString::fromLatin1(row.text)) << row.key.data();
        EXPECT_EQ(QString::number(row.global), QString::fromLatin1(row.text)) << row.key.data();
    }
    // Baud is not in the table because its two values differ: the setting holds the index of the
    // option, 4, and the global holds the rate, 115200.
    EXPECT_EQ(stored(keys::CommTransferBaud), QStringLiteral("4"));
    EXPECT_EQ(Transfer_Baud, 115200);
    EXPECT_EQ(Public_Trace_Header[0].ShowSubtitle, 0);
}

TEST_F(PreferencesDialog, CancelAndEscWriteNothing)
{
    // Both passes share one fixture, so anything the Cancel pass stored would still be there to
    // fail the Esc pass.
    for (const bool byEsc : {false, true}) {
        openPreferences([byEsc](frmSettings& dialog) {
            pickTab(dialog, 4);
            click(dialog.OptSplash[1]);
            typeOperator(dialog, QStringLiteral("kim"));
            if (byEsc)
                QTest::keyClick(&dialog, Qt::Key_Escape);
            else
                click(dialog.findChild<QPushButton*>(QStringLiteral("CmdCancel")));
            // Checked inside the action, because openFrom would close a dialog that was still open
            // and so hide the failure.
            EXPECT_FALSE(dialog.isVisible());
        });
        EXPECT_EQ(stored(keys::SplashScreen), QStringLiteral("<missing>")) << byEsc;
        // The joined text is empty only when every slot is.
        EXPECT_EQ(storedNames().join(QString()), QString()) << byEsc;
        EXPECT_TRUE(Public_Trace_Header[0].OperatorName.isBlank()) << byEsc;
    }
}

TEST_F(PreferencesDialog, BaudClickTakesEffectAtOnceAndCancelKeepsTheStoredIndex)
{
    openPreferences([](frmSettings& dialog) {
        pickTab(dialog, 1);
        click(dialog.OptBaud[3]);
        click(dialog.findChild<QPushButton*>(QStringLiteral("CmdCancel")));
    });
    // Option 3 stands for 56000. The rate changes on the click itself and Cancel does not take it
    // back, while the stored index stays unwritten.
    EXPECT_EQ(Transfer_Baud, 56000);
    EXPECT_EQ(stored(keys::CommTransferBaud), QStringLiteral("<missing>"));
}

TEST_F(PreferencesDialog, TabChosenFromTheMenuIsKeptForPreferences)
{
    // This item opens the dialog at index 3, the fourth tab. The second opening goes through the
    // plain Preferences item and must land there again.
    openFrom(
        main_->menus().mnumisc, [](frmSettings& dialog) { EXPECT_EQ(dialog.TabStrip1->currentIndex(), 3); });
    openPreferences([](frmSettings& dialog) {
        EXPECT_EQ(dialog.TabStrip1->currentIndex(), 3);
        EXPECT_TRUE(dialog.ChoiceFrame[3]->isVisible());
        EXPECT_FALSE(dialog.ChoiceFrame[0]->isVisible());
        EXPECT_EQ(dialog.helpTopic(), 31);
    });
}

TEST_F(PreferencesDialog, OutOfRangeTabsOpenTheNearestTab)
{
    // Pairs of the tab asked for and the tab shown, both counted from 1: 0 is raised to 1, 6 is
    // lowered to 5, and 3 stays.
    const std::pair<int, int> table[] = {{0, 1}, {6, 5}, {3, 3}};
    for (const auto& [selected, shown] : table) {
        frmSettings::set_selected_tab(selected);
        // The init-capture copies the value, since shown is a structured binding and not an
        // ordinary variable.
        openPreferences([shown = shown](frmSettings& dialog) {
            EXPECT_EQ(dialog.TabStrip1->currentIndex() + 1, shown);
            EXPECT_TRUE(dialog.ChoiceFrame[shown - 1]->isVisible());
        });
    }
}

TEST_F(PreferencesDialog, OperatorNameStore)
{
    // before and after hold all ten slots in order, and header is the operator name expected in
    // the trace header after OK.
    struct Case
    {
        const char* name;
        QStringList before;
        QString typed;
        QStringList after;
        QString header;
    };
    QStringList ten;
    for (int i = 0; i < 10; ++i)
        ten.append(QStringLiteral("NAME%1").arg(i));
    // Slots 3 and 4 are empty between used ones, so a new name must go to slot 3 and not behind
    // "F" in slot 6.
    QStringList gapped = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), {}, {},
        QStringLiteral("F"), {}, {}, {}, {}};
    QStringList gappedAfter = gapped;
    gappedAfter[3] = QStringLiteral("NEW");
    // Ten empty strings, one for each slot.
    const QStringList empty(10);
    QStringList kimFirst = empty;
    kimFirst[0] = QStringLiteral("KIM");
    const Case table[] = {
        {"eleventh name is not stored but reaches the header", ten, QStringLiteral("extra"), ten,
            QStringLiteral("extra")},
        {"new name lands in the first empty slot", gapped, QStringLiteral("new"), gappedAfter,
            QStringLiteral("new")},
        {"stored upper-cased, header keeps the case", empty, QStringLiteral("kim"), kimFirst,
            QStringLiteral("kim")},
        {"a stored name in any case is not stored again", kimFirst, QStringLiteral("Kim"), kimFirst,
            QStringLiteral("Kim")},
        {"long name reaches the header as its first 20", empty, QStringLiteral("abcdefghijklmnopqrstuvwxy"),
            [&] {
                // 25 letters are typed. The stored name keeps all 25 in upper case, while the
                // header keeps the first 20, up to "t".
                QStringList names = empty;
                names[0] = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY");
                return names;
            }(),
            QStringLiteral("abcdefghijklmnopqrst")},
        {"an empty box stores nothing and blanks the header", kimFirst, QString(), kimFirst, QString()},
    };
    for (const Case& c : table) {
        // Writes every slot, empty ones included, so that names from the case before do not
        // remain.
        for (int slot = 0; slot < keys::OperatorNameCount; ++slot)
            programsettings::saveSettingText(keys::operatorNameKey(slot), c.before[slot]);
        // A value no case expects, so a header that was not written, or not blanked, is noticed.
        Public_Trace_Header[0].OperatorName = QStringLiteral("previous");
        openPreferences([&c](frmSettings& dialog) {
            // The list offers the used slots only: the gapped case has ten slots, six of them
            // empty, and so four entries.
            EXPECT_EQ(dialog.txtOperatorName->count(), c.before.size() - c.before.count(QString())) << c.name;
            EXPECT_EQ(dialog.txtOperatorName->currentText(), QString()) << c.name;
            typeOperator(dialog, c.typed);
            clickOk(dialog);
        });
        EXPECT_EQ(storedNames(), c.after) << c.name;
        // The header can carry blanks after the name, so they are cut off before comparing.
        EXPECT_EQ(Public_Trace_Header[0].OperatorName.rightTrimmed(), c.header) << c.name;
    }
}

TEST_F(PreferencesDialog, TowerInformationIsTrimmedAndSurvivesATabChange)
{
    openPreferences([](frmSettings& dialog) {
        pickTab(dialog, 5);
        QTest::keyClicks(dialog.txtTowerinfo, QStringLiteral("  tower A  "));
        pickTab(dialog, 2);
        pickTab(dialog, 5);
        // The blanks are still there after the tab change, so trimming belongs to OK and not to
        // leaving the tab.
        EXPECT_EQ(dialog.txtTowerinfo->text(), QStringLiteral("  tower A  "));
        clickOk(dialog);
    });
    EXPECT_EQ(Tower_Info, QStringLiteral("tower A"));
    openPreferences(
        [](frmSettings& dialog) { EXPECT_EQ(dialog.txtTowerinfo->text(), QStringLiteral("tower A")); });
}

// Every tab holds its frames inside the designed 5685 x 5280 twips, none cut off.
TEST_F(PreferencesDialog, OpensAtItsDesignedSizeWithAFixedFrame)
{
    openPreferences([](frmSettings& dialog) {
        EXPECT_EQ(dialog.size(), QSize(ui::twipsToPixels(5685), ui::twipsToPixels(5280)));
        testsupport::expectFixedFrame(dialog);
        for (int tab = 1; tab <= 5; ++tab) {
            pickTab(dialog, tab);
            QWidget* frame = dialog.ChoiceFrame[tab - 1];
            for (const QWidget* part : frame->findChildren<QWidget*>()) {
                // A combo box sizes the line edit inside it.
                if (!part->isVisible() || qobject_cast<QComboBox*>(part->parentWidget()))
                    continue;
                // A part may sit several widgets deep, so its corner is mapped to the dialog
                // before the two rectangles are compared.
                const QRect inDialog(part->mapTo(&dialog, QPoint(0, 0)), part->size());
                EXPECT_TRUE(dialog.rect().contains(inDialog)) << part->objectName().toStdString();
                // Text that wraps needs a height that depends on the width it was given. Other
                // parts are measured by their minimum size hint.
                const int needed = part->hasHeightForWidth() ? part->heightForWidth(part->width())
                                                             : part->minimumSizeHint().height();
                EXPECT_GE(part->height(), needed)
                    << part->metaObject()->className() << " " << part->objectName().toStdString();
            }
        }
    });
}

// Beside each COM number stands the device it maps to; a typed path is stored for that number.
class PreferencesComDevices : public PreferencesDialog
{
protected:
    void SetUp() override
    {
        PreferencesDialog::SetUp();
        for (int n = 1; n <= 6; ++n) {
            const QByteArray name = "TALLYRA_COM" + QByteArray::number(n);
            // An unset variable is saved as an empty array, which is why TearDown puts back only
            // the entries that are not empty.
            saved_.append(qgetenv(name.constData()));
            qunsetenv(name.constData());
        }
    }
    void TearDown() override
    {
        for (int n = 1; n <= 6; ++n) {
            // A variable set by a test but not saved here is not removed, so such a test must
            // unset it itself.
            if (!saved_.at(n - 1).isEmpty())
                qputenv(("TALLYRA_COM" + QByteArray::number(n)).constData(), saved_.at(n - 1));
        }
        PreferencesDialog::TearDown();
    }
    static void retype(QLineEdit* box, const QString& text)
    {
        // With everything selected, the first key typed replaces the old path.
        box->selectAll();
        QTest::keyClicks(box, text);
    }

    QList<QByteArray> saved_;
};

TEST_F(PreferencesComDevices, ShowsEachNumbersDeviceAndStoresATypedPath)
{
    openPreferences([](frmSettings& dialog) {
        pickTab(dialog, 1);
        // Without a stored path, the device number is one below the COM number: COM 1 is ttyS0 and
        // COM 6 is ttyS5.
        EXPECT_EQ(dialog.TxtComDevice[1]->text(), QStringLiteral("/dev/ttyS0"));
        EXPECT_EQ(dialog.TxtComDevice[6]->text(), QStringLiteral("/dev/ttyS5"));
        retype(dialog.TxtComDevice[2], QStringLiteral("/dev/ttyUSB0"));
        clickOk(dialog);
    });
    EXPECT_EQ(serial::comDevicePath(2), QStringLiteral("/dev/ttyUSB0"));
    // A neighbouring number keeps its default, so the typed path was stored for COM 2 alone.
    EXPECT_EQ(serial::comDevicePath(3), QStringLiteral("/dev/ttyS2"));
    openPreferences([](frmSettings& dialog) {
        EXPECT_EQ(dialog.TxtComDevice[2]->text(), QStringLiteral("/dev/ttyUSB0"));
    });
}

TEST_F(PreferencesComDevices, APathThatIsNotFullIsRefusedAndNothingIsStored)
{
    // The port in use is not the one given the bad path, so a path is checked even when its number
    // is not selected.
    Comm_Port = 1;
    openPreferences([](frmSettings& dialog) {
        // Starts on the third tab, so that ending at index 0 shows the dialog itself moved to the
        // tab with the refused path.
        pickTab(dialog, 3);
        // Set directly, because the box is on a tab that is not showing and could not be typed
        // into.
        dialog.TxtComDevice[4]->setText(QStringLiteral("ttyUSB1"));
        // A valid change made together with the bad path. It must not be stored either, which the
        // last check confirms.
        click(dialog.OptClipBoard[1]);
        clickOk(dialog);
        EXPECT_TRUE(dialog.isVisible()) << "the dialog stays open for the path to be put right";
        EXPECT_EQ(dialog.TabStrip1->currentIndex(), 0);
    });
    // Stops here on an empty list, on which last() must not be called.
    ASSERT_FALSE(ui_.messages().isEmpty());
    EXPECT_EQ(ui_.messages().last().text,
        QStringLiteral("The device of COM 4 must be a full path, such as /dev/ttyUSB0."));
    EXPECT_EQ(serial::comDevicePath(4), QStringLiteral("/dev/ttyS3"));
    EXPECT_EQ(stored(keys::ClipboardFormat), QStringLiteral("<missing>")) << "nothing else was stored";
}

TEST_F(PreferencesComDevices, ADeviceTheEnvironmentNamesIsShownAndCannotBeRetyped)
{
    // Set after SetUp has cleared the variables and before the dialog opens and reads them.
    qputenv("TALLYRA_COM1", "/dev/pts/7");
    openPreferences([](frmSettings& dialog) {
        EXPECT_EQ(dialog.TxtComDevice[1]->text(), QStringLiteral("/dev/pts/7"));
        EXPECT_TRUE(dialog.TxtComDevice[1]->isReadOnly());
        EXPECT_FALSE(dialog.TxtComDevice[2]->isReadOnly());
        clickOk(dialog);
    });
    // Removed before the check, so that the lookup falls back to the setting. The default ttyS0
    // then shows that OK did not store the path from the environment.
    qunsetenv("TALLYRA_COM1");
    EXPECT_EQ(serial::comDevicePath(1), QStringLiteral("/dev/ttyS0")) << "the setting was left alone";
}

TEST_F(PreferencesDialog, TabPicturesForPeople)
{
    for (int tab = 1; tab <= 5; ++tab) {
        openPreferences([tab](frmSettings& dialog) {
            pickTab(dialog, tab);
            const QString file = QDir(testsupport::artifactsDir())
                                     .filePath(QStringLiteral("preferences-tab%1.png").arg(tab));
            // Fails when the picture cannot be written, for example because the folder does not
            // exist.
            EXPECT_TRUE(dialog.grab().save(file));
            EXPECT_EQ(dialog.TabStrip1->currentIndex(), tab - 1);
            EXPECT_EQ(testsupport::cutControls(dialog), QStringList()) << "tab " << tab;
        });
    }
}

} // namespace

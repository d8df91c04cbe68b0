/*
 * Sets the common ground for the plot-properties dialog tests: known traces go into the global
 * trace store, a window is opened on them, and the dialog is reached through the same menus a user
 * would click. Data runs from Public_Trace_Header[0] and the global point arrays into the window,
 * so a test fills that header before it calls an opener. The methods that open the dialog hand an
 * opening step and the test's action to whileShown, which runs the action while the modal dialog
 * is up. The control helpers then send mouse and key events to the dialog's widgets.
 */
#include "PlotPropsFixture.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include <CaptureGlobals.h>
#include <DialogValues.h>
#include <GraphGlobals.h>
#include <MainMenus.h>
#include <PlotPropsCommands.h>
#include <RequestValues.h>
#include <ShellState.h>
#include <SmithWindowFactory.h>
#include <TraceStore.h>
#include <cmath>

void PlotPropsTest::SetUp()
{
    InteractionTest::SetUp();
    App_Main::RegisterSmithWindow();
    MsgBox_Title = QStringLiteral("Tallyra");
    plotpropscommands::Connect_PlotProps_Commands(*main_);
    // These globals outlive a test, so values left by one dialog run would otherwise reach the
    // next test.
    Captured_Trace_Mode = 0;
    Plot_Date_Order = PlotDateOrder::Unset;
    Date_Reformat_Request = 0;
    Props_DTF_Edited = 0;
    Delta_Ref_Marker_On = 0;
    Last_Dialog_Code = 0;
    Public_Trace_Header[0] = TraceHeader {};
}

void PlotPropsTest::TearDown()
{
    // The chosen tab belongs to the dialog class and not to one dialog, so it would otherwise
    // carry over into the next test.
    frmGraphProp::set_selected_tab(0);
    Captured_Trace_Mode = 0;
    Plot_Date_Order = PlotDateOrder::Unset;
    Date_Reformat_Request = 0;
    InteractionTest::TearDown();
}

frmNewPEGraph* PlotPropsTest::openSweep(qint16 mode, const std::function<double(int)>& y, qint16 domain)
{
    loadTrace(mode, 101, 1000, 10, y, domain);
    // The units are written after loadTrace and before openTrace, so the window opens on a header
    // in MHz with 1e6 as its factor to Hz.
    TraceHeader& header = Public_Trace_Header[0];
    header.XUnit = QStringLiteral("MHz");
    header.FreqUnit = QStringLiteral("MHz");
    header.FreqMultiplierToHz = 1e6f;
    return openTrace(mode, domain);
}

frmNewPEGraph* PlotPropsTest::openReturnLoss()
{
    TraceHeader& header = Public_Trace_Header[0];
    // Equal ends are taken as no scale chosen and become -40 to 0; ends that differ are kept as
    // the caller set them.
    if (header.ScaleMin == header.ScaleMax) {
        header.ScaleMin = -40;
        header.ScaleMax = 0;
    }
    // The curve swings between -30 and -10, inside the default scale.
    return openSweep(0, [](int i) { return -20.0 - 10 * std::sin(i * 0.1); });
}

frmNewPESmith* PlotPropsTest::openSmith()
{
    TraceHeader& header = Public_Trace_Header[0];
    header.MeasMode = 3;
    header.TraceCount = 1;
    header.NumPoints = 41;
    header.StartFrequency = 1000;
    header.StopFrequency = 1200;
    header.XUnit = QStringLiteral("MHz");
    header.YStyle = -1;
    // Fills the arrays to their end so that nothing of an earlier trace remains: points 0 to 40
    // run from 1000 to 1000 + 5 * 40 = 1200, which matches StopFrequency, and the rest become 0.
    for (int i = 0; i < TracePoints; ++i) {
        Public_Trace_Freq[0][i] = i < 41 ? 1000 + 5.0 * i : 0;
        Public_Trace_Mag[0][i] = i < 41 ? 0.2 + 0.01 * i : 0;
        Public_Trace_Phase[0][i] = i < 41 ? 4.0 * i : 0;
    }
    const qint16 slot = App_Main::AllocateWindowSlot_NewPESmith();
    auto* window = qobject_cast<frmNewPESmith*>(App_Main::Pool(WindowKind::NewPESmith).Forms(slot));
    if (!window)
        return nullptr;
    // The slot number in Tag lets a test find the window's state in the pool again.
    window->Tag = QString::number(slot);
    window->Copy_Trace_Header_From_Public(0, 0);
    window->Copy_Trace_Data_From_Public(0, 0);
    window->Display_Graph_Now(0);
    main_->showChild(window);
    // Cleared last, so a Modified of -1 seen later comes from the test's own steps and not from
    // the opening.
    App_Main::Pool(WindowKind::NewPESmith).States(slot)->Modified = 0;
    return window;
}

void PlotPropsTest::whileShown(
    const std::function<void()>& open, const std::function<void(frmGraphProp&)>& action)
{
    // The action holds checks of its own, so a dialog that does not open has to count as a failure
    // instead of skipping them silently.
    EXPECT_TRUE(whileModalShown<frmGraphProp>(open, action)) << "the dialog was not shown";
}

void PlotPropsTest::fromPopup(
    frmNewPEGraph* window, QAction* entry, const std::function<void(frmGraphProp&)>& action)
{
    QMenu* popup = main_->menus().mnuPopup1;
    press(window, Qt::RightButton, 1500, -20);
    release(window, Qt::RightButton, 1500, -20);
    // The entry is clicked by its position in the popup, so the popup has to be on screen first.
    ASSERT_TRUE(testsupport::waitFor([popup] { return popup->isVisible(); }));
    whileShown(
        [&] { QTest::mouseClick(popup, Qt::LeftButton, {}, popup->actionGeometry(entry).center()); }, action);
}

void PlotPropsTest::fromShownPopup(QAction* entry, const std::function<void(frmGraphProp&)>& action)
{
    QMenu* popup = main_->menus().mnuPopup1;
    popup->popup(main_->mdiArea()->mapToGlobal(QPoint(20, 20)));
    ASSERT_TRUE(testsupport::waitFor([popup] { return popup->isVisible(); }));
    whileShown(
        [&] { QTest::mouseClick(popup, Qt::LeftButton, {}, popup->actionGeometry(entry).center()); }, action);
}

void PlotPropsTest::fromView(const std::function<void(frmGraphProp&)>& action)
{
    whileShown(
        [this] { choose(*main_, {main_->menus().mnuView}, main_->menus().mnuViewPlotProperties); }, action);
}

void PlotPropsTest::editSegments(frmGraphProp& dialog, const std::function<void(frmLimit&)>& action)
{
    showTab(dialog, 3);
    EXPECT_TRUE(whileModalShown<frmLimit>([&dialog] { click(dialog.cmdLimitEdit); }, action))
        << "the editor was not shown";
}

void PlotPropsTest::showTab(frmGraphProp& dialog, int tab)
{
    // Callers count tabs from 1 while QTabBar counts from 0: tab 5 clicks the rectangle of index
    // 4.
    QTest::mouseClick(dialog.TabStrip1, Qt::LeftButton, {}, dialog.TabStrip1->tabRect(tab - 1).center());
}

void PlotPropsTest::click(QAbstractButton* button)
{
    // Near the left end: a check box or option button takes clicks on its indicator and caption.
    const QPoint point(std::min(8, button->width() / 2), button->height() / 2);
    QTest::mouseClick(button, Qt::LeftButton, {}, point);
}

void PlotPropsTest::typeInto(QLineEdit* box, const QString& text)
{
    box->setFocus();
    // Selecting the old text makes the typing replace it. An empty string would send no key at
    // all, so emptying the box needs Delete.
    box->selectAll();
    if (text.isEmpty())
        QTest::keyClick(box, Qt::Key_Delete);
    else
        QTest::keyClicks(box, text);
}

void PlotPropsTest::pick(QComboBox* list, const QString& item)
{
    const int index = list->findText(item);
    ASSERT_GE(index, 0) << item.toStdString();
    // The list's focus has its own effect: the dialog is made the active window first.
    list->window()->activateWindow();
    list->setFocus();
    ASSERT_TRUE(testsupport::waitFor([list] { return list->hasFocus(); }));
    // setCurrentIndex does not emit activated, the signal a user's pick gives, so it is emitted by
    // hand afterwards.
    list->setCurrentIndex(index);
    Q_EMIT list->activated(index);
}

QStringList PlotPropsTest::itemsOf(const QComboBox* list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->itemText(i);
    return items;
}

QStringList PlotPropsTest::messageTexts() const
{
    QStringList texts;
    for (const ui::ShownMessage& message : ui_.messages())
        texts << message.text;
    return texts;
}

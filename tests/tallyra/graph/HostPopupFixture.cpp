/*
 * Opens the sample traces in their host windows and works the popup menus with simulated mouse
 * events. openSample and openEdited both go through File > Open; rightPress finds a bare point of
 * the control, presses it through the top-level window and records the menu that comes up; pick
 * and save build on it. The popup driver must be in place before the press, because the menu may
 * be handled before the press call returns.
 */
#include "HostPopupFixture.h"

#include <QCursor>
#include <QDir>
#include <QPainter>
#include <QTest>

#include <MainMenus.h>
#include <MainToolbars.h>
#include <PictureBox.h>
#include <Plot.h>
#include <TestSupport.h>
#include <TraceChecksum.h>

QString samplesFolder()
{
    return QDir(QStringLiteral(TALLYRA_BIN_DIR)).filePath(QStringLiteral("samples"));
}

QString samplePath(const QString& fileName)
{
    return QDir(samplesFolder()).filePath(fileName);
}

QStringList traceSamples()
{
    QStringList traces;
    for (const QString& name : QDir(samplesFolder()).entryList(QDir::Files, QDir::Name)) {
        if (!name.endsWith(QLatin1String(".ant")))
            traces << name;
    }
    return traces;
}

PlotHostWindow* HostPopupTest::openSample(const QString& fileName)
{
    openFromMenu(samplePath(fileName));
    PlotHostWindow* host = activeHost();
    if (host) {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(host));
    }
    return host;
}

PlotHostWindow* HostPopupTest::openEdited(
    const QString& fileName, const QString& savedAs, const std::function<void(QByteArray&)>& edit)
{
    QByteArray file = testsupport::fileBytes(samplePath(fileName));
    edit(file);
    const QString path = folder_.filePath(savedAs);
    // The checksum is filled in after the edit, since it has to match the bytes that are written.
    // If that or the writing fails, nothing is opened.
    if (!DecodeMod::FillTraceChecksum(file) || !testsupport::writeFileBytes(path, file))
        return nullptr;
    openFromMenu(path);
    PlotHostWindow* host = activeHost();
    if (host) {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(host));
    }
    return host;
}

OpenedPopup HostPopupTest::rightPress(
    PlotHostWindow& host, ControlPlace place, const std::function<void(QMenu&)>& act)
{
    OpenedPopup opened;
    // The place is a box of the drawing model; window() gives the widget that shows it. The point
    // found there is then mapped to the top-level window, which gets the events.
    QWidget& pressed = *host.control().window(place(host.control().core().boxes()));
    const QPoint local = backgroundPoint(pressed);
    QWidget* top = pressed.window();
    const QPoint at = pressed.mapTo(top, local);
    // The press goes where the user points: the place must be what the window shows there.
    EXPECT_EQ(top->childAt(at), &pressed) << "the place is covered or off the screen";
    // Items are recorded before act runs, because act may click one and so close the menu.
    PopupMenuDriver driver([&opened, &act](QMenu& menu) {
        opened.items = shownItems(menu);
        if (act)
            act(menu);
    });
    // The pointer stands where the user presses: the menu opens there.
    QCursor::setPos(top->mapToGlobal(at));
    QTest::mousePress(top->windowHandle(), Qt::RightButton, {}, at);
    QTest::mouseRelease(top->windowHandle(), Qt::RightButton, {}, at);
    if (driver.opened() > 0)
        opened.menu = driver.lastMenu();
    return opened;
}

OpenedPopup HostPopupTest::pick(PlotHostWindow& host, ControlPlace place, const QString& item)
{
    return rightPress(host, place, [&item](QMenu& menu) { clickItem(menu, item); });
}

// The road is compared as text, and a name not listed, "Save to File" among them, goes to the last
// branch. The place matters only for the two popup roads.
void HostPopupTest::save(PlotHostWindow& host, const QString& road, ControlPlace place)
{
    MainMenus& menus = main_->menus();
    if (road == u"File > Save")
        choose(*main_, {menus.mnuFile}, menus.mnuFileSave);
    else if (road == u"File > Save As")
        choose(*main_, {menus.mnuFile}, menus.mnuFileSaveAs);
    else if (road == u"toolbar Save")
        main_->toolbars().Toolbar1Button(QStringLiteral("Save"))->trigger();
    else if (road == u"File > Export > text")
        choose(*main_, {menus.mnuFile, menus.mnuFileExport}, menus.mnuFileExportSpreadsheet);
    else if (road == u"Save Trace to File")
        pick(host, place, QStringLiteral("menuPMSaveTrace"));
    else
        pick(host, place, QStringLiteral("menuSave2File"));
}

QImage HostPopupTest::screenWithMenus() const
{
    QImage screen = main_->grab().toImage();
    QPainter painter(&screen);
    // Open menus are top-level windows of their own, so a grab of the main window lacks them; each
    // is painted at its position relative to the main window.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMenu*>(widget) && widget->isVisible())
            painter.drawPixmap(main_->mapFromGlobal(widget->pos()), widget->grab());
    }
    return screen;
}

bool HostPopupTest::keep(const QImage& picture, const QString& name)
{
    return picture.save(QDir(testsupport::artifactsDir()).filePath(name));
}

// Tries points 4 pixels apart, row by row, and takes the first without a child. A widget of 10 by
// 10 offers 4 and 8 in each direction. When children cover every point tried, the centre is
// returned, covered or not.
QPoint backgroundPoint(const QWidget& widget)
{
    constexpr int Step = 4;
    for (int y = Step; y < widget.height(); y += Step) {
        for (int x = Step; x < widget.width(); x += Step) {
            if (!widget.childAt(x, y))
                return {x, y};
        }
    }
    return widget.rect().center();
}

QStringList drawnTexts(const picturebox::PictureBoxModel& box)
{
    QStringList texts;
    for (const picturebox::Primitive& drawn : box.primitives()) {
        if (drawn.kind == picturebox::Primitive::Kind::Text)
            texts << drawn.text;
    }
    return texts;
}

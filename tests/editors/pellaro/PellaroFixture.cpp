/*
 * Drives a live main window through its own widgets and actions, and builds the signal tables that
 * fill it. start() creates main, so it has to run before the helpers that reach through that
 * pointer, while placeMainWindow() writes settings and belongs before it. Helpers that answer a
 * modal box are armed first and act later from a timer, because the menu action that opens the box
 * does not return until the box closes.
 */
#include "PellaroFixture.h"

#include "LeaveAnsweringNo.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QMdiArea>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <GridView.h>
#include <MessageBox.h>
#include <SettingsStore.h>
#include <frmUploadOptns.h>

namespace pellarotest {

pellaro::SignalStandardEntry record(const QString& name, int subbands, double uplink)
{
    // The downlink follows the uplink by 45 MHz: the default 900 gives 945, and an uplink of -1,
    // used to provoke a warning, gives 44.
    return pellaro::SignalStandardEntry {
        QStringLiteral("2"), subbands, name, uplink, uplink + 45, 1, 124, 0.2, 0.2, 1};
}

pellaro::SignalTable tableOf(const pellaro::SignalRecords& records)
{
    pellaro::SignalTable table;
    table.setRecords(records);
    return table;
}

} // namespace pellarotest

void PellaroFixture::TearDown()
{
    editortests::leaveAnsweringNo(main, user);
}

void PellaroFixture::start()
{
    main = std::make_unique<pellaro::frmMain>();
    main->start();
    main->activateWindow();
    ASSERT_TRUE(testsupport::waitFor([this] { return main->isVisible() && main->isActiveWindow(); }));
}

void PellaroFixture::placeMainWindow()
{
    for (const auto& [key, twips] :
        {std::pair {"MainLeft", 0}, {"MainTop", 0}, {"MainWidth", 15000}, {"MainHeight", 10200}})
        settings::SaveSetting(QStringLiteral("Pellaro"), QStringLiteral("Settings"), QLatin1String(key),
            QString::number(twips));
}

pellaro::frmDocument* PellaroFixture::active() const
{
    return main->activeDocument();
}

pellaro::frmDocument* PellaroFixture::document(int slot) const
{
    return qobject_cast<pellaro::frmDocument*>(main->documentSlots().document(slot));
}

QString PellaroFixture::writeFile(const QString& name, const QByteArray& bytes) const
{
    QFile file(path(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path(name);
}

pellaro::frmDocument* PellaroFixture::documentWith(const pellaro::SignalRecords& records)
{
    pellaro::frmDocument* document = active();
    document->table() = pellarotest::tableOf(records);
    document->Fill_List_Grid();
    // Row 0 is the heading, so a table without records has no row to click.
    if (document->GridList().cells().rows() > 1)
        clickListRow(*document, 1);
    return document;
}

void PellaroFixture::triggerMenu(const char* objectName)
{
    auto* action = main->findChild<QAction*>(QLatin1String(objectName));
    ASSERT_NE(action, nullptr) << objectName;
    action->trigger();
}

void PellaroFixture::answerUploadOptionsWithUpload()
{
    auto* watch = new QTimer(main.get());
    QObject::connect(watch, &QTimer::timeout, watch, [watch] {
        // The box runs its own event loop, in which this zero-interval timer keeps firing until
        // the box is the active modal widget.
        if (auto* options = qobject_cast<pellaro::frmUploadOptns*>(QApplication::activeModalWidget())) {
            watch->deleteLater();
            options->bttnUpload().click();
        }
    });
    watch->start(0);
}

void PellaroFixture::clickCell(grid::GridView& view, int row, int col)
{
    // Scrolling comes first: a cell out of view has a rectangle outside the viewport, and the
    // click would miss it.
    view.scrollTo(view.cells().index(row, col));
    const QRect cell = view.visualRect(view.cells().index(row, col));
    ASSERT_TRUE(cell.isValid()) << row << "," << col;
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, cell.center());
}

void PellaroFixture::clickListRow(pellaro::frmDocument& document, int row)
{
    clickCell(document.GridList(), row, 1);
}

void PellaroFixture::typeInto(QWidget& widget, const QString& keys)
{
    for (QChar key : keys)
        QTest::keyClick(&widget, key.toLatin1());
}

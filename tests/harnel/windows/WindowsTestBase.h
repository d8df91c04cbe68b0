#pragma once

#include "KVDatabase.h"
#include "MDIForm1.h"
#include "MessageBox.h"
#include "ServerWindows.h"
#include "TestSupport.h"
#include "UiService.h"
#include "frmPlotData.h"

#include <QLocale>
#include <QPushButton>
#include <QTemporaryDir>
#include <QVariant>

#include <gtest/gtest.h>

// The descriptive fields of one stored plot.
struct PlotFields
{
    QString site {};
    QString caption {};
    bool tx = false;
    QString mainTitle {};
    QString subTitle {};
    QString sector {};
    QString feed {};
    bool rx = false;
    bool baseline = false;
};

// The server's windows in-process, offscreen, on a database of the storage code; a scripted user
// answers the boxes, and the end of the process is only counted.
class HarnelWindowsTest : public testing::Test
{
protected:
    HarnelWindowsTest();
    ~HarnelWindowsTest() override;

    // A new session holding the plots; the session's number.
    qint32 addSession(const QList<PlotFields>& plots, const QString& sessionOperator = {},
        const QString& sessionDescription = {});
    // The points text each stored plot holds: it tells the plots apart.
    static QString pointsOf(qint32 plotID);
    // The plot numbers of a session, in order.
    QList<qint32> plotsOf(qint32 captureID) const;
    QVariant value(const QString& sql, const QList<QVariant>& values = {}) const;
    void execute(const QString& sql, const QList<QVariant>& values = {}) const;

    harnel::windows::frmPlotData* showForm(bool running = true, const QVariant& plotType = {});
    // Another database object on a file of its own, with one session of one plot.
    std::shared_ptr<harnel::KVDatabase> otherDatabase(const QString& name);

    harnel::windows::frmPlotData& browser() const { return *browser_; }
    harnel::windows::MDIForm1& frame() const { return windows_.frame(); }
    QString navigatorCaption() const { return browser_->dtaPlots->caption(); }
    qint32 position() const;
    qint32 recordCount() const;
    // Clicks a shown, enabled button as the user does.
    static void click(QPushButton* button);
    QStringList messageTexts() const;

    QTemporaryDir folder_;
    ui::ScriptedUi ui_;
    int endRequests_ = 0;
    harnel::windows::ServerWindows windows_;
    std::shared_ptr<harnel::KVDatabase> db_;
    harnel::windows::frmPlotData* browser_ = nullptr;

private:
    QLocale previousLocale_;
};

/*
 * Gives the distance-to-fault tests a main window, a made-up sweep in trace element 0 and cable
 * lists in the program folder. SetUp takes a lock file before anything else and TearDown releases
 * it last, so the lists written through writeList belong to one test process at a time. Tests show
 * the sweep with openSweep and work on the dialog through runDialog.
 */
#include "DtfFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QMdiSubWindow>
#include <QTimer>

#include <App_Main.h>
#include <DtfCommands.h>
#include <ProgramSettings.h>
#include <ShellState.h>
#include <TestSupport.h>
#include <TraceStore.h>
#include <cmath>

void DtfTest::SetUp()
{
    listLock_ = std::make_unique<QLockFile>(
        QDir(App_Main::ProgramFolder()).filePath(QStringLiteral("dtf-lists.lock")));
    // With 0 a lock does not go stale by age; Qt's default of 30 seconds could run out during a
    // long test.
    listLock_->setStaleLockTime(0);
    ASSERT_TRUE(listLock_->tryLock(60000));
    GraphWindowTest::SetUp();
    MsgBox_Title = QStringLiteral("Tallyra");
    dtfcommands::Connect_Dtf_Commands(*main_);
    DTF_Distance_Unit = 1;
}

void DtfTest::TearDown()
{
    // Removed while the lock is still held, or another process could lose its own list of the same
    // name.
    for (const QString& path : written_)
        QFile::remove(path);
    GraphWindowTest::TearDown();
    listLock_.reset();
}

frmNewPEGraph* DtfTest::openSweep(qint16 mode, int n, double startMHz, double stopMHz)
{
    fillSweep(mode, n, startMHz, stopMHz);
    return openGraph(mode, 0);
}

void DtfTest::fillSweep(qint16 mode, int n, double startMHz, double stopMHz)
{
    TraceHeader& h = Public_Trace_Header[0];
    h = TraceHeader {};
    h.NumPoints = static_cast<qint16>(n);
    h.StartFrequency = startMHz;
    h.StopFrequency = stopMHz;
    h.FreqMultiplierToHz = 1e6f;
    h.Designator = QStringLiteral("Feeder 3");
    for (int i = 0; i < n; ++i) {
        Public_Trace_Freq[0][i] = startMHz + (n > 1 ? i * (stopMHz - startMHz) / (n - 1) : 0);
        // A reflection at 7.5 m over a matched line.
        const double rho = 0.05 + 0.2 * std::abs(std::cos(i * 0.37));
        // rho runs from 0.05 to 0.25, so neither the quotient nor the logarithm can blow up. 0.25
        // gives a VSWR of 1.67 in mode 1 and about -12 dB otherwise.
        Public_Trace_Mag[0][i] = mode == 1 ? (1 + rho) / (1 - rho) : 20 * std::log10(rho);
        // fmod keeps the sign, so phases lie above -360 and up to 0: 1500 MHz is 93.75 turns,
        // stored as -270.
        Public_Trace_Phase[0][i]
            = std::fmod(-360.0 * Public_Trace_Freq[0][i] * 1e6 * 7.5 * 1.25 / 1.5e8, 360.0);
    }
    h.MeasMode = mode;
    h.TraceCount = 1;
    // The scale an instrument sends with such a sweep; the distance trace keeps it.
    h.ScaleMin = mode == 1 ? 1 : -60;
    h.ScaleMax = mode == 1 ? 3 : 0;
}

void DtfTest::writeList(const QString& name, const QByteArray& content)
{
    const QString path = QDir(App_Main::ProgramFolder()).filePath(name);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    written_ << path;
}

void pick(QComboBox* box, const QString& item)
{
    const int index = box->findText(item);
    ASSERT_GE(index, 0) << item.toStdString();
    box->setCurrentIndex(index);
    // setCurrentIndex does not emit activated, which Qt keeps for a user's choice, so it is sent
    // by hand.
    Q_EMIT box->activated(index);
}

const QStringList DtfTest::ShippedLists {QStringLiteral("cables1000Mhz.lst"),
    QStringLiteral("cables2000Mhz.lst"), QStringLiteral("cables2500Mhz.lst"),
    QStringLiteral("cables6000Mhz.lst"), QStringLiteral("wvguides.lst")};

QString DtfTest::shippedFile(const QString& name)
{
    return QDir(QStringLiteral(TALLYRA_BIN_DIR)).filePath(name);
}

void DtfTest::installShippedLists()
{
    for (const QString& name : ShippedLists)
        writeList(name, testsupport::fileBytes(shippedFile(name)));
}

void DtfTest::runDialog(const std::function<void(frmDTFParam&)>& action)
{
    EXPECT_TRUE(whileModalShown<frmDTFParam>(
        [this] { choose(*main_, {main_->menus().mnuTools}, main_->menus().mnuToolsDTF); }, action))
        << "the dialog was not shown";
}

QList<frmNewPEGraph*> DtfTest::graphWindows() const
{
    QList<frmNewPEGraph*> windows;
    for (QMdiSubWindow* frame : main_->mdiArea()->subWindowList()) {
        // Windows of another type cast to null and are left out.
        if (auto* graph = qobject_cast<frmNewPEGraph*>(frame->widget()))
            windows << graph;
    }
    return windows;
}

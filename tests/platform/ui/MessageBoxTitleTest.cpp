#include "MessageBox.h"
#include "QtUiService.h"
#include "TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QMessageBox>
#include <QScreen>
#include <QStyle>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using namespace ui;

// A box the programs show with one of their longest titles, its text short beside it.
struct TitledBox
{
    const char* name;
    QString title;
    QString text;
    int style;
};

void PrintTo(const TitledBox& box, std::ostream* out)
{
    *out << box.name;
}

// What the window manager's title bar needs: the title in the title font, as bold as window
// managers draw it, and the close, maximise and minimise buttons, each as wide as the bar is high.
int titleBarNeeds(const QWidget& box)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    const int bar = box.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &box);
    return QFontMetrics(font).horizontalAdvance(box.windowTitle()) + 3 * bar;
}

class MessageBoxShowsItsTitle : public testing::TestWithParam<TitledBox>
{
};

TEST_P(MessageBoxShowsItsTitle, TheBoxIsAsWideAsItsTitleBarNeedsWithinTheScreen)
{
    const TitledBox& shown = GetParam();
    int width = 0;
    int needed = 0;
    int room = 0;
    QString title;
    // Of the test's own scope: one owned by the application would outlive the locals it fills.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        poll.stop();
        // What the box does with its layout once shown comes first.
        QCoreApplication::processEvents();
        width = box->width();
        needed = titleBarNeeds(*box);
        room = box->screen()->availableGeometry().width();
        title = box->windowTitle();
        EXPECT_TRUE(box->grab().save(
            QDir(testsupport::artifactsDir())
                .filePath(QStringLiteral("message-box-%1.png").arg(QLatin1String(shown.name)))));
        box->done(QDialog::Rejected);
    });
    poll.start(10);

    QtUiService service;
    ShownMessage message;
    message.text = shown.text;
    message.title = shown.title;
    message.buttons = shown.style & 0x0F;
    message.icon = shown.style & 0xF0;
    service.messageBox(message);
    ASSERT_EQ(title, shown.title) << "no box shown";
    EXPECT_GE(width, qMin(needed, room)) << "the title bar cuts the title";
    EXPECT_LE(width, room) << "wider than the screen";
}

INSTANTIATE_TEST_SUITE_P(ProgramTitles, MessageBoxShowsItsTitle,
    testing::Values(TitledBox {"CommunicationsError", QStringLiteral("Communications Error"),
                        QStringLiteral("Could not open COM1."), vbOKOnly + vbQuestion},
        TitledBox {"IncorrectFileExtension", QStringLiteral("Incorrect File Extension"),
            QStringLiteral("File must have .MDB Extension"), vbExclamation},
        TitledBox {"DeleteRecord", QStringLiteral("Delete Record"), QStringLiteral("Delete plot?"), vbYesNo},
        TitledBox {"MaximumSizeReached", QStringLiteral("Warning:  Maximum size reached."),
            QStringLiteral("You are at the limit (200) of allowed records."), vbCritical},
        TitledBox {"AntennaEditor", QStringLiteral("Antenna Editor Erro Message"), QStringLiteral("Error"),
            vbOKOnly + vbCritical},
        TitledBox {"LongerThanTheScreen",
            QStringLiteral("/home/user/").repeated(40) + QStringLiteral("x.dat"),
            QStringLiteral("File Open Error"), vbOKOnly}),
    [](const testing::TestParamInfo<TitledBox>& info) { return std::string(info.param.name); });

} // namespace

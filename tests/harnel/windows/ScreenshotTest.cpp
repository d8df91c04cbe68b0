#include "WindowsTestBase.h"

#include <QComboBox>
#include <QDir>
#include <QTest>

namespace {

class HarnelScreenshots : public HarnelWindowsTest
{
protected:
    void save(const char* name)
    {
        QApplication::processEvents();
        const QString path = QDir(testsupport::artifactsDir()).filePath(QString::fromLatin1(name));
        EXPECT_TRUE(frame().grab().save(path)) << path.toStdString();
    }
};

TEST_F(HarnelScreenshots, TheFrameWithABrowserInEachMode)
{
    PlotFields plot {QStringLiteral("Hilltop"), QStringLiteral("Antenna run 3"), true,
        QStringLiteral("North face"), QStringLiteral("Antenna 2"), QStringLiteral("Alpha"),
        QStringLiteral("Main")};
    addSession({plot, plot}, QStringLiteral("Ann"), QStringLiteral("Yearly sweep of the mast"));
    showForm();
    save("harnel-static.png");
    click(browser().cmdEdit);
    save("harnel-edit.png");
    click(browser().cmdCancel);
    click(browser().cmdFind);
    QTest::mouseMove(browser().cmdFind);
    save("harnel-query.png");
}

} // namespace

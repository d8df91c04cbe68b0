#include "../graph/GraphPictures.h"
#include "PlotPropsFixture.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <ChartProperties.h>
#include <DatWriter.h>
#include <FileCommands.h>
#include <MainMenus.h>
#include <TestSupport.h>
#include <TraceStore.h>

namespace {

class PlotPropsScreenshots : public PlotPropsTest
{
protected:
    static void save(QWidget& widget, const QString& name)
    {
        EXPECT_TRUE(widget.grab().save(QDir(testsupport::artifactsDir()).filePath(name)))
            << name.toStdString();
    }
};

TEST_F(PlotPropsScreenshots, EveryTabAndTheSegmentEditor)
{
    TraceHeader& header = Public_Trace_Header[0];
    header.MainTitle = QStringLiteral("Return Loss  Feeder 3");
    header.SubTitle = QStringLiteral("Sector A, antenna 2");
    header.MarkerOn1 = -1;
    header.MarkerPoint1 = 20;
    header.MarkerOn2 = -1;
    header.MarkerPoint2 = 60;
    header.MarkerDeltaRef2 = 1;
    header.LimitStatus = LIMIT_SEGMENTED_ON;
    header.LimitSegments[0] = {1, 1000, -10, 1400, -10};
    header.LimitSegments[1] = {1, 1400, -12, 2000, -12};
    header.LimitSegments[5] = {0, 1500, -30, 1200, -30};
    header.StampDate = QStringLiteral("03/14/2005");
    header.ShowTimeDate = 1;
    frmNewPEGraph* window = openReturnLoss();
    ASSERT_NE(window, nullptr);
    fromPopup(window, main_->menus().mnuPopUp1Title, [](frmGraphProp& dialog) {
        for (int tab = 1; tab <= 5; ++tab) {
            showTab(dialog, tab);
            save(dialog, QStringLiteral("plotprops-tab%1.png").arg(tab));
        }
        editSegments(dialog, [](frmLimit& editor) { save(editor, QStringLiteral("limit-editor.png")); });
    });
}

} // namespace

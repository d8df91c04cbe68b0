/*
 * Walks the form through its static, edit and query modes in one test and checks in each that the
 * layout holds and the controls show that mode's state. In every mode the frame is first saved as
 * a picture, which also runs the pending events, and only then measured, so the geometry is that
 * of the settled window. The three pictures are kept in memory and compared at the end.
 */
#include "WindowsTestBase.h"

#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include <RecordNavigator.h>
#include <algorithm>

namespace {

class HarnelScreenshots : public HarnelWindowsTest
{
protected:
    // The frame as the user sees it, kept under the name for people to look at.
    QImage save(const char* name)
    {
        // Pending show, resize and layout events run before the grab, so neither the picture nor
        // the geometry checks after it see a half laid out window.
        QApplication::processEvents();
        const QImage picture = frame().grab().toImage();
        const QString path = QDir(testsupport::artifactsDir()).filePath(QString::fromLatin1(name));
        // A failed write is reported but does not stop the test: the picture is returned from
        // memory and can still be compared.
        EXPECT_TRUE(picture.save(path)) << path.toStdString();
        return picture;
    }

    // The browser lies whole in the frame's client area, every control it shows lies whole inside
    // it, the shown buttons are the mode's, left to right, none over another and each caption fits.
    void expectLaidOut(const QList<QPushButton*>& modeButtons, const char* mode)
    {
        QMdiSubWindow* window = frame().mdiArea()->activeSubWindow();
        // The assertion leaves only this helper; the test that called it goes on to its next step.
        ASSERT_NE(window, nullptr) << mode;
        // A subwindow's geometry is given in the coordinates of the viewport, its parent, so the
        // viewport's rectangle is the one to compare with.
        EXPECT_TRUE(frame().mdiArea()->viewport()->rect().contains(window->geometry())) << mode;
        // Only direct children have their geometry in the browser's own coordinates; deeper ones
        // are placed relative to another parent.
        for (QWidget* child : browser().findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (child->isVisible()) {
                EXPECT_TRUE(browser().rect().contains(child->geometry()))
                    << mode << ": " << child->objectName().toStdString();
            }
        }
        QList<QPushButton*> shown;
        for (QPushButton* button : {browser().cmdDisplay, browser().cmdDisplayAll, browser().cmdEdit,
                 browser().cmdFind, browser().cmdDone, browser().cmdCancel}) {
            // cmdDisplayAll does not enter the list even when it is visible, so the expected lists
            // do not name it.
            if (button->isVisible() && button != browser().cmdDisplayAll)
                shown << button;
        }
        // Once sorted by x, a single list comparison checks both which buttons are shown and their
        // order on screen.
        std::sort(shown.begin(), shown.end(), [](QPushButton* a, QPushButton* b) { return a->x() < b->x(); });
        EXPECT_EQ(shown, modeButtons) << mode;
        for (qsizetype n = 0; n < shown.size(); ++n) {
            // The captions wrap at their blanks, as the buttons draw them.
            const QString text = shown[n]->text().trimmed();
            // The rectangle grows past the button when the wrapped text needs more room, which
            // makes the contains check fail. TextShowMnemonic keeps the ampersand of a shortcut
            // out of the measure.
            const QRect drawn = shown[n]->fontMetrics().boundingRect(
                shown[n]->rect(), Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, text);
            EXPECT_TRUE(shown[n]->rect().contains(drawn)) << mode << ": " << text.toStdString();
            if (n > 0) {
                EXPECT_FALSE(shown[n]->geometry().intersects(shown[n - 1]->geometry()))
                    << mode << ": " << text.toStdString();
            }
        }
    }
};

TEST_F(HarnelScreenshots, TheFrameWithABrowserInEachMode)
{
    // The values follow the field order of PlotFields; rx and baseline are left at false. The
    // second one, the caption, is what txtPlotCaption must show below.
    PlotFields plot {QStringLiteral("Hilltop"), QStringLiteral("Antenna run 3"), true,
        QStringLiteral("North face"), QStringLiteral("Antenna 2"), QStringLiteral("Alpha"),
        QStringLiteral("Main")};
    addSession({plot, plot}, QStringLiteral("Ann"), QStringLiteral("Yearly sweep of the mast"));
    showForm();
    const QImage browsing = save("harnel-static.png");
    expectLaidOut(
        {browser().cmdDisplay, browser().cmdEdit, browser().cmdFind, browser().cmdCancel}, "static");
    EXPECT_TRUE(browser().dtaPlots->isVisible());
    EXPECT_EQ(browser().txtPlotCaption->text(), QStringLiteral("Antenna run 3"));
    EXPECT_TRUE(browser().txtPlotCaption->isReadOnly());

    click(browser().cmdEdit);
    const QImage editing = save("harnel-edit.png");
    expectLaidOut({browser().cmdDone, browser().cmdCancel}, "edit");
    EXPECT_FALSE(browser().txtPlotCaption->isReadOnly());
    EXPECT_EQ(browser().txtPlotCaption->text(), QStringLiteral("Antenna run 3"));

    // Edit mode shows only Done and Cancel, so it has to be left before click can find a visible
    // Find button.
    click(browser().cmdCancel);
    click(browser().cmdFind);
    QTest::mouseMove(browser().cmdFind);
    const QImage querying = save("harnel-query.png");
    expectLaidOut({browser().cmdFind, browser().cmdDisplay, browser().cmdEdit, browser().cmdCancel}, "query");
    EXPECT_FALSE(browser().dtaPlots->isVisible()) << "the navigator gives way to the info bar";
    EXPECT_TRUE(browser().txtInfoBar->isVisible());
    EXPECT_TRUE(browser().txtPlotCaption->text().isEmpty()) << "a query starts from empty fields";

    // Each mode's picture shows that mode, not the one before it.
    EXPECT_NE(browsing, editing);
    EXPECT_NE(editing, querying);
}

} // namespace

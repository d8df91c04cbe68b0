/*
 * Checks the pictures on the buttons of the two main toolbars by rendering icons into images and
 * inspecting their pixels. The tests start the main window, look a button up by key, add an offset
 * to its design image number to reach the greyed or pressed look, and test the result for size,
 * coverage and colour. A derived fixture puts a small icon theme on disk before the window starts,
 * so that the theme lookup can be seen to win or fall back. The last test writes a picture for a
 * person to look at.
 */
#include "RecordingWindow.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QTemporaryDir>
#include <QToolBar>

#include <ToolbarImages.h>
#include <ToolbarPictures.h>

namespace {

using toolbarpictures::Edge;

// Every button of both toolbars that shows a picture.
QList<QAction*> pictureButtons(MainToolbars& bars)
{
    QList<QAction*> buttons;
    for (const QToolBar* bar : {bars.Toolbar1, bars.Toolbar2}) {
        for (QAction* action : bar->actions()) {
            if (MainToolbars::designImage(action) > 0)
                buttons << action;
        }
    }
    return buttons;
}

// Asks for a pixmap of Edge times scale at a device pixel ratio of 1.0, so the image size is in
// real pixels and scale 2 gives a 2 * Edge square. The conversion to non-premultiplied ARGB32
// gives every caller the same layout, which the byte and colour comparisons rely on.
QImage lookOf(const QIcon& icon, int scale, QIcon::Mode mode = QIcon::Normal)
{
    return icon.pixmap(QSize(Edge, Edge) * scale, 1.0, mode).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Counts pixels with any opacity at all, so a faint antialiased edge counts as much as a solid
// one.
int visiblePixels(const QImage& image)
{
    int visible = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            visible += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
    }
    return visible;
}

// True when red, green and blue are equal in every pixel that shows. Fully transparent pixels are
// skipped because their colour is invisible, so an entirely clear image also passes.
bool withoutColour(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qAlpha(pixel) > 0 && (qRed(pixel) != qGreen(pixel) || qGreen(pixel) != qBlue(pixel)))
                return false;
        }
    }
    return true;
}

class ToolbarPictures : public RecordingShellTest
{
protected:
    MainToolbars& bars() { return main_->toolbars(); }
    // Looks in Toolbar1 first and then in Toolbar2, so one key serves both bars. The key must
    // exist in one of them. Offset 0 is the normal look; other offsets step to the images numbered
    // after it.
    QIcon imageOf(const char* key, int offset)
    {
        QAction* button = bars().Toolbar1Button(QString::fromLatin1(key));
        if (!button)
            button = bars().Toolbar2Button(QString::fromLatin1(key));
        return bars().images().image(MainToolbars::designImage(button) + offset);
    }
};

TEST_F(ToolbarPictures, EveryButtonHasItsOwnPictureAt1xAnd2x)
{
    startMain();
    const QList<QAction*> buttons = pictureButtons(bars());
    ASSERT_EQ(buttons.size(), 21);
    QSet<QByteArray> seen;
    for (QAction* button : buttons) {
        const std::string key = button->objectName().toStdString();
        for (int scale : {1, 2}) {
            const QImage normal = lookOf(bars().images().image(MainToolbars::designImage(button)), scale);
            EXPECT_EQ(normal.size(), QSize(Edge, Edge) * scale) << key;
            // At least a fifth of the square must show, which catches an icon that is blank or
            // nearly so.
            EXPECT_GT(visiblePixels(normal), normal.width() * normal.height() / 5)
                << key << " at " << scale << "x";
            EXPECT_FALSE(withoutColour(normal)) << key;
            // Duplicates are looked for at 1x alone, where all images have the same size and
            // format.
            if (scale == 1) {
                // This constructor copies the bytes, so the set entry outlives the image. ARGB32
                // rows have no padding, so equal bytes mean equal pictures.
                const QByteArray pixels(
                    reinterpret_cast<const char*>(normal.constBits()), normal.sizeInBytes());
                EXPECT_FALSE(seen.contains(pixels)) << key << " shows another button's picture";
                seen.insert(pixels);
            }
        }
    }
}

TEST_F(ToolbarPictures, GreyedLooksHaveNoColourAndPressedLooksStandApart)
{
    startMain();
    // The offsets are relative to the button's design image: {"Limit", 1, 2} means n + 1 is greyed
    // and n + 2 is pressed.
    struct Run
    {
        const char* key;
        int greyed;
        int pressed;
    };
    // -1: the run has no such look; "Overlay" pressed is n + 1, its greyed look the disabled n.
    const Run runs[] = {{"Limit", 1, 2}, {"M1", 1, 2}, {"M6", 1, 2}, {"Overlay", -1, 1}, {"Save", 1, -1},
        {"Copy", 1, -1}, {"DTF", 1, -1}, {"Smith", 1, -1}, {"PlotProp", 1, -1}, {"PlotInfo", 1, -1},
        {"Print", 1, -1}, {"GoDatabase", 1, -1}};
    for (const Run& run : runs) {
        for (int scale : {1, 2}) {
            const QImage normal = lookOf(imageOf(run.key, 0), scale);
            // The icon engine's own disabled rendering of the normal image must be grey too,
            // whether or not the run has a greyed image.
            EXPECT_TRUE(withoutColour(lookOf(imageOf(run.key, 0), scale, QIcon::Disabled))) << run.key;
            if (run.greyed > 0) {
                EXPECT_TRUE(withoutColour(lookOf(imageOf(run.key, run.greyed), scale))) << run.key;
                // A button may carry the greyed image and be disabled at once, so greying it a
                // second time must not bring colour back.
                EXPECT_TRUE(withoutColour(lookOf(imageOf(run.key, run.greyed), scale, QIcon::Disabled)))
                    << run.key;
            }
            if (run.pressed > 0) {
                const QImage pressed = lookOf(imageOf(run.key, run.pressed), scale);
                EXPECT_NE(pressed, normal) << run.key;
                EXPECT_FALSE(withoutColour(pressed)) << run.key;
                // The plate fills the corners that the normal picture leaves clear.
                EXPECT_GT(qAlpha(pressed.pixel(2 * scale, pressed.height() / 2)), 0) << run.key;
            }
        }
    }
}

// A desktop theme with a standard icon for Open and none for Save.
class ToolbarPicturesTheme : public ToolbarPictures
{
protected:
    // The theme must be in place before the test body calls startMain(), so that the toolbar
    // images are looked up with it active.
    void SetUp() override
    {
        ToolbarPictures::SetUp();
        ASSERT_TRUE(themes_.isValid());
        const QDir theme(themes_.filePath(QStringLiteral("tallyratest")));
        ASSERT_TRUE(theme.mkpath(QStringLiteral("24x24/actions")));
        QFile index(theme.filePath(QStringLiteral("index.theme")));
        ASSERT_TRUE(index.open(QIODevice::WriteOnly));
        index.write("[Icon Theme]\nName=tallyratest\nDirectories=24x24/actions\n\n"
                    "[24x24/actions]\nSize=24\nType=Fixed\n");
        // Closing flushes the index to disk; the icon loader reads the file itself and would
        // otherwise find it incomplete.
        index.close();
        QImage open(Edge, Edge, QImage::Format_ARGB32);
        open.fill(ThemeColour);
        ASSERT_TRUE(open.save(theme.filePath(QStringLiteral("24x24/actions/document-open.png"))));

        // Search paths and theme name are process-wide, so the old values are kept for TearDown to
        // put back.
        searchPaths_ = QIcon::themeSearchPaths();
        themeName_ = QIcon::themeName();
        QIcon::setThemeSearchPaths({themes_.path()});
        QIcon::setThemeName(QStringLiteral("tallyratest"));
    }
    void TearDown() override
    {
        // The base fixture is torn down while the test theme is still set; the global values are
        // restored after that.
        ToolbarPictures::TearDown();
        QIcon::setThemeName(themeName_);
        QIcon::setThemeSearchPaths(searchPaths_);
    }

    // qRgb gives full opacity, so a pixel read back from an ARGB32 image can be compared directly.
    static constexpr QRgb ThemeColour = qRgb(255, 0, 255);
    QTemporaryDir themes_;
    QStringList searchPaths_;
    QString themeName_;
};

TEST_F(ToolbarPicturesTheme, ThemesStandardIconTakesThePlaceOfOurDrawing)
{
    startMain();
    const QImage open = lookOf(imageOf("Open", 0), 1);
    EXPECT_EQ(open.pixel(Edge / 2, Edge / 2), ThemeColour);
    // The theme's image is one solid square, so a point near the corner must have its colour as
    // well as the centre.
    EXPECT_EQ(open.pixel(1, 1), ThemeColour);
    // The theme has no icon for Save, so the lookup must fall back to a picture that is visible
    // and not in the theme's colour.
    const QImage save = lookOf(imageOf("Save", 0), 1);
    EXPECT_NE(save.pixel(Edge / 2, Edge / 2), ThemeColour);
    EXPECT_GT(visiblePixels(save), 0);
}

// Both toolbars as a window that supports every button leaves them, and the looks of the
// buttons that have three, side by side at 1x and 2x.
TEST_F(ToolbarPictures, PictureForPeople)
{
    startMain();
    openRecording(WindowKind::NewPEGraph);
    for (QAction* button : pictureButtons(bars())) {
        button->setEnabled(true);
        bars().setImage(button, MainToolbars::designImage(button));
    }
    bars().txtLimit->setEnabled(true);
    bars().lblMouseFunc->setEnabled(true);
    QAction* m2 = bars().Toolbar2Button(QStringLiteral("M2"));
    m2->setChecked(true);
    bars().setImage(m2, MainToolbars::designImage(m2) + 2);

    const int barsWidth = std::max(bars().Toolbar1->width(), bars().Toolbar2->width());
    const int barsHeight = bars().Toolbar1->height() + bars().Toolbar2->height();
    // Three rows, each a 2x picture plus 8, and 16 spare: 8 above the first row and 8 below the
    // last.
    constexpr int LooksHeight = 3 * (2 * Edge + 8) + 16;
    QPixmap picture(barsWidth, barsHeight + LooksHeight);
    picture.fill(Qt::white);
    // Both bars are rendered before the painter below is opened, because a pixmap takes one active
    // painter at a time.
    bars().Toolbar1->render(&picture);
    bars().Toolbar2->render(&picture, QPoint(0, bars().Toolbar1->height()));

    QPainter painter(&picture);
    struct Looks
    {
        const char* key;
        QIcon normal;
        QIcon greyed;
        QIcon::Mode greyedMode;
        QIcon pressed;
    };
    // "Overlay" has no greyed image of its own: a disabled button shows its normal one greyed.
    const Looks looks[] = {
        {"Limit", imageOf("Limit", 0), imageOf("Limit", 1), QIcon::Normal, imageOf("Limit", 2)},
        {"M1", imageOf("M1", 0), imageOf("M1", 1), QIcon::Normal, imageOf("M1", 2)},
        {"Overlay", imageOf("Overlay", 0), imageOf("Overlay", 0), QIcon::Disabled, imageOf("Overlay", 1)}};
    int top = barsHeight + 8;
    for (const Looks& look : looks) {
        painter.drawText(8, top + Edge, QString::fromLatin1(look.key));
        int left = 72;
        for (int scale : {1, 2}) {
            // Three looks stand 6 apart, then 24 more separate the scales: the 1x group starts at
            // 72 and the 2x group at 72 + 3 * (Edge + 6) + 24.
            const int step = Edge * scale + 6;
            painter.drawImage(left, top, lookOf(look.normal, scale));
            painter.drawImage(left + step, top, lookOf(look.greyed, scale, look.greyedMode));
            painter.drawImage(left + 2 * step, top, lookOf(look.pressed, scale));
            left += 3 * step + 24;
        }
        top += 2 * Edge + 8;
    }
    // Painting has to end before the pixmap is saved.
    painter.end();
    EXPECT_TRUE(
        picture.save(QDir(testsupport::artifactsDir()).filePath(QStringLiteral("toolbars-pictures.png"))));
}

} // namespace

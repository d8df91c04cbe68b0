/*
 * Checks what the popup commands put on the clipboard and what the trace parameters window shows.
 * Commands are given by right-clicking a box and choosing an item by name, after a trace has been
 * displayed. The clipboard belongs to the whole process, so known text is placed there where a
 * test must tell replaced content from kept content. The parameters window is modal, so a timer
 * inspects and closes it while the command is still running.
 */
#include "MessageBox.h"
#include "PlotHost.h"
#include "PlotTraces.h"
#include "PopupMenuDriver.h"
#include "TabStopDelegate.h"
#include "TestSupport.h"
#include "UiService.h"
#include "dlgParams.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QScreen>
#include <QTest>

#include <PictureBox.h>
#include <gtest/gtest.h>

namespace {

using sondrel::Plot;

// Right-clicks the box and clicks the item of the popup that opens.
void popupCommand(Plot& plot, const picturebox::PictureBoxModel& box, const QString& item)
{
    PopupMenuDriver driver([&item](QMenu& menu) { clickItem(menu, item); });
    QWidget* window = plot.window(box);
    QTest::mouseClick(window, Qt::RightButton, {}, QPoint(4, 4));
    ASSERT_TRUE(testsupport::waitFor([&driver] { return driver.opened() > 0; }));
}

// Every line, the last one included, ends in a carriage return and line feed, which is the form
// expected on the clipboard.
QString parameterText(const Plot& plot)
{
    QString text;
    for (const QString& line : plot.core().state().lstParameters)
        text += line + QStringLiteral("\r\n");
    return text;
}

class PlotClipboard : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(QTest::qWaitForWindowExposed(&host.window)); }

    QClipboard& clipboard = *QGuiApplication::clipboard();
    ui::ScriptedUi ui;
    // Declared after the scripted UI and so destroyed before it; plot below refers into this host
    // and must follow it.
    PlotHost host {QSize(554, 484)};
    Plot& plot = *host.plot;
};

TEST_F(PlotClipboard, CopyPutsTheLinesAndThePictureOfTheControlInOneEntry)
{
    ASSERT_TRUE(plot.DisplayTraceB(plottraces::spaSweep()));
    popupCommand(plot, plot.core().boxes().SPAHolder, QStringLiteral("menuClipboardCopy"));
    // Waits for the image before the text is examined, since both are expected in the same entry.
    ASSERT_TRUE(testsupport::waitFor([this] { return clipboard.mimeData()->hasImage(); }));
    const QMimeData& data = *clipboard.mimeData();
    EXPECT_EQ(data.text(), parameterText(plot));
    EXPECT_TRUE(data.text().contains(QStringLiteral("\r\nModel:\tSA-1000\r\n")));
    const QImage image = qvariant_cast<QImage>(data.imageData());
    EXPECT_EQ(image.size(), plot.size());
    // Compares size and the middle pixel with a fresh grab, not the whole picture.
    EXPECT_EQ(image.pixelColor(image.width() / 2, image.height() / 2),
        plot.grab().toImage().pixelColor(image.width() / 2, image.height() / 2));

    plot.core().state().lstParameters.clear();
    // With other text in place first, an empty result shows that the old entry was replaced and
    // not just left without new lines.
    clipboard.setText(QStringLiteral("older"));
    ASSERT_TRUE(plot.Copy2Clipboard());
    EXPECT_EQ(clipboard.mimeData()->text(), QString());
    EXPECT_TRUE(clipboard.mimeData()->hasImage()) << "an empty list still gives the picture";
}

TEST_F(PlotClipboard, GpsCoordinatesCopiesAKnownPositionAndOnlyShowsAnUnknownOne)
{
    ASSERT_TRUE(plot.DisplayTraceB(plottraces::vnaSweep()));
    const picturebox::PictureBoxModel& holder = plot.core().boxes().VNAHolder;
    clipboard.setText(QStringLiteral("kept"));
    popupCommand(plot, holder, QStringLiteral("menuGPSCoords"));
    ASSERT_EQ(ui.messages().size(), 1);
    const QString position = QStringLiteral(
        "GPS Latitude:\tS33\u00B0 51.234'\r\nGPS Longitude:\tE151\u00B0 20.800'\r\nGPS Altitude:\t-5 m");
    // The note about copying is added to the message alone; the clipboard receives the bare
    // position.
    EXPECT_EQ(ui.messages()[0].text, position + QStringLiteral("\r\n\r\n(copied to clipboard)"));
    EXPECT_EQ(ui.messages()[0].icon, ui::vbInformation);
    EXPECT_EQ(ui.messages()[0].title, u"GPS Position");
    EXPECT_EQ(clipboard.text(), position);
    EXPECT_FALSE(clipboard.mimeData()->hasImage());

    // With -1 in both coordinates the position counts as unknown: altitude is shown as N/A too,
    // and the clipboard keeps its text.
    plot.core().state().VNA_Record.GPSLatitude = -1;
    plot.core().state().VNA_Record.GPSLongitude = -1;
    clipboard.setText(QStringLiteral("kept"));
    popupCommand(plot, holder, QStringLiteral("menuGPSCoords"));
    ASSERT_EQ(ui.messages().size(), 2);
    EXPECT_EQ(ui.messages()[1].text,
        QStringLiteral("GPS Longitude:\tN/A\r\nGPS Latitude:\tN/A\r\nGPS Altitude:\tN/A"));
    EXPECT_EQ(clipboard.text(), u"kept");
}

// What the parameters window showed while it was open.
struct ShownWindow
{
    sondrel::dlgParams* window = nullptr;
    QRect frame;
    QStringList lines;
    Qt::WindowFlags flags;
    bool modal = false;
    int keyInk = -1;
    int valueInk = -1;
    int stop = 0;
};

// The first ink columns of the key and of the value in a row of the list as painted.
void inkOfRow(QListWidget& list, int row, ShownWindow& shown)
{
    const QImage image = list.viewport()->grab().toImage();
    const QRect rect = list.visualItemRect(list.item(row));
    // Sampled near the right edge of the row, which must be free of text for the comparison to
    // work.
    const QRgb background = image.pixel(rect.right() - 1, rect.center().y());
    std::vector<bool> ink(std::size_t(image.width()), false);
    for (int x = 0; x < image.width(); ++x) {
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            ink[std::size_t(x)] = ink[std::size_t(x)] || image.pixel(x, y) != background;
    }
    int x = 0;
    while (x < image.width() && !ink[std::size_t(x)])
        ++x;
    shown.keyInk = x;
    int blank = 0;
    for (; x < image.width(); ++x) {
        // Gaps narrower than 8 columns are taken as spacing within the key and do not end it.
        if (ink[std::size_t(x)] && blank >= 8) {
            shown.valueInk = x;
            return;
        }
        blank = ink[std::size_t(x)] ? 0 : blank + 1;
    }
}

// Opens the window by its menu item and returns what it showed. The timer must run before the
// command, because the modal window's own event loop is what lets it fire.
ShownWindow traceInformationFrom(Plot& plot, const picturebox::PictureBoxModel& box, const QString& item)
{
    ShownWindow shown;
    QTimer poll;
    int polls = 0;
    QObject::connect(&poll, &QTimer::timeout, [&shown, &polls] {
        auto* window = qobject_cast<sondrel::dlgParams*>(QApplication::activeModalWidget());
        // Once a window has been recorded, later ticks do nothing, so the first reading is not
        // overwritten.
        if (!window || shown.window)
            return;
        // The window docks its frame once the platform has framed it: within a second.
        const QRect area = window->screen()->availableGeometry();
        const QRect frame = window->frameGeometry();
        const bool docked
            = frame.right() == area.right() && frame.top() == area.top() && frame.height() == area.height();
        // At 5 ms a tick, 200 polls make about a second. An undocked window is then recorded as it
        // is, so the frame checks fail instead of the test hanging.
        if (!docked && ++polls < 200)
            return;
        shown.window = window;
        shown.frame = window->frameGeometry();
        shown.flags = window->windowFlags();
        shown.modal = window->isModal();
        QListWidget& list = window->lstParameters();
        for (int i = 0; i < list.count(); ++i)
            shown.lines.append(list.item(i)->text());
        window->grab().save(testsupport::artifactsDir() + QStringLiteral("/plot-trace-parameters.png"));
        // Row 1 is the Model line, which has a key and a value separated by a tab.
        inkOfRow(list, 1, shown);
        shown.stop = ui::TabStopDelegate::stopPixels(125, QFontMetrics(list.font()));
        // Closes the window, which ends the modal loop; everything needed has to be read before
        // this.
        window->reject();
    });
    poll.start(5);
    popupCommand(plot, box, item);
    EXPECT_TRUE(testsupport::waitFor([&shown] { return shown.window != nullptr; }));
    return shown;
}

TEST_F(PlotClipboard, TraceInformationShowsTheLinesInTheOneWindowDockedAtTheRight)
{
    ASSERT_TRUE(plot.DisplayTraceB(plottraces::spaSweep()));
    const ShownWindow first
        = traceInformationFrom(plot, plot.core().boxes().SPAHolder, QStringLiteral("menuTraceInfo"));
    // The checks below dereference the pointer, so the test stops here if no window was seen.
    ASSERT_NE(first.window, nullptr);
    EXPECT_EQ(first.lines, plot.core().state().lstParameters);
    EXPECT_EQ(first.window->windowTitle(), u"Trace Parameters");
    EXPECT_TRUE(first.modal);
    EXPECT_TRUE(first.flags & Qt::Tool);
    EXPECT_FALSE(first.flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    const QRect area = plot.screen()->availableGeometry();
    EXPECT_EQ(first.frame.right(), area.right());
    EXPECT_EQ(first.frame.top(), area.top());
    EXPECT_EQ(first.frame.height(), area.height());
    EXPECT_TRUE(first.lines[1].startsWith(QStringLiteral("Model:\t")));
    // Two pixels are allowed, as the first letters of key and value may start at slightly
    // different distances from their origins.
    EXPECT_NEAR(first.valueInk - first.keyInk, first.stop, 2) << "the value starts at the 125-unit stop";

    // A second control with another kind of trace shows that the window is shared: the same
    // pointer comes back, but filled with the other plot's lines.
    PlotHost other(QSize(554, 484));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other.window));
    ASSERT_TRUE(other.plot->DisplayTraceB(plottraces::powerMeterRecord()));
    const ShownWindow second = traceInformationFrom(
        *other.plot, other.plot->core().boxes().PMHolder, QStringLiteral("menuPMTraceInfo"));
    EXPECT_EQ(second.window, first.window) << "one window for every control";
    EXPECT_EQ(second.lines, other.plot->core().state().lstParameters);
    EXPECT_EQ(second.frame, first.frame);
}

} // namespace

#include "ControlTextPlaces.h"
#include "HostPopupFixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QToolBar>

#include <GraphWindowFactory.h>
#include <MainToolbars.h>
#include <Plot.h>
#include <ProgramSettings.h>
#include <RegionalNumbers.h>
#include <SmithWindowFactory.h>
#include <TestSupport.h>
#include <ToolsHelpWindowCommands.h>
#include <dlgParams.h>
#include <frmMain.h>
#include <vector>

namespace onenumberform {

using regionalnumbers::LocaleCase;
using sondrel::PlotBoxes;

// Where a place's texts are read: what the control draws, the Trace Parameters window, the
// GPS Coordinates box, or what the Smith window copies and exports.
enum class Reading
{
    ControlTexts,
    TraceParameters,
    GpsCoordinatesBox,
    SmithTextExport
};

// A window or export of the program, opened from a shipped sample as a user opens it.
struct Place
{
    const char* name;
    const char* sample;
    Reading reading;
    // The popup item picked on the box first; none for the window as it opens.
    const char* popupItem = nullptr;
    ControlPlace box = nullptr;
    // Texts that must be shown, a '%' standing for the locale's decimal separator.
    std::vector<const char*> shown = {};
    // The instrument's own texts, shown as they stand whatever the locale.
    std::vector<const char*> asStored = {};
    // The name of the window's picture for people to look at; none for no picture.
    const char* picture = nullptr;
};

// The return-loss sample opened in its graph window, with a limit typed in the locale's form and
// three markers turned on from the toolbar: what Edit > Copy and File > Export write of it.
class SampleExports : public HostPopupTest
{
protected:
    // The graph and Smith windows, registered before the main window starts as the program does.
    SampleExports()
    {
        App_Main::RegisterGraphWindow();
        App_Main::RegisterSmithWindow();
    }

    void TearDown() override
    {
        toolscommands::mnuToolsSmith_Convert = {};
        HostPopupTest::TearDown();
    }

    void openWithLimitAndMarkers(const QString& sample, QChar separator)
    {
        openFromMenu(samplePath(sample));
        MainToolbars& bars = main_->toolbars();
        testsupport::clickThroughWindow(
            *bars.Toolbar2->widgetForAction(bars.Toolbar2Button(QStringLiteral("Limit"))));
        bars.txtLimit->selectAll();
        QTest::keyClicks(bars.txtLimit, QStringLiteral("-20") + separator + u'5');
        QTest::keyClick(bars.txtLimit, Qt::Key_Return);
        for (const char* marker : {"M1", "M2", "M3"})
            testsupport::clickThroughWindow(
                *bars.Toolbar2->widgetForAction(bars.Toolbar2Button(QLatin1String(marker))));
    }

    // Edit > Copy of the active window's text.
    QString copiedText()
    {
        Clipboard_Format = 1;
        choose(*main_, {main_->menus().mnuEdit}, main_->menus().mnuEditCopy);
        return QGuiApplication::clipboard()->text();
    }

    // File > Export to a spreadsheet file of the active window: the file's text.
    QString exportedText()
    {
        const QString path = folder_.filePath(QStringLiteral("exported.txt"));
        ui_.queueFiles({path});
        choose(*main_, {main_->menus().mnuFile, main_->menus().mnuFileExport},
            main_->menus().mnuFileExportSpreadsheet);
        return QString::fromLatin1(testsupport::fileBytes(path));
    }
};

// Every place under both locales: each number shows one separator, the locale's.
class OneNumberFormPerWindow : public SampleExports,
                               public testing::WithParamInterface<std::tuple<Place, LocaleCase>>
{
protected:
    const Place& place() const { return std::get<0>(GetParam()); }
    const LocaleCase& locale() const { return std::get<1>(GetParam()); }
    void keepPicture(QWidget& window)
    {
        if (place().picture) {
            EXPECT_TRUE(keep(window.grab().toImage(),
                QStringLiteral("%1-%2.png")
                    .arg(QLatin1String(place().picture), QLatin1String(locale().name))));
        }
    }

    QStringList read()
    {
        if (place().reading == Reading::SmithTextExport)
            return exported();
        PlotHostWindow* host = openSample(QLatin1String(place().sample));
        if (!host) {
            ADD_FAILURE() << "no window shows " << place().sample;
            return {};
        }
        switch (place().reading) {
        case Reading::TraceParameters:
            return traceParameters(*host);
        case Reading::GpsCoordinatesBox:
            pick(*host, place().box, QLatin1String(place().popupItem));
            return ui_.messages().isEmpty() ? QStringList() : ui_.messages().last().text.split(u'\n');
        default:
            break;
        }
        if (place().popupItem)
            pick(*host, place().box, QLatin1String(place().popupItem));
        keepPicture(*host);
        QStringList texts;
        for (const ControlTextPlace& text : controlTextPlaces(host->control()))
            texts << text.place.text;
        return texts;
    }

    QStringList traceParameters(PlotHostWindow& host)
    {
        QStringList lines;
        const bool modal = whileModalShown<sondrel::dlgParams>(
            [&] { pick(host, place().box, QLatin1String(place().popupItem)); },
            [&](sondrel::dlgParams& window) {
                for (int row = 0; row < window.lstParameters().count(); ++row)
                    lines << window.lstParameters().item(row)->text();
                keepPicture(window);
            });
        EXPECT_TRUE(modal) << "no Trace Parameters window";
        return lines;
    }

    // The Smith chart the return-loss sample converts to, with a typed limit and three markers:
    // the clipboard's text after Edit > Copy and the lines of its File > Export.
    QStringList exported()
    {
        openWithLimitAndMarkers(QLatin1String(place().sample), locale().separator);
        TraceWindow* graph = main_->ActiveForm();
        choose(*main_, {main_->menus().mnuTools}, main_->menus().mnuToolsSmith);
        const bool converted = testsupport::waitFor([&] {
            return main_->ActiveForm() != graph && main_->ActiveForm()->get_graph_control_type() == 2;
        });
        if (!converted) {
            ADD_FAILURE() << "no Smith chart";
            return {};
        }
        return copiedText().split(QStringLiteral("\r\n")) + exportedText().split(QStringLiteral("\r\n"));
    }

    const regionalnumbers::LocaleScope scope_ {std::get<1>(GetParam()).name};
};

TEST_P(OneNumberFormPerWindow, EveryNumberShowsTheLocalesSeparator)
{
    QStringList texts = read();
    ASSERT_FALSE(texts.isEmpty());
    for (const char* wanted : place().shown) {
        const QString number = QString::fromUtf8(wanted).replace(u'%', locale().separator);
        EXPECT_TRUE(texts.join(u'\n').contains(number)) << "not shown: " << number.toStdString();
    }
    for (const char* stored : place().asStored) {
        const QString text = QString::fromUtf8(stored);
        EXPECT_TRUE(texts.contains(text)) << "the instrument's text is not shown as it stands: " << stored;
        texts.removeAll(text);
    }
    EXPECT_EQ(regionalnumbers::decimalMarks(texts), QSet<QChar> {locale().separator})
        << texts.join(u'|').toStdString();
}

const Place Places[] {
    {"EvdoRfSpectrum", "evdo.EVDO", Reading::ControlTexts, "menuEvDORFSpecIdle", at<&PlotBoxes::EvDOHolder>,
        {"Span  2%500MHz", "Center  878%490 MHz"}, {}, "evdo-spectrum"},
    {"TraceParameters", "cdma.CDMA", Reading::TraceParameters, "menuTraceInfo", at<&PlotBoxes::CDMAHolder>,
        {"Measured Rho:\t0%9799954", "Center Frequency:\t881%52", "External Reference Frequency:\t1E+07"},
        {"Version:\t3.20", "Date:\t12/15/2026"}, "trace-parameters"},
    {"E1T1Panel", "e1.ET1", Reading::ControlTexts, nullptr, nullptr, {"8%14E-09", "BER = 8%14E-09"}},
    {"SmithTextExport", "return-loss.dat", Reading::SmithTextExport},
    // The panels draw the degree as "*"; the GPS Coordinates box names it.
    {"PowerMeterPanel", "power-meter.PMET", Reading::ControlTexts, nullptr, nullptr,
        {"N33*12%34'", "W117*45%6789'"}, {"12/15/2026"}},
    {"PowerMonitorPanel", "power-monitor.PMON", Reading::ControlTexts, nullptr, nullptr,
        {"N33*12%34'", "W117*45%6789'"}},
    {"HighAccuracyPowerPanel", "high-accuracy-power.HIPM", Reading::ControlTexts, nullptr, nullptr,
        {"N33*12%34'"}},
    {"SpectrogramPanel", "spectrogram.SPG", Reading::ControlTexts, nullptr, nullptr,
        {"N33*12%34'", "12/15/2026"}},
    {"GpsTesterPanel", "gps-tester.GPST", Reading::ControlTexts, nullptr, nullptr,
        {"S3*40%75'", "E151*12%34'"}},
    {"GpsCoordinatesBox", "e1.ET1", Reading::GpsCoordinatesBox, "menuGPSCoords", at<&PlotBoxes::E1T1Holder>,
        {"N33\u00B0 12%340'"}},
};

INSTANTIATE_TEST_SUITE_P(OneNumberFormPerWindow, OneNumberFormPerWindow,
    testing::Combine(
        testing::ValuesIn(Places), testing::Values(regionalnumbers::German, regionalnumbers::Plain)),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name)
            + (std::get<1>(info.param).separator == u',' ? "Comma" : "Point");
    });

// The graph window's text export under a comma locale: the lines above the points write their
// numbers in the invariant form, the points take the user's separator.
class PartTextsRestoredAgain : public SampleExports
{
protected:
    // The lines that hold the header's numbers, and the point lines after the column header.
    static std::pair<QStringList, QStringList> headerAndPoints(const QString& text)
    {
        QStringList header;
        QStringList points;
        bool inPoints = false;
        for (const QString& line : text.split(QStringLiteral("\r\n"))) {
            if (line.startsWith(QLatin1String("Frequency(")) || line.startsWith(QLatin1String("Distance(")))
                inPoints = true;
            else if (inPoints && line.contains(u'\t'))
                points << line;
            else if (line.startsWith(QLatin1String("Single LimitLine Value: "))
                || line.startsWith(QLatin1String("Marker "))
                || line.startsWith(QLatin1String("GPS Altitude")))
                header << line;
        }
        return {header, points};
    }

    const regionalnumbers::LocaleScope german_ {regionalnumbers::German.name};
};

TEST_F(PartTextsRestoredAgain, GraphTextExportHeaderKeepsThePointAndPointsTakeTheComma)
{
    openWithLimitAndMarkers(QStringLiteral("return-loss.dat"), regionalnumbers::German.separator);
    const QString copied = copiedText();
    const QString exported = exportedText();
    EXPECT_EQ(exported, copied + QStringLiteral("\r\n"));

    for (const QString& text : {copied, exported}) {
        const auto [header, points] = headerAndPoints(text);
        EXPECT_TRUE(header.contains(QStringLiteral("Single LimitLine Value: -20.5")))
            << testsupport::joined(header);
        EXPECT_EQ(header.size(), 13) << testsupport::joined(header);
        EXPECT_EQ(regionalnumbers::decimalMarks(header), QSet<QChar> {u'.'}) << testsupport::joined(header);
        ASSERT_FALSE(points.isEmpty());
        EXPECT_EQ(regionalnumbers::decimalMarks(points), QSet<QChar> {u','}) << testsupport::joined(points);
    }
}

} // namespace onenumberform

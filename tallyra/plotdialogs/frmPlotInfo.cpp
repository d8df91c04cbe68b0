/*
 * Shows a read-only text summary of a trace window's measurement, one data subset at a time. For
 * graph and Smith windows the constructor copies the window's traces into the public store, and
 * PlotInfoSummary() then builds the text for the chosen subset from there; other windows supply
 * their own text. Either text passes through setInfo() and then Align_Colons(), which pads the
 * labels so that the values line up. The tab and line-end characters are the contract between
 * those steps. The dialog's position is kept in static members, so the next instance opens where
 * the last one closed.
 */
#include "frmPlotInfo.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>

#include <DatReader.h>
#include <HelpFile.h>
#include <NulToSpace.h>
#include <Numbers.h>
#include <TraceStore.h>
#include <TraceWindow.h>
#include <Twips.h>
#include <algorithm>
#include <cmath>

namespace plotinfo {

constexpr qint32 HelpContext = 18;
const QString LineEnd = QStringLiteral("\r\n");
const QChar Tab(u'\t');

// trimmed() does not strip NUL characters, so the conversion has to come first for padded fields.
QString shown(const QString& value)
{
    return File_IO::Nul_To_Space(value).trimmed();
}

// Serves both date and time. Fewer than four characters after trimming is taken as no value, so
// "9:5" gives N/A.
QString dateOrNone(const QString& value)
{
    const QString text = shown(value);
    return text.size() < 4 ? QStringLiteral("N/A") : text;
}

// An unlisted mode gives an empty string, which PlotInfoSummary() takes as a sign to leave the
// line out.
QString displayMode(qint16 mode)
{
    switch (mode) {
    case 0:
        return QStringLiteral("Return Loss");
    case 1:
        return QStringLiteral("VSWR");
    case 3:
        return QStringLiteral("Smith Chart");
    case 4:
        return QStringLiteral("milliRho");
    case 6:
        return QStringLiteral("Cable/Waveguide Loss");
    case 7:
        return QStringLiteral("Gain/Insertion Loss");
    case 9:
        return QStringLiteral("Spectrum Analyzer");
    case 10:
        return QStringLiteral("Tracking Generator");
    case 11:
        return QStringLiteral("Tracking Generator Fast Tune");
    case 59:
        return QStringLiteral("RSSI");
    case 66:
        return QStringLiteral("Cable Loss - Two Port");
    default:
        return {};
    }
}

// -1 means on and 0 means off; any other value is N/A. ICalStatus matters only while CalStatus is
// -1.
QString calStatus(const TraceHeader& r)
{
    if (r.CalStatus == -1)
        return r.ICalStatus == -1 ? QStringLiteral("ICAL ON") : QStringLiteral("ON");
    return r.CalStatus == 0 ? QStringLiteral("OFF") : QStringLiteral("N/A");
}

// The type is given for calibration on or off alike, and is N/A exactly where calStatus() says
// N/A. Any nonzero CalType reads as Waveguide.
QString calType(const TraceHeader& r)
{
    if (r.CalStatus != -1 && r.CalStatus != 0)
        return QStringLiteral("N/A");
    return r.CalType == 0 ? QStringLiteral("Coax") : QStringLiteral("Waveguide");
}

QString range(double from, double to, const QString& unit, QStringView format)
{
    return text::formatLocalePicture(from, format) + " - " + text::formatLocalePicture(to, format) + " "
        + unit;
}

// m of a chart window's own trace, held to the store's slots.
qint16 subsetsOf(const TraceHeader& own)
{
    return std::clamp<qint16>(own.TraceCount, 1, TraceSlots);
}

} // namespace plotinfo

// Shared by all instances. Subset_Count changes only when a graph or Smith window is opened, so
// for other windows it keeps its earlier value. The position is held in twips, not pixels.
qint16 frmPlotInfo::Subset_Count = 0;
qint32 frmPlotInfo::PlotInfo_Left = 0;
qint32 frmPlotInfo::PlotInfo_Top = 0;
bool frmPlotInfo::shownBefore = false;

// n counts from 1 and is clamped to the store, so 0 and 1 both give slot 0. The store must already
// hold the wanted traces. Domain, display mode and the number of frequency decimals come from slot
// 0 for every subset, while titles, ranges and calibration come from the subset's own record.
QString PlotInfoSummary(qint16 n)
{
    const TraceHeader& r = Public_Trace_Header[std::clamp<int>(n - 1, 0, TraceSlots - 1)];
    const TraceHeader& r0 = Public_Trace_Header[0];
    QString out;
    // One tab makes two pieces and indented() makes three. Align_Colons() tells plain from
    // indented lines by that count.
    auto line = [&out](const QString& label, const QString& value) {
        out += label + plotinfo::Tab + value + plotinfo::LineEnd;
    };
    auto indented = [&out](const QString& label, const QString& value) {
        out += plotinfo::Tab + label + plotinfo::Tab + value + plotinfo::LineEnd;
    };
    line("Main Title : ", r.MainTitle);
    line("Sub-title : ", r.SubTitle);
    line("Date : ", plotinfo::dateOrNone(r.StampDate.text()));
    line("Time : ", plotinfo::dateOrNone(r.StampTime.text()));
    line("Designator : ", plotinfo::shown(r.Designator));
    // Without a model name the whole instrument block is dropped, including its leading blank
    // line.
    if (!plotinfo::shown(r.Model.text()).isEmpty()) {
        out += plotinfo::LineEnd;
        line("Measured with : ", r.Model.trimmed());
        indented("Firmware Version :", r.FirmwareVersion.trimmed());
        indented("File Format Version :", text::generalSingleText(File_IO::File_Format_Version));
        indented("TLRA Version :", text::plainNumberText(r.ProgramVersion));
        // Padded with zeros to eight digits: 12345 becomes 00012345.
        indented("SN :", QStringLiteral("%1").arg(r.SerialNumber, 8, 10, QChar(u'0')));
    }
    out += plotinfo::LineEnd;
    // Mode 59 wins over the distance domain, and it also suppresses the range lines further down.
    const bool rssi = r0.MeasMode == 59;
    const bool distance = r0.MeasDomain == DOMAIN_DISTANCE;
    line("Domain : ",
        rssi ? QStringLiteral("Time Domain")
             : (distance ? QStringLiteral("Time Domain (Distance-to-fault)")
                         : QStringLiteral("Frequency Domain")));
    if (const QString mode = plotinfo::displayMode(r0.MeasMode); !mode.isEmpty())
        line("Display Mode : ", mode);
    // These three modes take their trace type from MeasUnit, the others from YUnits.
    const bool generatorMode = r.MeasMode == 9 || r.MeasMode == 10 || r.MeasMode == 11;
    line("Trace Type :", plotinfo::shown(generatorMode ? r.MeasUnit.text() : r.YUnits));
    out += plotinfo::LineEnd;
    if (!rssi && distance) {
        line("Distance Range : ", plotinfo::range(r.StartDistance, r.StopDistance, r.XUnit.text(), u"0.0##"));
        // The frequency sweep behind a distance plot is listed only when it is a real span; a
        // start of 0 or a start at or above the stop leaves the line out.
        if (r.StartFrequency > 0 && r.StartFrequency < r.StopFrequency)
            line("Frequency Range : ",
                plotinfo::range(r.StartFrequency, r.StopFrequency, r.FreqUnit.text(), u"0.0##"));
    } else if (!rssi) {
        // For these two families 100.5 appears as 100.50000, otherwise as 100.5.
        const bool fiveDecimals = r0.InstrumentFamily == 30 || r0.InstrumentFamily == 31;
        line("Freq. Range : ",
            plotinfo::range(
                r.StartFrequency, r.StopFrequency, r.FreqUnit.text(), fiveDecimals ? u"0.00000" : u"0.0##"));
    }
    if (r.MeasMode != 9 && r.MeasMode != 59 && r.InstrumentFamily != 11) {
        line("Cal Status : ", plotinfo::calStatus(r));
        line("Cal Type : ", plotinfo::calType(r));
    }
    return out;
}

frmPlotInfo::frmPlotInfo(TraceWindow& window, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName("frmPlotInfo");
    setWindowTitle(QStringLiteral("Plot Infomation"));
    // The size must be set before place(), which uses width() and height() to centre the dialog.
    setFixedSize(ui::twipsSize(4395, 4545));

    txtInfo = new QPlainTextEdit(this);
    txtInfo->setObjectName("txtInfo");
    txtInfo->setReadOnly(true);
    txtInfo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    txtInfo->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtInfo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtInfo->setFont(QFont(QStringLiteral("Liberation Mono"), 8));
    QPalette palette = txtInfo->palette();
    // The button colour as background makes the text look like part of the panel rather than an
    // input field.
    palette.setColor(QPalette::Base, palette.color(QPalette::Button));
    txtInfo->setPalette(palette);
    txtInfo->setGeometry(
        QRect(QPoint(ui::twipsToPixels(45), ui::twipsToPixels(45)), ui::twipsSize(4275, 3795)));
    // A tab stop every two blanks keeps the gap between the padded label and its value small.
    txtInfo->setTabStopDistance(QFontMetricsF(txtInfo->font()).horizontalAdvance(QLatin1Char(' ')) * 2);

    FlatScrollBar1 = new QScrollBar(Qt::Horizontal, this);
    FlatScrollBar1->setObjectName("FlatScrollBar1");
    FlatScrollBar1->setGeometry(ui::twipsToPixels(45), ui::twipsToPixels(3900), ui::twipsToPixels(1500), 17);
    lblPlotIndex = new QLabel(this);
    lblPlotIndex->setObjectName("lblPlotIndex");
    lblPlotIndex->setGeometry(
        ui::twipsToPixels(45), ui::twipsToPixels(3900) + 19, ui::twipsToPixels(2700), 18);
    CmdClose = new QPushButton(QStringLiteral("Clo&se"), this);
    CmdClose->setObjectName("CmdClose");
    // 4320 is 45 + 4275, the right edge of the text box, so the button ends flush with it.
    CmdClose->setGeometry(ui::twipsToPixels(4320) - 90, ui::twipsToPixels(3900), 90, 28);
    connect(CmdClose, &QPushButton::clicked, this, &QDialog::accept);

    place();
    FlatScrollBar1->setRange(1, 1);
    FlatScrollBar1->setValue(1);
    FlatScrollBar1->setEnabled(false);
    int subsets = 1;
    if (window.get_graph_control_type() == GCT_GRAPH || window.get_graph_control_type() == GCT_SMITH) {
        // Slot 0 is filled first because its TraceCount decides how many further subsets to copy.
        // The copies overwrite what the public store held in those slots.
        window.Copy_Trace_Header_To_Public(0, 0);
        window.Copy_Trace_Data_To_Public(0, 0);
        Subset_Count = plotinfo::subsetsOf(Public_Trace_Header[0]);
        for (qint16 i = 1; i < Subset_Count; ++i) {
            window.Copy_Trace_Header_To_Public(i, i);
            window.Copy_Trace_Data_To_Public(i, i);
        }
        subsets = Subset_Count;
        FlatScrollBar1->setRange(1, subsets);
        FlatScrollBar1->setEnabled(true);
        Show_Trace_Info(1);
    } else {
        setInfo(window.TraceInfo());
        Align_Colons();
    }
    // Connected after the range and first value are set, so the setup does not trigger
    // showSubset(). The first text and the index label are therefore set directly.
    connect(FlatScrollBar1, &QScrollBar::valueChanged, this, &frmPlotInfo::showSubset);
    lblPlotIndex->setText(QStringLiteral("Data Subset  1 of  %1").arg(subsets));
}

void frmPlotInfo::place()
{
    // Only the first instance is centred. At 15 twips per pixel, a 1920 pixel screen and a 293
    // pixel dialog give 1627 * 15 / 2 = 12202 twips.
    if (!shownBefore) {
        const QRect screen
            = QApplication::primaryScreen() ? QApplication::primaryScreen()->geometry() : QRect();
        PlotInfo_Left = qint32(std::round(ui::pixelsToTwips(screen.width() - width()))) / 2;
        PlotInfo_Top = qint32(std::round(ui::pixelsToTwips(screen.height() - height()))) / 2;
    }
    move(ui::twipsToPixels(PlotInfo_Left), ui::twipsToPixels(PlotInfo_Top));
    shownBefore = true;
}

void frmPlotInfo::showSubset(int n)
{
    if (n == 0)
        return;
    Show_Trace_Info(qint16(n));
    lblPlotIndex->setText(QStringLiteral("Data Subset  %1 of  %2").arg(n).arg(FlatScrollBar1->maximum()));
}

void frmPlotInfo::Show_Trace_Info(qint16 n)
{
    setInfo(PlotInfoSummary(n));
    Align_Colons();
}

// Pads each label with blanks up to a column at 40 percent of the box width. With a column at 114
// pixels and blanks of 7, a 13-character label gets 23 / 7, so 3 blanks, and a 12-character one 30
// / 7, so 4; both end after 16 characters and the tab takes their values to the same stop. This
// relies on the fixed-width font.
void frmPlotInfo::Align_Colons()
{
    const QFontMetricsF metrics(txtInfo->font());
    const double blank = metrics.horizontalAdvance(QLatin1Char(' '));
    const double column = 0.4 * txtInfo->width();
    // Halves round to the even count, as the platform's rounding does.
    auto padding = [&](const QString& label, int whenNegative) {
        const int k = int(std::nearbyint((column - metrics.horizontalAdvance(label)) / blank));
        return QString(k < 0 ? whenNegative : k, QLatin1Char(' '));
    };
    QString source = info_;
    source.replace(QStringLiteral(" :"), QStringLiteral(":"));
    QStringList lines = source.split(plotinfo::LineEnd);
    for (QString& line : lines) {
        const QStringList pieces = line.split(plotinfo::Tab);
        // The leading tab of an indented line is replaced by four blanks, which count towards the
        // label's width. Lines with any other number of pieces than two or three stay as they are.
        if (pieces.size() == 3) {
            const QString label = QStringLiteral("    ") + pieces[1];
            line = label + padding(label, 0) + plotinfo::Tab + pieces[2].trimmed();
        } else if (pieces.size() == 2) {
            line = pieces[0] + padding(pieces[0], 1) + plotinfo::Tab + pieces[1].trimmed();
        }
    }
    QString aligned;
    for (const QString& line : lines)
        aligned += line + plotinfo::LineEnd;
    setInfo(aligned);
}

// info_ keeps the CRLF form because Align_Colons() splits on it; the replacement works on a copy
// made for the widget.
void frmPlotInfo::setInfo(const QString& text)
{
    info_ = text;
    QString shownText = text;
    txtInfo->setPlainText(shownText.replace(plotinfo::LineEnd, QStringLiteral("\n")));
}

void frmPlotInfo::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1) {
        HelpFile::show(plotinfo::HelpContext);
        return;
    }
    QDialog::keyPressEvent(event);
}

// The accept, reject and window-close paths of QDialog end here, so the position is saved for
// each. It is read before the base class hides the dialog, and stored in twips as place() expects.
void frmPlotInfo::done(int result)
{
    PlotInfo_Left = qint32(std::round(ui::pixelsToTwips(x())));
    PlotInfo_Top = qint32(std::round(ui::pixelsToTwips(y())));
    QDialog::done(result);
}

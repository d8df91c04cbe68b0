#include "PlotHostWindow.h"

#include "GraphCloseQuestion.h"
#include "KorvMath.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMetaObject>
#include <QPainter>
#include <QScrollBar>
#include <QVariantMap>

#include <App_Main.h>
#include <ChartPicture.h>
#include <ChildWindowLayout.h>
#include <Codepage.h>
#include <Color.h>
#include <FileNotSaved.h>
#include <MainToolbars.h>
#include <MessageBox.h>
#include <Plot.h>
#include <PowerMeterRecord.h>
#include <ShellState.h>
#include <TextFields.h>
#include <Twips.h>
#include <frmMain.h>

namespace {

constexpr qint16 ExportPicture = 1;
constexpr qint16 ExportTrace = 2;
constexpr qint32 RaisedBorder = 2;

QRect pixelsOf(const QRect& twips)
{
    return {ui::twipsToPixels(twips.left()), ui::twipsToPixels(twips.top()), ui::twipsToPixels(twips.width()),
        ui::twipsToPixels(twips.height())};
}

// The control's settings as the window's design stores them. The control loads them as it loads
// any stored design: a key the design leaves out keeps the control's default for it.
QVariantMap storedProperties(const PlotHostDesign& design)
{
    const QColor back
        = design.buttonFaceBackground ? QApplication::palette().color(QPalette::Button) : QColor(Qt::white);
    QVariantMap bag {
        {QStringLiteral("BackColor"), ui::rgb(back.red(), back.green(), back.blue())},
        {QStringLiteral("BorderStyle"), RaisedBorder},
        {QStringLiteral("AutoScaleY"), false},
    };
    if (design.storesShowParams)
        bag.insert(QStringLiteral("ShowParams"), true);
    return bag;
}

// The control's screen as the SVG picture the export names: its boxes draw themselves into the
// picture as they draw on the screen.
bool writeSvgPicture(QWidget& control, const QString& path)
{
    if (control.size().isEmpty())
        return false;
    const chart::ChartDrawing drawing = [&control](QPainter& painter, const QRectF& rect) {
        painter.scale(rect.width() / control.width(), rect.height() / control.height());
        control.render(&painter);
    };
    return chart::writeSvg(drawing, path, control.size() * chart::PictureUnitsPerPixel);
}

} // namespace

PlotHostWindow::PlotHostWindow(const PlotHostDesign& design, QWidget* parent)
    : TraceWindow(parent)
    , design_(design)
    , plot_(new sondrel::Plot(this))
    , scroll_(new QScrollBar(Qt::Horizontal, this))
{
    scroll_->hide();
    connect(scroll_, &QScrollBar::valueChanged, this, [this] { fitControl(); });
    setWindowTitle(QString::fromLatin1(design_.caption));
    plot_->setObjectName(QString::fromLatin1(design_.controlName));
    plot_->setGeometry(pixelsOf(design_.controlTwips));
    plot_->ReadProperties(storedProperties(design_));

    const int designWidth = ui::twipsToPixels(design_.windowTwips.width());
    resize(design_.loadPixels.width() > 0 ? design_.loadPixels.width() : designWidth,
        design_.loadPixels.height());
}

PlotHostWindow::~PlotHostWindow() = default;

bool PlotHostWindow::update_filename_caption(const QString& the_filename)
{
    setWindowTitle(the_filename);
    if (DocState* state = docState())
        state->Modified = 0;
    return true;
}

bool PlotHostWindow::Copy_Graph_To_Clipboard(qint16)
{
    return plot_->Copy2Clipboard();
}

bool PlotHostWindow::Export_Graph_To_File(qint16 formatFlag, const QString& outFilename)
{
    QString path = outFilename;
    bool written = false;
    if (formatFlag == ExportPicture) {
        written = writeSvgPicture(*plot_, path);
    } else if (formatFlag == ExportTrace) {
        written = SaveTrace(path);
        // An empty path: the user cancelled the control's own dialog, nothing to report.
        if (path.isEmpty())
            return false;
    } else {
        return false;
    }
    if (!written)
        savemessage::Say_File_Not_Saved(path);
    return written;
}

bool PlotHostWindow::GetUpLoadTrace(QByteArray& TraceString)
{
    // A record the control cannot build honestly is not sent: the user hears why.
    const sondrel::UploadRecord record = plot_->GetUpLoadTraceB(QString());
    if (record.failed()) {
        ui::MsgBox(record.failure, ui::vbCritical, MsgBox_Title);
        return false;
    }
    TraceString = record.bytes;
    return true;
}

QPixmap PlotHostWindow::TracePicture()
{
    return plot_->TracePicture();
}

bool PlotHostWindow::PrintTrace(qint16 XScale, qint16 YScale, qint16 XPosition, qint16 YPosition)
{
    return plot_->PrintTrace(XScale, YScale, XPosition, YPosition);
}

QString PlotHostWindow::TraceInfo()
{
    return plot_->TraceInfo();
}

QString PlotHostWindow::TraceName() const
{
    return plot_->TraceName();
}

QString PlotHostWindow::TraceFile() const
{
    return plot_->core().state().Trace_File;
}

void PlotHostWindow::setTraceName(const QString& name)
{
    plot_->setTraceName(name);
}

void PlotHostWindow::setTraceNum(qint16 number)
{
    plot_->setTraceNum(number);
}

bool PlotHostWindow::DisplayTraceB(QByteArray& StringBuffer)
{
    return plot_->DisplayTraceB(StringBuffer);
}

void PlotHostWindow::loadText(QLatin1StringView loader, const QString& text, const QString& path)
{
    // The file table names the control's loader of the kind, a member the control offers.
    const QByteArray member(loader.data(), loader.size());
    QMetaObject::invokeMethod(plot_, member.constData(), Q_ARG(QString, text), Q_ARG(QString, path));
    sondrel::PlotState& state = plot_->core().state();
    if (state.Trace_Mode >= 0)
        state.Trace_File = path;
}

bool PlotHostWindow::LoadPowerMeterDat(const QByteArray& raw)
{
    const QString text = text::fromCp1252(raw);
    if (!DecodeMod::UnscrambleDat(text))
        return false;
    sondrel::LoadPowerMeterDat(plot_->core(), text);
    plot_->Refresh();
    return true;
}

bool PlotHostWindow::SaveTrace(QString& path)
{
    return plot_->SaveTrace(path);
}

bool PlotHostWindow::SaveRawTraceB(const QByteArray& payload, QString& path)
{
    return plot_->SaveRawTraceB(payload, path);
}

bool PlotHostWindow::switchControlMarker(qint16 Index, bool OnOff)
{
    if (OnOff)
        plot_->MarkerOn(Index);
    else
        plot_->MarkerOff(Index);
    return true;
}

bool PlotHostWindow::controlMarkerState(qint16 Index) const
{
    return plot_->MarkerState(Index);
}

bool PlotHostWindow::showControlMarkers(int count)
{
    frmMain* main = App_Main::MainWindow();
    if (!main)
        return false;
    MainToolbars& bars = main->toolbars();
    for (int n = 1; n <= count; ++n) {
        QAction* button = bars.Toolbar2Button(QStringLiteral("M%1").arg(n));
        const bool on = controlMarkerState(static_cast<qint16>(n - 1));
        button->setEnabled(true);
        button->setChecked(on);
        bars.setImage(button, Marker_Button_Images[static_cast<std::size_t>(n)] + (on ? 2 : 0));
    }
    return true;
}

void PlotHostWindow::loadOnce()
{
    if (loaded_)
        return;
    loaded_ = true;
    Form_Load();
}

void PlotHostWindow::Form_Load()
{
    WindowPool& pool = App_Main::Pool(design_.kind);
    if (design_.kind == WindowKind::NewPowerMeter)
        PowerMeter_Form_Loaded = 0;
    else if (design_.kind != WindowKind::SpectroGraph)
        pool.Pool_Unused = 0;
    KorvMath::SetTraceWindowToolbar();
    loadExtras();
}

void PlotHostWindow::Form_Activate()
{
    // The frame activates a new window before the window itself is shown: its load comes first.
    loadOnce();
    KorvMath::SetTraceWindowToolbar();
    if (!design_.hidesHintOnActivate)
        return;
    if (frmMain* main = App_Main::MainWindow())
        main->toolbars().setText1Visible(false);
}

void PlotHostWindow::showEvent(QShowEvent* event)
{
    loadOnce();
    TraceWindow::showEvent(event);
}

void PlotHostWindow::resizeEvent(QResizeEvent* event)
{
    TraceWindow::resizeEvent(event);
    // The frame lays this window out at the size it already has, which sends no second resize:
    // the control follows the width the window was given now.
    passWidthToFrame();
    fitControl();
}

void PlotHostWindow::fitControl()
{
    const QPoint margins = pixelsOf(design_.controlTwips).topLeft();
    const bool scrolls = scrolledWidth_ > width();
    scroll_->setVisible(scrolls);
    const int scrollHeight = scrolls ? scroll_->sizeHint().height() : 0;
    const int across = scrolls ? scrolledWidth_ : width();
    QRect area = plot_->geometry();
    if (across - 2 * margins.x() > 0)
        area.setWidth(across - 2 * margins.x());
    if (height() - scrollHeight - 2 * margins.y() > 0)
        area.setHeight(height() - scrollHeight - 2 * margins.y());
    if (scrolls) {
        scroll_->setGeometry(0, height() - scrollHeight, width(), scrollHeight);
        scroll_->setRange(0, scrolledWidth_ - width());
        scroll_->setPageStep(width());
        scroll_->setSingleStep(std::max(1, width() / 20));
        area.moveLeft(margins.x() - scroll_->value());
    } else {
        area.moveLeft(margins.x());
    }
    plot_->setGeometry(area);
}

void PlotHostWindow::passWidthToFrame()
{
    auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (!frame || frame->widget() != this || !frame->isVisible())
        return;
    const int laidOut = frame->contentsRect().width();
    if (laidOut == width())
        return;
    // A maximised frame keeps the area's width, and no frame grows past the area's right edge:
    // the control fits the width there is, else its right part would lie beyond the user's reach.
    const int margins = frame->width() - laidOut;
    const QMdiArea* area = frame->mdiArea();
    const int room = area ? std::max(laidOut, area->viewport()->width() - frame->x() - margins) : width();
    // A tile beside others keeps its share; one across the whole area fits the control to it.
    const bool keepsTile = !frame->isMaximized() && frame->property(childlayout::KeepsTileProperty).toBool()
        && area && frame->width() < area->viewport()->width();
    if (keepsTile && width() > laidOut)
        scrolledWidth_ = width();
    else if (!keepsTile)
        scrolledWidth_ = 0;
    if (frame->isMaximized() || keepsTile || (width() > laidOut && laidOut >= room)) {
        resize(laidOut, height());
        return;
    }
    frame->resize(margins + std::min(width(), room), frame->height());
}

CloseAnswer PlotHostWindow::askBeforeClose()
{
    // A captured trace lives only in this window until it is saved: closing it unsaved asks
    // first, as the frequency windows do.
    return askToSaveChanges(*this, docState());
}

void PlotHostWindow::closeEvent(QCloseEvent* event)
{
    if (takeCloseAnswer() == CloseAnswer::Keep) {
        event->ignore();
        return;
    }
    if (frmMain* main = App_Main::MainWindow())
        main->disable_all_toolbar2_buttons();
    App_Main::Pool(design_.kind).releaseSlot(Tag);
    event->accept();
}

DocState* PlotHostWindow::docState() const
{
    return App_Main::Pool(design_.kind).States(Tag.toInt());
}

#include "frmCapTraceError.h"

#include <QKeyEvent>
#include <QVBoxLayout>

#include <ProgramSettings.h>
#include <SavedTraceEntry.h>
#include <Twips.h>

namespace {

constexpr int WidthTwips = 8220;
constexpr int HeightTwips = 2430;

} // namespace

frmCapTraceError::frmCapTraceError(QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmCapTraceError"));
    setWindowTitle(QStringLiteral("Capture Trace Errors"));
    CapTraceError = new QPlainTextEdit(this);
    CapTraceError->setObjectName(QStringLiteral("CapTraceError"));
    CapTraceError->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    CapTraceError->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(CapTraceError);
    resize(ui::twipsToPixels(WidthTwips), ui::twipsToPixels(HeightTwips));
}

void frmCapTraceError::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

frmCapTraceError& CapTraceErrorWindow()
{
    static frmCapTraceError* window = new frmCapTraceError;
    return *window;
}

namespace KorvCapture {

void Clear_Capture_Errors()
{
    CapTraceErrorWindow().CapTraceError->clear();
}

void Append_Capture_Error(const QString& line)
{
    frmCapTraceError& window = CapTraceErrorWindow();
    // Each line is a paragraph of its own: the platform's CR LF between lines.
    if (window.CapTraceError->document()->isEmpty()) {
        window.CapTraceError->setPlainText(line);
    } else {
        window.CapTraceError->appendPlainText(line);
    }
    window.show();
}

QString Read_Failure_Reason(LinkResult result)
{
    switch (result) {
    case LINK_TIMEOUT:
        return QStringLiteral(
            "no whole reply came from the instrument on COM%1. Check the cable and that the "
            "instrument is switched on.")
            .arg(Comm_Port);
    case LINK_NO_TRACE:
        return QStringLiteral("the instrument holds no such plot.");
    default:
        return QStringLiteral(
            "the instrument's reply could not be read. Check the cable and the port's speed.");
    }
}

QString Undecodable_Reason()
{
    return QStringLiteral("the plot arrived but does not hold a plot of its kind.");
}

void Report_Stored_Trace_Failure(qint16 n, const QString& title, const QString& reason)
{
    const QString trace = n >= FirstAutoSaveSlot
        ? QStringLiteral("Capture Trace Failed  %1").arg(title)
        : QStringLiteral("Capture Trace #%1 Failed  %2").arg(n).arg(title);
    Append_Capture_Error(trace + QStringLiteral(": ") + reason);
}

void Report_Plot_Failure(qint16 n, const QString& reason)
{
    Append_Capture_Error(QStringLiteral("Capture Trace #%1 Failed: %2").arg(n).arg(reason));
}

} // namespace KorvCapture

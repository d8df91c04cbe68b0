/*
 * Collects the failure lines of a download in one window that is reused for the life of the
 * program. The two report functions word a line and pass it to Append_Capture_Error, which adds it
 * and brings up the window. Clearing empties the text but neither shows nor hides the window.
 */
#include "frmCapTraceError.h"

#include <QKeyEvent>
#include <QVBoxLayout>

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
    // Without wrapping, each failure stays on one row however long its title is.
    CapTraceError->setLineWrapMode(QPlainTextEdit::NoWrap);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(CapTraceError);
    resize(ui::twipsToPixels(WidthTwips), ui::twipsToPixels(HeightTwips));
}

void frmCapTraceError::keyPressEvent(QKeyEvent* event)
{
    // A plain QWidget gives Esc no meaning of its own, unlike a QDialog.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

frmCapTraceError& CapTraceErrorWindow()
{
    // Held by pointer and not deleted, so no widget is destroyed after the application object at
    // exit. Closing only hides it, and later lines go to the same window.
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

void Report_Stored_Trace_Failure(qint16 n, const QString& title)
{
    // The number is filled in before the title, so a title that itself contains "%1" is left as it
    // stands.
    Append_Capture_Error(QStringLiteral("Capture Trace #%1 Failed  %2").arg(n).arg(title));
}

void Report_Plot_Failure(qint16 n)
{
    Append_Capture_Error(QStringLiteral("Capture Trace #%1 Failed").arg(n));
}

} // namespace KorvCapture

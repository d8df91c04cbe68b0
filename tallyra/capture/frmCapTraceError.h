#pragma once

#include <QPlainTextEdit>
#include <QWidget>

// The window "Capture Trace Errors": lists the traces whose download still failed after their
// retries. It only displays the text; Esc closes it.
class frmCapTraceError : public QWidget
{
    Q_OBJECT

public:
    explicit frmCapTraceError(QWidget* parent = nullptr);

    QPlainTextEdit* CapTraceError = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// The single instance, created when first used.
frmCapTraceError& CapTraceErrorWindow();

namespace KorvCapture {

// Empties the list (a download loop starts).
void Clear_Capture_Errors();
// Appends one line, after CR LF unless the list is empty, and shows the window without blocking.
void Append_Capture_Error(const QString& line);
// The report lines of a trace that still failed after its retries, on the directory road (with
// the entry's title) and on the plot-number road.
void Report_Stored_Trace_Failure(qint16 n, const QString& title);
void Report_Plot_Failure(qint16 n);

} // namespace KorvCapture

#pragma once

#include <QString>

class frmInProgress;

// The control library's one progress form, made on first use and kept for the process: caption
// "Opening Plots", the second label, and an abort flag that none of the library's operations
// reads, so that answering its question only changes the prompt.
namespace sondrel {

frmInProgress& OpeningPlotsForm();

// The steps of a long load on that form: the prompt and the bar's range 0-100 at the first step
// (an abort answered later keeps its own prompt), the bar and second label at each, the form
// shown without blocking at the first and hidden at the end.
class OpeningPlotsProgress
{
public:
    explicit OpeningPlotsProgress(QString Prompt);
    OpeningPlotsProgress(const OpeningPlotsProgress&) = delete;
    OpeningPlotsProgress& operator=(const OpeningPlotsProgress&) = delete;
    // Bar value 100, then hidden.
    ~OpeningPlotsProgress();

    // The bar at Step, the second label Caption; lets pending window messages run.
    void step(int Step, const QString& Caption);

private:
    QString prompt_;
};

} // namespace sondrel

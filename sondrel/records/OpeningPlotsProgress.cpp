/*
 * Drives one shared progress form through a long load. A load has to begin with step 1, since only
 * that step sets the prompt and range and shows the form. The destructor fills the bar and hides
 * the form, which stays alive for the next load.
 */
#include "OpeningPlotsProgress.h"

#include "TextFields.h"
#include "frmInProgress.h"

#include <QLabel>
#include <QPointer>

#include <utility>

namespace sondrel {
namespace openingplotsprogress {

// Set by the form's Yes; the library's loads run to their end whatever it holds.
qint16 abortRequested = 0;

} // namespace openingplotsprogress

frmInProgress& OpeningPlotsForm()
{
    // QPointer turns null if the form is destroyed elsewhere, so the next call builds a new one.
    static QPointer<frmInProgress> form;
    if (!form) {
        form = new frmInProgress(openingplotsprogress::abortRequested, nullptr, AbortStyle::library());
        form->set_Title(QStringLiteral("Opening Plots"));
        form->addLabel2();
    }
    return *form;
}

OpeningPlotsProgress::OpeningPlotsProgress(QString Prompt)
    : prompt_(std::move(Prompt))
{
}

OpeningPlotsProgress::~OpeningPlotsProgress()
{
    frmInProgress& form = OpeningPlotsForm();
    form.set_prog_bar_value(100);
    form.hide();
}

void OpeningPlotsProgress::step(int Step, const QString& Caption)
{
    frmInProgress& form = OpeningPlotsForm();
    if (Step == 1) {
        form.set_Label(prompt_);
        form.set_prog_bar_range(0, 100);
    }
    form.set_prog_bar_value(Step);
    form.Label2()->setText(Caption);
    if (Step == 1)
        form.show();
    DecodeMod::WaitMs(1);
}

} // namespace sondrel

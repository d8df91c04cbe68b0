/*
 * Opens real message boxes with long questions and checks that text, icon, buttons and title are
 * shown whole, whatever moment an extra layout request arrives. Every question is run with every
 * order. BoxWatch filters the application's events to inject the early requests and to record
 * sizes that were fixed too small, while the box collector handles the request made once the box
 * is shown. The test then checks both the sizes passed through on the way and the final one.
 */
#include "MessageBox.h"
#include "MessageBoxButtons.h"
#include "ShownMessageBoxes.h"
#include "TestSupport.h"

#include <QApplication>
#include <QLayout>
#include <QMessageBox>

#include <gtest/gtest.h>

namespace {

using namespace ui;
using shownboxes::neededHeight;

// When the box gets a layout request besides its own: each order is one a box meets in the
// programs, whose windows change around a box as it opens.
enum class Order
{
    // Control case: the box gets no request beyond those Qt makes itself.
    OwnOnly,
    BeforeItShows, // while it is still hidden, before it has sized itself to its text
    AsItShows,
    OnceShown
};

// The names become part of the test names, so they may hold only letters, digits and underscores.
const char* orderName(Order order)
{
    switch (order) {
    case Order::OwnOnly:
        return "OwnOnly";
    case Order::BeforeItShows:
        return "BeforeItShows";
    case Order::AsItShows:
        return "AsItShows";
    case Order::OnceShown:
        return "OnceShown";
    }
    // Reached only by a value outside the enumeration; each enumerator returns above.
    return "";
}

// One of the longest questions a program asks, with its title and buttons.
struct Question
{
    const char* name;
    QString title;
    QString text;
    int style;
};

struct QuestionCase
{
    Question question;
    Order order;
};

void PrintTo(const QuestionCase& shown, std::ostream* out)
{
    *out << shown.question.name << " " << orderName(shown.order);
}

// Built once and kept for the whole run, so the reference stays valid.
const QList<Question>& questions()
{
    // The texts differ in what strains the layout: long lines that wrap, line breaks as CR LF or
    // as a bare line feed, and a title longer than its text. A style without a button group, as in
    // the last entry, means a lone OK button.
    static const QList<Question> all {
        {"WaveguideUnnamedRow", QStringLiteral("Waveguide"),
            QStringLiteral("Row 14 holds values but no name: rows without a name are not saved."),
            vbOKCancel | vbExclamation},
        {"CableChanged", QStringLiteral("Brevik"),
            QStringLiteral("The contents in [Untitled1] has changed.\r\nDo you want to save the changes?"),
            vbYesNoCancel | vbExclamation},
        {"AntennaErase", QStringLiteral("Ostrane"), QStringLiteral("Erase Antenna 3 : <Yagi 806-960> ?"),
            vbOKCancel | vbExclamation | vbMsgBoxSetForeground},
        {"SignalBandsTruncated", QStringLiteral("Pellaro"),
            QStringLiteral("Too many bands are on the clipboard.  The list will be truncated."), vbOKCancel},
        {"TraceNewerVersion", QStringLiteral("Tallyra"),
            QStringLiteral(
                "You are currently running an older version of the Tallyra.  Please download the latest "
                "version to open this file by clicking Yes."),
            vbYesNo | vbQuestion | vbMsgBoxSetForeground},
        {"DistanceAliases", QStringLiteral("Distance To Fault"),
            QStringLiteral(
                "The stop distance is greater than the \nmaximum non-aliased distance possible for \nthis "
                "plot.\n\nYou will see false responses (aliases) \nbeyond 1234,56 m.  \n\nContinue anyway?"),
            vbExclamation | vbYesNo},
        {"PlotDelete", QStringLiteral("Delete Record"), QStringLiteral("Delete plot?"), vbYesNo},
        {"TraceSaveFailed", QStringLiteral("File Save"),
            QStringLiteral("File save operation failed:  Could not create Checksum."), vbOKOnly | vbCritical},
        {"TitleLongerThanText", QStringLiteral("Warning:  Maximum size reached."),
            QStringLiteral("Cannot be added."), vbCritical},
    };
    return all;
}

// Nine questions in four orders give 36 cases.
std::vector<QuestionCase> questionCases()
{
    std::vector<QuestionCase> cases;
    for (const Question& question : questions())
        for (Order order : {Order::OwnOnly, Order::BeforeItShows, Order::AsItShows, Order::OnceShown})
            cases.push_back({question, order});
    return cases;
}

// Sends the watched box its extra layout request in the order's moment, and keeps each size the
// box fixed that its text, icon and buttons do not fit in.
class BoxWatch : public QObject
{
public:
    explicit BoxWatch(Order order)
        : order_(order)
    {
        // Installed on the application because the box doesn't exist yet: MsgBox creates it later,
        // and a filter here sees the events of every widget before they are delivered.
        qApp->installEventFilter(this);
    }

    ~BoxWatch() override { qApp->removeEventFilter(this); }

    const QStringList& tooSmall() const { return tooSmall_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* box = qobject_cast<QMessageBox*>(watched);
        if (!box)
            return false;
        // Qt polishes a widget before it is first shown, so the request reaches a box that is
        // still hidden. It is sent directly and passes through this filter again, where no branch
        // takes it.
        if (event->type() == QEvent::Polish && order_ == Order::BeforeItShows) {
            QEvent request(QEvent::LayoutRequest);
            QCoreApplication::sendEvent(box, &request);
        }
        // The filter runs before the box has handled its own show event. Posting puts the request
        // behind it in the queue, which also takes ownership of the event.
        if (event->type() == QEvent::Show && order_ == Order::AsItShows)
            QCoreApplication::postEvent(box, new QEvent(QEvent::LayoutRequest));
        // Looks at each size as it is set, so a box that is too small for a moment is caught even
        // if a later layout corrects it.
        if (event->type() == QEvent::Resize && box->layout()) {
            // A fixed size shows as the maximum size. While none is fixed, the maximum is Qt's
            // very large default and the comparison finds nothing.
            const QSize fixed = box->maximumSize();
            const int width = box->layout()->totalMinimumSize().width();
            // The text wraps, so the needed height depends on the width and is asked for the width
            // that was fixed.
            if (fixed.width() < width || fixed.height() < neededHeight(*box, fixed.width()))
                tooSmall_.append(QStringLiteral("%1 x %2 fixed, %3 x %4 needed")
                                     .arg(fixed.width())
                                     .arg(fixed.height())
                                     .arg(width)
                                     .arg(neededHeight(*box, fixed.width())));
        }
        // Returning false lets the event go on to its receiver; the watch must not swallow any.
        return false;
    }

private:
    Order order_;
    QStringList tooSmall_;
};

class QuestionsDrawnWhole : public testing::TestWithParam<QuestionCase>
{
};

// Whatever the order of its layout requests, a box fixes no size its text, icon and buttons do
// not fit in, and shows them whole under a whole title.
TEST_P(QuestionsDrawnWhole, TheBoxHoldsItsTextIconAndButtons)
{
    const Question& question = GetParam().question;
    const Order order = GetParam().order;
    // The program's window the box opens over.
    QWidget window;
    window.resize(800, 600);
    window.show();
    window.activateWindow();
    // Activation is up to the window system and comes later, so the box must not open before the
    // window is really active.
    ASSERT_TRUE(testsupport::waitFor([&window] { return window.isActiveWindow(); }));
    // Must exist before MsgBox runs, or the polish and show events of the box would be missed.
    const BoxWatch watch(order);
    ScriptedUi script;
    shownboxes::RealMessageBoxes boxes(
        QStringLiteral("question-%1-%2").arg(QLatin1String(question.name), QLatin1String(orderName(order))));
    // The other orders are served by the watch; this one needs a box that is already on the
    // screen.
    if (order == Order::OnceShown) {
        boxes.onceShown([](QMessageBox& box) {
            QEvent request(QEvent::LayoutRequest);
            QCoreApplication::sendEvent(&box, &request);
            // Delivers the events that the request has posted while the box is still open.
            QCoreApplication::processEvents();
        });
    }
    MsgBox(question.text, question.style, question.title);
    // Stops the test here, because taking the first entry of an empty list is not allowed.
    ASSERT_EQ(boxes.shown().size(), 1) << "no box shown";
    const shownboxes::ShownBox& shown = boxes.shown().first();

    EXPECT_EQ(shown.title, question.title);
    // Covers the sizes on the way, while the two checks below cover the size the box ended with.
    EXPECT_TRUE(watch.tooSmall().isEmpty()) << testsupport::joined(watch.tooSmall());
    EXPECT_GE(shown.size.width(), shown.needed.width());
    EXPECT_GE(shown.size.height(), shown.needed.height());
    EXPECT_EQ(shown.text, QString(question.text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    EXPECT_TRUE(shown.textWhole) << "the text is cut";
    QStringList captions;
    // The low four bits of a style hold the button group: vbOKCancel | vbExclamation is 1 + 48 =
    // 49, and the mask leaves 1.
    for (const MessageButton& button : messageButtons(question.style & 0x0F))
        captions.append(button.caption);
    EXPECT_EQ(shown.buttons, captions) << "a button is cut";
    EXPECT_FALSE(shown.defaultButton.isEmpty()) << "Enter would answer a button the user does not see";
}

INSTANTIATE_TEST_SUITE_P(EveryProgram, QuestionsDrawnWhole, testing::ValuesIn(questionCases()),
    [](const testing::TestParamInfo<QuestionCase>& info) {
        return std::string(info.param.question.name) + "_" + orderName(info.param.order);
    });

} // namespace

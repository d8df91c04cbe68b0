#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class QLabel;
class QProgressBar;
class QPushButton;

// What the dialog asks before an abort, what it shows once the user said yes, the value it then
// gives the run state, and which of its own doors ask again once an abort is confirmed: the main
// program's capture and the list editors differ in all four.
struct AbortStyle
{
    QString question;
    QString abortingLabel;
    qint16 abortValue;
    // Esc and the close box always ask again; the Abort button only where this is set.
    bool abortButtonAsksAgain;

    // The main program's question and label; the run state becomes the value it names.
    static AbortStyle interruptProcess(qint16 abortValue);
    // The list editors': their abort flag becomes -1, and every door asks again.
    static AbortStyle editor();
    // The trace-view control's: its abort flag becomes -1, which none of its operations reads.
    static AbortStyle library();
};

// The dialog's first caption and height, and how its bar takes values and bounds outside its
// range: the main program's capture and the signal-standard editor differ in all of them.
struct BarStyle
{
    QString caption;
    int heightTwips;
    // True: a value outside the range shows as the nearer bound; false: as the maximum.
    bool clampValues;
    // True: a bound the bar refuses (a minimum not below the maximum, or the reverse) is
    // skipped; false: a range whose minimum is not below its maximum becomes 0..100.
    bool skipRefusedBounds;

    static BarStyle capture();
    static BarStyle signalStandards();
};

// One way a user asks the running operation to stop: the dialog's Abort, Esc and close box, or a
// main window's close (and its Exit).
struct StopDoor
{
    // Asks the user and on yes sets the run state to its abort value; a door without a question
    // sets it outright.
    std::function<void()> ask;
    // What the request still does when nothing is asked: an abort is confirmed already, or
    // nothing is left to send. May be empty.
    std::function<void()> unasked;
    // A window's close: noted after a request of the dialog's own, it is the one asked.
    bool closesWindow = false;
    // The door asks again once an abort is confirmed: Esc and the dialog's close box, and its
    // Abort button where the style says so; a window's close does not.
    bool asksAgainOnceConfirmed = false;
};

// What is left to send once the record under a hold has been answered.
enum class RecordsAfter
{
    Some,
    None,
};

// Record n of count numbered from 1.
inline RecordsAfter recordsAfter(int n, int count)
{
    return n < count ? RecordsAfter::Some : RecordsAfter::None;
}

// The progress-and-abort dialog of a long instrument operation: a caption, a prompt line, a
// progress bar and an Abort button. It works on the run state it is given: asking to stop sets
// it to the style's abort value, which the operation's waits notice. While nothing is left that
// a stop could change, the Abort button is disabled. It never closes itself; its
// owner shows it (modeless) and hides it when the operation has ended. Its controls carry the
// object names "LblPrompt", "ProgressBar1" and "CmdAbort".
class frmInProgress : public QDialog
{
    Q_OBJECT

public:
    frmInProgress(qint16& runState, QWidget* parent, AbortStyle style, BarStyle bar = BarStyle::capture());

    // -1: top-most; any other value: not top-most. Keeps position and size, shows the dialog
    // without activating it, and handles pending events before and after.
    void Set_on_top(qint16 Top_Status = -1);
    void set_Title(const QString& txt);
    void set_Label(const QString& txt);
    // A value outside the bar's range shows as the style says.
    void set_prog_bar_value(int prog_now);
    // A range whose minimum is not below its maximum is taken as the style says.
    void set_prog_bar_range(int prog_min, int prog_max);
    // The second label below the bar, "Label2", whose caption the caller sets; made once, the
    // dialog growing by its height. The main program's dialog has none.
    QLabel* addLabel2();
    QLabel* Label2() const { return label2_; }

    // Every door goes through here. Nothing is asked while a question stands or once nothing is
    // left to send, and once an abort is confirmed only a door that asks again does; while a
    // record is on the line the request is noted and asked once its answer is in.
    void requestStop(const StopDoor& door);

    // Hiding the dialog ends the operation's stretch with nothing left to send.
    void setVisible(bool visible) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    friend class AbortQuestionHold;

    void CmdAbort_Click();
    // The dialog's own doors: its question, and on yes the run state and the aborting label.
    StopDoor ownDoor(bool asksAgainOnceConfirmed);
    void holdQuestion(RecordsAfter after);
    void releaseQuestion(RecordsAfter after);
    // Enabled unless the outermost hold, or the stretch it ended, leaves nothing to stop.
    void showWhetherAStopCanChangeAnything();

    qint16& runState_;
    AbortStyle style_;
    BarStyle bar_;
    QLabel* lblPrompt_;
    QProgressBar* progressBar1_;
    QLabel* label2_ = nullptr;
    QPushButton* cmdAbort_;
    bool centred_ = false;
    int questionHolds_ = 0;
    RecordsAfter outermostHoldLeaves_ = RecordsAfter::Some;
    std::optional<StopDoor> noted_;
    bool asking_ = false;
    bool nothingLeft_ = false;
    // Set_on_top re-creates the window: that hide is not the operation's.
    bool replacing_ = false;
};

// While a record is on the line and until its answer has been read: a stop request from any door
// is only noted, and asked about when the hold ends. A question asked meanwhile would stop the
// record half-way, and the instrument takes the rest of a record cut by a pause as commands.
// When the outermost hold ends with nothing left to send, the noted request asks nothing: the
// instrument holds the whole upload, and the operation ends as completed (a window's close then
// goes on once it has). An outermost hold made with nothing after it disables the Abort button
// from its start, since no answer could change how the operation ends.
class AbortQuestionHold
{
public:
    explicit AbortQuestionHold(frmInProgress& dialog, RecordsAfter after = RecordsAfter::Some);
    // Where there is no dialog (nullptr) there is nothing to hold.
    explicit AbortQuestionHold(frmInProgress* dialog, RecordsAfter after = RecordsAfter::Some);
    // Asks the question noted meanwhile, if any and if something is left to send.
    ~AbortQuestionHold();
    AbortQuestionHold(const AbortQuestionHold&) = delete;
    AbortQuestionHold& operator=(const AbortQuestionHold&) = delete;

    // The record failed: nothing more goes out, whatever was planned, and its own ending stands.
    void endsTheTransfer() { after_ = RecordsAfter::None; }

private:
    QPointer<frmInProgress> dialog_;
    RecordsAfter after_;
};

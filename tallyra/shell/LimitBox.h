#pragma once

#include <QLineEdit>
#include <QObject>

#include <functional>

class TraceWindow;

// The limit box of the limit-and-markers toolbar: lets through only what a number needs, and
// hands the typed value to the active window on Enter and when the box loses the focus.
class LimitBox : public QObject
{
    Q_OBJECT

public:
    using ActiveWindow = std::function<TraceWindow*()>;
    LimitBox(QLineEdit* box, ActiveWindow activeWindow);

    // The box's number; when it does not convert, the box shows the window's own limit value
    // and nullopt is returned.
    std::optional<double> number(TraceWindow* window) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void enterPressed();
    void focusLost();

    QLineEdit* box_;
    ActiveWindow activeWindow_;
};

#pragma once

#include <QObject>

class QWidget;

// The key filter of the numeric text boxes: every typed printable character but the digits, ".",
// "-" and "," is dropped; control characters (backspace, Enter, Esc ...) pass.
class NumericKeyFilter : public QObject
{
    Q_OBJECT

public:
    explicit NumericKeyFilter(QObject* parent = nullptr)
        : QObject(parent)
    {
    }

    // Filters the keys of the box for the filter's life.
    void watch(QWidget* box);

    // Whether every character of a key's text may go into a numeric box.
    static bool passes(const QString& typed);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QTreeWidget>
#include <QWidget>

#include <functional>
#include <memory>

// Drives the capture's dialogs as a user would: mouse presses and releases, typed keys, and a
// script that runs once a modal dialog of the given class is up.
namespace storedui {

inline void mouseClickAt(QWidget* target, QPoint at)
{
    const QPointF local(at);
    const QPointF global(target->mapToGlobal(at));
    QMouseEvent press(
        QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QMouseEvent release(
        QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

inline void click(QWidget* widget)
{
    mouseClickAt(widget, widget->rect().center());
}

inline void clickItem(QTreeWidget* tree, QTreeWidgetItem* item)
{
    tree->scrollToItem(item);
    mouseClickAt(tree->viewport(), tree->visualItemRect(item).center());
}

inline void pressKey(QWidget* widget, int key, const QString& text = QString())
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &release);
}

inline void typeText(QWidget* widget, const QString& text)
{
    for (const QChar c : text) {
        pressKey(widget, c.toUpper().unicode(), QString(c));
    }
}

// The modal dialog of class Dialog that is up, if any.
template<typename Dialog> Dialog* shownModal()
{
    auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
    return dialog != nullptr && dialog->isVisible() ? dialog : nullptr;
}

// Runs script once the first modal dialog of class Dialog is shown (polled while events run);
// with an owner, the watch ends with it, whether a dialog came or not.
template<typename Dialog> void whenShown(std::function<void(Dialog&)> script, QObject* owner = nullptr)
{
    auto* timer = new QTimer(owner);
    timer->setObjectName(
        QStringLiteral("waiting for %1").arg(QLatin1String(Dialog::staticMetaObject.className())));
    timer->setInterval(0);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, script] {
        Dialog* dialog = shownModal<Dialog>();
        if (dialog == nullptr) {
            return;
        }
        timer->stop();
        timer->deleteLater();
        script(*dialog);
    });
    timer->start();
}

// Runs script on each modal dialog of class Dialog shown while the object lives: a dialog the
// test does not expect, which the script notes and closes so that the command returns. Unlike
// whenShown, nothing is left waiting once the test is done with it.
template<typename Dialog> class IfShown
{
public:
    explicit IfShown(std::function<void(Dialog&)> script)
    {
        QObject::connect(&poll_, &QTimer::timeout, &poll_, [script] {
            if (Dialog* dialog = shownModal<Dialog>())
                script(*dialog);
        });
        poll_.start(0);
    }

private:
    QTimer poll_;
};

} // namespace storedui

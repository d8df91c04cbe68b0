#include "RunningObjects.h"

#include <QAbstractEventDispatcher>
#include <QDialog>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

namespace testsupport {

namespace {

// The object's own class, also where it declares no meta-object of its own.
QString className(const QObject* object)
{
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(*object).name(), nullptr, nullptr, nullptr), &std::free);
    return name ? QString::fromLatin1(name.get()) : QString::fromLatin1(object->metaObject()->className());
}

// Qt's own helpers of the whole run, with timers of their own: the caches clear themselves out,
// the animation driver ticks while a widget's animation (a fading scroll bar) ends, and the
// application wakes a tool tip where the pointer rested.
bool isQtHelper(const QObject* object)
{
    static const QStringList helpers {QStringLiteral("QPMCache"), QStringLiteral("QFontCache"),
        QStringLiteral("QDefaultAnimationDriver"), QStringLiteral("QApplication")};
    return helpers.contains(className(object));
}

// A widget's own timing (a cursor's blink, a view's delayed layout, an animation) is the
// window's: a window on screen is named itself, and one hidden (a dialog the program keeps for the
// run) does nothing with it. A QTimer counts wherever it is.
bool isWidgetsOwnTiming(const QObject* object)
{
    if (qobject_cast<const QTimer*>(object) != nullptr)
        return false;
    for (const QObject* owner = object; owner != nullptr; owner = owner->parent()) {
        if (owner->isWidgetType())
            return true;
    }
    return false;
}

bool isShownWindow(const QObject* object)
{
    if (!object->isWidgetType())
        return false;
    const auto* widget = static_cast<const QWidget*>(object);
    return widget->isWindow() && widget->windowType() != Qt::Desktop && widget->isVisible();
}

QList<QAbstractEventDispatcher::TimerInfo> timersOf(QObject* object)
{
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance(object->thread());
    return dispatcher != nullptr ? dispatcher->registeredTimers(object)
                                 : QList<QAbstractEventDispatcher::TimerInfo>();
}

bool contains(const std::vector<CountedObject>& objects, const CountedObject& object)
{
    return std::find(objects.begin(), objects.end(), object) != objects.end();
}

std::vector<CountedObject> notIn(
    const std::vector<CountedObject>& objects, const std::vector<CountedObject>& before)
{
    std::vector<CountedObject> started;
    std::copy_if(objects.begin(), objects.end(), std::back_inserter(started),
        [&](const CountedObject& object) { return !contains(before, object); });
    return started;
}

bool isWithin(const QObject* object, const std::vector<CountedObject>& windows)
{
    for (const QObject* owner = object; owner != nullptr; owner = owner->parent()) {
        if (std::any_of(windows.begin(), windows.end(),
                [owner](const CountedObject& window) { return window.object == owner; }))
            return true;
    }
    return false;
}

QString ownerOf(const QObject* object)
{
    if (object->isWidgetType())
        return QStringLiteral("in the window ") + named(static_cast<const QWidget*>(object)->window());
    return object->parent() != nullptr ? QStringLiteral("owned by ") + named(object->parent())
                                       : QStringLiteral("owned by nothing");
}

QString timerLine(QObject* object)
{
    QStringList intervals;
    for (const QAbstractEventDispatcher::TimerInfo& timer : timersOf(object))
        intervals << QString::number(timer.interval);
    return QStringLiteral("a timer left running: %1, every %2 ms, %3")
        .arg(named(object), intervals.join(QStringLiteral(" and ")), ownerOf(object));
}

} // namespace

// The class, with the object's name and a window's title where it has them.
QString named(const QObject* object)
{
    QString name = className(object);
    if (!object->objectName().isEmpty())
        name += QStringLiteral(" \"%1\"").arg(object->objectName());
    if (object->isWidgetType() && static_cast<const QWidget*>(object)->isWindow())
        name += QStringLiteral(" titled \"%1\"").arg(static_cast<const QWidget*>(object)->windowTitle());
    return name;
}

RunningObjects runningAmong(const std::vector<CountedObject>& objects)
{
    RunningObjects running;
    for (const CountedObject& counted : objects) {
        if (isShownWindow(counted.object))
            running.shownWindows.push_back(counted);
        if (!timersOf(counted.object).isEmpty() && !isQtHelper(counted.object)
            && !isWidgetsOwnTiming(counted.object))
            running.timed.push_back(counted);
    }
    return running;
}

RunningObjects startedSince(const RunningObjects& before, const RunningObjects& now)
{
    return {notIn(now.shownWindows, before.shownWindows), notIn(now.timed, before.timed)};
}

QStringList describe(const RunningObjects& running)
{
    QStringList lines;
    for (const CountedObject& window : running.shownWindows)
        lines << QStringLiteral("a window left open: ") + named(window.object);
    for (const CountedObject& timed : running.timed) {
        if (!isWithin(timed.object, running.shownWindows))
            lines << timerLine(timed.object);
    }
    return lines;
}

QString dialogLine(const QWidget& dialog)
{
    QString line = QStringLiteral("a dialog came up after the test's end: ") + named(&dialog);
    if (const auto* box = qobject_cast<const QMessageBox*>(&dialog))
        line += QStringLiteral(" saying \"%1\"").arg(box->text());
    return line;
}

void closeDialog(QWidget& dialog)
{
    if (auto* modal = qobject_cast<QDialog*>(&dialog))
        modal->done(QDialog::Rejected);
    else
        dialog.hide();
}

void stopRunning(const RunningObjects& running)
{
    for (const CountedObject& window : running.shownWindows)
        static_cast<QWidget*>(window.object)->hide();
    for (const CountedObject& timed : running.timed) {
        if (auto* timer = qobject_cast<QTimer*>(timed.object))
            timer->stop();
        else
            QAbstractEventDispatcher::instance(timed.object->thread())->unregisterTimers(timed.object);
    }
}

} // namespace testsupport

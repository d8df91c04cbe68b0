#pragma once

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <functional>
#include <map>
#include <ostream>
#include <string>

// What a user sees of a popup menu item.
struct ShownItem
{
    bool visible = false;
    bool checked = false;
    bool enabled = false;
    // A hidden item is neither checked nor enabled for the user.
    bool operator==(const ShownItem& other) const
    {
        return visible == other.visible
            && (!visible || (checked == other.checked && enabled == other.enabled));
    }
};

inline const ShownItem Hidden {false, false, true};
inline const ShownItem Shown {true, false, true};
inline const ShownItem ShownChecked {true, true, true};
inline const ShownItem ShownDisabled {true, false, false};

inline void PrintTo(const ShownItem& item, std::ostream* os)
{
    *os << (item.visible ? "shown" : "hidden") << (item.checked ? " checked" : "")
        << (item.enabled ? "" : " disabled");
}

// The items of a menu and its submenus by name, as shown when it opened.
inline std::map<std::string, ShownItem> shownItems(const QMenu& menu)
{
    std::map<std::string, ShownItem> items;
    for (QAction* action : menu.actions()) {
        items[action->objectName().toStdString()]
            = {action->isVisible(), action->isChecked(), action->isEnabled()};
        if (QMenu* sub = action->menu()) {
            for (const auto& entry : shownItems(*sub))
                items.insert(entry);
        }
    }
    return items;
}

// Runs the action on the popup menu as soon as it is open; a menu the action leaves open is
// closed so that the press that opened it returns.
class PopupMenuDriver
{
public:
    explicit PopupMenuDriver(std::function<void(QMenu&)> action)
    {
        QObject::connect(&poll_, &QTimer::timeout, &poll_, [this, action] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu || menu->property("seen").toBool())
                return;
            menu->setProperty("seen", true);
            ++opened_;
            lastMenu_ = menu->objectName();
            action(*menu);
            while (auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                open->setProperty("seen", false);
                open->close();
            }
            menu->setProperty("seen", false);
        });
        poll_.start(5);
    }

    int opened() const { return opened_; }
    const QString& lastMenu() const { return lastMenu_; }

private:
    QTimer poll_;
    int opened_ = 0;
    QString lastMenu_;
};

// Clicks the item of the open menu as a user would; an item of a submenu is reached through
// the submenu's head, which the user opens first.
inline void clickItem(QMenu& menu, const QString& name)
{
    for (QAction* action : menu.actions()) {
        if (action->objectName() == name) {
            QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(action).center());
            return;
        }
        if (QMenu* sub = action->menu(); sub && sub->findChild<QAction*>(name, Qt::FindDirectChildrenOnly)) {
            menu.setActiveAction(action);
            QTest::keyClick(&menu, Qt::Key_Right);
            if (!QTest::qWaitFor([sub] { return sub->isVisible(); }, 2000))
                return;
            for (QAction* item : sub->actions()) {
                if (item->objectName() == name)
                    QTest::mouseClick(sub, Qt::LeftButton, {}, sub->actionGeometry(item).center());
            }
            return;
        }
    }
}

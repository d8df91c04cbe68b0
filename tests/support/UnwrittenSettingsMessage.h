#pragma once

#include <QDir>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <QtUiService.h>

#include <TestSupport.h>
#include <UiService.h>
#include <gtest/gtest.h>

namespace testsupport {

// What a program says when the settings files could not be written.
inline QString settingsNotWritten(const QStringList& files)
{
    return QStringLiteral("The settings could not be written to ") + files.join(QStringLiteral(", "))
        + QStringLiteral(".\r\nPlease check the folder and the free space on its disk.");
}

// The texts of the messages the scripted user was shown, in order.
inline QStringList shownTexts(const ui::ScriptedUi& user)
{
    QStringList texts;
    for (const ui::ShownMessage& message : user.messages())
        texts << message.text;
    return texts;
}

// The message as the real box shows it, saved among the artifacts for a person to look at.
inline void saveMessagePicture(const ui::ShownMessage& message, const QString& name)
{
    EXPECT_TRUE(whileModalShown([&message] { ui::QtUiService().messageBox(message); },
        [&name](QWidget& box) { EXPECT_TRUE(box.grab().save(QDir(artifactsDir()).filePath(name))); }));
}

} // namespace testsupport

#pragma once

#include <QString>
#include <QStringList>

#include <MessageBox.h>
#include <UiService.h>
#include <gtest/gtest.h>

namespace editortests {

// The one question an upload asks about the names its instrument's field cuts: each cut in the
// box's list, Yes or No.
inline void expectNamesCutAsked(
    const ui::ShownMessage& question, int width, const QStringList& cuts, const QString& title)
{
    EXPECT_EQ(question.text,
        QStringLiteral("Names longer than the instrument's %1 characters go out cut, as "
                       "listed below.\r\nUpload with these names cut?")
            .arg(width));
    EXPECT_EQ(question.list, cuts);
    EXPECT_EQ(question.buttons, ui::vbYesNo);
    EXPECT_EQ(question.icon, ui::vbQuestion);
    EXPECT_EQ(question.title, title);
}

// The refusal of names the cut makes one, with the critical icon, titled as the upload.
inline void expectNamesRefused(const ui::ShownMessage& refusal, const QString& text, const QString& title)
{
    EXPECT_EQ(refusal.text, text);
    EXPECT_EQ(refusal.icon, ui::vbCritical);
    EXPECT_EQ(refusal.buttons, ui::vbOKOnly);
    EXPECT_EQ(refusal.title, title);
}

} // namespace editortests

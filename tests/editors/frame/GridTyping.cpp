#include "GridTyping.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>

#include <GridView.h>
#include <TestSupport.h>
#include <gtest/gtest.h>

namespace editortests {

void typeIntoCell(grid::GridView& view, int row, int col, const QString& typed)
{
    view.cells().select(row, col, row, col);
    typeIntoCurrentCell(view, typed);
}

void typeIntoCurrentCell(grid::GridView& view, const QString& typed)
{
    view.setFocus();
    QTest::keyClick(&view, typed.front().toLatin1());
    QLineEdit* editor = openEditor(view);
    ASSERT_NE(editor, nullptr) << "no editor opened on " << view.currentIndex().row() << ","
                               << view.currentIndex().column();
    QTest::keyClicks(editor, typed.mid(1));
    QTest::keyClick(editor, Qt::Key_Return);
    ASSERT_TRUE(testsupport::waitFor([&view] { return openEditor(view) == nullptr; }));
    // A refused text is told once the editor has gone, by a queued call: it is shown before the
    // user's next step.
    QCoreApplication::sendPostedEvents();
}

QLineEdit* openEditor(const grid::GridView& view)
{
    for (QLineEdit* box : view.findChildren<QLineEdit*>()) {
        if (box->isVisible())
            return box;
    }
    return nullptr;
}

} // namespace editortests

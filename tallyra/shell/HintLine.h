#pragma once

#include <QLineEdit>

// The borderless, read-only hint box of the second toolbar. It asks the toolbar for room for its
// whole text; given less in a narrow window, it shows the text's beginning and an ellipsis, never
// only the text's end.
class HintLine : public QLineEdit
{
public:
    HintLine();

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The room around the text: a line edit's margins and its cursor.
    static constexpr int MarginPixels = 4;
};

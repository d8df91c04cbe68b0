#pragma once

#include "PictureBoxModel.h"

#include <QWidget>

namespace picturebox {

// A picture box on screen: a thin window over a model that it does not own. It takes its
// place from the model (in the pixels of its parent window), paints the model, and raises the
// platform's events with button codes (1 left, 2 right, 4 middle), shift codes (1 Shift,
// 2 Ctrl, 4 Alt) and positions in the box's user units. A double click comes as MouseDown,
// MouseUp, Click, DblClick, MouseUp. Keys come as the platform's key codes. A click gives
// the box the focus.
class PictureBox : public QWidget
{
    Q_OBJECT

public:
    PictureBox(PictureBoxModel& model, QWidget* parent);
    ~PictureBox() override;

    PictureBoxModel& model() { return model_; }
    const PictureBoxModel& model() const { return model_; }

    // Re-places this box and the boxes inside it after their models or containers changed.
    void syncGeometry();

signals:
    void MouseDown(int Button, int Shift, float X, float Y);
    void MouseMove(int Button, int Shift, float X, float Y);
    void MouseUp(int Button, int Shift, float X, float Y);
    void Click();
    void DblClick();
    void KeyDown(int KeyCode, int Shift);
    void KeyPress(int KeyAscii);
    void KeyUp(int KeyCode, int Shift);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    QPointF userPosition(const QMouseEvent* event) const;
    void repaintLater();

    PictureBoxModel& model_;
    bool releaseEndsDoubleClick_ = false;
    bool repaintPending_ = false;
};

} // namespace picturebox

#pragma once

#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

#include <UiServiceOverlay.h>
#include <functional>

class QMessageBox;

// Message boxes shown for real, each read back from its widgets while it is open.
namespace shownboxes {

// What a shown box holds.
struct ShownBox
{
    QString title;
    QSize size;
    QSize needed; // what its layout needs for its text, icon and buttons at its width
    QString text;
    bool textWhole = false; // the text's label lies inside the box, as tall as its lines need
    QStringList buttons; // the captions of the buttons shown whole
    QString defaultButton; // the caption of the default button when it is shown whole
};

// The height the box's layout needs at the width.
int neededHeight(QMessageBox& box, int width);

ShownBox readBack(QMessageBox& box);

// The real message boxes over the current service, which keeps every other dialog. Each box is
// read back and saved as a PNG under the artifacts once it has laid itself out, then answered:
// by the queued button's caption, or as Esc or the title bar's close would answer it.
class RealMessageBoxes : public ui::UiServiceOverlay
{
public:
    explicit RealMessageBoxes(QString pictureName);

    void queueButton(const QString& caption) { buttons_.append(caption); }
    // What happens to each box once shown, before it is read back.
    void onceShown(std::function<void(QMessageBox&)> step) { onceShown_ = std::move(step); }
    const QList<ShownBox>& shown() const { return shown_; }

    int messageBox(const ui::ShownMessage& message) override;

private:
    QString pictureName_;
    QStringList buttons_;
    std::function<void(QMessageBox&)> onceShown_;
    QList<ShownBox> shown_;
};

} // namespace shownboxes

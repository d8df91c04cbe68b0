#pragma once

#include <QIcon>
#include <QImage>
#include <QList>

// The pictures of a program's toolbars, 1-based like the design's list. Each button's picture
// gives its looks: the normal one as it is, the greyed one without colour and faded, the pressed one sunk
// into a lit plate. Every look is made for 1x and 2x, and shows greyed on a disabled button.
class ToolbarImageList
{
public:
    // The edge of a picture at 1x, in pixels; every picture is also made at twice that for 2x.
    static constexpr int Edge = 24;

    // The picture at edge × edge device pixels, centred on a transparent square.
    static QImage imageAt(const QIcon& picture, int edge);

    enum class Look
    {
        Normal,
        Greyed,
        Pressed
    };

    // Appends the looks of one button's picture in the order of its run; returns the index of
    // the first.
    int addRun(const QIcon& picture, const QList<Look>& run);
    QIcon image(int index) const;
    int count() const { return static_cast<int>(images_.size()); }

private:
    QList<QIcon> images_;
};

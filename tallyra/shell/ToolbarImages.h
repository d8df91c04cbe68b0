#pragma once

#include <QIcon>
#include <QList>
#include <QString>

#include <array>

// The design image index of the toolbar buttons, read by the main window's load. For "Limit"
// and "M1".."M6" the image list holds at n the normal picture, at n+1 the greyed one and at
// n+2 the pressed one; for "Overlay" n released and n+1 pressed; for the main toolbar's
// buttons n normal and n+1 greyed.
extern qint16 Limit_Button_Image;
extern std::array<qint16, 7> Marker_Button_Images; // 1..6
extern qint16 Overlay_Button_Image;
extern qint16 Save_Button_Image;
extern qint16 Copy_Button_Image;
extern qint16 DTF_Button_Image;
extern qint16 Smith_Button_Image;
extern qint16 PlotProp_Button_Image;
extern qint16 PlotInfo_Button_Image;
extern qint16 Print_Button_Image;
extern qint16 GoDatabase_Button_Image;

// The pictures of both toolbars, 1-based like the design's list. Each button's picture gives its
// looks: the normal one as it is, the greyed one without colour and faded, the pressed one sunk
// into a lit plate. Every look is made for 1x and 2x, and shows greyed on a disabled button.
class ToolbarImageList
{
public:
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

#pragma once

#include "FontChoice.h"

#include <QRectF>
#include <QString>

namespace picturebox {

class PictureBoxModel;

enum class LabelAlignment
{
    Left = 0,
    Right = 1,
    Center = 2
};

// A label placed on a picture box, in the box's user units. An auto-sized label takes the
// size of its caption at its font whenever the caption or the font changes.
class PictureBoxLabel
{
public:
    PictureBoxLabel(PictureBoxModel& box, QString name);

    const QString& name() const { return name_; }

    const QString& caption() const { return caption_; }
    void setCaption(const QString& caption);
    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool autoSize);
    LabelAlignment alignment() const { return alignment_; }
    void setAlignment(LabelAlignment alignment);
    // 0 none, 1 fixed single.
    int borderStyle() const { return borderStyle_; }
    void setBorderStyle(int style);
    qint32 foreColor() const { return foreColor_; }
    void setForeColor(qint32 color);
    qint32 backColor() const { return backColor_; }
    void setBackColor(qint32 color);
    const FontChoice& font() const { return font_; }
    void setFontName(const QString& name);
    void setFontSize(double points);
    void setFontBold(bool bold);
    bool visible() const { return visible_; }
    void setVisible(bool visible);

    const QRectF& place() const { return place_; }
    void move(double left, double top, double width, double height);

private:
    void fit();
    void changed();

    PictureBoxModel& box_;
    QString name_;
    QString caption_;
    bool autoSize_ = false;
    LabelAlignment alignment_ = LabelAlignment::Left;
    int borderStyle_ = 0;
    qint32 foreColor_ = 0;
    qint32 backColor_ = 0xFFFFFF;
    FontChoice font_;
    bool visible_ = true;
    QRectF place_;
};

} // namespace picturebox

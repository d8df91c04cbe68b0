#pragma once

#include <QFont>
#include <QString>

namespace picturebox {

// A font as the platform's drawing surfaces hold it. Sizes are nominal points, but a screen
// font has whole pixels at 96 dpi: the size reads back as the one used (10.3 points become
// 14 pixels, read back as 10.5), and never less than one pixel.
class FontChoice
{
public:
    FontChoice() = default;
    FontChoice(QString name, double points);

    const QString& name() const { return name_; }
    void setName(const QString& name) { name_ = name; }
    double size() const { return pixels_ * 0.75; }
    void setSize(double points);
    int pixelSize() const { return pixels_; }
    bool bold() const { return bold_; }
    void setBold(bool bold) { bold_ = bold; }
    bool underline() const { return underline_; }
    void setUnderline(bool underline) { underline_ = underline; }

    // The font to draw with, its pixel size multiplied by scale (the device's pixels per
    // screen pixel). The designs' "Arial" and "MS Sans Serif" are drawn in Liberation Sans,
    // which has their widths.
    QFont toQFont(double scale = 1.0) const;

    bool operator==(const FontChoice&) const = default;

private:
    QString name_ = QStringLiteral("MS Sans Serif");
    int pixels_ = 11; // 8.25 points
    bool bold_ = false;
    bool underline_ = false;
};

} // namespace picturebox

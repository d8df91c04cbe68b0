#pragma once

#include <QPixmap>
#include <QString>

// The maker's artwork and lines that the about box and the splash screen show.
namespace artwork {

// A banner of the given size in pixels with the maker's name.
QPixmap makerBanner(int width, int height);

QString copyrightLine();
QString legalNotice();

} // namespace artwork

/*
 * Paints the maker's banner at whatever size the caller asks for and supplies the fixed legal
 * lines.
 */
#include "MakerArtwork.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>

namespace artwork {

QPixmap makerBanner(int width, int height)
{
    QPixmap banner(width, height);
    QPainter painter(&banner);
    QLinearGradient sky(0, 0, width, height);
    sky.setColorAt(0, QColor(18, 52, 110));
    sky.setColorAt(1, QColor(70, 150, 200));
    // A new pixmap has undefined content, so the gradient must cover all of it first.
    painter.fillRect(banner.rect(), sky);
    painter.setPen(QPen(QColor(255, 255, 255, 90), 2));
    // The lines rise at 45 degrees: with height 96, the one from x = 24 ends at x = 120.
    for (int x = 0; x < width; x += 24)
        painter.drawLine(x, height, x + height, 0);
    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    // Half the height, but at least 10 pixels: 100 gives 50, 12 gives 10.
    font.setPixelSize(qMax(10, height / 2));
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(
        banner.rect().adjusted(12, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Velmora"));
    return banner;
}

QString copyrightLine()
{
    return QStringLiteral("Copyright (C) 2003-2026 Velmora. All rights reserved.");
}

QString legalNotice()
{
    return QStringLiteral("This program is protected by copyright law and international treaties.");
}

} // namespace artwork

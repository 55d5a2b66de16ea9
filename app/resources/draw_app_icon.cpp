// Draws the program's icon in the four sizes: a contact card with a pair of exchange arrows.
// Build: g++ -std=c++20 -fPIC draw_app_icon.cpp $(pkg-config --cflags --libs Qt6Gui) -o draw
// Run: QT_QPA_PLATFORM=offscreen ./draw <folder>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

void drawArrow(QPainter& p, QPointF from, QPointF to, qreal width, const QColor& colour) {
    QPen pen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.drawLine(from, to);
    const QPointF dir = (to - from) / std::hypot(to.x() - from.x(), to.y() - from.y());
    const QPointF normal(-dir.y(), dir.x());
    const qreal head = width * 1.9;
    QPainterPath tip;
    tip.moveTo(to + dir * head * 0.9);
    tip.lineTo(to - dir * head * 0.3 + normal * head);
    tip.lineTo(to - dir * head * 0.3 - normal * head);
    tip.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(tip);
}

QImage draw(int size, bool opaque) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 256.0, size / 256.0);

    // Background tile: deep teal to blue.
    QLinearGradient tile(0, 0, 0, 256);
    tile.setColorAt(0, QColor(0x14, 0x8f, 0x8a));
    tile.setColorAt(1, QColor(0x17, 0x4a, 0x7c));
    p.setPen(Qt::NoPen);
    p.setBrush(tile);
    if (opaque) {
        p.drawRect(0, 0, 256, 256);
    } else {
        p.drawRoundedRect(QRectF(8, 8, 240, 240), 44, 44);
    }

    // The contact card.
    p.setBrush(QColor(0xfb, 0xfa, 0xf5));
    p.drawRoundedRect(QRectF(40, 44, 176, 124), 16, 16);
    p.setBrush(QColor(0x17, 0x4a, 0x7c));
    p.drawEllipse(QPointF(86, 92), 20, 20);
    QPainterPath shoulders;
    shoulders.moveTo(52, 152);
    shoulders.cubicTo(52, 112, 120, 112, 120, 152);
    shoulders.closeSubpath();
    p.drawPath(shoulders);
    p.setBrush(QColor(0x9a, 0xa9, 0xb8));
    for (int i = 0; i < 3; ++i) {
        p.drawRoundedRect(QRectF(134, 78 + i * 24, i == 2 ? 44 : 66, 11), 5, 5);
    }

    // The exchange arrows below the card.
    const QColor orange(0xf5, 0x9e, 0x1b);
    drawArrow(p, QPointF(60, 192), QPointF(178, 192), 14, orange);
    drawArrow(p, QPointF(196, 222), QPointF(78, 222), 14, QColor(0xff, 0xd2, 0x7a));
    p.end();
    return image;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    for (int size : {32, 48, 128, 256}) {
        QImage image = draw(size, size == 32);
        // The smallest image is stored without alpha (24 bits per pixel).
        image = size == 32 ? image.convertToFormat(QImage::Format_RGB888)
                           : image.convertToFormat(QImage::Format_ARGB32);
        image.save(QStringLiteral("%1/app-%2.png").arg(folder).arg(size));
    }
    return 0;
}

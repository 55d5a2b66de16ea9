#include "WindowPointer.h"

#include <QFile>
#include <QFileInfo>
#include <QPixmap>

void WindowPointer::set(int value) {
    value_ = value;
    if (!window_) {
        return;
    }
    switch (value) {
        case Busy:
            window_->setCursor(Qt::WaitCursor);
            break;
        case Hand:
            window_->setCursor(handPointer());
            break;
        case Arrow:
        case Default:
        default:
            window_->setCursor(Qt::ArrowCursor);
            break;
    }
}

void WindowPointer::setHandPointer(const QCursor& cursor) {
    hand_ = cursor;
    hasHand_ = true;
    if (value_ == Hand) {
        set(Hand);
    }
}

bool loadCursorFile(const QString& path, QCursor& cursor) {
    // Only an ordinary file: opening a pipe of that name would wait for a writer forever.
    if (!QFileInfo(path).isFile()) {
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray bytes = file.read(64 * 1024 * 1024);
    file.close();
    QPixmap image;
    if (bytes.size() < 22 || !image.loadFromData(bytes)) {
        return false;
    }
    // Qt reads the image but not the hotspot: bytes 10-13 of the first directory entry.
    const auto u16 = [&](int at) {
        return int(uchar(bytes[at])) | (int(uchar(bytes[at + 1])) << 8);
    };
    const bool isCursor = u16(2) == 2;
    const int x = isCursor ? u16(10) : -1;
    const int y = isCursor ? u16(12) : -1;
    cursor = QCursor(image, x, y);
    return true;
}

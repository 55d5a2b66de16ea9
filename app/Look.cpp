#include "Look.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include "Desktop.h"
#include "Form1.h"
#include "FormColors.h"
#include "PathHelpers.h"
#include "SkinFramework.h"

namespace {

void setBackground(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// A skin file counts when it is an ordinary file: no attribute but read-only or archive. Every
// regular file carries the archive bit; a pipe or device without it is never opened, since
// reading a pipe would wait for a writer and hang the start-up.
bool isOrdinaryFile(const QString& path) {
    const std::int32_t attributes = FileAttributes(path);
    return attributes != -1 && (attributes & FileAttribute::Archive) != 0 &&
           (attributes & ~(FileAttribute::ReadOnly | FileAttribute::Archive)) == 0;
}

QString skinFilePath() {
    return programFile(QStringLiteral("x/o.cjs"));
}

}  // namespace

QColor SystemMenu() {
    return QApplication::palette("QMenu").color(QPalette::Window);
}

void ApplyDesignColours(Form1& window) {
    setBackground(&window, Qt::white);
    for (QLabel* label : {window.Label1, window.Label2, window.Label3, window.Label4}) {
        setBackground(label, SystemMenu());
    }
    // The caption takes the system button text while the button can be used; a disabled button
    // keeps the system's greyed caption, so it looks as disabled as it is.
    const QPalette system = QApplication::palette("QPushButton");
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        QPalette palette = button->palette();
        palette.setColor(QPalette::Button, Qt::white);
        for (const QPalette::ColorGroup group :
             {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            palette.setColor(group, QPalette::ButtonText,
                             system.color(group, QPalette::ButtonText));
        }
        button->setPalette(palette);
    }
}

void ApplySkin(Form1& window) {
    if (!isOrdinaryFile(skinFilePath())) {
        return;
    }
    // The window, its labels, option buttons and frames, as the "Load Sets" dialog is coloured.
    ApplyFormColors(window);
    SkinFramework& skin = *window.SkinFramework1;
    skin.invoke(SkinMember::LoadSkin, {skinFilePath(), QString()});
    const qint32 options = skin.property(SkinMember::ApplyOptions).toInt();
    skin.setProperty(SkinMember::ApplyOptions, options | 1);
    skin.setProperty(SkinMember::AutoApplyNewWindows, true);
    skin.setProperty(SkinMember::AutoApplyNewThreads, true);
    skin.invoke(SkinMember::ApplyWindow, {QVariant::fromValue<QWidget*>(&window)});
}

QIcon AppIcon() {
    Q_INIT_RESOURCE(app);
    QIcon icon;
    for (int size : {32, 48, 128, 256}) {
        icon.addFile(QStringLiteral(":/icons/app-%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

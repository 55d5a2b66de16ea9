/*
 * Keeps one style sheet text and three property values, all reached by member number. LoadSkin
 * fills the text from a file and ApplyWindow puts it on a window, so loading has to come first:
 * applied before that, the sheet is empty. Loading alone changes no window.
 */
#include "SkinFramework.h"

#include <QFile>
#include <QWidget>

#include "Failure.h"

namespace {

// Never returns, so the default branches that call it need no return value of their own.
[[noreturn]] void unknownMember(int member) {
    fail(QStringLiteral("Object doesn't support this property or method (member %1)").arg(member));
}

QString readSkinFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        fail(QStringLiteral("Cannot load the skin file %1: %2").arg(path, file.errorString()));
    }
    const QByteArray bytes = file.readAll();
    file.close();
    // Bytes that are not valid UTF-8 become replacement characters; they do not make the load
    // fail.
    return QString::fromUtf8(bytes);
}

}  // namespace

QVariant StyleSheetSkin::invoke(int member, const QVariantList& arguments) {
    switch (member) {
        case SkinMember::LoadSkin:
            if (arguments.isEmpty()) {
                fail(QStringLiteral("Argument not optional: the skin file"));
            }
            // The assignment comes after the read, so a file that cannot be opened leaves the
            // earlier sheet in place.
            styleSheet_ = readSkinFile(arguments.first().toString());
            return true;
        case SkinMember::ApplyWindow: {
            // A variant holding some other type also yields null here, so it fails just as a
            // missing argument does.
            QWidget* window = arguments.isEmpty() ? nullptr : arguments.first().value<QWidget*>();
            if (!window) {
                fail(QStringLiteral("Invalid window handle"));
            }
            // A style sheet set on the window reaches every control in it.
            window->setStyleSheet(styleSheet_);
            return true;
        }
        default:
            unknownMember(member);
    }
}

QVariant StyleSheetSkin::property(int member) const {
    switch (member) {
        case SkinMember::ApplyOptions:
            return applyOptions_;
        case SkinMember::AutoApplyNewWindows:
            return autoApplyNewWindows_;
        case SkinMember::AutoApplyNewThreads:
            return autoApplyNewThreads_;
        default:
            unknownMember(member);
    }
}

void StyleSheetSkin::setProperty(int member, const QVariant& value) {
    switch (member) {
        case SkinMember::ApplyOptions:
            applyOptions_ = value.toInt();
            return;
        case SkinMember::AutoApplyNewWindows:
            autoApplyNewWindows_ = value.toBool();
            return;
        case SkinMember::AutoApplyNewThreads:
            autoApplyNewThreads_ = value.toBool();
            return;
        default:
            unknownMember(member);
    }
}

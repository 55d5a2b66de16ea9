#include "SettingsStore.h"

#include <sys/stat.h>

#include <cerrno>

#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <cmath>
#include <optional>

namespace {

QString storeFile;  // empty: the user's own store

// Where QSettings keeps the user's store for the application name "Trevanix" in ini form.
QString userStoreFile() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Trevanix.ini");
}

// Reading a pipe or a device would wait for a writer, and a folder cannot be read: only a regular
// file (or none yet) is opened. Otherwise the choices live in memory until the program ends.
bool canOpen(const QString& path) {
    // stat() follows a link to what it names (QFileInfo takes a link to a device for a file).
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) {
        return errno == ENOENT;
    }
    return S_ISREG(info.st_mode);
}

std::unique_ptr<QSettings> openStore() {
    const QString path = storeFile.isEmpty() ? userStoreFile() : storeFile;
    if (!canOpen(path)) {
        return nullptr;
    }
    return std::make_unique<QSettings>(path, QSettings::IniFormat);
}

}  // namespace

SettingsStore::SettingsStore() : settings_(openStore()) {}
SettingsStore::~SettingsStore() = default;

SettingsStore& SettingsStore::instance() {
    static SettingsStore store;
    return store;
}

void SettingsStore::useFile(const QString& iniPath) {
    storeFile = iniPath;
    instance().settings_ = openStore();
    instance().memory_.clear();
}

QString SettingsStore::fileInUse() {
    return storeFile;
}

QString SettingsStore::userFile() {
    return userStoreFile();
}

bool SettingsStore::keepsChoices() const {
    return settings_ != nullptr;
}

QString SettingsStore::read(const QString& key, const QString& defaultText) const {
    if (!settings_) {
        return memory_.value(key, defaultText);
    }
    settings_->beginGroup(SettingsSection);
    const QVariant value = settings_->value(key);
    settings_->endGroup();
    if (!value.isValid()) {
        return defaultText;
    }
    // A hand-edited line with an unquoted comma comes back as a list: give its text whole.
    if (value.metaType().id() == QMetaType::QStringList) {
        return value.toStringList().join(QLatin1Char(','));
    }
    return value.toString();
}

void SettingsStore::write(const QString& key, const QString& value) {
    if (!settings_) {
        memory_.insert(key, value);
        return;
    }
    settings_->beginGroup(SettingsSection);
    settings_->setValue(key, value);
    settings_->endGroup();
    settings_->sync();
}

QString SettingsStore::boolText(bool value) {
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

namespace {

// The Boolean a text stands for, or nothing when it is no Boolean.
std::optional<bool> boolFromText(const QString& text) {
    const QString t = text.trimmed();
    if (t.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0) {
        return true;
    }
    if (t.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0) {
        return false;
    }
    bool isNumber = false;
    const double number = t.toDouble(&isNumber);
    if (!isNumber || !std::isfinite(number)) {
        return std::nullopt;
    }
    return number != 0;
}

}  // namespace

bool SettingsStore::parseBool(const QString& text, bool fallback) {
    return boolFromText(text).value_or(fallback);
}

bool SettingsStore::isBoolText(const QString& text) {
    return boolFromText(text).has_value();
}

bool SettingsStore::readBool(const QString& key, bool defaultValue) const {
    return parseBool(read(key, boolText(defaultValue)), defaultValue);
}

void SettingsStore::writeBool(const QString& key, bool value) {
    write(key, boolText(value));
}

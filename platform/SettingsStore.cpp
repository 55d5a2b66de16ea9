#include "SettingsStore.h"

#include <QSettings>
#include <cmath>
#include <optional>

namespace {

QString storeFile;  // empty: the user's own store

std::unique_ptr<QSettings> openStore() {
    if (storeFile.isEmpty()) {
        return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                           QStringLiteral("Trevanix"));
    }
    return std::make_unique<QSettings>(storeFile, QSettings::IniFormat);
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
}

QString SettingsStore::fileInUse() {
    return storeFile;
}

QString SettingsStore::read(const QString& key, const QString& defaultText) const {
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

#pragma once

#include <QTemporaryDir>

#include "SettingsStore.h"

// Points the settings store at an empty ini file of its own for the life of the object, and back
// at the file used before afterwards, so a test starts from an empty store and leaves no trace.
class SettingsSandbox {
public:
    SettingsSandbox() : previous_(SettingsStore::fileInUse()) { SettingsStore::useFile(iniPath()); }
    ~SettingsSandbox() { SettingsStore::useFile(previous_); }
    SettingsSandbox(const SettingsSandbox&) = delete;
    SettingsSandbox& operator=(const SettingsSandbox&) = delete;

    QString iniPath() const { return dir_.filePath(QStringLiteral("settings.ini")); }
    SettingsStore& store() const { return SettingsStore::instance(); }

private:
    QTemporaryDir dir_;
    QString previous_;
};

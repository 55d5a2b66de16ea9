#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <functional>
#include <memory>

#include "SettingsSandbox.h"
#include "SettingsStore.h"
#include "TestFiles.h"

namespace {

// Texts the program stores: folders with commas and blanks, the separator, scrambled snapshots
// full of control and high codes, and the plain words of the Booleans.
QString everyCode() {
    QString text;
    for (char16_t code = 1; code <= 255; ++code) {
        text += QChar(code);
    }
    return text;
}

TEST(SettingsStore, TextsComeBackExactlyAfterReopening) {
    SettingsSandbox sandbox;
    const QList<std::pair<QString, QString>> values = {
        {SettingsKey::OutputFolder, QStringLiteral("/home/ann/out, old; =new/ ")},
        {SettingsKey::Form2Text2, QStringLiteral("::")},
        {SettingsKey::LastFolder, QStringLiteral("@Invalid()")},
        {SettingsKey::LastFolderDot, QStringLiteral(" \"quoted\"\\back\\ ")},
        {SettingsKey::Snapshot, everyCode()},
        {SettingsKey::Option1, QStringLiteral("True")},
        {SettingsKey::TabSel, QString(40000, QChar(u'\u00e9'))},
    };
    for (const auto& [key, value] : values) {
        sandbox.store().write(key, value);
    }
    // A fresh store on the same file proves every write reached the disk.
    SettingsStore::useFile(sandbox.iniPath());
    for (const auto& [key, value] : values) {
        EXPECT_EQ(sandbox.store().read(key, QStringLiteral("default")), value) << key.toStdString();
    }
}

// The user's store is the file QSettings itself keeps for "Trevanix" in ini form.
TEST(SettingsStore, UsersOwnStoreIsTrevanixIniInTheUsersConfigurationFolder) {
    // A name no store has, so nothing of the user's is read.
    const QString probe = QSettings(QSettings::IniFormat, QSettings::UserScope,
                                    QStringLiteral("quorvane-probe-that-is-never-written"))
                              .fileName();
    EXPECT_EQ(QFileInfo(SettingsStore::userFile()).absolutePath(), QFileInfo(probe).absolutePath());
    EXPECT_EQ(QFileInfo(SettingsStore::userFile()).fileName(), QStringLiteral("Trevanix.ini"));
}

// Only a regular file, or none, is opened: a pipe would hang the start-up, a device or a folder
// cannot hold the choices. The choices then last for this start alone, and the path is left as
// it was.
TEST(SettingsStore, PipeDeviceOrFolderAtThePathIsNeverOpened) {
    TempFolder folder;
    const QString path = folder.file(QStringLiteral("Trevanix.ini"));
    const struct {
        const char* name;
        std::function<std::shared_ptr<NamedPipe>()> make;
        std::function<bool()> stillThere;
        // Never for the device: a store that wrongly took it would write over /dev/null itself.
        bool write;
    } cases[] = {
        {"pipe", [&] { return std::make_shared<NamedPipe>(path); }, [] { return true; }, true},
        {"device",
         [&] {
             QFile::link(QStringLiteral("/dev/null"), path);
             return nullptr;
         },
         [&] { return QFileInfo(path).symLinkTarget() == QStringLiteral("/dev/null"); }, false},
        {"folder",
         [&] {
             QDir().mkpath(path);
             return nullptr;
         },
         [&] { return QFileInfo(path).isDir(); }, true},
    };
    SettingsSandbox sandbox;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::shared_ptr<NamedPipe> pipe = c.make();
        SettingsStore::useFile(path);
        SettingsStore& store = SettingsStore::instance();
        EXPECT_FALSE(store.keepsChoices());
        EXPECT_EQ(store.read(SettingsKey::TabSel, QStringLiteral("0")), QStringLiteral("0"));
        if (c.write && !store.keepsChoices()) {
            store.write(SettingsKey::TabSel, QStringLiteral("1"));
            EXPECT_EQ(store.read(SettingsKey::TabSel, QStringLiteral("0")), QStringLiteral("1"));
            SettingsStore::useFile(path);  // the next start
            EXPECT_EQ(store.read(SettingsKey::TabSel, QStringLiteral("0")), QStringLiteral("0"));
        }
        if (pipe) {
            EXPECT_FALSE(pipe->wasOpened());
            EXPECT_TRUE(pipe->isStillAPipe());
        }
        EXPECT_TRUE(c.stillThere());
        SettingsStore::useFile(sandbox.iniPath());
        QFile::remove(path);
        QDir().rmdir(path);
    }
    // A regular file, or none yet, keeps them.
    SettingsStore::useFile(path);
    EXPECT_TRUE(SettingsStore::instance().keepsChoices());
    SettingsStore::instance().write(SettingsKey::TabSel, QStringLiteral("1"));
    SettingsStore::useFile(path);
    EXPECT_EQ(SettingsStore::instance().read(SettingsKey::TabSel, {}), QStringLiteral("1"));
}

TEST(SettingsStore, AbsentKeyGivesDefaultButStoredEmptyTextStaysEmpty) {
    SettingsSandbox sandbox;
    EXPECT_EQ(sandbox.store().read(SettingsKey::OutputFolder, QStringLiteral("/desk/")),
              QStringLiteral("/desk/"));
    sandbox.store().write(SettingsKey::OutputFolder, QString());
    SettingsStore::useFile(sandbox.iniPath());
    EXPECT_EQ(sandbox.store().read(SettingsKey::OutputFolder, QStringLiteral("/desk/")), QString());
}

TEST(SettingsStore, HandEditedFolderWithCommaReadsWhole) {
    SettingsSandbox sandbox;
    QFile file(sandbox.iniPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Quorvane%20Software]\nOutput%20Folder=/data/a,b/\n");
    file.close();
    SettingsStore::useFile(sandbox.iniPath());
    EXPECT_EQ(sandbox.store().read(SettingsKey::OutputFolder, QString()),
              QStringLiteral("/data/a,b/"));
}

TEST(SettingsStore, ValuesLiveUnderTheProgramsSection) {
    SettingsSandbox sandbox;
    sandbox.store().writeBool(SettingsKey::Option4, false);
    QFile file(sandbox.iniPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray ini = file.readAll();
    EXPECT_TRUE(ini.contains("[Quorvane%20Software]")) << ini.constData();
    EXPECT_TRUE(ini.contains("Option4=False")) << ini.constData();
}

TEST(SettingsStore, BooleansReadFromWordsAndNumbers) {
    const struct {
        const char* text;
        bool isBool;
        bool value;  // with fallback false; with fallback true when isBool is false
    } cases[] = {
        {"True", true, true},   {"False", true, false}, {"true", true, true},
        {"FALSE", true, false}, {"1", true, true},      {"-1", true, true},
        {"0", true, false},     {" 1 ", true, true},    {"2", true, true},
        {"1.5", true, true},    {"0.0", true, false},   {"", false, false},
        {"yes", false, false},  {"Tru", false, false},  {"nan", false, false},
    };
    for (const auto& c : cases) {
        const QString text = QLatin1String(c.text);
        SCOPED_TRACE(c.text);
        EXPECT_EQ(SettingsStore::isBoolText(text), c.isBool);
        EXPECT_EQ(SettingsStore::parseBool(text, false), c.value);
        EXPECT_EQ(SettingsStore::parseBool(text, true), c.isBool ? c.value : true);
    }
}

TEST(SettingsStore, BooleansAreWrittenAsWordsAndNumericDefaultsReadAsBooleans) {
    SettingsSandbox sandbox;
    SettingsStore& store = sandbox.store();
    EXPECT_TRUE(store.readBool(SettingsKey::Option3,
                               SettingsStore::parseBool(SettingsDefault::Option3, false)));
    store.writeBool(SettingsKey::Option2, true);
    EXPECT_EQ(store.read(SettingsKey::Option2, QString()), QStringLiteral("True"));
    store.writeBool(SettingsKey::Option2, false);
    EXPECT_EQ(store.read(SettingsKey::Option2, QString()), QStringLiteral("False"));
    EXPECT_FALSE(store.readBool(SettingsKey::Option2, true));
}

}  // namespace

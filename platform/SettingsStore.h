#pragma once

#include <QHash>
#include <QString>
#include <memory>

class QSettings;

// The section of the store, which is also the text the program's short title is made from.
inline const QString SettingsSection = QStringLiteral("Quorvane Software");

// The per-user settings store: text values under the application name "Trevanix", the section
// "Quorvane Software" and a key. Every write is synced at once. Tests point it at a temporary
// file with useFile(), so they never touch the user's own settings. The file is opened only when
// it is a regular file or absent: with a pipe, a device or a folder at its path the choices are
// kept in memory for this start alone.
class SettingsStore {
public:
    static SettingsStore& instance();
    // Moves the store to an ini file of the caller's (tests, real-window runs); empty restores
    // the user's own store.
    static void useFile(const QString& iniPath);
    // The ini file given to useFile(), or the empty text for the user's own store.
    static QString fileInUse();
    // The user's own store: Trevanix.ini in the user's configuration folder.
    static QString userFile();
    // False when the store's path held no regular file: the choices are then not kept.
    bool keepsChoices() const;

    // The stored text, or defaultText when the key is absent; a stored empty text reads empty.
    QString read(const QString& key, const QString& defaultText) const;
    void write(const QString& key, const QString& value);

    // Booleans are written "True"/"False" and read back also from "0", "1" and "-1": the words
    // True and False in any letter case, or a number, zero meaning false. Any other text (the
    // empty text included) is no Boolean: parseBool then gives the fallback, and isBoolText
    // tells the two apart.
    bool readBool(const QString& key, bool defaultValue) const;
    void writeBool(const QString& key, bool value);
    static QString boolText(bool value);
    static bool parseBool(const QString& text, bool fallback);
    static bool isBoolText(const QString& text);

    ~SettingsStore();

private:
    SettingsStore();
    std::unique_ptr<QSettings> settings_;  // none when the file could not be opened safely
    QHash<QString, QString> memory_;       // the choices of this start, without a file
};

// The keys of the store, in one place.
namespace SettingsKey {
inline const QString Option1 = QStringLiteral("Option1");
inline const QString Option2 = QStringLiteral("Option2");
inline const QString Option3 = QStringLiteral("Option3");
inline const QString Option4 = QStringLiteral("Option4");
inline const QString Option5 = QStringLiteral("Option5");
inline const QString TabSel = QStringLiteral("TabSel");
inline const QString OutputFolder = QStringLiteral("Output Folder");
inline const QString LastFolder = QStringLiteral("LastFolder");
inline const QString LastFolderDot = QStringLiteral("LastFolderDot");
inline const QString Form2Text2 = QStringLiteral("Form2.Text2");
inline const QString Snapshot = QStringLiteral("Snapshot");
}  // namespace SettingsKey

// What a read gives while its key is absent, for every key but "Output Folder", whose default is
// the desktop folder worked out at each start (GetDesktopFolder, app/RememberedChoices.h).
// Boolean defaults are the numbers 0 and 1 that readBool takes as false and true.
namespace SettingsDefault {
inline const QString Option1 = QStringLiteral("0");
inline const QString Option2 = QStringLiteral("0");
inline const QString Option3 = QStringLiteral("1");
inline const QString Option4 = QStringLiteral("1");
inline const QString Option5 = QStringLiteral("0");
inline const QString TabSel = QStringLiteral("0");
inline const QString LastFolder = QString();
inline const QString LastFolderDot = QString();
inline const QString Form2Text2 = QStringLiteral("::");
inline const QString Snapshot = QString();
}  // namespace SettingsDefault

/*
 * Cuts the settings section's text at its last blank, again while it is still too long, and hands
 * the result to setAppTitle.
 */
#include "AppTitle.h"

#include "Dialogs.h"
#include "SettingsStore.h"

QString ShortenedTitle(const QString& text, int maxLength) {
    QString title = text;
    do {
        const int blank = title.lastIndexOf(QLatin1Char(' '));
        if (blank < 0) {
            break;
        }
        title.truncate(blank);
    } while (title.size() > maxLength);
    return title;
}

void SetAppTitle() {
    setAppTitle(ShortenedTitle(SettingsSection));
}

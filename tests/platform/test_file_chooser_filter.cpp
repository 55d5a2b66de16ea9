/*
 * Checks how filters in the classic form, description and patterns parted by bars, are turned into
 * Qt's form and how a configured file dialog then behaves. The first test compares the converted
 * strings alone. The fixture sets up a real QFileDialog on a temporary folder and reads its inner
 * widgets, running the event loop until the folder's names have arrived.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileDialog>
#include <QListView>

#include "QtDialogs.h"
#include "TestFiles.h"

namespace {

// Qt reads the patterns from the last brackets of each filter and, with the details hidden,
// shows what stands before them: the description exactly as the program gives it.
TEST(FileChooserFilter, ClassicFiltersBecomeQtFiltersThatShowTheDescriptionAsGiven) {
    const struct {
        const char* classic;
        const char* qt;
    } cases[] = {
        {"VCF Files (*.vcf)|*.vcf|", "VCF Files (*.vcf) (*.vcf)"},
        {"Text Files (*.txt)|*.txt|All Files (*.*)|*.*|",
         "Text Files (*.txt) (*.txt);;All Files (*.*) (*)"},
        {"Cards|*.vcf|", "Cards (*.vcf)"},
        {"Pictures (*.jpg;*.png)|*.jpg;*.png|", "Pictures (*.jpg;*.png) (*.jpg *.png)"},
        {"Cards (old)|*.vcf|", "Cards (old) (*.vcf)"},
        {"Mixed|*.vcf;*.*|", "Mixed (*.vcf *)"},
        {"", ""},
    };
    // A description that already ends in brackets still gets a second pair, since Qt hides only
    // the last. Semicolons between patterns become blanks, and "*.*" becomes "*", because Qt would
    // otherwise demand a dot in the name.
    for (const auto& c : cases) {
        EXPECT_EQ(qtFilterFromClassic(QString::fromUtf8(c.classic)).toStdString(), c.qt);
    }
}

class ConfiguredChooser : public ::testing::Test {
protected:
    void configure(const char* filter) {
        FileChooserRequest request;
        request.title = QStringLiteral("Add File(s) - Hold Ctrl to select multiple files");
        request.filter = QString::fromUtf8(filter);
        request.initialFolder = folder.path();
        configureFileChooser(chooser, request);
    }
    QStringList shownFilters() {
        // The widget is looked up by the object name it has inside Qt's own dialog. If it is not
        // found, the list stays empty and the caller's comparison fails instead of crashing.
        const auto* combo = chooser.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        QStringList texts;
        for (int i = 0; combo && i < combo->count(); ++i) {
            texts << combo->itemText(i);
        }
        return texts;
    }
    // The names the chooser's list shows once its folder is read (Qt reads it in a thread).
    QStringList shownNames(int expected) {
        const auto* view = chooser.findChild<QListView*>(QStringLiteral("listView"));
        QStringList names;
        const QDeadlineTimer deadline(5000);
        while (view && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            // Each round reads the rows afresh, because the model may have gained or lost some
            // since the last one.
            names.clear();
            const QModelIndex root = view->rootIndex();
            for (int row = 0; row < view->model()->rowCount(root); ++row) {
                names << view->model()->index(row, 0, root).data().toString();
            }
            // Too few names are still returned once the five seconds are over, so the caller's
            // comparison shows what was there.
            if (names.size() >= expected) {
                break;
            }
        }
        names.sort();
        return names;
    }

    TempFolder folder;
    // Declared after the folder, so it is destroyed before it.
    QFileDialog chooser;
};

TEST_F(ConfiguredChooser, ShowsTheDescriptionsAndAllFilesShowsNamesWithoutADot) {
    for (const char* name : {"a.vcf", "README", "b.txt"}) {
        folder.write(QLatin1String(name), "x");
    }
    configure("VCF Files (*.vcf)|*.vcf|All Files (*.*)|*.*|");
    EXPECT_EQ(chooser.windowTitle(),
              QStringLiteral("Add File(s) - Hold Ctrl to select multiple files"));
    EXPECT_EQ(shownFilters(), (QStringList{QStringLiteral("VCF Files (*.vcf)"),
                                           QStringLiteral("All Files (*.*)")}));
    EXPECT_EQ(shownNames(1), QStringList{QStringLiteral("a.vcf")});
    // nameFilters gives the full Qt filters, not the shortened texts of the combo box, and
    // selectNameFilter is given one of those.
    chooser.selectNameFilter(chooser.nameFilters().at(1));
    EXPECT_EQ(shownNames(3), (QStringList{QStringLiteral("README"), QStringLiteral("a.vcf"),
                                          QStringLiteral("b.txt")}));
}

}  // namespace

/*
 * Lets a replace procedure's input grow while the procedure runs, and checks that the appended
 * bytes survive and that one error is reported. The options object handed to the procedure does
 * the appending from inside the call that asks for the placement, so the change falls at a fixed
 * point of the run, without threads or timing. Both routes back onto the input are tried:
 * replacing the original, and writing into an output folder that is the input's own folder.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <functional>

#include "ReplaceFixture.h"

using namespace Qt::Literals::StringLiterals;

// The procedures ask for the output placement only after they have read their input: these
// options let another program append to the input at that moment, between read and commit.
namespace {

class AppendingOptions : public OutputOptions {
public:
    // The victim must be the same path that the procedure is given as input, or the change would
    // touch a file nobody is replacing.
    AppendingOptions(OutputPlacement placement, QString folder, QString victim)
        : placement_(placement), folder_(std::move(folder)), victim_(std::move(victim)) {}
    OutputPlacement outputPlacement() const override {
        // The file grows once however often the placement is asked for; a second append would
        // break the comparison with the original plus one TEL line.
        if (!appended_) {
            appended_ = true;
            QFile file(victim_);
            if (file.open(QIODevice::Append)) {
                file.write("TEL:1\r\n");
            }
        }
        return placement_;
    }
    QString outputFolder() const override { return folder_; }

private:
    OutputPlacement placement_;
    QString folder_;
    QString victim_;
    // Mutable because the change happens inside a const member function.
    mutable bool appended_ = false;
};

using Procedure = std::function<void(const OutputOptions&, const QString&)>;

class ChangedDuringRun : public ReplaceFixture {};

}  // namespace

TEST_F(ChangedDuringRun, AnInputAnotherProgramAppendsToKeepsTheAppendedBytes) {
    const struct {
        const char* name;
        Procedure run;
    } procedures[] = {
        {"whole", [](const OutputOptions& o,
                     const QString& p) { ReplaceTextInFile(o, p, u"Anna"_s, u"Zoe"_s); }},
        {"sets", [](const OutputOptions& o,
                    const QString& p) { ReplaceTextInFileCombo(o, p, {u"Anna"_s}, {u"Zoe"_s}); }},
        {"fields", [](const OutputOptions& o,
                      const QString& p) { ReplaceTextInFileFieldOnly(o, p, u"FN"_s, u"N"_s); }},
        {"values", [](const OutputOptions& o,
                      const QString& p) { ReplaceTextInFileDataOnly(o, p, u"Anna"_s, u"Zoe"_s); }},
    };
    const QByteArray original = "FN:Anna\r\n";
    for (const auto& procedure : procedures) {
        // Over the original, and into an output folder that is the input's own folder.
        for (bool overOriginal : {true, false}) {
            // The run before left a report in the fake and a longer file on disk, so both are put
            // back first.
            fake.clear();
            const QString path = input(u"card.vcf"_s, original);
            // New options for each run, since an object appends only once.
            const AppendingOptions options(
                overOriginal ? OutputPlacement::OverOriginal : OutputPlacement::IntoOutputFolder,
                temp.file(u"in"_s), path);
            procedure.run(options, path);
            const QString where = u"%1 %2"_s.arg(QLatin1String(procedure.name),
                                                 overOriginal ? u"over"_s : u"own folder"_s);
            ASSERT_EQ(fake.errorReports().size(), 1) << where.toStdString();
            EXPECT_TRUE(fake.errorReports()[0].startsWith(
                u"\"%1\" was changed by another program while it was being replaced; it was "
                "left as it was"_s.arg(path)))
                << fake.errorReports()[0].toStdString();
            EXPECT_EQ(readBytes(path), original + "TEL:1\r\n") << where.toStdString();
            // The input is the folder's only entry, so the refused write left no second file
            // beside it.
            EXPECT_EQ(folderEntries(temp.file(u"in"_s)), QStringList{u"card.vcf"_s});
        }
    }
}

#include <gtest/gtest.h>

#include "QtDialogs.h"

namespace {

// The chooser shows each filter's name as given: a name that already names its patterns must not
// show them twice, and patterns joined by ";" reach Qt joined by blanks.
TEST(FileChooserFilter, ClassicFiltersBecomeQtFiltersWithThePatternsShownOnce) {
    const struct {
        const char* classic;
        const char* qt;
    } cases[] = {
        {"VCF Files (*.vcf)|*.vcf|", "VCF Files (*.vcf)"},
        {"Text Files (*.txt)|*.txt|All Files (*.*)|*.*|", "Text Files (*.txt);;All Files (*.*)"},
        {"Cards|*.vcf|", "Cards (*.vcf)"},
        {"Pictures (*.jpg;*.png)|*.jpg;*.png|", "Pictures (*.jpg *.png)"},
        {"Cards (old)|*.vcf|", "Cards (old) (*.vcf)"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(qtFilterFromClassic(QString::fromUtf8(c.classic)).toStdString(), c.qt);
    }
}

}  // namespace

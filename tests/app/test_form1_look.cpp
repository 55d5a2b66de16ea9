/*
 * Checks how ApplySkin colours the main window and drives the skin component, with and without the
 * skin file x/o.cjs in the program folder. The fixture points the program folder at a temporary
 * one, gives the application palette distinct colours, builds the form and then puts a
 * RecordingSkin in place of its component. A test prepares the file, calls ApplySkin and reads
 * back palettes and recorded calls. Palettes and program folder are global to the process, so the
 * destructor has to restore them. The last test looks at the application icon alone.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "Desktop.h"
#include "Failure.h"
#include "FakeDialogs.h"
#include "FileListView.h"
#include "Form1.h"
#include "Look.h"
#include "SettingsSandbox.h"
#include "SkinFramework.h"
#include "TestFiles.h"

namespace {

// A skin component that records how it is reached.
class RecordingSkin : public SkinFramework {
public:
    struct Call {
        QString kind;  // "invoke", "get" or "set"
        int member;
        QVariantList values;
    };
    // The call is recorded before the failure is raised, so a failing call still shows up in the
    // list.
    QVariant invoke(int member, const QVariantList& arguments) override {
        calls.append({QStringLiteral("invoke"), member, arguments});
        if (member == failAt) {
            fail(QStringLiteral("The skin file is damaged"));
        }
        return true;
    }
    // Reading is recorded too, because the order of reads and writes is part of what is checked;
    // that is why calls is mutable.
    QVariant property(int member) const override {
        calls.append({QStringLiteral("get"), member, {}});
        return member == SkinMember::ApplyOptions ? QVariant(flags) : QVariant(false);
    }
    void setProperty(int member, const QVariant& value) override {
        calls.append({QStringLiteral("set"), member, {value}});
        // The written flags are kept, so a later read returns what was last set.
        if (member == SkinMember::ApplyOptions) {
            flags = value.toInt();
        }
    }
    mutable QList<Call> calls;
    // 6 is binary 110, with the lowest bit clear. Adding that bit to the flags read gives 7,
    // whereas a caller that wrote a plain 1 without reading first would be told apart.
    qint32 flags = 6;
    // Number of the member whose invoke() fails. The calls checked below use members from 1
    // upward, so 0 lets them all pass.
    int failAt = 0;
};

// A palette whose window, button face and menu colours differ, so the test sees which is used.
class Form1Look : public ::testing::Test {
protected:
    // The old palettes are saved before anything is changed. The general palette must be set
    // before the one for QMenu, because setting it without a class name discards palettes set for
    // single classes. The form is built last, so that its constructor already sees these colours
    // and the program folder.
    Form1Look() : savedPalette(QApplication::palette()), savedMenu(QApplication::palette("QMenu")) {
        QPalette palette = savedPalette;
        palette.setColor(QPalette::Button, buttonFace);
        palette.setColor(QPalette::Base, windowColour);
        // No test expects this colour, so a control that was left with the plain window colour
        // fails the comparison.
        palette.setColor(QPalette::Window, QColor(10, 20, 30));
        QApplication::setPalette(palette);
        QPalette menu = palette;
        menu.setColor(QPalette::Window, menuColour);
        QApplication::setPalette(menu, "QMenu");
        setProgramFolder(program.path());
        form = std::make_unique<Form1>();
        skin = new RecordingSkin;
        // The form owns the skin from here on. The raw pointer is kept only to read the calls and
        // is valid as long as the form holds this component.
        form->SkinFramework1.reset(skin);
    }
    ~Form1Look() override {
        // The form goes first, while the folder and palettes it was built with are still in force.
        // The general palette is again restored before the menu's.
        form.reset();
        setProgramFolder(QString());
        QApplication::setPalette(savedPalette);
        QApplication::setPalette(savedMenu, "QMenu");
    }
    static QColor background(const QWidget* w) { return w->palette().color(QPalette::Window); }
    // The content does not matter to RecordingSkin, which never opens the file; what counts is
    // that an ordinary file is there.
    void writeSkin() const { program.write(QStringLiteral("x/o.cjs"), "QWidget { }"); }

    // The controls whose colours the skin changes, and those it leaves.
    QList<QWidget*> skinned() const {
        return {form->Label1,  form->Label2,  form->Label3,  form->Label4,
                form->Option1, form->Option2, form->Option3, form->Option4,
                form->Option5, form->Frame1,  form->Frame2,  form->Frame4};
    }
    QList<QWidget*> unskinned() const {
        return {form->Text1, form->Text2, form->Text3, form->Combo1, form->Combo2, form->ListView1};
    }

    const QColor buttonFace{200, 190, 180};
    const QColor menuColour{120, 130, 140};
    const QColor windowColour{250, 250, 240};
    QPalette savedPalette, savedMenu;
    SettingsSandbox settings;
    FakeDialogs fake;
    TempFolder program;
    // A pointer rather than a plain member, because the form may be built only after the
    // constructor body has set the palettes.
    std::unique_ptr<Form1> form;
    RecordingSkin* skin = nullptr;
};

TEST_F(Form1Look, DesignColoursWithoutTheSkinFile) {
    ApplySkin(*form);
    EXPECT_TRUE(skin->calls.isEmpty());
    EXPECT_EQ(background(form.get()), QColor(Qt::white));
    for (QLabel* label : {form->Label1, form->Label2, form->Label3, form->Label4}) {
        EXPECT_EQ(background(label), menuColour) << label->objectName().toStdString();
        // A child widget paints its own background colour only with this flag set; without it the
        // palette would be right but the colour not seen.
        EXPECT_TRUE(label->autoFillBackground());
    }
    // The casts give both pointers one type, which the braced list needs.
    for (QWidget* w : {static_cast<QWidget*>(form->Frame1), static_cast<QWidget*>(form->Option3)}) {
        EXPECT_EQ(background(w), QColor(Qt::white)) << w->objectName().toStdString();
    }
    for (QPushButton* button : form->findChildren<QPushButton*>()) {
        EXPECT_EQ(button->palette().color(QPalette::Button), QColor(Qt::white));
    }
    for (QWidget* w : unskinned()) {
        EXPECT_EQ(w->palette().color(QPalette::Base), windowColour);
    }
}

TEST_F(Form1Look, SkinFileGivesButtonFaceAndDrivesTheComponentInOrder) {
    writeSkin();
    ApplySkin(*form);
    EXPECT_EQ(background(form.get()), buttonFace);
    for (QWidget* w : skinned()) {
        EXPECT_EQ(background(w), buttonFace) << w->objectName().toStdString();
        EXPECT_TRUE(w->autoFillBackground()) << w->objectName().toStdString();
    }
    for (QWidget* w : unskinned()) {
        EXPECT_EQ(w->palette().color(QPalette::Base), windowColour)
            << w->objectName().toStdString();
    }
    for (QPushButton* button : form->findChildren<QPushButton*>()) {
        EXPECT_EQ(button->palette().color(QPalette::Button), QColor(Qt::white));
    }

    // Kind and member number are joined into one word per call, so a call that is missing, extra
    // or out of place shows in a single comparison.
    QStringList order;
    for (const RecordingSkin::Call& call : skin->calls) {
        order << call.kind + QString::number(call.member);
    }
    EXPECT_EQ(order, (QStringList{QStringLiteral("invoke2"), QStringLiteral("get1"),
                                  QStringLiteral("set1"), QStringLiteral("set5"),
                                  QStringLiteral("set10"), QStringLiteral("invoke3")}));
    // The indexed reads below go up to 5, so the test must stop here if there are fewer calls.
    ASSERT_EQ(skin->calls.size(), 6);
    EXPECT_EQ(skin->calls[0].values,
              (QVariantList{program.file(QStringLiteral("x/o.cjs")), QString()}));
    EXPECT_EQ(skin->calls[2].values, QVariantList{7}) << "flags read, with 1 added";
    EXPECT_EQ(skin->calls[3].values, QVariantList{true});
    EXPECT_EQ(skin->calls[4].values, QVariantList{true});
    EXPECT_EQ(skin->calls[5].values.value(0).value<QWidget*>(), form.get());
}

TEST_F(Form1Look, OnlyAnOrdinaryFileCountsAsTheSkin) {
    struct Case {
        const char* name;
        std::function<void()> make;
        bool counts;
    } const cases[] = {
        {"no x folder", [] {}, false},
        {"a folder named o.cjs", [&] { program.mkdir(QStringLiteral("x/o.cjs")); }, false},
        {"a link to a skin file",
         [&] {
             // The target is a valid skin file, so the link itself is the only reason left for
             // refusing it.
             program.write(QStringLiteral("real.cjs"), "QWidget { }");
             program.mkdir(QStringLiteral("x"));
             QFile::link(program.file(QStringLiteral("real.cjs")),
                         program.file(QStringLiteral("x/o.cjs")));
         },
         false},
        // Opening a pipe would wait for a writer and hang the start-up.
        {"a named pipe",
         [&] {
             program.mkdir(QStringLiteral("x"));
             ASSERT_EQ(::mkfifo(QFile::encodeName(program.file(QStringLiteral("x/o.cjs"))), 0644),
                       0);
         },
         false},
        {"a read-only file",
         [&] {
             writeSkin();
             QFile::setPermissions(program.file(QStringLiteral("x/o.cjs")), QFile::ReadOwner);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one form and one folder. What the last case put under x and the calls it
        // caused are removed, or they would decide the next result.
        QDir(program.file(QStringLiteral("x"))).removeRecursively();
        c.make();
        skin->calls.clear();
        ApplySkin(*form);
        EXPECT_EQ(!skin->calls.isEmpty(), c.counts);
        // A file that does not count is passed over without a message to the user.
        EXPECT_TRUE(fake.shown.isEmpty());
    }
}

// ApplySkin has no trap: the failure reaches its caller, and the colours set before it stay.
TEST_F(Form1Look, FailingComponentStopsTheSkinWithTheColoursSet) {
    writeSkin();
    // Loading is the first call made on the component, so exactly one call is recorded. The label
    // colour checked below shows that the colours are set before it.
    skin->failAt = SkinMember::LoadSkin;
    EXPECT_THROW(ApplySkin(*form), Failure);
    EXPECT_EQ(background(form->Label1), buttonFace);
    EXPECT_EQ(skin->calls.size(), 1);
}

TEST_F(Form1Look, StyleSheetSkinSetsTheSheetOnTheWindow) {
    program.write(QStringLiteral("x/o.cjs"), "QPushButton { color: #123456; }");
    // This deletes the RecordingSkin, so skin must not be used in the rest of this test.
    form->SkinFramework1 = std::make_unique<StyleSheetSkin>();
    ApplySkin(*form);
    EXPECT_EQ(form->styleSheet(), QStringLiteral("QPushButton { color: #123456; }"));
    EXPECT_EQ(form->SkinFramework1->property(SkinMember::ApplyOptions).toInt() & 1, 1);
    EXPECT_THROW(form->SkinFramework1->invoke(99, {}), Failure);
}

TEST_F(Form1Look, AppIconHoldsTheFourSizes) {
    const QIcon icon = AppIcon();
    // QIcon scales a picture down when asked but not up, so the request for 256 is met only if a
    // picture at least that large is present.
    for (int size : {32, 48, 128, 256}) {
        const QImage image = icon.pixmap(QSize(size, size)).toImage();
        EXPECT_EQ(image.size(), QSize(size, size)) << size;
    }
    EXPECT_FALSE(QImage(QStringLiteral(":/icons/app-32.png")).hasAlphaChannel()) << "24 bits";
    EXPECT_TRUE(QImage(QStringLiteral(":/icons/app-256.png")).hasAlphaChannel());
}

}  // namespace

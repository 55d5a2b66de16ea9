/*
 * Runs a modal dialog that imports find and replacement texts from a text file. The constructor
 * builds the controls, connects them and fills in the remembered separator. A click on "Load"
 * checks the separator and the path, reads the file, splits its lines and appends the results to
 * sets_ before the dialog closes. The click handlers and Form_Load run their work as numbered
 * steps of an ErrorTrap. Hover moves reach pointTo by two ways: the event filter for the buttons,
 * mouseMoveEvent for the background.
 */
#include "Form2.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>

#include "BlankText.h"
#include "Desktop.h"
#include "Dialogs.h"
#include "ErrorTrap.h"
#include "FormColors.h"
#include "ListFileLines.h"
#include "PathHelpers.h"
#include "SetFile.h"
#include "SettingsStore.h"

namespace {

QString tag(const char* procedure) {
    return procedureTag(QStringLiteral("Form2"), QLatin1String(procedure));
}

// A normal file: neither a folder nor hidden nor a system file. Devices, pipes and sockets are
// no files either, so "Load" never opens something that could hang it.
bool isNormalFile(const QString& path) {
    const QFileInfo info(path);
    if (!info.isFile()) {
        return false;
    }
    const std::int32_t attributes = FileAttributes(path);
    return attributes != -1 && (attributes & (FileAttribute::Directory | FileAttribute::Hidden |
                                              FileAttribute::System)) == 0;
}

// One runner shared by all dialogs, made at the first call. While it is empty, showModal uses
// exec().
Form2::ModalRunner& modalRunner() {
    static Form2::ModalRunner runner;
    return runner;
}

}  // namespace

// The order is fixed: connectHandlers needs the controls to exist, and Form_Load must come after
// it so that filling Text2 already reaches Text2_Change.
Form2::Form2(SetList sets, const QIcon& icon, QWidget* parent)
    : QDialog(parent), sets_(sets), icon_(icon) {
    setObjectName(QStringLiteral("Form2"));
    createControls();
    connectHandlers();
    Form_Load();
}

Form2::~Form2() = default;

int Form2::showModal() {
    if (modalRunner()) {
        return modalRunner()(*this);
    }
    return exec();
}

void Form2::setModalRunner(ModalRunner runner) {
    modalRunner() = std::move(runner);
}

void Form2::connectHandlers() {
    connect(PushButton1, &QPushButton::clicked, this, &Form2::PushButton1_Click);
    connect(PushButton2, &QPushButton::clicked, this, &Form2::PushButton2_Click);
    connect(PushButton16, &QPushButton::clicked, this, &Form2::PushButton16_Click);
    connect(PushButton3, &QPushButton::clicked, this, &Form2::PushButton3_Click);
    connect(Text2, &QLineEdit::textChanged, this, &Form2::Text2_Change);
    for (QPushButton* b : {PushButton1, PushButton2, PushButton16, PushButton3}) {
        b->installEventFilter(this);
    }
}

void Form2::Form_Load() {
    ErrorTrap trap(tag("Form_Load"));
    trap.step(1, [&] { ApplyFormColors(*this); });
    trap.step(2, [&] { setWindowIcon(icon_); });
    // A missing or unusable file leaves pointer_ with the hand it has; the dialog opens all the
    // same.
    trap.step(3, [&] {
        const QString handFile = programFile(QStringLiteral("HAND-M.CUR"));
        QCursor hand;
        if (PathExists(handFile) && loadCursorFile(handFile, hand)) {
            pointer_.setHandPointer(hand);
        }
    });
    // Filling the box is a change of it: Text2_Change stores the value, so the key exists from
    // the first opening on.
    trap.step(4, [&] {
        Text2->setText(
            SettingsStore::instance().read(SettingsKey::Form2Text2, SettingsDefault::Form2Text2));
    });
}

// Runs at each change of the text, not at "Load", so a separator typed before "Cancel" is
// remembered too.
void Form2::Text2_Change() {
    SettingsStore::instance().write(SettingsKey::Form2Text2, Text2->text());
}

void Form2::PushButton1_Click() {
    ErrorTrap trap(tag("PushButton1_Click"));
    // A return inside a step leaves only its lambda, so a refusal is carried out in this flag and
    // tested after each check.
    bool refused = false;
    trap.step(1, [&] {
        // Not trimmed: a single space is a valid separator.
        if (Text2->text().isEmpty()) {
            showMessage(QStringLiteral("You must enter separating character(s)."));
            refused = true;
        }
    });
    if (refused) {
        return;
    }
    // A blank path ends the click without a message, and the dialog stays open.
    trap.step(2, [&] { refused = HoldsOnlySpaces(Text1->text()); });
    if (refused) {
        return;
    }
    // The blank test trims; the lookup and the read take the path exactly as typed.
    const QString path = Text1->text();
    trap.step(3, [&] {
        if (!isNormalFile(path)) {
            showCritical(path + QStringLiteral(" not found."), QStringLiteral("File Not Found"));
            refused = true;
        }
    });
    if (refused) {
        return;
    }
    QStringList lines;
    const bool read = trap.step(4, [&] { lines = LoadListFileLines(path); });
    // After a failed read there are no lines: its one report says why nothing was added.
    if (read) {
        trap.step(5, [&] {
            // Lines without the separator are skipped, and only the first two parts of a line
            // count: with "::", "a::b::c" adds find "a" and replacement "b". Sets are appended one
            // by one, with no rollback if a later one fails.
            for (const ImportedSet& set : SplitSetLines(lines, Text2->text())) {
                sets_.append(set.findText, set.replacementText);
            }
        });
    }
    // Outside the test of read on purpose: the dialog also closes after a failed read, or when no
    // line gave a set.
    trap.step(6, [&] { accept(); });
}

void Form2::PushButton16_Click() {
    ErrorTrap trap(tag("PushButton16_Click"));
    QString chosen;
    trap.step(4, [&] {
        FileChooserRequest request;
        request.title = QStringLiteral("Select Text File");
        request.filter = QStringLiteral("Text Files (*.txt)|*.txt|");
        chosen = dialogs().openFileChooser(request);
    });
    trap.step(5, [&] {
        // An empty choice keeps the path already in the box.
        if (!chosen.isEmpty()) {
            Text1->setText(chosen);
        }
    });
}

// Joins the lines with CR LF, none after the last; the empty strings become blank lines. The
// literals are read as Latin-1, so they must stay within it.
QString Form2::separatorHelpText() {
    const char* const lines[] = {
        "If the text file you are loading looks like this:",
        "",
        "hi::hello",
        "peter::pete",
        "",
        "then use :: as a Separator",
        "",
        "If the text file you are loading looks like this:",
        "",
        "hi,hello",
        "peter,pete",
        "",
        "then use , as a Separator",
        "",
        "NOTE: The 'Save Sets' feature in this software always saves in this format:",
        "",
        "hi::hello",
        "peter::pete",
    };
    QStringList text;
    for (const char* line : lines) {
        text << QLatin1String(line);
    }
    return text.join(QStringLiteral("\r\n"));
}

void Form2::PushButton3_Click() {
    ErrorTrap trap(tag("PushButton3_Click"));
    trap.step(1, [] { showMessage(separatorHelpText()); });
}

void Form2::PushButton2_Click() {
    ErrorTrap trap(tag("PushButton2_Click"));
    trap.step(1, [&] { reject(); });
}

void Form2::pointTo(int pointerValue) {
    // A busy pointer wins over hovering: moves leave it alone until the busy state ends.
    if (!pointer_.isBusy()) {
        pointer_.set(pointerValue);
    }
}

void Form2::Form_MouseMove() {
    pointTo(WindowPointer::Default);
}
void Form2::PushButton1_MouseMove() {
    pointTo(WindowPointer::Hand);
}
void Form2::PushButton2_MouseMove() {
    pointTo(WindowPointer::Hand);
}
void Form2::PushButton16_MouseMove() {
    pointTo(WindowPointer::Hand);
}
void Form2::PushButton3_MouseMove() {
    pointTo(WindowPointer::Hand);
}

void Form2::mouseMoveEvent(QMouseEvent* event) {
    // Moves over a label or a text box come up to the dialog too; only its background counts.
    if (!childAt(event->position().toPoint())) {
        Form_MouseMove();
    }
    QDialog::mouseMoveEvent(event);
}

// Only watches: the event goes on to the base class, so the buttons still get their own moves. The
// buttons are told apart by address.
bool Form2::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove) {
        if (watched == PushButton1) {
            PushButton1_MouseMove();
        } else if (watched == PushButton2) {
            PushButton2_MouseMove();
        } else if (watched == PushButton16) {
            PushButton16_MouseMove();
        } else if (watched == PushButton3) {
            PushButton3_MouseMove();
        }
    }
    return QDialog::eventFilter(watched, event);
}

void Form2::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Centred on the screen at every showing; the file box takes the focus.
    if (const QScreen* screen = this->screen()) {
        // The frame includes the title bar, and move() places the frame's corner, so the whole
        // window is centred. With an available area of 1920 by 1040 at 0,0 and a frame of 500 by
        // 140, the centre is 959,519 and the corner 710,450.
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    Text1->setFocus();
}

#include "Form1.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include "Events.h"
#include "FileListView.h"
#include "SkinFramework.h"
#include "TextSource.h"

Form1::Form1(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      SkinFramework1(std::make_unique<StyleSheetSkin>()) {
    setObjectName(QStringLiteral("Form1"));
    createControls();
    connectHandlers();
    // A large file of a run is read in pieces; between them the window handles its events.
    setPieceHook(DoEventsBetweenPieces);
    // The window opens centred on the screen; it is never sized or placed again.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(),
                                        screen->availableGeometry()));
    }
}

Form1::~Form1() = default;

void Form1::connectHandlers() {
    const struct {
        QPushButton* button;
        void (Form1::*handler)();
    } clicks[] = {
        {PushButton1, &Form1::PushButton1_Click},   {PushButton2, &Form1::PushButton2_Click},
        {PushButton3, &Form1::PushButton3_Click},   {PushButton4, &Form1::PushButton4_Click},
        {PushButton5, &Form1::PushButton5_Click},   {PushButton6, &Form1::PushButton6_Click},
        {PushButton7, &Form1::PushButton7_Click},   {PushButton8, &Form1::PushButton8_Click},
        {PushButton9, &Form1::PushButton9_Click},   {PushButton10, &Form1::PushButton10_Click},
        {PushButton11, &Form1::PushButton11_Click}, {PushButton12, &Form1::PushButton12_Click},
        {PushButton13, &Form1::PushButton13_Click}, {PushButton14, &Form1::PushButton14_Click},
        {PushButton17, &Form1::PushButton17_Click},
    };
    for (const auto& click : clicks) {
        connect(click.button, &QPushButton::clicked, this, click.handler);
    }
    connect(ListView1, &FileListView::listDoubleClicked, this, &Form1::ListView1_DblClick);
    setUpSetLists();
    installPointerRule();
    connectChoiceWriters();
}

void Form1::SetMainCaption() {
    setWindowTitle(QStringLiteral("Quorvane Software"));
}

void Form1::CreateFileListColumn() {
    ListView1->setHeaderLabels({QStringLiteral("File(s)")});
    ListView1->header()->resizeSection(0, (7000 + 7) / 15);  // 7000 twips
}

void Form1::closeEvent(QCloseEvent* event) {
    // Closing ends the program at once, also in the middle of a run or a folder walk.
    markProgramClosing();
    Form_Unload();
    event->accept();
}

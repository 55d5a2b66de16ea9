// A probe that the real-executable test loads into the program through Qt's generic plugin
// mechanism (QT_QPA_GENERIC_PLUGINS=quorvaneprobe). Once the main window is shown it prints the
// window's title and client size on stdout, and how the program handles SIGXFSZ, and closes the
// window, as a user would.
#include <signal.h>

#include <QApplication>
#include <QGenericPlugin>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace {

void probeOnce(QTimer* timer) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() != QStringLiteral("Form1") || !window->isVisible()) {
            continue;
        }
        timer->stop();
        struct sigaction action {};
        ::sigaction(SIGXFSZ, nullptr, &action);
        std::printf("file size signal=%s\n", action.sa_handler == SIG_IGN ? "ignored" : "default");
        std::printf("window title=[%s] client=%dx%d\n", window->windowTitle().toUtf8().constData(),
                    window->width(), window->height());
        std::fflush(stdout);
        window->close();
        return;
    }
}

}  // namespace

class WindowProbePlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "WindowProbe.json")
public:
    QObject* create(const QString& key, const QString&) override {
        if (key.compare(QStringLiteral("quorvaneprobe"), Qt::CaseInsensitive) != 0) {
            return nullptr;
        }
        auto* timer = new QTimer;
        timer->setInterval(50);
        QObject::connect(timer, &QTimer::timeout, timer, [timer] { probeOnce(timer); });
        timer->start();
        return timer;
    }
};

#include "WindowProbe.moc"

#include "kit/gui/App.h"

#include "kit/gui/private/Desktop.h"
#include "kit/gui/private/Modal.h"

#include <QApplication>
#include <QTimer>
#include <clocale>

namespace {

constexpr int kIdleIntervalMs = 15;

} // namespace

struct AppPrivate {
    std::unique_ptr<QApplication> application;
    App::IdleCallback idle;
    QTimer idleTimer;
    bool running = false;
    bool quitRequested = false;
};

namespace {
AppPrivate* g_app = nullptr;
} // namespace

App::App(int& argc, char** argv, IdleCallback idle) : m_d(std::make_unique<AppPrivate>()) {
    m_d->application = std::make_unique<QApplication>(argc, argv);
    // The program's number conversions expect the C locale; Qt took the environment's.
    std::setlocale(LC_NUMERIC, "C");
    m_d->idle = std::move(idle);
    g_app = m_d.get();
    kit::InitialiseDesktop();
    m_d->idleTimer.setInterval(kIdleIntervalMs);
    QObject::connect(&m_d->idleTimer, &QTimer::timeout, [] { kit::RunIdleStep(); });
    m_d->idleTimer.start();
}

App::~App() {
    m_d->idleTimer.stop();
    g_app = nullptr;
}

int App::Run() {
    if (m_d->quitRequested) return 0;
    m_d->running = true;
    const int result = QApplication::exec();
    m_d->running = false;
    return result;
}

// Before the loop runs, Quit only makes Run return at once.
void App::Quit() {
    if (!g_app) return;
    g_app->quitRequested = true;
    if (g_app->running) QCoreApplication::exit(0);
}

namespace kit {
namespace {
int g_modalDepth = 0;
} // namespace

ModalScope::ModalScope() {
    ++g_modalDepth;
}
ModalScope::~ModalScope() {
    --g_modalDepth;
}

void RunIdleStep() {
    if (g_modalDepth == 0) RunIdleCallback();
}

void RunIdleCallback() {
    if (g_app && g_app->idle) g_app->idle(0);
}

} // namespace kit

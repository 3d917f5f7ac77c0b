#include "kit/gui/App.h"

#include "kit/gui/private/Desktop.h"
#include "kit/gui/private/IdleLoop.h"
#include "kit/gui/private/Modal.h"

#include <QApplication>
#include <clocale>

struct AppPrivate {
    std::unique_ptr<QApplication> application;
    App::IdleCallback idle;
    std::unique_ptr<IdleLoop> idleLoop;
    bool running = false;
    bool quitRequested = false;
};

namespace {
AppPrivate* g_app = nullptr;
App* g_instance = nullptr;
} // namespace

App::App(int& argc, char** argv, IdleCallback idle) : m_d(std::make_unique<AppPrivate>()) {
    m_d->application = std::make_unique<QApplication>(argc, argv);
    // The program's number conversions expect the C locale; Qt took the environment's.
    std::setlocale(LC_NUMERIC, "C");
    m_d->idle = std::move(idle);
    g_app = m_d.get();
    g_instance = this;
    kit::InitialiseDesktop();
    m_d->idleLoop = std::make_unique<IdleLoop>();
}

App::~App() {
    // Objects left to the event loop for deletion (menus closed from their own items) go now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_d->idleLoop.reset();
    g_app = nullptr;
    g_instance = nullptr;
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

App* App::Instance() {
    return g_instance;
}

void App::WakeIdleAt(std::uint64_t milliseconds) {
    if (g_app && g_app->idleLoop) g_app->idleLoop->WakeAt(milliseconds);
}

int App::StartIdleRepeat(int intervalMs) {
    return g_app && g_app->idleLoop ? g_app->idleLoop->StartRepeat(intervalMs) : 0;
}

void App::StopIdleRepeat(int request) {
    if (g_app && g_app->idleLoop) g_app->idleLoop->StopRepeat(request);
}

namespace kit {
namespace {
int g_modalDepth = 0;
} // namespace

ModalScope::ModalScope() {
    ++g_modalDepth;
}

// What the run's answer changed is the idle step's work once the run is over.
ModalScope::~ModalScope() {
    --g_modalDepth;
    if (g_app && g_app->idleLoop) g_app->idleLoop->MarkPending();
}

bool isModalRunOpen() {
    return g_modalDepth != 0;
}

void RunIdleStep() {
    if (g_modalDepth == 0) RunIdleCallback();
}

void RunDueIdleSteps() {
    if (g_app && g_app->idleLoop) g_app->idleLoop->RunDue();
}

void RunIdleCallback() {
    if (g_app && g_app->idle) g_app->idle(0);
}

} // namespace kit

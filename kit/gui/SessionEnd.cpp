/*
 * Keeps one question for the application's commitDataRequest signal; an answer of 0 cancels the
 * session end.
 */
#include "kit/gui/SessionEnd.h"

#include <QGuiApplication>
#include <QSessionManager>

namespace kit {
namespace {

std::function<int()> g_question;
QMetaObject::Connection g_connection;

int AskQuestion() {
    return g_question ? g_question() : 1;
}

} // namespace

void SetSessionEndQuestion(std::function<int()> question) {
    g_question = std::move(question);
    // One connection serves every later question, because the handler reads g_question when the
    // request comes. Without an application object nothing is connected yet.
    if (g_connection || !qApp) return;
    g_connection =
        QObject::connect(qApp, &QGuiApplication::commitDataRequest, qApp, [](QSessionManager& manager) {
            if (!manager.allowsInteraction() || AskQuestion()) return;
            manager.cancel();
        });
}

int RequestSessionEndForTests() {
    return AskQuestion();
}

} // namespace kit

#pragma once
// Modal runs: while one is open the idle callback pauses (and runs once after it). A test may answer modal
// runs itself (see TestSeams.h); then no loop runs at all.
#include <functional>

namespace kit::test {
class ModalRequest;
}

namespace kit {

// Marks a modal run for its lifetime.
class ModalScope {
public:
    ModalScope();
    ~ModalScope();
    ModalScope(const ModalScope&) = delete;
    ModalScope& operator=(const ModalScope&) = delete;
};

// Hands a request to the test's modal handler; false when none is installed.
bool AnswerByHandler(test::ModalRequest& request);
bool isModalRunOpen();
// The idle callback, unless a modal run is open.
void RunIdleStep();
// The idle step when a requested moment is due by the monotonic clock.
void RunDueIdleSteps();
// The idle callback even while a modal run is open: a print job runs one step between its pages.
void RunIdleCallback();

} // namespace kit

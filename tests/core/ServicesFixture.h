#pragma once
// A test fixture that runs each test inside freshly created base services, with a profile that
// holds only what the test injects.
#include "core/BaseServices.h"
#include "kit/base/Clock.h"
#include "kit/base/NationalCollation.h"
#include "kit/base/Profile.h"
#include "resources/strings/CoreStrings.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

// The bytes of a text, for comparisons.
inline std::string TextBytes(const String& text) { return std::string(text.View()); }

class ServicesTest : public testing::Test {
protected:
    void SetUp() override { StartServices(); }
    void TearDown() override {
        m_services.reset();
        kit::ResetProfileForTests();
        kit::ResetNationalCollationForTests();
    }
    // Restarts the services, so that profile values injected since then take effect.
    void StartServices() {
        m_services.reset();
        if (!m_profileKept) kit::ResetProfileForTests();
        kit::ResetNationalCollationForTests();
        BaseServices::AllowSetUpForTests();
        m_services = std::make_unique<BaseServices>("/opt/lumera/bin/lumacc3");
    }
    void SetProfile(const char* key, const char* value) {
        kit::SetProfileValueForTests("PM_National", key, value);
        m_profileKept = true;
        StartServices();
    }

    std::unique_ptr<BaseServices> m_services;
    bool m_profileKept = false;
};

// Services with the engine's string table, on a fixed day: the 27th of March 2026 (a Friday) at
// 09:05:07.437.
class CalendarTest : public ServicesTest {
protected:
    void SetUp() override {
        RegisterCoreStrings();
        kit::SetLocalTimeSourceForTests([] { return kit::LocalDateTime{2026, 3, 27, 9, 5, 7, 437}; });
        ServicesTest::SetUp();
    }
    void TearDown() override {
        kit::SetLocalTimeSourceForTests(nullptr);
        ServicesTest::TearDown();
    }
};

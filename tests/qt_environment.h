// One QApplication for a whole test program, made before the first test and
// destroyed after the last: register it with
//   const auto* const kQt = ::testing::AddGlobalTestEnvironment(new QtEnvironment("name"));
#pragma once

#include <gtest/gtest.h>

#include <QApplication>

class QtEnvironment : public ::testing::Environment {
public:
    explicit QtEnvironment(const char* programName) : programName_(programName) {}

    void SetUp() override {
        static int argc = 1;
        static char* argv[] = {const_cast<char*>(programName_), nullptr};
        app_ = new QApplication(argc, argv);
    }
    void TearDown() override { delete app_; }

private:
    const char* programName_;
    QApplication* app_ = nullptr;
};

// One QApplication for a whole test program, made before the first test and
// destroyed after the last: register it with
//   const auto* const kQt = ::testing::AddGlobalTestEnvironment(new QtEnvironment("name"));
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QString>
#include <QStyle>
#include <cstdlib>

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

// A run under a named style must really be under it: a style that is not
// installed falls back to the default one without a word. Without a name the
// program runs under Qt's own default, Fusion, for which the windows' cells
// and the fitting checks are written; a desktop theme that changed it would
// leave those checks looking at another style.
inline void expectTheStyleItNames() {
    const char* named = std::getenv("QT_STYLE_OVERRIDE");
    const QString expected =
        named == nullptr || *named == '\0' ? QStringLiteral("fusion") : QString::fromUtf8(named).toLower();
    EXPECT_EQ(QApplication::style()->name().toLower().toStdString(), expected.toStdString());
}

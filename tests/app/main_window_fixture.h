// A main window with its four companions, the message boxes and the save
// dialog answered by test doubles.
#pragma once

#include <gtest/gtest.h>
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <deque>
#include <optional>
#include <vector>

#include "app/application_title.h"
#include "app/message_port.h"
#include "app/startup.h"
#include "export/save_dialog.h"

namespace mernix::testing {

struct RecordedMessage {
    QString caption;
    QString text;
    MessageIcon icon;
    bool isQuestion;  // the confirmation box
};

class RecordingMessagePort : public MessagePort {
public:
    void showMessage(QWidget*, const QString& caption, const QString& text, MessageIcon icon) override {
        messages.push_back({caption, text, icon, false});
    }
    ConfirmAnswer confirm(QWidget*, const QString& caption, const QString& text) override {
        messages.push_back({caption, text, MessageIcon::Question, true});
        return answer;
    }
    std::vector<RecordedMessage> messages;
    ConfirmAnswer answer = ConfirmAnswer::Cancel;
};

// Answers the save dialog with the names queued; an empty name (or none
// left) is a cancel.
class ScriptedSaveDialog : public SaveDialogPort {
public:
    explicit ScriptedSaveDialog(std::deque<QString>* answers, int* asked) : answers_(answers), asked_(asked) {}
    std::optional<QString> chooseName() override {
        ++*asked_;
        if (answers_->empty()) return std::nullopt;
        const QString name = answers_->front();
        answers_->pop_front();
        if (name.isEmpty()) return std::nullopt;
        return name;
    }

private:
    std::deque<QString>* answers_;
    int* asked_;
};

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        setMessagePort(&messages);
        ApplicationTitle::set(kStartupTitle);
        startProgram();
    }
    // The windows as the program starts them: the main one shown and
    // active, so that its first activation applies the display defaults,
    // and the ones it owns made after its first frame.
    void startProgram() {
        windows.emplace();
        form = windows->form1();
        form->setSaveDialog(std::make_unique<ScriptedSaveDialog>(&saveAnswers, &saveDialogAsked));
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
        ASSERT_TRUE(QTest::qWaitFor([this] { return windows->madeCount() == kOwnedWindowCount; }));
    }
    void TearDown() override {
        windows.reset();
        setMessagePort(nullptr);
    }

    QLineEdit* edit(int number) const { return form->findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(number)); }
    QLineEdit* value(Slot s) const { return edit(valueFieldNumber(s)); }
    QLineEdit* name(Slot s) const { return edit(nameFieldNumber(s)); }
    QPushButton* button(int n) const { return form->findChild<QPushButton*>(QStringLiteral("Button%1").arg(n)); }
    QRadioButton* selector(int category) const {
        return form->findChild<QRadioButton*>(QStringLiteral("RadioButton%1").arg(category));
    }
    void select(int category) { selector(category)->click(); }
    // A menu or menu item by its name.
    template <class Item = QAction>
    Item* menuItem(const char* name) const {
        return form->findChild<Item*>(QString::fromLatin1(name));
    }
    // Types text into a value field key by key, then presses Enter.
    void typeAndEnter(Slot s, const QString& text) {
        QLineEdit* field = value(s);
        field->clear();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    }
    QString errorsText() const {
        QString all;
        for (const RecordedMessage& m : messages.messages) all += m.caption + u'|' + m.text + u'\n';
        return all;
    }

    RecordingMessagePort messages;
    std::deque<QString> saveAnswers;
    int saveDialogAsked = 0;
    std::optional<MernixWindows> windows;
    TForm1* form = nullptr;
};

}  // namespace mernix::testing

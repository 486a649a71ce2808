// Without XDG_RUNTIME_DIR (a root shell, no login session) Qt tells the
// terminal at every start that it chose a folder itself; the program drops
// that notice and nothing else.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QByteArray>
#include <QFile>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>

#include "app/runtime_dir_notice.h"

namespace mernix {
namespace {

QStringList messagesSeen;

void recordMessage(QtMsgType, const QMessageLogContext&, const QString& message) { messagesSeen << message; }

// Asks Qt for the runtime folder with XDG_RUNTIME_DIR set to value, or unset.
void askForRuntimeFolder(const QByteArray* value) {
    if (value)
        qputenv("XDG_RUNTIME_DIR", *value);
    else
        qunsetenv("XDG_RUNTIME_DIR");
    QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}

TEST(RuntimeDirNotice, DropsOnlyQtsNoticeThatItChoseTheFolder) {
    const QByteArray sessionValue = qgetenv("XDG_RUNTIME_DIR");
    const QtMessageHandler original = qInstallMessageHandler(recordMessage);
    QTemporaryDir readableByOthers;
    ASSERT_TRUE(readableByOthers.isValid());
    ASSERT_EQ(::chmod(QFile::encodeName(readableByOthers.path()).constData(), 0755), 0);
    const QByteArray openFolder = QFile::encodeName(readableByOthers.path());

    // Before: the notice reaches the handler.
    askForRuntimeFolder(nullptr);
    const QStringList before = messagesSeen;
    messagesSeen.clear();

    silenceRuntimeDirNotice();
    askForRuntimeFolder(nullptr);
    askForRuntimeFolder(&openFolder);  // a real fault: Qt refuses the folder
    qWarning("an ordinary warning");
    const QStringList after = messagesSeen;

    qputenv("XDG_RUNTIME_DIR", sessionValue);
    qInstallMessageHandler(original);

    ASSERT_EQ(before.size(), 1) << before.join('\n').toStdString();
    EXPECT_TRUE(before[0].startsWith("QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to ")) << before[0].toStdString();
    ASSERT_EQ(after.size(), 2) << after.join('\n').toStdString();
    EXPECT_TRUE(after[0].startsWith("QStandardPaths: wrong permissions on runtime directory ")) << after[0].toStdString();
    EXPECT_EQ(after[1], "an ordinary warning");
}

}  // namespace
}  // namespace mernix

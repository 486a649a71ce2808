// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/runtime_dir_notice.h"

#include <QString>
#include <QtGlobal>

namespace mernix {

namespace {

QtMessageHandler previousHandler = nullptr;

void passAllButTheNotice(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg &&
        message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to ")))
        return;
    previousHandler(type, context, message);
}

}  // namespace

void silenceRuntimeDirNotice() {
    // Qt hands back its own default handler when none was installed.
    if (previousHandler == nullptr) previousHandler = qInstallMessageHandler(passAllButTheNotice);
}

}  // namespace mernix

// The session bus tests run inside the program's application object, with
// the D-Bus types of KRunner known.
#include <gtest/gtest.h>

#include <QDBusMetaType>

#include "app/mernix_application.h"
#include "desktop_search/search_service.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    mernix::MernixApplication app(argc, argv);
    qDBusRegisterMetaType<mernix::RemoteMatch>();
    qDBusRegisterMetaType<mernix::RemoteMatches>();
    return RUN_ALL_TESTS();
}

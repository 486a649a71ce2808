// A desktop search result raises the window on X11 with the time of the
// user's action that GNOME handed over: the window's user time and its
// _NET_ACTIVE_WINDOW request carry it, so that a window manager preventing
// focus stealing lets the window come to the front. Run on an Xvfb of its
// own (run-under-own-xvfb.sh), where this test watches the root window as a
// window manager would.
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QTest>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "app/Unit1.h"
#include "app/mernix_application.h"
#include "app/single_instance.h"
#include "app/startup.h"

namespace mernix::testing {
namespace {

class RootWatcher {
public:
    RootWatcher() : connection_(xcb_connect(nullptr, nullptr)) {
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(connection_);
        activeWindow_ = atom("_NET_ACTIVE_WINDOW");
        userTime_ = atom("_NET_WM_USER_TIME");
    }
    ~RootWatcher() { xcb_disconnect(connection_); }
    RootWatcher(const RootWatcher&) = delete;
    RootWatcher& operator=(const RootWatcher&) = delete;

    // The times of the _NET_ACTIVE_WINDOW requests for `window` seen so far.
    const std::vector<std::uint32_t>& activationTimes(xcb_window_t window) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
            if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
                const auto* message = reinterpret_cast<xcb_client_message_event_t*>(event);
                if (message->type == activeWindow_ && message->window == window)
                    times_.push_back(message->data.data32[1]);
            }
            std::free(event);
        }
        return times_;
    }

    std::uint32_t userTime(xcb_window_t window) {
        std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
            xcb_get_property_reply(
                connection_, xcb_get_property(connection_, 0, window, userTime_, XCB_ATOM_CARDINAL, 0, 1), nullptr),
            &std::free);
        if (!reply || xcb_get_property_value_length(reply.get()) != 4) return 0;
        return *static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    }

private:
    xcb_atom_t atom(const char* name) {
        std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
            xcb_intern_atom_reply(connection_,
                                  xcb_intern_atom(connection_, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
                                  nullptr),
            &std::free);
        return reply ? reply->atom : 0;
    }

    xcb_connection_t* connection_;
    xcb_window_t root_ = 0;
    xcb_atom_t activeWindow_ = 0;
    xcb_atom_t userTime_ = 0;
    std::vector<std::uint32_t> times_;
};

TEST(ActivationTimeX11Test, AResultRaisesTheWindowWithTheUsersTime) {
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    RootWatcher watcher;
    MernixWindows windows;
    TForm1* form = windows.form1();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    const auto id = static_cast<xcb_window_t>(form->winId());
    SingleInstance instance;  // not on a bus: the calls come straight here
    instance.attach(*form);

    constexpr std::uint32_t kUsersTime = 424242;
    instance.ShowConversion(1, QStringLiteral("C1:1"), QStringLiteral("3"), kUsersTime);
    const auto askedAtUsersTime = [&] {
        for (std::uint32_t t : watcher.activationTimes(id))
            if (t == kUsersTime) return true;
        return false;
    };
    ASSERT_TRUE(QTest::qWaitFor(askedAtUsersTime, 10000))
        << "activation requests seen: " << watcher.activationTimes(id).size();
    EXPECT_EQ(watcher.userTime(id), kUsersTime);
    EXPECT_EQ(form->categoryNumber(), 1);
}

}  // namespace
}  // namespace mernix::testing

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    mernix::MernixApplication app(argc, argv);
    return RUN_ALL_TESTS();
}

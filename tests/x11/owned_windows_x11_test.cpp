// The owned windows on a real X server, as a window manager meets them. The
// test takes the window manager's part: the server redirects every mapping
// to it, and at each map request it reads the window's WM_TRANSIENT_FOR
// before it maps the window. Every side window and the settings window must
// name the main window there, at the first showing and at the next, so that
// a window manager keeps them above it.
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QTest>
#include <QWidget>
#include <map>
#include <memory>
#include <vector>

#include "app/mernix_application.h"
#include "app/startup.h"

namespace mernix::testing {
namespace {

// A window manager that does nothing but map what asks to be mapped and
// grant every configure request, noting the transient owner each window
// names when it asks to be mapped.
class StandInWindowManager {
public:
    StandInWindowManager() : connection_(xcb_connect(nullptr, nullptr)) {
        if (xcb_connection_has_error(connection_)) return;
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT;
        // Only one client can redirect: an error means another manager runs.
        std::unique_ptr<xcb_generic_error_t, decltype(&std::free)> error(
            xcb_request_check(connection_,
                              xcb_change_window_attributes_checked(connection_, root_, XCB_CW_EVENT_MASK, &mask)),
            &std::free);
        managing_ = error == nullptr;
    }
    ~StandInWindowManager() { xcb_disconnect(connection_); }
    StandInWindowManager(const StandInWindowManager&) = delete;
    StandInWindowManager& operator=(const StandInWindowManager&) = delete;

    bool managing() const { return managing_; }

    // Handles every request that has come.
    void serve() {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
            switch (event->response_type & 0x7f) {
                case XCB_MAP_REQUEST: {
                    const xcb_window_t window = reinterpret_cast<xcb_map_request_event_t*>(event)->window;
                    transientForAtMapRequest_[window].push_back(transientFor(window));
                    xcb_map_window(connection_, window);
                    break;
                }
                case XCB_CONFIGURE_REQUEST: grant(*reinterpret_cast<xcb_configure_request_event_t*>(event)); break;
                default: break;
            }
            std::free(event);
        }
        xcb_flush(connection_);
    }

    // The WM_TRANSIENT_FOR a window named at each of its map requests (0
    // where it named none).
    std::vector<xcb_window_t> transientForAtMapRequests(xcb_window_t window) const {
        const auto found = transientForAtMapRequest_.find(window);
        return found == transientForAtMapRequest_.end() ? std::vector<xcb_window_t>{} : found->second;
    }

private:
    xcb_window_t transientFor(xcb_window_t window) {
        std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
            xcb_get_property_reply(
                connection_, xcb_get_property(connection_, 0, window, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 0, 1),
                nullptr),
            &std::free);
        if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4) return 0;
        return *static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
    }

    void grant(const xcb_configure_request_event_t& request) {
        // The values follow the mask's bits in order.
        std::vector<std::uint32_t> values;
        const std::uint16_t mask = request.value_mask;
        if (mask & XCB_CONFIG_WINDOW_X) values.push_back(static_cast<std::uint32_t>(request.x));
        if (mask & XCB_CONFIG_WINDOW_Y) values.push_back(static_cast<std::uint32_t>(request.y));
        if (mask & XCB_CONFIG_WINDOW_WIDTH) values.push_back(request.width);
        if (mask & XCB_CONFIG_WINDOW_HEIGHT) values.push_back(request.height);
        if (mask & XCB_CONFIG_WINDOW_BORDER_WIDTH) values.push_back(request.border_width);
        if (mask & XCB_CONFIG_WINDOW_SIBLING) values.push_back(request.sibling);
        if (mask & XCB_CONFIG_WINDOW_STACK_MODE) values.push_back(request.stack_mode);
        xcb_configure_window(connection_, request.window, mask, values.data());
    }

    xcb_connection_t* connection_;
    xcb_window_t root_ = 0;
    bool managing_ = false;
    std::map<xcb_window_t, std::vector<xcb_window_t>> transientForAtMapRequest_;
};

TEST(OwnedWindowsX11Test, EveryOwnedWindowNamesTheMainWindowBeforeItIsMapped) {
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    StandInWindowManager manager;
    ASSERT_TRUE(manager.managing()) << "another window manager runs on this display";

    MernixWindows windows = createWindows();
    TForm1* form = windows.form1.get();
    form->show();
    const auto mapRequests = [&](QWidget* window) {
        return manager.transientForAtMapRequests(static_cast<xcb_window_t>(window->winId())).size();
    };
    ASSERT_TRUE(QTest::qWaitFor([&] {
        manager.serve();
        return mapRequests(form) == 1 && windows.owned->madeCount() == OwnedWindows::Count;
    }));
    const auto mainWindow = static_cast<xcb_window_t>(form->winId());

    const struct {
        QWidget* window;
        const char* name;
    } owned[] = {{windows.form3.get(), "angular speed"},
                 {windows.form4.get(), "transfer rate"},
                 {windows.form2.get(), "angular acceleration"},
                 {windows.form5.get(), "settings"}};
    for (const auto& o : owned) {
        for (std::size_t showing = 1; showing <= 2; ++showing) {
            SCOPED_TRACE(std::string(o.name) + ", showing " + std::to_string(showing));
            o.window->show();
            // Until the window is on the screen, so that hiding it cannot
            // overtake the stand-in's mapping on the server.
            ASSERT_TRUE(QTest::qWaitFor([&] {
                manager.serve();
                return mapRequests(o.window) == showing && o.window->windowHandle()->isExposed();
            }));
            const auto id = static_cast<xcb_window_t>(o.window->winId());
            EXPECT_EQ(manager.transientForAtMapRequests(id).back(), mainWindow);
            o.window->hide();
        }
    }
}

}  // namespace
}  // namespace mernix::testing

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    mernix::MernixApplication app(argc, argv);
    return RUN_ALL_TESTS();
}

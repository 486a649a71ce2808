// The program's windows on a real X server, as a window manager meets them.
// The test takes the window manager's part: the server redirects every
// mapping to it, and at each map request it reads the window's properties
// before it maps the window. Every side window and the settings window must
// name the main window in WM_TRANSIENT_FOR there, at the first showing and
// at the next, so that a window manager keeps them above it; the main window
// must carry the program's icon there, so that its frame and task bar entry
// show it from the start.
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QResource>
#include <QTest>
#include <QWidget>
#include <map>
#include <memory>
#include <vector>

#include "app/application_icon.h"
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
                    iconsAtMapRequest_[window] = icons(window);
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

    // The icons in the _NET_WM_ICON a window had at its last map request.
    std::vector<QImage> iconsAtMapRequest(xcb_window_t window) const {
        const auto found = iconsAtMapRequest_.find(window);
        return found == iconsAtMapRequest_.end() ? std::vector<QImage>{} : found->second;
    }

private:
    std::vector<QImage> icons(xcb_window_t window) {
        constexpr char kName[] = "_NET_WM_ICON";
        std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
            xcb_intern_atom_reply(connection_, xcb_intern_atom(connection_, 0, sizeof kName - 1, kName), nullptr),
            &std::free);
        if (!atom) return {};
        std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
            xcb_get_property_reply(connection_,
                                   xcb_get_property(connection_, 0, window, atom->atom, XCB_ATOM_CARDINAL, 0, 1u << 20),
                                   nullptr),
            &std::free);
        if (!reply || reply->format != 32) return {};
        // Each icon: its width, its height, then width × height pixels 0xAARRGGBB.
        const auto* data = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
        const std::size_t count = static_cast<std::size_t>(xcb_get_property_value_length(reply.get())) / 4;
        std::vector<QImage> icons;
        for (std::size_t at = 0; at + 2 <= count;) {
            const std::uint32_t width = data[at];
            const std::uint32_t height = data[at + 1];
            at += 2;
            if (width == 0 || height == 0 || width > 4096 || height > 4096 || at + width * height > count) return {};
            QImage icon(int(width), int(height), QImage::Format_ARGB32);
            for (int y = 0; y < icon.height(); ++y)
                for (int x = 0; x < icon.width(); ++x) icon.setPixel(x, y, data[at++]);
            icons.push_back(icon);
        }
        return icons;
    }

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
    std::map<xcb_window_t, std::vector<QImage>> iconsAtMapRequest_;
};

TEST(OwnedWindowsX11Test, EveryOwnedWindowNamesTheMainWindowBeforeItIsMapped) {
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    StandInWindowManager manager;
    ASSERT_TRUE(manager.managing()) << "another window manager runs on this display";

    MernixWindows windows;
    TForm1* form = windows.form1();
    form->show();
    const auto mapRequests = [&](QWidget* window) {
        return manager.transientForAtMapRequests(static_cast<xcb_window_t>(window->winId())).size();
    };
    ASSERT_TRUE(QTest::qWaitFor([&] {
        manager.serve();
        return mapRequests(form) == 1 && windows.madeCount() == kOwnedWindowCount;
    }));
    const auto mainWindow = static_cast<xcb_window_t>(form->winId());

    const struct {
        QWidget* window;
        const char* name;
    } owned[] = {{windows.form3(), "angular speed"},
                 {windows.form4(), "transfer rate"},
                 {windows.form2(), "angular acceleration"},
                 {windows.form5(), "settings"}};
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

// As the program shows it (showMainWindow), the main window asks to be
// mapped with the program's icon already on it: both sizes, with the very
// pixels of the icon's files (not premultiplied and back, which shifts the
// colours of the half-transparent edge).
TEST(MainWindowX11Test, CarriesTheProgramIconWhenItAsksToBeMapped) {
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    StandInWindowManager manager;
    ASSERT_TRUE(manager.managing()) << "another window manager runs on this display";

    MernixWindows windows;
    TForm1* form = windows.form1();
    showMainWindow(*form, iconFromPixelResources({":/icons/64/mernix.pixels", ":/icons/256/mernix.pixels"}));
    const auto id = static_cast<xcb_window_t>(form->winId());
    ASSERT_TRUE(QTest::qWaitFor([&] {
        manager.serve();
        return manager.transientForAtMapRequests(id).size() == 1;
    }));
    const std::vector<QImage> icons = manager.iconsAtMapRequest(id);
    ASSERT_EQ(icons.size(), 2u);
    for (std::size_t i = 0; i < icons.size(); ++i) {
        const int size = i == 0 ? 64 : 256;
        SCOPED_TRACE(size);
        const QImage file =
            iconPixels(QResource(QStringLiteral(":/icons/%1/mernix.pixels").arg(size)).uncompressedData());
        ASSERT_EQ(icons[i].size(), QSize(size, size));
        EXPECT_TRUE(icons[i] == file);
    }
    QApplication::setWindowIcon(QIcon());
}

}  // namespace
}  // namespace mernix::testing

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    mernix::MernixApplication app(argc, argv);
    return RUN_ALL_TESTS();
}

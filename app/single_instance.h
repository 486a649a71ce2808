// Мерникс as one program per desktop session: the running window owns a
// well-known D-Bus name and answers three calls, Activate (raise the window),
// ShowConversion (the desktop search's result: the unit search's "5 фут"
// done from outside) and ShowSearch (the search's own row: the unit search
// opened with the phrase). A start that does not get the name hands over to
// the one that did and ends.
#pragma once

#include <QDBusContext>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <vector>

class TForm1;

namespace mernix {

// Whether a session bus can be reached without starting one. libdbus, and
// the parts of Qt that use it, would otherwise start a bus of their own
// ("autolaunch": dbus-launch and a dbus-daemon that outlive the window)
// when DISPLAY is set and there is none; this process then tells them
// there is none. Call before the application object exists.
bool useOnlyAnExistingSessionBus();

class SingleInstance : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "io.github.mernix.Mernix1")
public:
    enum class Claim { Taken, HeldByAnother, NoBus };

    SingleInstance();
    ~SingleInstance() override;

    // Asks for the name before any window is built, so that of two quick
    // starts only one builds its window. Calls reaching the name wait in
    // the event loop until the window is attached.
    Claim claim();
    bool registered() const { return registered_; }
    // The window the calls act on; calls that came before are done now.
    void attach(TForm1& window);

public slots:
    void Activate();
    // category 1..30, slot such as "H1:7", number as typed; anything else is
    // refused with a D-Bus error and changes nothing.
    void ShowConversion(int category, const QString& slot, const QString& number);
    // The same, raising the window with the X11 time of the user's action
    // (GNOME's result activation hands it over; 0 when unknown).
    void ShowConversion(int category, const QString& slot, const QString& number, uint timestamp);
    // The unit search (Ctrl+F) opened with the text, its best answer chosen;
    // a text longer than a phrase is refused with a D-Bus error.
    void ShowSearch(const QString& text);
    void ShowSearch(const QString& text, uint timestamp);

private:
    // Runs now with a window, or when it is attached.
    void withWindow(std::function<void(TForm1&)> action);
    static void raise(TForm1& window, uint timestamp = 0);

    // Cleared when the window goes, before this does.
    QPointer<TForm1> window_;
    std::vector<std::function<void(TForm1&)>> waiting_;
    bool registered_ = false;
};

// Raises the window that holds the name, waiting while it is still being
// built. False when it does not answer (it may have ended meanwhile).
bool handOverToRunningInstance();

}  // namespace mernix

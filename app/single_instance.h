// Мерникс as one program per desktop session: the running window takes a
// well-known D-Bus name and answers two calls, Activate (raise the window)
// and ShowConversion (the desktop search's result: the unit search's "5 фут"
// done from outside). A second start hands over to the first and ends.
#pragma once

#include <QDBusContext>
#include <QObject>
#include <QString>

class TForm1;

namespace mernix {

class SingleInstance : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "io.github.mernix.Mernix1")
public:
    // Takes the name on the session bus, when there is one.
    explicit SingleInstance(TForm1& window);
    ~SingleInstance() override;
    bool registered() const { return registered_; }

public slots:
    void Activate();
    // category 1..30, slot such as "H1:7", number as typed; anything else is
    // refused with a D-Bus error and changes nothing.
    void ShowConversion(int category, const QString& slot, const QString& number);

private:
    TForm1& window_;
    bool registered_ = false;
};

// When another Мерникс window holds the name, raises it and returns true:
// this start then ends. False without a bus or without another window.
bool handOverToRunningInstance();

}  // namespace mernix

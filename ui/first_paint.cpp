#include "first_paint.hpp"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace termwerk::ui {

namespace {

class FirstPaintWatch : public QObject {
public:
    explicit FirstPaintWatch(QWidget& window) : QObject(&window) { window.installEventFilter(this); }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            object->removeEventFilter(this);
            // Queued: the whole window is painted and handed to the screen
            // before the next event is taken.
            QTimer::singleShot(0, qApp, [] {
                std::printf("termwerk: erstes Bild gezeichnet\n");
                std::fflush(stdout);
                QApplication::exit(0);
            });
        }
        return false;
    }
};

}  // namespace

void ExitAfterFirstPaintIfAsked(QWidget& window)
{
    if (qEnvironmentVariableIntValue("TERMWERK_EXIT_AFTER_FIRST_PAINT") == 1)
        new FirstPaintWatch(window);
}

}  // namespace termwerk::ui

#include "exception_display.hpp"

#include <QApplication>
#include <QMessageBox>
#include <exception>

namespace termwerk::ui {

namespace {

ExceptionReporter& Reporter()
{
    static ExceptionReporter reporter;
    return reporter;
}

int guardDepth = 0;

struct DepthScope {
    DepthScope() { ++guardDepth; }
    ~DepthScope() { --guardDepth; }
    DepthScope(const DepthScope&) = delete;
    DepthScope& operator=(const DepthScope&) = delete;
};

void ShowInMessageBox(const QString& message)
{
    QMessageBox::critical(QApplication::activeWindow(), QStringLiteral("Termwerk"), message);
}

}  // namespace

void SetExceptionReporter(ExceptionReporter reporter) { Reporter() = std::move(reporter); }

void ShowCurrentException()
{
    QString message;
    try {
        throw;
    } catch (const std::exception& e) {
        message = QString::fromUtf8(e.what());
    } catch (...) {
        // Anything that is not a std::exception carries no text we can show.
    }
    if (Reporter())
        Reporter()(message);
    else
        ShowInMessageBox(message);
}

bool RunGuarded(const std::function<void()>& handler)
{
    if (!handler)
        return true;
    if (guardDepth > 0) {
        DepthScope nested;
        handler();
        return true;
    }
    try {
        DepthScope outermost;
        handler();
        return true;
    } catch (...) {
        // The depth is back to zero here, so a handler run while the message
        // box is open is guarded on its own.
        ShowCurrentException();
        return false;
    }
}

}  // namespace termwerk::ui

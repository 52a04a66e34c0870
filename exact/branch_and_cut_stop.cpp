// The handler that ends CBC's run once the caller no longer wants it, in a
// file of its own, built without run-time type information: a class derived
// from one of CBC's would otherwise refer to the base's type information, a
// variable in CBC's library, and the library is loaded on its first call,
// which reaches functions only (loader/on_demand.cmake). CBC neither casts
// nor asks the type of its event handlers.

#include <CbcEventHandler.hpp>

#include <atomic>

namespace termwerk::exact::detail {

namespace {

class StopWhenAsked : public CbcEventHandler {
public:
    explicit StopWhenAsked(const std::atomic<bool>* asked) : stop_(asked) {}
    using CbcEventHandler::event;
    CbcAction event(CbcEvent) override { return stop_->load() ? stop : noAction; }
    CbcEventHandler* clone() const override { return new StopWhenAsked(*this); }

private:
    const std::atomic<bool>* stop_;
};

}  // namespace

CbcEventHandler* NewStopHandler(const std::atomic<bool>* stop) { return new StopWhenAsked(stop); }

// Deleted here too, where no check of the sanitizer build reads the type
// information the handler does not have.
void DeleteStopHandler(CbcEventHandler* handler) { delete handler; }

}  // namespace termwerk::exact::detail

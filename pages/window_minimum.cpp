#include "window_minimum.hpp"

std::shared_ptr<const ExactResult> WindowMinimum::Of(const TruthFunction& f, Form form)
{
    if (!(f == function_)) {
        function_ = f;
        results_[0].reset();
        results_[1].reset();
    }
    auto& slot = results_[form == Form::Dnf ? 0 : 1];
    if (!slot) {
        // The library's own limits, the same for every page.
        slot = std::make_shared<const ExactResult>(MinimiseExact(f, form));
        ++computed_;
    }
    return slot;
}

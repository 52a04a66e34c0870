#include "window_minimum.hpp"

namespace termwerk::pages {

std::shared_ptr<const exact::ExactResult> WindowMinimum::Of(const exact::TruthFunction& f, exact::Form form)
{
    if (!(f == function_)) {
        function_ = f;
        results_[0].reset();
        results_[1].reset();
    }
    auto& slot = results_[form == exact::Form::Dnf ? 0 : 1];
    if (!slot) {
        // The library's own limits, the same for every page.
        slot = std::make_shared<const exact::ExactResult>(exact::MinimiseExact(f, form));
        ++computed_;
    }
    return slot;
}

}  // namespace termwerk::pages

#pragma once
// The proved minimum of the table's function, computed once per function
// and form and shared by every page that shows or uses it: the KV page
// draws it, the Lösungsweg page explains how it was found, and "Lösung
// prüfen" grades answers against it. Asked for another function, it forgets
// the one before, so it holds at most two results (DNF and KNF). No Qt.

#include <functional>
#include <memory>

#include "exact/function.hpp"
#include "exact/minimum.hpp"

namespace termwerk::pages {

// How a page asks for the minimum.
using MinimumSource =
    std::function<std::shared_ptr<const exact::ExactResult>(const exact::TruthFunction&, exact::Form)>;

class WindowMinimum {
public:
    // With the steps and the solution count.
    std::shared_ptr<const exact::ExactResult> Of(const exact::TruthFunction& f, exact::Form form);

    // How many times a minimum was computed; each function and form once.
    int Computed() const { return computed_; }

private:
    exact::TruthFunction function_;
    std::shared_ptr<const exact::ExactResult> results_[2];
    int computed_ = 0;
};

}  // namespace termwerk::pages

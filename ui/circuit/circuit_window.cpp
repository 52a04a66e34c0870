// The page "Schaltung" in the window: after "Mehrere Ausgänge", fed by the
// table's function and the window's shared minimum, told when "hasardfrei"
// is chosen on the KV page, and showing the outputs of "Mehrere Ausgänge"
// when that page asks.

#include <QCheckBox>
#include <QTabWidget>

#include "ui/Main_unit.hpp"
#include "ui/circuit/circuit_page.hpp"
#include "ui/kv/kv_page.hpp"
#include "ui/multi/multi_output_page.hpp"
#include "ui/steps/steps_page.hpp"
#include "ui/table_function.hpp"

namespace termwerk::ui {

void TForm1::CreateCircuitPage()
{
    QWidget* after = MultiPage ? MultiPage->parentWidget() : nullptr;
    if (!after) {
        auto* steps = findChild<StepsPage*>();
        after = steps ? steps->parentWidget() : nullptr;
    }
    auto* page = termwerk::ui::CreateCircuitPage(
        *TabbedNotebook1, after, [grid = StringGrid_DCBA] { return TableFunction(*grid); },
        [this](const exact::TruthFunction& f, exact::Form form) { return MinimumOf(f, form); });
    WatchTableFunction(*StringGrid_DCBA, page, [page] { page->FunctionChanged(); });
    if (auto* kv = findChild<KvPage*>()) {
        page->SetHazardFree(kv->HazardFreeBox->isChecked());
        connect(kv->HazardFreeBox, &QCheckBox::toggled, page, &termwerk::ui::CircuitPage::SetHazardFree);
    }
    if (MultiPage) {
        connect(MultiPage, &termwerk::ui::MultiOutputPage::CircuitRequested, page,
                [this, page](const std::vector<std::string>& input_names, const std::vector<std::string>& output_names,
                             const std::vector<exact::TruthFunction>& functions) {
                    page->ShowFunctions(input_names, output_names, functions);
                    TabbedNotebook1->setCurrentWidget(page);
                });
    }
}

}  // namespace termwerk::ui

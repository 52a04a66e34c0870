// The page "Schaltung" in the window: after "Lösungsweg", fed by the
// table's function and the window's shared minimum, and told when
// "hasardfrei" is chosen on the KV page.

#include <QCheckBox>
#include <QTabWidget>

#include "ui/Main_unit.hpp"
#include "ui/circuit/circuit_page.hpp"
#include "ui/kv/kv_page.hpp"
#include "ui/steps/steps_page.hpp"
#include "ui/table_function.hpp"

void TForm1::CreateCircuitPage()
{
    auto* steps = findChild<StepsPage*>();
    auto* page = termwerk::ui::CreateCircuitPage(
        *TabbedNotebook1, steps ? steps->parentWidget() : nullptr,
        [grid = StringGrid_DCBA] { return TableFunction(*grid); },
        [this](const TruthFunction& f, Form form) { return MinimumOf(f, form); });
    WatchTableFunction(*StringGrid_DCBA, page, [page] { page->FunctionChanged(); });
    if (auto* kv = findChild<KvPage*>()) {
        page->SetHazardFree(kv->HazardFreeBox->isChecked());
        connect(kv->HazardFreeBox, &QCheckBox::toggled, page, &termwerk::ui::CircuitPage::SetHazardFree);
    }
}

#include "Main_unit.hpp"

#include <QShowEvent>
#include <QTabWidget>

#include "controls/page_keys.hpp"
#include "exception_display.hpp"
#include "fonts.hpp"
#include "generators/examples.hpp"
#include "generators/random_function.hpp"
#include "exercise/exercise_page.hpp"
#include "kv/kv_page.hpp"
#include "minimise/minimise_run.hpp"
#include "multi/multi_output_page.hpp"
#include "minimise/report.hpp"
#include "table_function.hpp"

namespace termwerk::ui {

TForm1::TForm1(QWidget* parent) : QWidget(parent)
{
    LoadApplicationFonts();
    SetupForm();
    CreateTablePage();
    CreateKvPage(*TabbedNotebook1, *StringGrid_DCBA,
                 [this](const exact::TruthFunction& f, exact::Form form) { return MinimumOf(f, form); });
    CreateHelpPage();
    CreateStepsPage();
    const ExercisePage* exercise = CreateExercisePage(*TabbedNotebook1, Panel2->parentWidget());
    // Right after "Lösungsweg": the pages about a function, then those about
    // several outputs and the circuit that builds them.
    MultiPage = termwerk::ui::CreateMultiOutputPage(*TabbedNotebook1, exercise->parentWidget());
    CreateCircuitPage();
    BindEvents();
    CreateFileActions();
    AddPageKeys(*TabbedNotebook1);
    CentreOnScreen();

    TabbedNotebook1->setCurrentIndex(0);
}

std::shared_ptr<const exact::ExactResult> TForm1::MinimumOf(const exact::TruthFunction& f, exact::Form form)
{
    return Minimum.Of(f, form);
}

void TForm1::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The window frame is known once the window is shown: fitted again,
    // the whole window with its frame is on the screen.
    if (!event->spontaneous() && !shownOnce_) {
        shownOnce_ = true;
        CentreOnScreen();
    }
    // Spontaneous show events come from the window system (a restored
    // window); the form is shown by the program.
    if (!event->spontaneous())
        RunGuarded([this] { FormShow(this); });
}

void TForm1::FormShow(QObject*)
{
    // From "none" to three variables: the radio group reports the change and
    // its handler builds the first table.
    AnzahlVar_RadioGroup->SetItemIndex(2);
}

// Shows what a run held back however the run ends.
class TForm1::OutputHold {
public:
    explicit OutputHold(TForm1& form) : form_(form) { form_.HoldOutput(); }
    ~OutputHold() { form_.ShowHeldOutput(); }
    OutputHold(const OutputHold&) = delete;
    OutputHold& operator=(const OutputHold&) = delete;

private:
    TForm1& form_;
};

void TForm1::Minimieren_BitBtnClick(QObject*)
{
    const StringGrid::Update gridUpdate(*StringGrid_DCBA);
    const OutputHold outputHold(*this);
    minimise::RunMinimise(*this);
}

void TForm1::Beispiele_BitBtnClick(QObject*)
{
    const StringGrid::Update gridUpdate(*StringGrid_DCBA);
    generators::ShowNextExample(*this, ExampleIndex);
    GeneratedFunction = TableFunction(*StringGrid_DCBA);
}

void TForm1::BitBtn1Click(QObject*)
{
    const StringGrid::Update gridUpdate(*StringGrid_DCBA);
    generators::ShowRandomFunction(*this, Random);
    GeneratedFunction = TableFunction(*StringGrid_DCBA);
}

}  // namespace termwerk::ui

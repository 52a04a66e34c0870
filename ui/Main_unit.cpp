#include "Main_unit.hpp"

#include <QShowEvent>
#include <QTabWidget>

#include "exception_display.hpp"
#include "fonts.hpp"
#include "generators/examples.hpp"
#include "generators/random_function.hpp"
#include "minimise/minimise_run.hpp"
#include "minimise/report.hpp"

TForm1* Form1 = nullptr;

TForm1::TForm1(QWidget* parent) : QWidget(parent)
{
    LoadApplicationFonts();
    SetupForm();
    CreateTablePage();
    CreateHelpPage();
    CreateStepsPage();
    BindEvents();
    CentreOnScreen();

    TabbedNotebook1->setCurrentIndex(0);
    BuildSeparator();
}

void TForm1::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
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

void TForm1::Minimieren_BitBtnClick(QObject*)
{
    RunMinimise(*this);
}

void TForm1::Beispiele_BitBtnClick(QObject*)
{
    ShowNextExample(*this);
}

void TForm1::BitBtn1Click(QObject*)
{
    ShowRandomFunction(*this);
}

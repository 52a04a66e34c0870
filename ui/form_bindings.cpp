// Which handler serves which control's event.

#include "Main_unit.hpp"

namespace termwerk::ui {

// Each event is a callback member of its control, filled here with a lambda that passes the sender
// on to this window's method. The controls must exist by now, as their pointers are followed at
// once; whatever they were set to before this call reached no handler.
void TForm1::BindEvents()
{
    StringGrid_DCBA->OnClick = [this](QObject* s) { StringGrid_DCBAClick(s); };
    // The key is passed on by reference, here and in OnKeyUp, so that a change the handler makes
    // to it gets back to the grid.
    StringGrid_DCBA->OnKeyPress = [this](QObject* s, QChar& key) { StringGrid_DCBAKeyPress(s, key); };
    StringGrid_DCBA->OnKeyUp = [this](QObject* s, int& key, Qt::KeyboardModifiers shift) {
        StringGrid_DCBAKeyUp(s, key, shift);
    };
    StringGrid_DCBA->OnSetEditText = [this](QObject* s, int col, int row, const QString& value) {
        StringGrid_DCBASetEditText(s, col, row, value);
    };
    StringGrid_DCBA->OnMouseDown = [this](QObject* s) { StringGrid_DCBAMouseDown(s); };
    StringGrid_DCBA->OnMouseEnter = [this](QObject* s) { StringGrid_DCBAMouseEnter(s); };
    StringGrid_DCBA->OnMouseActivate = [this](QObject* s) { StringGrid_DCBAMouseActivate(s); };

    AnzahlVar_RadioGroup->OnClick = [this](QObject* s) { AnzahlVar_RadioGroupClick(s); };
    RadioGroup2->OnClick = [this](QObject* s) { RadioGroup2Click(s); };

    Minimieren_BitBtn->OnClick = [this](QObject* s) { Minimieren_BitBtnClick(s); };
    Beispiele_BitBtn->OnClick = [this](QObject* s) { Beispiele_BitBtnClick(s); };
    BitBtn1->OnClick = [this](QObject* s) { BitBtn1Click(s); };
    AusgabeClear_BitBtn->OnClick = [this](QObject* s) { AusgabeClear_BitBtnClick(s); };
}

}  // namespace termwerk::ui

// Keyboard entry into the output column: every accepted key lands in the
// last column and moves the entry one row down, so a whole column of ones
// and zeros can be typed without the mouse.

#include "Main_unit.hpp"
#include "controls/key_codes.hpp"

namespace termwerk::ui {

namespace {

// The keys that enter a cell: Enter, and 0 and 1 on the digit row or the keypad.
bool EntryKey(int key)
{
    return key == VirtualKey::Enter || key == VirtualKey::Digit(0) || key == VirtualKey::Digit(1) ||
           key == VirtualKey::NumpadDigit(0) || key == VirtualKey::NumpadDigit(1);
}

}  // namespace

void TForm1::StringGrid_DCBAKeyPress(QObject*, QChar& Key)
{
    StringGrid_DCBA->SetCol(StringGrid_DCBA->ColCount() - 1);
    if (Key != QLatin1Char('\r') && Key != QLatin1Char('0') && Key != QLatin1Char('1'))
        Key = QChar(0);
}

void TForm1::StringGrid_DCBAKeyUp(QObject*, int& Key, Qt::KeyboardModifiers)
{
    if (EntryKey(Key)) {
        const int lastDataRow = StringGrid_DCBA->RowCount() - 1;
        if (EntryRow < lastDataRow)
            ++EntryRow;
        // A smaller table since the last click leaves the entry row outside it.
        if (EntryRow > lastDataRow)
            EntryRow = lastDataRow;
        StringGrid_DCBA->SetRow(EntryRow);
    } else {
        Key = 0;
    }
}

void TForm1::StringGrid_DCBAClick(QObject*)
{
    StringGrid_DCBA->SetCol(StringGrid_DCBA->ColCount() - 1);
    EntryRow = StringGrid_DCBA->Row();
}

void TForm1::StringGrid_DCBASetEditText(QObject*, int ACol, int ARow, const QString&)
{
    const QString text = StringGrid_DCBA->Cell(ACol, ARow);
    if (!text.isEmpty())
        StringGrid_DCBA->SetCell(ACol, ARow, text.right(1));
}

// Bound so that the grid's mouse events have their handlers; there is nothing to do.
void TForm1::StringGrid_DCBAMouseDown(QObject*) {}
void TForm1::StringGrid_DCBAMouseEnter(QObject*) {}
void TForm1::StringGrid_DCBAMouseActivate(QObject*) {}

}  // namespace termwerk::ui

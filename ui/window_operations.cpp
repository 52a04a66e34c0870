// The window as the minimise run and the generators see it. Texts cross
// this border as UTF-8.

#include <QCheckBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <utility>

#include "Main_unit.hpp"

namespace termwerk::ui {

// Gives callers access to the grid, list, report and controls, converting text between UTF-8
// std::string and QString. List and report output goes straight to the widgets unless a hold is
// open; then it collects in held_ until ShowHeldOutput closes the outermost hold. Each HoldOutput
// therefore needs its own ShowHeldOutput, or the output stays buffered.
int TForm1::GridColCount() const { return StringGrid_DCBA->ColCount(); }

int TForm1::GridRowCount() const { return StringGrid_DCBA->RowCount(); }

std::string TForm1::CellText(int col, int row) const { return StringGrid_DCBA->Cell(col, row).toStdString(); }

void TForm1::SetCellText(int col, int row, const std::string& text)
{
    StringGrid_DCBA->SetCell(col, row, QString::fromStdString(text));
}

void TForm1::ClearList()
{
    // Lines held so far would be wiped anyway, so they are dropped; the flag makes the later flush
    // clear what the widget still shows.
    if (held_.depth > 0) {
        held_.listCleared = true;
        held_.list.clear();
        return;
    }
    ListBox1->clear();
}

void TForm1::AppendListLine(const std::string& line)
{
    if (held_.depth > 0)
        held_.list << QString::fromStdString(line);
    else
        ListBox1->addItem(QString::fromStdString(line));
}

void TForm1::ClearReport()
{
    if (held_.depth > 0) {
        held_.reportCleared = true;
        held_.report.clear();
        return;
    }
    AusgabeMemo->clear();
}

void TForm1::AppendReportLine(const std::string& line)
{
    if (held_.depth > 0)
        held_.report << QString::fromStdString(line);
    else
        AusgabeMemo->appendPlainText(QString::fromStdString(line));
}

void TForm1::HoldOutput() { ++held_.depth; }

void TForm1::ShowHeldOutput()
{
    // Holds nest: after two HoldOutput calls the first call here only lowers depth from 2 to 1,
    // and the second flushes. A call without a hold does nothing.
    if (held_.depth == 0 || --held_.depth > 0)
        return;
    // Takes the buffer and resets held_, so the next hold starts empty with both clear flags
    // unset.
    HeldOutput held = std::exchange(held_, HeldOutput());

    if (held.listCleared)
        ListBox1->clear();
    ListBox1->addItems(held.list);

    // As line-by-line appending would: a report shown to its end stays so.
    QScrollBar* scroll = AusgabeMemo->verticalScrollBar();
    // Must be read before the text changes, because new lines raise the maximum.
    const bool atEnd = held.reportCleared || scroll->value() == scroll->maximum();
    if (held.reportCleared)
        AusgabeMemo->setPlainText(held.report.join(QLatin1Char('\n')));
    else if (!held.report.isEmpty())
        AusgabeMemo->appendPlainText(held.report.join(QLatin1Char('\n')));
    if (atEnd)
        scroll->setValue(scroll->maximum());
}

void TForm1::ShowStatus(const std::string& text) { StatusBar1->SetSimpleText(QString::fromStdString(text)); }

bool TForm1::KnfChecked() const { return KNF_CheckBox->isChecked(); }

// The radio index counts from 0, so index 2 means 3 variables.
int TForm1::VariableCount() const { return AnzahlVar_RadioGroup->ItemIndex() + 1; }

void TForm1::SelectVariableCount(int n) { AnzahlVar_RadioGroup->SetItemIndex(n - 1); }

void TForm1::SetExamplesCaption(const std::string& caption)
{
    Beispiele_BitBtn->setText(QString::fromStdString(caption));
}

void TForm1::ClickMinimise() { Minimieren_BitBtn->Click(); }

void TForm1::RepaintWindow() { repaint(); }

}  // namespace termwerk::ui

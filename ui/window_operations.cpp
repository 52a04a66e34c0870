// The window as the minimise run and the generators see it. Texts cross
// this border as UTF-8.

#include <QCheckBox>
#include <QListWidget>
#include <QPlainTextEdit>

#include "Main_unit.hpp"

int TForm1::GridColCount() const
{
    return StringGrid_DCBA->ColCount();
}

int TForm1::GridRowCount() const
{
    return StringGrid_DCBA->RowCount();
}

std::string TForm1::CellText(int col, int row) const
{
    return StringGrid_DCBA->Cell(col, row).toStdString();
}

void TForm1::SetCellText(int col, int row, const std::string& text)
{
    StringGrid_DCBA->SetCell(col, row, QString::fromStdString(text));
}

void TForm1::ClearList()
{
    ListBox1->clear();
}

void TForm1::AppendListLine(const std::string& line)
{
    ListBox1->addItem(QString::fromStdString(line));
}

void TForm1::ClearReport()
{
    AusgabeMemo->clear();
}

void TForm1::AppendReportLine(const std::string& line)
{
    AusgabeMemo->appendPlainText(QString::fromStdString(line));
}

void TForm1::ShowStatus(const std::string& text)
{
    StatusBar1->SetSimpleText(QString::fromStdString(text));
}

bool TForm1::KnfChecked() const
{
    return KNF_CheckBox->isChecked();
}

int TForm1::VariableCount() const
{
    return AnzahlVar_RadioGroup->ItemIndex() + 1;
}

void TForm1::SelectVariableCount(int n)
{
    AnzahlVar_RadioGroup->SetItemIndex(n - 1);
}

void TForm1::SetExamplesCaption(const std::string& caption)
{
    Beispiele_BitBtn->setText(QString::fromStdString(caption));
}

void TForm1::ClickMinimise()
{
    Minimieren_BitBtn->Click();
}

void TForm1::RepaintWindow()
{
    repaint();
}

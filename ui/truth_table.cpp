// The truth table in the grid: built for the variable count and display
// mode, rebuilt when either changes, emptied by " Alles löschen".

#include <QListWidget>
#include <QPlainTextEdit>
#include <cctype>
#include <ctime>

#include "Main_unit.hpp"
#include "engine/row_terms.hpp"

namespace termwerk::ui {

void TForm1::BuildTable()
{
    StringGrid* grid = StringGrid_DCBA;
    const StringGrid::Update gridUpdate(*grid);
    const int n = AnzahlVar_RadioGroup->ItemIndex() + 1;
    const bool showLiterals = RadioGroup2->ItemIndex() == 1;

    // Only a new count empties the table, output column included; it must
    // happen while the grid still has the old count's shape.
    if (n != PrevVarCount)
        ClearTable();
    PrevVarCount = n;

    grid->SetColCount(n + 2);
    grid->SetRowCount((1 << n) + 1);

    for (int j = 1; j <= n; ++j)
        grid->SetCell(j, 0,
                      showLiterals ? QStringLiteral("2^%1").arg(n - j) : QStringLiteral(" ") + QChar(u'A' + (j - 1)));
    grid->SetCell(n + 1, 0, QStringLiteral(" Q"));
    grid->SetCell(0, 0, QStringLiteral("ZW"));
    const int dataRows = grid->RowCount() - 1;
    for (int r = 1; r <= dataRows; ++r)
        grid->SetCell(0, r, QString::asprintf("%3d", r - 1));

    engine::BuildRowTerms(RowTerms, n);
    for (int r = 1; r <= dataRows; ++r) {
        const engine::Term& term = RowTerms[static_cast<std::size_t>(r)];
        for (int j = 1; j <= n; ++j) {
            const char c = term[static_cast<std::size_t>(j - 1)];
            if (showLiterals)
                grid->SetCell(j, r, QStringLiteral(" ") + QLatin1Char(c));
            else
                grid->SetCell(
                    j, r, std::isupper(static_cast<unsigned char>(c)) ? QStringLiteral(" 1") : QStringLiteral(" 0"));
        }
    }

    grid->SetRow(1);
    grid->SetCol(n + 1);
    grid->SetFocus();
}

void TForm1::ClearTable()
{
    StringGrid* grid = StringGrid_DCBA;
    const StringGrid::Update gridUpdate(*grid);
    for (int r = 0; r < grid->RowCount(); ++r)
        for (int c = 0; c < grid->ColCount(); ++c)
            grid->SetCell(c, r, QString());
}

void TForm1::AnzahlVar_RadioGroupClick(QObject*)
{
    Random.Reseed(static_cast<unsigned>(std::time(nullptr)));
    BuildTable();
    ListBox1->clear();
}

void TForm1::RadioGroup2Click(QObject*) { BuildTable(); }

void TForm1::AusgabeClear_BitBtnClick(QObject*)
{
    ClearTable();
    BuildTable();
    ListBox1->clear();
    AusgabeMemo->clear();
}

}  // namespace termwerk::ui

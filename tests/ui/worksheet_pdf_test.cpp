// The PDF worksheet as a reader sees it, read back with poppler: each
// printed truth-table row holds the function, and the solution part names
// every minimal solution it counts.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <map>
#include <regex>
#include <sys/resource.h>

#include "exercise/worksheet.hpp"
#include "support/latex_run.hpp"
#include "ui/exercise/worksheet_pdf.hpp"
#include "window_fixture.hpp"

namespace termwerk::ui {

namespace {

struct Word {
    double x = 0;
    double y = 0;
    std::string text;
};

// The words of each page with their positions (pdftotext -bbox).
std::vector<std::vector<Word>> PdfWords(const std::filesystem::path& pdf)
{
    const std::filesystem::path html = pdf.parent_path() / (pdf.stem().string() + ".html");
    const std::string command = "pdftotext -bbox -enc UTF-8 '" + pdf.string() + "' '" + html.string() + "'";
    std::vector<std::vector<Word>> pages;
    if (std::system(command.c_str()) != 0)
        return pages;
    const std::string text = ReadFile(html);
    const std::regex item(
        R"re(<page |<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="[0-9.]+" yMax="([0-9.]+)">([^<]*)</word>)re");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), item); it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        if (!m[1].matched) {
            pages.emplace_back();
            continue;
        }
        // Words of one printed line share their bottom edge, whatever their size.
        pages.back().push_back({std::stod(m[1]), std::stod(m[3]), m[4]});
    }
    return pages;
}

// The table rows on a page: a row value followed on its line by n + 1
// cells, each 0, 1 or the free mark.
std::map<int, std::vector<std::string>> TableRows(const std::vector<Word>& words, int n)
{
    std::map<double, std::vector<Word>> lines;
    for (const Word& word : words)
        lines[std::round(word.y * 2) / 2].push_back(word);
    std::map<int, std::vector<std::string>> rows;
    const std::regex number("[0-9]+");
    for (auto& [y, line] : lines) {
        std::sort(line.begin(), line.end(), [](const Word& a, const Word& b) { return a.x < b.x; });
        for (std::size_t i = 0; i + static_cast<std::size_t>(n) + 1 < line.size(); ++i) {
            if (!std::regex_match(line[i].text, number))
                continue;
            std::vector<std::string> cells;
            for (std::size_t k = 1; k <= static_cast<std::size_t>(n) + 1; ++k)
                cells.push_back(line[i + k].text);
            const bool cellsOnly = std::all_of(cells.begin(), cells.end(),
                                               [](const std::string& c) { return c == "0" || c == "1" || c == "–"; });
            if (!cellsOnly)
                continue;
            rows[std::stoi(line[i].text)] = cells;
            i += static_cast<std::size_t>(n) + 1;
        }
    }
    return rows;
}

}  // namespace

class WorksheetPdfTest : public QObject {
    Q_OBJECT
private slots:
    void tableRowsHoldTheFunction_data();
    void tableRowsHoldTheFunction();
    void solutionsAreCountedAndPrinted();
    void aFailedSaveKeepsTheOldSheet();
};

void WorksheetPdfTest::tableRowsHoldTheFunction_data()
{
    QTest::addColumn<int>("seed");
    QTest::addColumn<int>("variables");
    QTest::addColumn<bool>("freeRows");
    QTest::newRow("two variables") << 3 << 2 << false;
    QTest::newRow("four, free rows") << 4711 << 4 << true;
    QTest::newRow("five") << 17 << 5 << false;
    QTest::newRow("six, free rows, four blocks") << 8 << 6 << true;
}

// Each exercise's page: every row of its table, read back by position, has
// the bits of its row value as inputs (A the highest) and the function's
// value as output. Reversed or shifted input columns do not pass.
void WorksheetPdfTest::tableRowsHoldTheFunction()
{
    QFETCH(int, seed);
    QFETCH(int, variables);
    QFETCH(bool, freeRows);
    if (!FindProgram("pdftotext"))
        QSKIP("pdftotext not installed");
    // One exercise to a page, so that each page holds one table.
    const exercise::Worksheet sheet =
        exercise::MakeWorksheet({static_cast<std::uint64_t>(seed), 1, variables, freeRows, exact::Form::Dnf});
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("blatt.pdf"));
    QVERIFY(SaveWorksheetPdf(sheet, path));
    const auto pages = PdfWords(path.toStdString());
    QVERIFY(!pages.empty());
    const exact::TruthFunction& f = sheet.entries[0].exercise.function;
    const auto rows = TableRows(pages[0], f.n);
    QCOMPARE(static_cast<int>(rows.size()), 1 << f.n);
    for (const auto& [v, cells] : rows) {
        for (int k = 0; k < f.n; ++k)
            QVERIFY2(cells[static_cast<std::size_t>(k)] == (((v >> (f.n - 1 - k)) & 1) != 0 ? "1" : "0"),
                     qPrintable(QStringLiteral("row %1, input %2").arg(v).arg(QChar('A' + k))));
        QVERIFY2(cells.back() == exercise::OutputText(f, v), qPrintable(QStringLiteral("row %1, output").arg(v)));
    }
}

// Exercise 2 of series 1 has two minimal solutions: the solution page says
// so and prints both; one with six shows three and says how many more.
void WorksheetPdfTest::solutionsAreCountedAndPrinted()
{
    if (!FindProgram("pdftotext"))
        QSKIP("pdftotext not installed");
    exercise::Worksheet sheet = exercise::MakeWorksheet({1, 2, 4, true, exact::Form::Dnf});
    sheet.entries.push_back(
        exercise::MakeWorksheetEntry({3, *exact::FunctionFromColumn("0111111111111110"), exact::Form::Dnf}));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("blatt.pdf"));
    QVERIFY(SaveWorksheetPdf(sheet, path));
    const std::string text = Squeezed(PdfText(path.toStdString()));
    const std::size_t solutions = text.find(Squeezed(sheet.solutionsTitle));
    QVERIFY(solutions != std::string::npos);
    for (const std::size_t i : {std::size_t{1}, std::size_t{2}}) {
        const exercise::WorksheetEntry& entry = sheet.entries[i];
        const std::size_t at = text.find(Squeezed(entry.summary), solutions);
        QVERIFY2(at != std::string::npos, entry.summary.c_str());
        for (const exercise::WorksheetSolution& solution : entry.solutions)
            QVERIFY2(text.find(Squeezed(solution.label + ": " + solution.expression), at) != std::string::npos,
                     solution.expression.c_str());
    }
    QCOMPARE(sheet.entries[1].solutionCount, std::string("2 minimale Lösungen"));
    QVERIFY(text.find(Squeezed("6 minimale Lösungen:"), solutions) != std::string::npos);
    QVERIFY(text.find(Squeezed("und 3 weitere."), solutions) != std::string::npos);
}

}  // namespace termwerk::ui

TERMWERK_UI_TEST_MAIN(WorksheetPdfTest)

namespace termwerk::ui {

// A save cut off by a full disk (here: a file-size limit far below the
// sheet's size) leaves the sheet saved before as it was, and no stray file.
void WorksheetPdfTest::aFailedSaveKeepsTheOldSheet()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("blatt.pdf"));
    const QByteArray old("%PDF-1.4 an older sheet\n");
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(old);
    }
    rlimit before{};
    QVERIFY(getrlimit(RLIMIT_FSIZE, &before) == 0);
    rlimit small = before;
    small.rlim_cur = 4096;
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    QVERIFY(setrlimit(RLIMIT_FSIZE, &small) == 0);
    const bool saved = SaveWorksheetPdf(exercise::MakeWorksheet({1, 4, 4, true, exact::Form::Dnf}), path);
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldHandler);
    QVERIFY(!saved);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), old);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("blatt.pdf")});
}

}  // namespace termwerk::ui

#include "worksheet_pdf_test.moc"

// The page "Schaltung" in the real window: it draws the table's function as
// a circuit of the chosen form, follows the table and the KV page's
// "hasardfrei", shows several outputs with shared gates, and writes each
// export so that the tools that read it accept it.

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <set>

#include "circuit/hdl_names.hpp"
#include "circuit/netlist.hpp"
#include "support/exact_builders.hpp"
#include "support/hdl_bench.hpp"
#include "support/latex_run.hpp"
#include "ui/circuit/circuit_page.hpp"
#include "ui/circuit/circuit_view.hpp"
#include "ui/kv/kv_page.hpp"
#include "window_fixture.hpp"

namespace termwerk::ui {

namespace circuit = termwerk::circuit;
using termwerk::ui::CircuitPage;

namespace {

CircuitPage& PageOf(TForm1& form)
{
    auto* page = form.findChild<CircuitPage*>();
    if (!page)
        qFatal("no circuit page");
    return *page;
}

void ShowPage(TForm1& form) { form.TabbedNotebook1->setCurrentWidget(&PageOf(form)); }

void WaitForCircuit(const CircuitPage& page) { QTRY_VERIFY_WITH_TIMEOUT(!page.Computing(), 60000); }

// The circuit's outputs, evaluated on every row, against the functions
// (free rows match anything); the first row where they differ, or -1.
int FirstWrongRow(const circuit::Netlist& netlist, const std::vector<exact::TruthFunction>& functions)
{
    for (int row = 0; row < (1 << netlist.Inputs()); ++row) {
        const std::vector<bool> values = circuit::Evaluate(netlist, row);
        for (std::size_t k = 0; k < functions.size(); ++k)
            if (!functions[k].free.Test(row) && values.at(k) != functions[k].ones.Test(row))
                return row;
    }
    return -1;
}

std::set<circuit::GateKind> KindsOf(const circuit::Netlist& netlist, circuit::Stage stage)
{
    std::set<circuit::GateKind> kinds;
    for (const circuit::Gate& gate : netlist.gates)
        if (gate.stage == stage)
            kinds.insert(gate.kind);
    return kinds;
}

int GatesOf(const circuit::Netlist& netlist, circuit::Stage stage)
{
    int count = 0;
    for (const circuit::Gate& gate : netlist.gates)
        count += gate.stage == stage ? 1 : 0;
    return count;
}

bool UsesNegatedInputs(const circuit::Netlist& netlist)
{
    for (const circuit::Gate& gate : netlist.gates)
        for (const circuit::Signal& input : gate.inputs)
            if (input.kind == circuit::Signal::Kind::NegatedInput)
                return true;
    return false;
}

// The simulator's lines against the functions, one line of outputs per row.
QString SimulationMismatch(const std::string& printed, const std::vector<exact::TruthFunction>& functions)
{
    const QStringList lines = QString::fromStdString(printed).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const int rows = 1 << functions.front().n;
    if (lines.size() != rows)
        return QStringLiteral("%1 lines for %2 rows").arg(lines.size()).arg(rows);
    for (int row = 0; row < rows; ++row)
        for (std::size_t k = 0; k < functions.size(); ++k) {
            const exact::TruthFunction& f = functions[k];
            const QChar expected = f.ones.Test(row) ? QLatin1Char('1') : QLatin1Char('0');
            if (!f.free.Test(row) && lines[row].at(static_cast<int>(k)) != expected)
                return QStringLiteral("row %1: %2").arg(row).arg(lines[row]);
        }
    return {};
}

}  // namespace

class CircuitPageTest : public QObject {
    Q_OBJECT
private slots:
    void pageSitsAfterStepsAndBeforeHelp();
    void drawsTheTablesFunctionWhenShown();
    void formsChangeTheGateKinds_data();
    void formsChangeTheGateKinds();
    void symbolsSwitchKeepsTheCircuit();
    void hazardFreeOnTheKvPageDrawsTheHazardFreeCover();
    void hazardFreeOfSevenVariablesIsComputedAway();
    void fullAdderIsOneCircuitForBothOutputs();
    void sharedTermIsOneGateForTwoOutputs();
    void tableChangeReplacesTheShownFunctions();
    void oneFunctionFromAnotherPageKeepsItsNames();
    void eightVariablesAreComputedAway();
    void exportsWriteWhatTheirToolsRead_data();
    void exportsWriteWhatTheirToolsRead();
    void failedWriteIsShownAndKeepsTheOldFile();
    void clipboardGetsThePictureOrTheShownText();
    void controlsAreNamedAndReachable();
};

void CircuitPageTest::pageSitsAfterStepsAndBeforeHelp()
{
    ShownWindow w;
    QTabWidget& tabs = *w.form->TabbedNotebook1;
    QStringList titles;
    for (int i = 0; i < tabs.count(); ++i)
        titles << tabs.tabText(i);
    const int page = static_cast<int>(titles.indexOf(QStringLiteral("Schaltung")));
    QVERIFY(page > titles.indexOf(QStringLiteral("Lösungsweg")));
    QVERIFY(page < titles.indexOf(QStringLiteral("Übung")));
    QCOMPARE(tabs.indexOf(&PageOf(*w.form)), page);
    ShowPage(*w.form);
    QCOMPARE(w.form->size(), QSize(912, 674));
    QCOMPARE(w.errors, QStringList());
}

void CircuitPageTest::drawsTheTablesFunctionWhenShown()
{
    ShownWindow w;
    TForm1& form = *w.form;
    CircuitPage& page = PageOf(form);
    Enter(*form.StringGrid_DCBA, {"@1", "1", "1", "1", "0", "0", "0", "1"});
    QVERIFY(page.OutOfDate());
    ShowPage(form);
    QVERIFY(!page.OutOfDate());
    QVERIFY(page.Shown().has_value());
    const circuit::Netlist& netlist = page.Shown()->netlist;
    QCOMPARE(netlist.input_names, (std::vector<std::string>{"A", "B", "C"}));
    QCOMPARE(netlist.outputs.size(), std::size_t{1});
    QCOMPARE(FirstWrongRow(netlist, {Fn("11100010")}), -1);
    // a*b + B*c: two products, an OR, the NOTs of A and C.
    const circuit::CircuitCost cost = circuit::Cost(netlist);
    QCOMPARE(page.GatesValue->text(), QString::number(cost.gates));
    QCOMPARE(page.GateInputsValue->text(), QString::number(cost.gate_inputs));
    QCOMPARE(page.LevelsValue->text(), QString::number(cost.levels));
    QCOMPARE(GatesOf(netlist, circuit::Stage::Term), 2);
    QVERIFY(page.NoteLabel->text().contains(QStringLiteral("DNF der Tabelle")));
    QCOMPARE(page.Picture->Layout(), page.Shown()->layout);

    // A change while the page is hidden waits for the page to be shown.
    form.TabbedNotebook1->setCurrentIndex(0);
    Enter(*form.StringGrid_DCBA, {"@1", "0"});
    QVERIFY(page.OutOfDate());
    ShowPage(form);
    QCOMPARE(FirstWrongRow(page.Shown()->netlist, {Fn("01100010")}), -1);
    // A change while it is shown (a file opened, a cell set from the KV
    // map) redraws it at once.
    StringGrid& grid = *form.StringGrid_DCBA;
    grid.SetCell(grid.ColCount() - 1, 8, QStringLiteral("1"));
    QVERIFY(!page.OutOfDate());
    QCOMPARE(FirstWrongRow(page.Shown()->netlist, {Fn("01100011")}), -1);
    QCOMPARE(w.errors, QStringList());
}

void CircuitPageTest::formsChangeTheGateKinds_data()
{
    using Kinds = std::set<circuit::GateKind>;
    using K = circuit::GateKind;
    QTest::addColumn<int>("form");
    QTest::addColumn<bool>("negated");
    QTest::addColumn<Kinds>("inverters");
    QTest::addColumn<Kinds>("terms");
    QTest::addColumn<Kinds>("outputs");

    QTest::newRow("UND-ODER") << 0 << false << Kinds{K::Not} << Kinds{K::And} << Kinds{K::Or};
    QTest::newRow("ODER-UND") << 1 << false << Kinds{K::Not} << Kinds{K::Or} << Kinds{K::And};
    QTest::newRow("NAND-NAND") << 2 << false << Kinds{K::Nand} << Kinds{K::Nand} << Kinds{K::Nand};
    QTest::newRow("NOR-NOR") << 3 << false << Kinds{K::Nor} << Kinds{K::Nor} << Kinds{K::Nor};
    QTest::newRow("NAND-NAND, negated inputs") << 2 << true << Kinds{} << Kinds{K::Nand} << Kinds{K::Nand};
    QTest::newRow("ODER-UND, negated inputs") << 1 << true << Kinds{} << Kinds{K::Or} << Kinds{K::And};
}

void CircuitPageTest::formsChangeTheGateKinds()
{
    QFETCH(int, form);
    QFETCH(bool, negated);
    QFETCH(std::set<circuit::GateKind>, inverters);
    QFETCH(std::set<circuit::GateKind>, terms);
    QFETCH(std::set<circuit::GateKind>, outputs);

    ShownWindow w;
    // Products and clauses of two literals and more, with negated ones.
    SetColumn(*w.form, QStringLiteral("1101110001001111"));
    CircuitPage& page = PageOf(*w.form);
    ShowPage(*w.form);
    page.FormBox->setCurrentIndex(form);
    if (negated)
        ClickIndicator(*page.NegatedInputsBox);
    QVERIFY(page.Shown().has_value());
    const circuit::Netlist& netlist = page.Shown()->netlist;
    QCOMPARE(static_cast<int>(netlist.form), static_cast<int>(circuit::GateForm{form}));
    QCOMPARE(netlist.negated_inputs, negated);
    QCOMPARE(KindsOf(netlist, circuit::Stage::Inverter), inverters);
    QCOMPARE(KindsOf(netlist, circuit::Stage::Term), terms);
    QCOMPARE(KindsOf(netlist, circuit::Stage::Output), outputs);
    QCOMPARE(UsesNegatedInputs(netlist), negated);
    QCOMPARE(FirstWrongRow(netlist, {Fn("1101110001001111")}), -1);
    // The picture is the netlist's layout, with a box per gate.
    QCOMPARE(page.Picture->Layout().boxes.size(), netlist.gates.size());
    QVERIFY(page.NoteLabel->text().contains(form % 2 == 0 ? QStringLiteral("DNF") : QStringLiteral("KNF")));
    QCOMPARE(w.errors, QStringList());
}

void CircuitPageTest::symbolsSwitchKeepsTheCircuit()
{
    ShownWindow w;
    SetColumn(*w.form, QStringLiteral("11100010"));
    CircuitPage& page = PageOf(*w.form);
    ShowPage(*w.form);
    const circuit::Netlist before = page.Shown()->netlist;
    QVERIFY(!page.PictureStyle().us_symbols);
    ClickIndicator(*page.UsSymbolsBox);
    QVERIFY(page.PictureStyle().us_symbols);
    QCOMPARE(page.Shown()->netlist, before);

    // The switch changes the painted shapes, not the picture's size.
    QImage pictures[2];
    for (const bool us : {false, true}) {
        termwerk::ui::CircuitPictureStyle style;
        style.us_symbols = us;
        const circuit::Layout& layout = page.Shown()->layout;
        QImage& image = pictures[us ? 1 : 0];
        image = QImage(termwerk::ui::CircuitPictureSize(layout, style).toSize(), QImage::Format_RGB32);
        QPainter painter(&image);
        termwerk::ui::PaintCircuit(painter, layout, style);
    }
    QCOMPARE(pictures[0].size(), pictures[1].size());
    QVERIFY(pictures[0] != pictures[1]);
    QCOMPARE(w.errors, QStringList());
}

void CircuitPageTest::hazardFreeOnTheKvPageDrawsTheHazardFreeCover()
{
    ShownWindow w;
    // B*c + A*C has a static hazard between the rows 6 and 7; A*B closes it.
    SetColumn(*w.form, QStringLiteral("00100111"));
    CircuitPage& page = PageOf(*w.form);
    ShowPage(*w.form);
    QCOMPARE(GatesOf(page.Shown()->netlist, circuit::Stage::Term), 2);
    QVERIFY(!page.Shown()->hazard_free);

    auto* kv = w.form->findChild<KvPage*>();
    w.form->TabbedNotebook1->setCurrentWidget(kv);
    ClickIndicator(*kv->HazardFreeBox);
    ShowPage(*w.form);
    WaitForCircuit(page);
    QVERIFY(page.Shown()->hazard_free);
    QCOMPARE(GatesOf(page.Shown()->netlist, circuit::Stage::Term), 3);
    QCOMPARE(FirstWrongRow(page.Shown()->netlist, {Fn("00100111")}), -1);
    QVERIFY(page.NoteLabel->text().contains(QStringLiteral("hasardfrei")));

    ClickIndicator(*kv->HazardFreeBox);
    QCOMPARE(GatesOf(page.Shown()->netlist, circuit::Stage::Term), 2);
    QCOMPARE(w.errors, QStringList());
}

void CircuitPageTest::hazardFreeOfSevenVariablesIsComputedAway()
{
    // A*B + a*C over seven variables: the consensus term B*C closes the
    // hazard between A*B and a*C.
    QString column;
    for (int row = 0; row < 128; ++row) {
        const bool a = row & 64, b = row & 32, c = row & 16;
        column += (a && b) || (!a && c) ? QLatin1Char('1') : QLatin1Char('0');
    }
    ShownWindow w;
    SetColumn(*w.form, column);
    auto* kv = w.form->findChild<KvPage*>();
    w.form->TabbedNotebook1->setCurrentWidget(kv);
    ClickIndicator(*kv->HazardFreeBox);
    CircuitPage& page = PageOf(*w.form);
    ShowPage(*w.form);
    if (page.Computing()) {
        QVERIFY(page.NoteLabel->text().contains(QStringLiteral("hasardfreie Form wird berechnet")));
        QVERIFY(!page.Shown().has_value());
    }
    WaitForCircuit(page);
    QVERIFY(page.Shown().has_value());
    QVERIFY(page.Shown()->hazard_free);
    QCOMPARE(GatesOf(page.Shown()->netlist, circuit::Stage::Term), 3);
    QCOMPARE(FirstWrongRow(page.Shown()->netlist, {Fn(column.toStdString())}), -1);
    QCOMPARE(w.errors, QStringList());
}

void CircuitPageTest::fullAdderIsOneCircuitForBothOutputs()
{
    ShownWindow w;
    CircuitPage& page = PageOf(*w.form);
    ShowPage(*w.form);
    const std::vector<exact::TruthFunction> adder = {Fn("01101001"), Fn("00010111")};
    page.ShowFunctions({"A", "B", "Ci"}, {"S", "Co"}, adder);
    WaitForCircuit(page);
    QVERIFY(page.Shown().has_value());
    const circuit::Netlist& netlist = page.Shown()->netlist;
    QCOMPARE(netlist.outputs.size(), std::size_t{2});
    QCOMPARE(netlist.outputs[0].name, std::string("S"));
    QCOMPARE(netlist.outputs[1].name, std::string("Co"));
    QCOMPARE(FirstWrongRow(netlist, adder), -1);
    // The sum's four minterms and the carry's three products: in the proved
    // shared minimum no product serves both, and the NOT gates are drawn once.
    QCOMPARE(GatesOf(netlist, circuit::Stage::Term), 7);
    QCOMPARE(GatesOf(netlist, circuit::Stage::Inverter), 3);
    QCOMPARE(termwerk::ui::SharedGates(netlist), 0);
    QVERIFY(page.NoteLabel->text().contains(QStringLiteral("2 Ausgängen")));

    // In every form.
    for (int form = 1; form < 4; ++form) {
        page.FormBox->setCurrentIndex(form);
        WaitForCircuit(page);
        QVERIFY(page.Shown().has_value());
        QCOMPARE(FirstWrongRow(page.Shown()->netlist, adder), -1);
    }
    QCOMPARE(w.errors, QStringList());
}

void CircuitPageTest::sharedTermIsOneGateForTwoOutputs()
{
    ShownWindow w;
    CircuitPage& page = PageOf(*w.form);
    // Q1 = A*B + C and Q2 = A*B + c share the product A*B.
    const std::vector<exact::TruthFunction> outputs = {Fn("01010111"), Fn("10101011")};
    page.ShowFunctions({"A", "B", "C"}, {"Q1", "Q2"}, outputs);
    QVERIFY(page.OutOfDate());
    ShowPage(*w.form);
    WaitForCircuit(page);
    QVERIFY(page.Shown().has_value());
    QCOMPARE(FirstWrongRow(page.Shown()->netlist, outputs), -1);
    QCOMPARE(termwerk::ui::SharedGates(page.Shown()->netlist), 1);
    QCOMPARE(GatesOf(page.Shown()->netlist, circuit::Stage::Term), 1);
    QVERIFY(page.NoteLabel->text().contains(QStringLiteral("1 Gatter der ersten Stufe dient mehreren Ausgängen")));
    QCOMPARE(w.errors, QStringList());
}

void CircuitPageTest::tableChangeReplacesTheShownFunctions()
{
    ShownWindow w;
    SetColumn(*w.form, QStringLiteral("11100010"));
    CircuitPage& page = PageOf(*w.form);
    ShowPage(*w.form);
    page.ShowFunctions({"A", "B", "C"}, {"S", "Co"}, {Fn("01101001"), Fn("00010111")});
    WaitForCircuit(page);
    // Leaving the page and coming back keeps them.
    w.form->TabbedNotebook1->setCurrentIndex(0);
    ShowPage(*w.form);
    QCOMPARE(page.Shown()->netlist.outputs.size(), std::size_t{2});

    w.form->TabbedNotebook1->setCurrentIndex(0);
    Enter(*w.form->StringGrid_DCBA, {"@7", "0"});
    ShowPage(*w.form);
    QCOMPARE(page.Shown()->netlist.outputs.size(), std::size_t{1});
    QCOMPARE(FirstWrongRow(page.Shown()->netlist, {Fn("11100000")}), -1);
    QCOMPARE(w.errors, QStringList());
}

void CircuitPageTest::oneFunctionFromAnotherPageKeepsItsNames()
{
    ShownWindow w;
    SetColumn(*w.form, QStringLiteral("11100010"));
    CircuitPage& page = PageOf(*w.form);
    ShowPage(*w.form);
    const int computed = w.form->Minimum.Computed();
    page.ShowFunctions({"x", "y"}, {"z"}, {Fn("0110")});
    QVERIFY(page.Shown().has_value());
    QCOMPARE(page.Shown()->netlist.input_names, (std::vector<std::string>{"x", "y"}));
    QCOMPARE(page.Shown()->netlist.outputs.front().name, std::string("z"));
    QCOMPARE(FirstWrongRow(page.Shown()->netlist, {Fn("0110")}), -1);
    QVERIFY(page.NoteLabel->text().contains(QStringLiteral("von z")));
    // The window's kept minimum stays the table's.
    QCOMPARE(w.form->Minimum.Computed(), computed);
    QCOMPARE(w.errors, QStringList());
}

void CircuitPageTest::eightVariablesAreComputedAway()
{
    ShownWindow w;
    CircuitPage& page = PageOf(*w.form);
    ShowPage(*w.form);
    const std::vector<exact::TruthFunction> outputs = {RandomFunction(8, 1, 0.1), RandomFunction(8, 2, 0.1)};
    std::vector<std::string> inputs;
    for (char c = 'A'; c <= 'H'; ++c)
        inputs.emplace_back(1, c);
    page.ShowFunctions(inputs, {"Q1", "Q2"}, outputs);
    // The shared minimum is searched on a worker thread; the page says so.
    if (page.Computing()) {
        QVERIFY(!page.Shown().has_value());
        QVERIFY(page.NoteLabel->text().contains(QStringLiteral("wird berechnet")));
        QVERIFY(!page.PngButton->isEnabled());
    }
    WaitForCircuit(page);
    QVERIFY(page.Shown().has_value());
    QCOMPARE(FirstWrongRow(page.Shown()->netlist, outputs), -1);
    QVERIFY(page.PngButton->isEnabled());
    QCOMPARE(w.errors, QStringList());
}

void CircuitPageTest::exportsWriteWhatTheirToolsRead_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("typed");  // the name typed into the dialog
    QTest::addColumn<QString>("written");
    QTest::addColumn<int>("form");

    QTest::newRow("PNG") << "PngButton"
                         << "bild"
                         << "bild.png" << 0;
    QTest::newRow("SVG") << "SvgButton"
                         << "bild.svg"
                         << "bild.svg" << 2;
    QTest::newRow("LaTeX") << "LatexButton"
                           << "schaltung"
                           << "schaltung.tex" << 3;
    QTest::newRow("Verilog, NAND-NAND") << "VerilogButton"
                                        << "s"
                                        << "s.v" << 2;
    QTest::newRow("Verilog, ODER-UND") << "VerilogButton"
                                       << "s.v"
                                       << "s.v" << 1;
    QTest::newRow("VHDL, NOR-NOR") << "VhdlButton"
                                   << "s"
                                   << "s.vhd" << 3;
}

void CircuitPageTest::exportsWriteWhatTheirToolsRead()
{
    QFETCH(QString, button);
    QFETCH(QString, typed);
    QFETCH(QString, written);
    QFETCH(int, form);

    ShownWindow w;
    const exact::TruthFunction f = Fn("1101110001001111");
    SetColumn(*w.form, QStringLiteral("1101110001001111"));
    CircuitPage& page = PageOf(*w.form);
    ShowPage(*w.form);
    page.FormBox->setCurrentIndex(form);
    QTemporaryDir dir;
    QStringList asked;
    page.Prompts.save_name = [&](QWidget*, const QString& title, const QString&, const QString&) {
        asked << title;
        return dir.filePath(typed);
    };
    QStringList faults;
    page.Prompts.fault = [&](QWidget*, const QString&, const QString& message) { faults << message; };
    const std::map<QString, QPushButton*> buttons = {
        {"PngButton", page.PngButton},         {"SvgButton", page.SvgButton},   {"LatexButton", page.LatexButton},
        {"VerilogButton", page.VerilogButton}, {"VhdlButton", page.VhdlButton},
    };
    QTest::mouseClick(buttons.at(button), Qt::LeftButton);
    QCOMPARE(asked.size(), 1);
    QCOMPARE(faults, QStringList());
    const QString path = dir.filePath(written);
    QVERIFY2(QFile::exists(path), qPrintable(path));
    const std::string text = ReadFile(path.toStdString());
    const circuit::Netlist& netlist = page.Shown()->netlist;

    if (button == QLatin1String("PngButton")) {
        const QImage image(path);
        QVERIFY(!image.isNull());
        QVERIFY(image.width() > 100 && image.height() > 100);
    } else if (button == QLatin1String("SvgButton")) {
        QXmlStreamReader svg(QString::fromStdString(text));
        int elements = 0;
        while (!svg.atEnd())
            elements += svg.readNext() == QXmlStreamReader::StartElement ? 1 : 0;
        QVERIFY2(!svg.hasError(), qPrintable(svg.errorString()));
        QVERIFY(elements > 10);
    } else if (button == QLatin1String("LatexButton")) {
        QCOMPARE(text, page.Latex());
        if (!FindProgram("pdflatex"))
            QSKIP("pdflatex (Debian: texlive-latex-base, texlive-pictures) is not installed");
        std::string log;
        const auto pdf = CompileLatex(text, log);
        QVERIFY2(pdf.has_value(), log.c_str());
        RemoveCompiled(*pdf);
    } else if (button == QLatin1String("VerilogButton")) {
        QCOMPARE(text, page.Verilog());
        if (!FindProgram("iverilog") || !FindProgram("vvp"))
            QSKIP("iverilog (Debian: iverilog) is not installed");
        const std::filesystem::path folder = FreshFolder("termwerk-page-verilog");
        WriteFile(folder / "bench.v", circuit::VerilogBench(netlist, circuit::VerilogNames(netlist).module));
        const std::string cd = "cd '" + folder.string() + "' && ";
        QCOMPARE(std::system((cd + "iverilog -o sim bench.v '" + path.toStdString() + "' > log.txt 2>&1").c_str()), 0);
        QCOMPARE(std::system((cd + "vvp -n sim > out.txt 2>&1").c_str()), 0);
        QCOMPARE(SimulationMismatch(ReadFile(folder / "out.txt"), {f}), QString());
        std::filesystem::remove_all(folder);
    } else {
        QCOMPARE(text, page.Vhdl());
        if (!FindProgram("ghdl"))
            QSKIP("ghdl (Debian: ghdl) is not installed");
        const std::filesystem::path folder = FreshFolder("termwerk-page-vhdl");
        WriteFile(folder / "bench.vhd", circuit::VhdlBench(netlist, circuit::VhdlNames(netlist).module));
        const std::string cd = "cd '" + folder.string() + "' && ";
        QCOMPARE(std::system((cd + "ghdl -a '" + path.toStdString() +
                              "' bench.vhd > log.txt 2>&1 && ghdl -e bench "
                              ">> log.txt 2>&1")
                                 .c_str()),
                 0);
        QCOMPARE(std::system((cd + "ghdl -r bench > out.txt 2>&1").c_str()), 0);
        QCOMPARE(SimulationMismatch(ReadFile(folder / "out.txt"), {f}), QString());
        std::filesystem::remove_all(folder);
    }
    QCOMPARE(w.errors, QStringList());
}

void CircuitPageTest::failedWriteIsShownAndKeepsTheOldFile()
{
    ShownWindow w;
    SetColumn(*w.form, QStringLiteral("0111"));
    CircuitPage& page = PageOf(*w.form);
    ShowPage(*w.form);
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("fehlt/s.v"));
    page.Prompts.save_name = [&](QWidget*, const QString&, const QString&, const QString&) { return missing; };
    QStringList faults;
    page.Prompts.fault = [&](QWidget*, const QString&, const QString& message) { faults << message; };
    QTest::mouseClick(page.VerilogButton, Qt::LeftButton);
    QCOMPARE(faults.size(), 1);
    QVERIFY(faults.front().startsWith(QStringLiteral("Die Datei „")));
    QVERIFY(!QFile::exists(missing));

    // A cancelled dialog writes nothing and says nothing.
    page.Prompts.save_name = [](QWidget*, const QString&, const QString&, const QString&) { return QString(); };
    QTest::mouseClick(page.VhdlButton, Qt::LeftButton);
    QCOMPARE(faults.size(), 1);
    QCOMPARE(w.errors, QStringList());
}

void CircuitPageTest::clipboardGetsThePictureOrTheShownText()
{
    ShownWindow w;
    SetColumn(*w.form, QStringLiteral("0111"));
    CircuitPage& page = PageOf(*w.form);
    ShowPage(*w.form);
    QClipboard& clipboard = *QApplication::clipboard();
    clipboard.clear();
    QTest::mouseClick(page.CopyButton, Qt::LeftButton);
    const QMimeData* picture = clipboard.mimeData();
    QVERIFY(picture && picture->hasImage());
    QVERIFY(!qvariant_cast<QImage>(picture->imageData()).isNull());
    QVERIFY(picture->data(QStringLiteral("image/svg+xml")).contains("<svg"));

    page.Views->setCurrentWidget(page.VerilogText);
    QTest::mouseClick(page.CopyButton, Qt::LeftButton);
    QCOMPARE(clipboard.text().toStdString(), page.Verilog());
    QVERIFY(clipboard.text().contains(QStringLiteral("module")));
    page.Views->setCurrentWidget(page.VhdlText);
    QTest::mouseClick(page.CopyButton, Qt::LeftButton);
    QCOMPARE(clipboard.text().toStdString(), page.Vhdl());
    QCOMPARE(page.VhdlText->toPlainText().toStdString(), page.Vhdl());
    QCOMPARE(w.errors, QStringList());
}

void CircuitPageTest::controlsAreNamedAndReachable()
{
    ShownWindow w;
    SetColumn(*w.form, QStringLiteral("0111"));
    CircuitPage& page = PageOf(*w.form);
    ShowPage(*w.form);
    const QList<QWidget*> controls = {page.FormBox,    page.NegatedInputsBox, page.UsSymbolsBox,  page.PngButton,
                                      page.SvgButton,  page.LatexButton,      page.VerilogButton, page.VhdlButton,
                                      page.CopyButton, page.Picture};
    for (QWidget* control : controls) {
        QVERIFY(control->focusPolicy() & Qt::TabFocus);
        const auto* button = qobject_cast<QAbstractButton*>(control);
        QVERIFY2(!control->accessibleName().isEmpty() || (button && !button->text().isEmpty()),
                 control->metaObject()->className());
    }
    QVERIFY(page.Picture->accessibleDescription().contains(QStringLiteral("Gatter")));
    // Tab from the form choice walks on through the switches.
    page.FormBox->setFocus();
    PressKey(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), page.NegatedInputsBox);
    PressKey(Qt::Key_Space);
    QVERIFY(page.Shown()->netlist.negated_inputs);
    QCOMPARE(w.errors, QStringList());
}

}  // namespace termwerk::ui

TERMWERK_UI_TEST_MAIN(CircuitPageTest)
#include "circuit_page_test.moc"

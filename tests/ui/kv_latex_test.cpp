// "Als LaTeX kopieren" on the page "KV-Diagramm": the clipboard gets the
// shown map with its loops as TikZ, and pdflatex takes it (where installed).

#include <QClipboard>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <cstdlib>
#include <vector>

#include "exercise/kv_tikz.hpp"
#include "support/latex_run.hpp"
#include "ui/kv/kv_model.hpp"
#include "ui/kv/kv_page.hpp"
#include "ui/kv/term_colours.hpp"
#include "window_fixture.hpp"

namespace termwerk::ui {

class KvLatexTest : public QObject {
    Q_OBJECT
private slots:
    void copiesTheShownMapAsTikz_data();
    void copiesTheShownMapAsTikz();
    void drawsEachLoopInTheWindowsColour();
};

void KvLatexTest::copiesTheShownMapAsTikz_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<bool>("knf");
    QTest::addColumn<QString>("expression");
    QTest::newRow("three, DNF") << "11100010" << false << "Q = (a*b)+(B*c)";
    QTest::newRow("three, KNF") << "11100010" << true << "Q = (b+c)*(a+B)";
    QTest::newRow("four, corners") << "1010000010100000" << false << "Q = (b*d)";
    QTest::newRow("eight") << QString(256, QLatin1Char('1')).replace(7, 1, QStringLiteral("0")) << false << "";
}

void KvLatexTest::copiesTheShownMapAsTikz()
{
    QFETCH(QString, column);
    QFETCH(bool, knf);
    QFETCH(QString, expression);
    ShownWindow w;
    TForm1& form = *w.form;
    auto* page = form.findChild<KvPage*>();
    QVERIFY(page);
    SetColumn(form, column);
    form.TabbedNotebook1->setCurrentWidget(page);
    if (knf)
        QTest::mouseClick(page->KnfButton, Qt::LeftButton);
    QApplication::clipboard()->clear();
    QTest::mouseClick(page->LatexButton, Qt::LeftButton);
    const QString latex = QApplication::clipboard()->text();
    QVERIFY(latex.contains(QStringLiteral("\\begin{tikzpicture}")));
    QVERIFY(latex.contains(QStringLiteral("\\end{tikzpicture}")));
    if (!expression.isEmpty())
        QVERIFY2(latex.startsWith(QStringLiteral("% ") + expression), qPrintable(latex.left(80)));
    // One outline command per loop part at least: one per shown term.
    QVERIFY(latex.count(QStringLiteral("line width=1.2pt")) >= static_cast<int>(page->Model().Terms().size()));
    if (FindProgram("pdflatex")) {
        std::string log;
        const auto pdf = CompileLatex(TikzDocument(latex.toStdString()), log);
        QVERIFY2(pdf, log.c_str());
        RemoveCompiled(*pdf);
    }
    QCOMPARE(w.errors, QStringList());
}

// The picture and the window take a loop's colour from one palette: the same
// RGB for each of the first ten loops, and past them the window's hue walk
// converted by Qt agrees with the picture's own conversion to a unit.
void KvLatexTest::drawsEachLoopInTheWindowsColour()
{
    exact::TruthFunction f;
    f.n = 4;
    std::vector<exact::Cube> loops;
    for (int v = 0; v < 16; ++v) {
        f.ones.Set(v);
        loops.push_back(exact::Cube{0x0f, static_cast<std::uint8_t>(v)});
    }
    const QString picture = QString::fromStdString(exercise::KvTikzPicture(f, loops));
    const QRegularExpression draw(QStringLiteral("\\\\draw\\[color=\\{rgb,255:red,(\\d+);green,(\\d+);blue,(\\d+)\\}"));
    QList<QColor> drawn;
    for (auto it = draw.globalMatch(picture); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        drawn << QColor(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    }
    QCOMPARE(drawn.size(), 16);
    for (int i = 0; i < drawn.size(); ++i) {
        const QColor window = TermColour(i).toRgb();
        const int slack = i < 10 ? 0 : 1;
        QVERIFY2(std::abs(drawn[i].red() - window.red()) <= slack &&
                     std::abs(drawn[i].green() - window.green()) <= slack &&
                     std::abs(drawn[i].blue() - window.blue()) <= slack,
                 qPrintable(QStringLiteral("loop %1: %2 in the picture, %3 in the window")
                                .arg(i)
                                .arg(drawn[i].name(), window.name())));
    }
}

}  // namespace termwerk::ui

TERMWERK_UI_TEST_MAIN(KvLatexTest)
#include "kv_latex_test.moc"

// "Als LaTeX kopieren" on the page "KV-Diagramm": the clipboard gets the
// shown map with its loops as TikZ, and pdflatex takes it (where installed).

#include <QClipboard>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "exercise/kv_tikz.hpp"
#include "support/latex_run.hpp"
#include "ui/kv/kv_model.hpp"
#include "ui/kv/kv_page.hpp"
#include "window_fixture.hpp"

class KvLatexTest : public QObject {
    Q_OBJECT
private slots:
    void copiesTheShownMapAsTikz_data();
    void copiesTheShownMapAsTikz();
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

TERMWERK_UI_TEST_MAIN(KvLatexTest)
#include "kv_latex_test.moc"

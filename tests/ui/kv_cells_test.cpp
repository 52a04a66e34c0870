// The cells of every KV map come from one painter: the KV page's map and
// the exercise map (which the worksheets print) show the same pixels for
// the same function, and on both the small row values stay readable under
// any number of loops.

#include <QImage>
#include <QPainter>
#include <QTest>

#include "exact/cube.hpp"
#include "ui/exercise/exercise_paint.hpp"
#include "ui/kv/kv_model.hpp"
#include "ui/kv/kv_picture.hpp"
#include "ui/kv/term_colours.hpp"
#include "window_fixture.hpp"

namespace termwerk::ui {

namespace {

constexpr int kSide = 480;

QImage Blank()
{
    QImage image(kSide, kSide, QImage::Format_ARGB32);
    image.fill(Qt::white);
    return image;
}

KvGeometry GeometryFor(int n) { return MapGeometry(pages::MakeKvLayout(n), QRectF(0, 0, kSide, kSide)); }

// The KV page's map with `loops` terms each over the whole map.
QImage KvPageMap(const exact::TruthFunction& f, exact::Form form, int loops)
{
    KvModel model;
    std::vector<KvTerm> terms;
    for (int i = 0; i < loops; ++i)
        terms.push_back({exact::Cube{}, QStringLiteral("1"), TermColour(i)});
    model.SetMap(f, form, terms);
    QImage image = Blank();
    QPainter p(&image);
    PaintKvMap(p, model, GeometryFor(f.n));
    return image;
}

// The exercise map with `loops` loops each over the whole map.
QImage ExerciseMap(const exact::TruthFunction& f, exact::Form form, int loops)
{
    ExerciseMapPicture picture;
    picture.function = f;
    picture.form = form;
    for (int i = 0; i < loops; ++i)
        picture.loops.push_back(exact::RowSet::All(f.n));
    QImage image = Blank();
    QPainter p(&image);
    PaintExerciseMap(p, GeometryFor(f.n), picture);
    return image;
}

// Pixels that differ between two images inside a rectangle, or in all of it.
int Differing(const QImage& a, const QImage& b, QRect area = {})
{
    if (area.isNull())
        area = a.rect();
    int differing = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            differing += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
    return differing;
}

// The ink of the row values: in each value's rectangle, the pixels the text
// darkens on a map without loops must keep their colour, near enough for
// the glyphs' soft edges, on the map with loops.
int InkCovered(const QImage& plain, const QImage& looped, const KvGeometry& g)
{
    int covered = 0;
    for (int r = 0; r < g.layout.rows; ++r)
        for (int c = 0; c < g.layout.columns; ++c) {
            const QRect area = KvRowValueRect(g, r, c).toAlignedRect() & plain.rect();
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x) {
                    const QColor ink = plain.pixelColor(x, y);
                    if (qGray(ink.rgb()) >= 0xa0)
                        continue;
                    const QColor seen = looped.pixelColor(x, y);
                    const int drift = std::max({std::abs(ink.red() - seen.red()), std::abs(ink.green() - seen.green()),
                                                std::abs(ink.blue() - seen.blue())});
                    covered += drift > 40 ? 1 : 0;
                }
        }
    return covered;
}

}  // namespace

class KvCellsTest : public QObject {
    Q_OBJECT
private slots:
    void everyMapPaintsTheSameCells_data();
    void everyMapPaintsTheSameCells();
    void rowValuesStayReadableUnderLoops_data();
    void rowValuesStayReadableUnderLoops();
};

void KvCellsTest::everyMapPaintsTheSameCells_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<int>("form");
    QTest::newRow("four variables, free rows, DNF") << "1-10011-1011--00" << 0;
    QTest::newRow("four variables, free rows, KNF") << "1-10011-1011--00" << 1;
    QTest::newRow("two variables") << "0110" << 0;
    QTest::newRow("six variables, small cells") << (QStringLiteral("1-0") + QString(61, QLatin1Char('1'))) << 0;
}

// Cell fills, free cells, values and their greys, fonts and row values: one
// function on both maps, no loops, gives the same picture.
void KvCellsTest::everyMapPaintsTheSameCells()
{
    QFETCH(QString, column);
    QFETCH(int, form);
    const exact::TruthFunction f = *exact::FunctionFromColumn(column.toStdString());
    const exact::Form shown = form == 0 ? exact::Form::Dnf : exact::Form::Knf;
    QCOMPARE(Differing(KvPageMap(f, shown, 0), ExerciseMap(f, shown, 0)), 0);
}

void KvCellsTest::rowValuesStayReadableUnderLoops_data()
{
    QTest::addColumn<bool>("exercise");
    QTest::addColumn<int>("variables");
    QTest::newRow("KV page, four variables") << false << 4;
    QTest::newRow("exercise, four variables") << true << 4;
    QTest::newRow("exercise, three variables") << true << 3;
    QTest::newRow("exercise, six variables") << true << 6;
}

// Four loops round the whole map run at four depths through the corners
// where the row values are written; none of them covers a value's ink.
void KvCellsTest::rowValuesStayReadableUnderLoops()
{
    QFETCH(bool, exercise);
    QFETCH(int, variables);
    exact::TruthFunction f;
    f.n = variables;
    f.ones = exact::RowSet::All(variables);
    const auto paint = exercise ? ExerciseMap : KvPageMap;
    const QImage plain = paint(f, exact::Form::Dnf, 0);
    const QImage looped = paint(f, exact::Form::Dnf, 4);
    // The loops run through the rectangles of the row values.
    const KvGeometry g = GeometryFor(variables);
    int under = 0;
    for (int r = 0; r < g.layout.rows; ++r)
        for (int c = 0; c < g.layout.columns; ++c)
            under += Differing(plain, looped, KvRowValueRect(g, r, c).toAlignedRect() & plain.rect());
    QVERIFY(under > 0);
    QCOMPARE(InkCovered(plain, looped, g), 0);
}

}  // namespace termwerk::ui

TERMWERK_UI_TEST_MAIN(KvCellsTest)
#include "kv_cells_test.moc"

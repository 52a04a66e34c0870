/*
 * Lays a worksheet out on A4 pages, first the exercises, then their solutions. PaintWorksheetPdf
 * cuts each page into equal slots and hands each to Task or Solution. These stack their text
 * downwards with Paragraph, whose returned height moves `y` on, and give the room left over to
 * Map. Everything goes through one painter, so each step sets the font it needs. SaveWorksheetPdf
 * collects the bytes in memory and writes the file only after the painting has succeeded.
 */
#include "worksheet_pdf.hpp"

#include <QBuffer>
#include <QFile>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <string>
#include <vector>

#include "exercise/worksheet.hpp"
#include "files/whole_file.hpp"
#include "ui/exercise/exercise_paint.hpp"
#include "ui/fonts.hpp"

namespace termwerk::ui {

namespace {

// At 72 dots per inch a unit is a point.
constexpr int kResolution = 72;
// Solutions two to a page; exercises too, but one of five or six variables
// fills a page with its table.
constexpr int kPerPage = 2;
int TasksPerPage(int variables) { return variables >= 5 ? 1 : kPerPage; }

QString Q(const std::string& text) { return QString::fromStdString(text); }

// Draws wrapped text at the top of `area` and returns its height.
double Paragraph(QPainter& p, const QRectF& area, const QString& text, const QFont& font)
{
    // The font comes first because boundingRect measures with the painter's current one. The
    // height returned is that of the wrapped text, not of `area`, so the next paragraph can follow
    // directly below.
    p.setFont(font);
    const QRectF bounds = p.boundingRect(area, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
    p.drawText(area, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
    return bounds.height();
}

// The truth table in blocks of 16 rows side by side; returns its size.
// Six variables take four blocks: a smaller font keeps them on the page.
QSizeF TruthTable(QPainter& p, QPointF at, const exact::TruthFunction& f)
{
    const QFont font = NamedFont(FontFamily::Tahoma, f.n >= 6 ? 10 : 12);
    const QFontMetricsF metrics(font);
    p.setFont(font);
    const double line = metrics.height() + 2;
    const double digit = metrics.horizontalAdvance(QStringLiteral("0")) + (f.n >= 6 ? 6 : 9);
    const double rowColumn = metrics.horizontalAdvance(QStringLiteral("00")) + 12;
    // One column for the row number, one for each variable and one for Q; the last 6 units are the
    // gap to the next block, which is why the line under the header stops 6 short.
    const double blockWidth = rowColumn + digit * (f.n + 1) + 6;
    double x = at.x();
    double bottom = at.y();
    for (const auto& block : exercise::TableBlocks(f.n)) {
        double y = at.y();
        for (int k = 0; k < f.n; ++k)
            p.drawText(QRectF(x + rowColumn + k * digit, y, digit, line), Qt::AlignCenter, QString(QChar('A' + k)));
        p.drawText(QRectF(x + rowColumn + f.n * digit, y, digit, line), Qt::AlignCenter, QStringLiteral("Q"));
        y += line;
        // The end is reckoned before the rows are drawn so that the two upright lines can span
        // them: a block of 16 rows reaches 17 lines below the table's top, the header included.
        const double end = y + line * static_cast<double>(block.size());
        p.drawLine(QPointF(x, y), QPointF(x + blockWidth - 6, y));
        p.drawLine(QPointF(x + rowColumn - 2, at.y()), QPointF(x + rowColumn - 2, end));
        p.drawLine(QPointF(x + rowColumn + f.n * digit, at.y()), QPointF(x + rowColumn + f.n * digit, end));
        for (const int v : block) {
            p.drawText(QRectF(x, y, rowColumn - 6, line), Qt::AlignRight | Qt::AlignVCenter, QString::number(v));
            // Cell k goes into column k of the header, so the cells have to come in its order: the
            // variables from A on, then Q.
            const std::vector<std::string> cells = exercise::TableRowCells(f, v);
            for (std::size_t k = 0; k < cells.size(); ++k)
                p.drawText(QRectF(x + rowColumn + static_cast<double>(k) * digit, y, digit, line), Qt::AlignCenter,
                           Q(cells[k]));
            y += line;
        }
        // Each block starts again at the table's top, one block width further right; `bottom`
        // keeps the lowest end of them.
        x += blockWidth;
        bottom = std::max(bottom, y);
    }
    // The width includes the gap after the last block.
    return {x - at.x(), bottom - at.y()};
}

// `loops` decides two things: null paints an empty map to be filled in, anything else the values
// and a loop for each cube. An empty list therefore still shows the values.
void Map(QPainter& p, const QRectF& area, const exercise::Exercise& exercise, const std::vector<exact::Cube>* loops)
{
    ExerciseMapPicture picture;
    picture.function = exercise.function;
    picture.form = exercise.form;
    picture.values = loops != nullptr;
    if (loops)
        for (const exact::Cube& cube : *loops)
            picture.loops.push_back(cube.Rows(picture.function.n));
    const KvGeometry geometry = MapGeometry(pages::MakeKvLayout(picture.function.n), area);
    PaintExerciseMap(p, geometry, picture);
}

void Task(QPainter& p, const QRectF& area, const exercise::WorksheetEntry& entry)
{
    double y = area.top();
    y += Paragraph(p, QRectF(area.left(), y, area.width(), 30), Q(entry.heading),
                   NamedFont(FontFamily::Tahoma, 20, true)) +
         4;
    y += Paragraph(p, QRectF(area.left(), y, area.width(), 60), Q(entry.task), NamedFont(FontFamily::Tahoma, 14)) + 8;
    const QSizeF table = TruthTable(p, QPointF(area.left(), y), entry.exercise.function);
    // The map beside the table where there is room for it, else below.
    constexpr double kMapRoom = 220;
    // A4 less its margins is about 510 units wide, so a table of up to about 290 keeps the map at
    // its side; a wider one pushes it below, where it gets the full width but only the height that
    // is left.
    if (area.width() - table.width() >= kMapRoom)
        Map(p, QRectF(area.left() + table.width() + 8, y, area.width() - table.width() - 8, area.bottom() - y),
            entry.exercise, nullptr);
    else
        Map(p, QRectF(area.left(), y + table.height() + 8, area.width(), area.bottom() - y - table.height() - 8),
            entry.exercise, nullptr);
}

// How many minimal solutions there are, the printed ones each with its
// expression and its loops on a map of its own, side by side, and how many
// more.
void Solution(QPainter& p, const QRectF& area, const exercise::WorksheetEntry& entry)
{
    double y = area.top();
    y += Paragraph(p, QRectF(area.left(), y, area.width(), 30), Q(entry.heading),
                   NamedFont(FontFamily::Tahoma, 20, true)) +
         4;
    y +=
        Paragraph(p, QRectF(area.left(), y, area.width(), 20), Q(entry.summary), NamedFont(FontFamily::Tahoma, 13)) + 4;
    // The expressions are all written before the first map, so that the maps start at one height
    // however many lines the expressions wrap to.
    for (const exercise::WorksheetSolution& solution : entry.solutions) {
        // With the label "X" and the expression "A" this prints "X: A"; without a label it prints
        // "A" alone.
        const std::string line = (solution.label.empty() ? std::string() : solution.label + ": ") + solution.expression;
        y += Paragraph(p, QRectF(area.left(), y, area.width(), 60), Q(line), NamedFont(FontFamily::Tahoma, 14)) + 2;
    }
    if (!entry.further.empty())
        y += Paragraph(p, QRectF(area.left(), y, area.width(), 20), Q(entry.further),
                       NamedFont(FontFamily::Tahoma, 13)) +
             2;
    y += 6;
    // Each solution gets an equal share: two on a width of 510 have 255 each, of which the map
    // takes 247 and leaves 8 as a gap.
    const double width = area.width() / static_cast<double>(entry.solutions.size());
    for (std::size_t i = 0; i < entry.solutions.size(); ++i) {
        const exercise::WorksheetSolution& solution = entry.solutions[i];
        const double left = area.left() + width * static_cast<double>(i);
        double top = y;
        if (!solution.label.empty())
            top +=
                Paragraph(p, QRectF(left, y, width, 20), Q(solution.label), NamedFont(FontFamily::Tahoma, 12, true)) +
                2;
        Map(p, QRectF(left, top, width - 8, area.bottom() - top), entry.exercise, &solution.cover);
    }
}

bool PaintWorksheetPdf(const exercise::Worksheet& sheet, QIODevice& device)
{
    QPdfWriter writer(&device);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    writer.setResolution(kResolution);
    writer.setTitle(Q(sheet.title));
    writer.setCreator(QStringLiteral("Termwerk"));
    // Declared after the writer, so that the painter is gone before the device it paints on.
    QPainter p;
    if (!p.begin(&writer))
        return false;
    p.setPen(Qt::black);
    // The writer's width and height leave out the margins, and its origin lies inside them, so the
    // page starts at 0, 0.
    const QRectF page(0, 0, writer.width(), writer.height());
    const int count = static_cast<int>(sheet.entries.size());

    // The title stands above the first page of exercises and of solutions.
    const auto title = [&](const std::string& text, const std::string& caption) {
        double y = Paragraph(p, page, Q(text), NamedFont(FontFamily::Tahoma, 26, true)) + 4;
        if (!caption.empty())
            y += Paragraph(p, page.adjusted(0, y, 0, 0), Q(caption), NamedFont(FontFamily::Tahoma, 14)) + 4;
        return y + 8;
    };
    // The first entry sets the number of exercises per page for the whole sheet. Without entries
    // the loops below paint nothing, so the 4 has no effect then.
    const int variables = sheet.entries.empty() ? 4 : sheet.entries.front().exercise.function.n;
    for (int part = 0; part < 2; ++part) {
        const bool solutions = part == 1;
        const int perPage = solutions ? kPerPage : TasksPerPage(variables);
        for (int first = 0; first < count; first += perPage) {
            // The writer begins with a page already open, so the very first page asks for none.
            // The solutions start on a new page even if the last page of exercises is half empty.
            if (part > 0 || first > 0)
                writer.newPage();
            double top = 0;
            if (first == 0)
                top = solutions ? title(sheet.solutionsTitle, "") : title(sheet.title, sheet.caption);
            // The title shortens the slots of its own page only. Without one, a page of about 757
            // units gives two slots of some 378, each ending 12 early to keep the neighbours
            // apart.
            const double height = (page.height() - top) / perPage;
            for (int i = first; i < std::min(count, first + perPage); ++i) {
                const QRectF area(page.left(), top + height * (i - first), page.width(), height - 12);
                const exercise::WorksheetEntry& entry = sheet.entries[static_cast<std::size_t>(i)];
                if (solutions)
                    Solution(p, area, entry);
                else
                    Task(p, area, entry);
            }
        }
    }
    return p.end();
}

}  // namespace

// Made in memory and written whole, so that a failed save leaves an older
// sheet of the same name as it was.
bool SaveWorksheetPdf(const exercise::Worksheet& sheet, const QString& path)
{
    QByteArray pdf;
    QBuffer buffer(&pdf);
    // Painting is not tried when the buffer did not open, and either failure returns before the
    // file is touched.
    if (!buffer.open(QIODevice::WriteOnly) || !PaintWorksheetPdf(sheet, buffer))
        return false;
    buffer.close();
    // WriteWholeFile's result counts as true on failure, hence the negation. The path is passed in
    // the encoding Qt uses for file names.
    return !files::WriteWholeFile(QFile::encodeName(path).toStdString(),
                                  std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())));
}

}  // namespace termwerk::ui

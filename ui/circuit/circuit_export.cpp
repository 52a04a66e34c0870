// The shown circuit written out: the picture as PNG or SVG (the same
// painting as on the page), and the circuit library's texts for LaTeX,
// Verilog and VHDL; each file is made in memory first and written as the
// window writes every file (files/whole_file.hpp), so a failed write keeps
// the old file.

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QPlainTextEdit>
#include <QSvgGenerator>
#include <QTabWidget>

#include "circuit/circuitikz.hpp"
#include "circuit/summary.hpp"
#include "circuit/verilog.hpp"
#include "circuit/vhdl.hpp"
#include "files/whole_file.hpp"
#include "text/quoted.hpp"
#include "ui/circuit/circuit_page.hpp"

namespace termwerk::ui {

namespace {

// Returns an empty string on success, otherwise a finished sentence for the user; the save
// functions below pass it on unchanged. The file is opened under the system's encoding of the
// name, while the message quotes the name as UTF-8, with room for 200 characters because a path
// often passes the default of 32.
QString Write(const QString& path, std::string_view bytes)
{
    const std::optional<files::FileProblem> problem =
        files::WriteWholeFile(QFile::encodeName(path).toStdString(), bytes);
    if (!problem)
        return {};
    return QStringLiteral("Die Datei %1 ließ sich nicht schreiben: %2.")
        .arg(QString::fromStdString(text::QuotedGerman(path.toStdString(), 200)),
             QString::fromStdString(files::WriteProblemCause(*problem)));
}

// An empty array means that painting could not begin or end; SaveImage relies on this to tell a
// failure.
QByteArray SvgBytes(const circuit::Layout& layout, const CircuitPictureStyle& style, const QString& summary)
{
    const QSizeF size = CircuitPictureSize(layout, style);
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&bytes);
    svg.setSize(size.toSize());
    // The size above is rounded to whole units; the view box keeps the exact one, so the
    // painting's coordinates still fit.
    svg.setViewBox(QRectF(QPointF(0, 0), size));
    svg.setTitle(QStringLiteral("Schaltung"));
    svg.setDescription(summary);
    QPainter painter;
    if (!painter.begin(&svg))
        return {};
    PaintCircuit(painter, layout, style);
    // The generator completes the document only when painting ends, so the bytes must not be read
    // before this.
    if (!painter.end())
        return {};
    return bytes.data();
}

QImage PictureImage(const circuit::Layout& layout, const CircuitPictureStyle& style)
{
    // Twice the pixels, so that the picture stays sharp in a document.
    const QSizeF size = CircuitPictureSize(layout, style);
    QImage image((size * 2).toSize(), QImage::Format_ARGB32_Premultiplied);
    // Lets the painter keep working in the picture's own units: a 300 by 200 picture gets 600 by
    // 400 pixels but is still painted as 300 by 200. It must be set before the painter is created.
    image.setDevicePixelRatio(2);
    // A new QImage holds uninitialised pixels, so the background has to be filled before painting.
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintCircuit(painter, layout, style);
    return image;
}

}  // namespace

// Empty when no circuit is shown, as are the two texts after it.
std::string CircuitPage::Verilog() const { return shown_ ? circuit::VerilogText(shown_->netlist) : std::string(); }

std::string CircuitPage::Vhdl() const { return shown_ ? circuit::VhdlText(shown_->netlist) : std::string(); }

std::string CircuitPage::Latex() const { return shown_ ? circuit::CircuitikzDocument(shown_->netlist) : std::string(); }

// Does not test whether a circuit is shown; SaveAs does that before it calls its writer.
QString CircuitPage::SaveText(const QString& path, const std::string& text) const { return Write(path, text); }

QString CircuitPage::SaveImage(const QString& path) const
{
    if (!shown_)
        return QStringLiteral("Es ist keine Schaltung zu sehen.");
    const CircuitPictureStyle style = PictureStyle();
    QByteArray bytes;
    // The suffix alone chooses the format, in either case of letters: "plan.SVG" becomes SVG, and
    // every other name, one without a suffix included, gets PNG data.
    if (QFileInfo(path).suffix().compare(QStringLiteral("svg"), Qt::CaseInsensitive) == 0) {
        bytes = SvgBytes(shown_->layout, style, QString::fromStdString(circuit::Summary(shown_->netlist)));
    } else {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        // A failed save may leave part of the picture in the buffer; clearing it lets the test
        // below catch this as well.
        if (!PictureImage(shown_->layout, style).save(&buffer, "PNG"))
            bytes.clear();
    }
    // Returns before Write, so an existing file is not touched when the picture fails.
    if (bytes.isEmpty())
        return QStringLiteral("Das Bild ließ sich nicht erzeugen.");
    return Write(path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

void CircuitPage::CopyToClipboard() const
{
    if (!shown_)
        return;
    // Has no parent; the clipboard takes ownership at the end, so it must not be deleted here.
    auto* mime = new QMimeData;
    if (Views->currentWidget() == VerilogText)
        mime->setText(QString::fromStdString(Verilog()));
    else if (Views->currentWidget() == VhdlText)
        mime->setText(QString::fromStdString(Vhdl()));
    else {
        // Every view other than the two texts copies the picture, in two forms at once, so that
        // the receiving program can take pixels or vectors.
        const CircuitPictureStyle style = PictureStyle();
        mime->setImageData(PictureImage(shown_->layout, style));
        mime->setData(QStringLiteral("image/svg+xml"),
                      SvgBytes(shown_->layout, style, QString::fromStdString(circuit::Summary(shown_->netlist))));
    }
    QApplication::clipboard()->setMimeData(mime);
}

// Asks for a name, completes it and hands it to `write`, which must return an empty string for
// success or the sentence to show. An empty path ends the save silently.
void CircuitPage::SaveAs(const QString& title, const QString& suggested, const QString& filter,
                         const std::function<QString(const QString&)>& write)
{
    if (!shown_)
        return;
    QString path = Prompts.save_name(this, title, QDir::home().filePath(suggested), filter);
    if (path.isEmpty())
        return;
    // A name without a suffix gets the one of its kind, so that the file
    // says what it holds.
    if (QFileInfo(path).suffix().isEmpty())
        path += QLatin1Char('.') + QFileInfo(suggested).suffix();
    const QString fault = write(path);
    if (!fault.isEmpty())
        Prompts.fault(this, title, fault);
}

}  // namespace termwerk::ui

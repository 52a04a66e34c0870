// Saving the page's picture: the same painting as on screen, into a PNG or
// an SVG file, written as the window writes every file (files/whole_file.hpp):
// the picture is made in memory first, and a failed write keeps the old file.

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QSvgGenerator>

#include "kv_model.hpp"
#include "kv_page.hpp"
#include "files/whole_file.hpp"
#include "kv_picture.hpp"

namespace termwerk::ui {

namespace {

QString FormName(exact::Form form) { return form == exact::Form::Dnf ? QStringLiteral("DNF") : QStringLiteral("KNF"); }

bool WriteBytes(const QString& path, const QByteArray& bytes)
{
    return !files::WriteWholeFile(QFile::encodeName(path).toStdString(),
                                  std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace

QString WithImageSuffix(const QString& path, const QString& chosenFilter)
{
    if (!QFileInfo(path).suffix().isEmpty())
        return path;
    return path + (chosenFilter == QLatin1String(kSvgFilter) ? QStringLiteral(".svg") : QStringLiteral(".png"));
}

bool KvPage::SaveImage(const QString& path) const
{
    KvPictureText text;
    const pages::KvSource chosen = ChosenSource();
    const QString source = chosen == pages::KvSource::Minimum      ? QStringLiteral("Minimum")
                           : chosen == pages::KvSource::HazardFree ? QStringLiteral("hasardfreies Minimum")
                                                                   : QStringLiteral("Ergebnis der Tabelle");
    text.caption = QStringLiteral("KV-Diagramm, %1, %2: %3").arg(FormName(ChosenForm()), source, CountsLabel->text());
    text.expression = Expression();
    const QSizeF size = KvPictureSize(*model_, text);

    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    if (QFileInfo(path).suffix().compare(QStringLiteral("svg"), Qt::CaseInsensitive) == 0) {
        QSvgGenerator svg;
        svg.setOutputDevice(&bytes);
        svg.setSize(size.toSize());
        svg.setViewBox(QRectF(QPointF(0, 0), size));
        svg.setTitle(QStringLiteral("KV-Diagramm"));
        svg.setDescription(text.expression);
        QPainter painter;
        if (!painter.begin(&svg))
            return false;
        PaintKvPicture(painter, *model_, text);
        return painter.end() && WriteBytes(path, bytes.data());
    }

    // Twice the pixels, so that the picture stays sharp in a document.
    QImage image((size * 2).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        PaintKvPicture(painter, *model_, text);
    }
    return image.save(&bytes, "PNG") && WriteBytes(path, bytes.data());
}

}  // namespace termwerk::ui

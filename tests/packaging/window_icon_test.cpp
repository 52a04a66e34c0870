// The window icon compiled into termwerk holds every PNG size the build
// rendered from the SVG, each a real picture.

#include <QIcon>
#include <QImage>
#include <QTest>
#include <algorithm>

#include "ui/window_icon.hpp"

class WindowIconTest : public QObject {
    Q_OBJECT

private slots:
    void holdsEveryRenderedSize()
    {
        QList<QSize> sizes = termwerk::ui::TermwerkWindowIcon().availableSizes();
        std::sort(sizes.begin(), sizes.end(), [](QSize a, QSize b) { return a.width() < b.width(); });
        QCOMPARE(sizes, (QList<QSize>{{48, 48}, {128, 128}, {256, 256}}));
    }

    void isThePictureNotABlank()
    {
        // The sheet is opaque inside and its rounded corner leaves the very
        // corner transparent; a failed render is one or the other everywhere.
        const QImage image = termwerk::ui::TermwerkWindowIcon().pixmap(QSize(48, 48)).toImage();
        QCOMPARE(image.size(), QSize(48, 48));
        QCOMPARE(qAlpha(image.pixel(24, 24)), 255);
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    }
};

QTEST_MAIN(WindowIconTest)
#include "window_icon_test.moc"

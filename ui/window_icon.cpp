#include "window_icon.hpp"

#include <QDir>

namespace termwerk::ui {

QIcon TermwerkWindowIcon()
{
    // Every size the build rendered, so the window system picks the closest.
    QIcon icon;
    const QDir sizes(QStringLiteral(":/termwerk/icons"));
    for (const QString& name : sizes.entryList(QDir::Files)) {
        icon.addFile(sizes.filePath(name));
    }
    return icon;
}

}  // namespace termwerk::ui

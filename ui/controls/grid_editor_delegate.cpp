#include "grid_editor_delegate.hpp"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

namespace termwerk::ui {

namespace {

// The line edit's menu names its actions only from Qt 6.5 on; before, the
// paste action is known by its (translated) text.
QAction* PasteAction(const QMenu& menu)
{
    if (auto* named = menu.findChild<QAction*>(QStringLiteral("edit-paste")))
        return named;
    const QString paste = QCoreApplication::translate("QLineEdit", "&Paste");
    for (QAction* action : menu.actions())
        if (action->text().startsWith(paste))
            return action;
    return nullptr;
}

}  // namespace

GridEditorDelegate::GridEditorDelegate(GridEditorHost* grid, QObject* parent) : QStyledItemDelegate(parent), grid_(grid)
{
}

QWidget* GridEditorDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    auto* editor = new QLineEdit(parent);
    editor->setFrame(false);
    GridEditorHost* grid = grid_;
    connect(editor, &QLineEdit::textEdited, this->parent(),
            [grid, editor](const QString& text) { grid->EditorTextEdited(editor, text); });
    grid->AttachEditor(editor, index);
    return editor;
}

void GridEditorDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* line = static_cast<QLineEdit*>(editor);
    const QString text = index.data(Qt::EditRole).toString();
    // Equal while the user types; rewriting it would move the cursor.
    if (line->text() == text)
        return;
    line->setText(text);
    line->selectAll();
}

void GridEditorDelegate::setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const {}

void GridEditorDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                              const QModelIndex&) const
{
    editor->setGeometry(option.rect);
}

bool GridEditorDelegate::eventFilter(QObject* object, QEvent* event)
{
    auto* editor = qobject_cast<QLineEdit*>(object);
    if (!editor)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress: return grid_->EditorKeyPress(editor, static_cast<QKeyEvent*>(event));
    case QEvent::KeyRelease:
        // The line edit accepts releases, so the grid would never see them.
        return grid_->EditorKeyRelease(static_cast<QKeyEvent*>(event));
    case QEvent::MouseButtonRelease: {
        const Qt::MouseButton button = static_cast<QMouseEvent*>(event)->button();
        if (button == Qt::LeftButton)
            grid_->EditorClicked();
        // The line edit would paste the selection here.
        if (button == Qt::MiddleButton) {
            if (QGuiApplication::clipboard()->supportsSelection())
                grid_->TextArrived(editor, QGuiApplication::clipboard()->text(QClipboard::Selection));
            return true;
        }
        return false;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        grid_->TextArrived(editor, drop->mimeData()->text());
        drop->acceptProposedAction();
        return true;
    }
    case QEvent::ContextMenu: {
        // The line edit's own menu, with its "Paste" going the way of any
        // other paste.
        QMenu* menu = editor->createStandardContextMenu();
        menu->setAttribute(Qt::WA_DeleteOnClose);
        if (QAction* paste = PasteAction(*menu)) {
            QObject::disconnect(paste, &QAction::triggered, editor, nullptr);
            GridEditorHost* grid = grid_;
            connect(paste, &QAction::triggered, editor, [grid, editor] {
                grid->TextArrived(editor, QGuiApplication::clipboard()->text(QClipboard::Clipboard));
            });
        }
        menu->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    }
    default:
        // Focus loss included: the base delegate would commit once more.
        return false;
    }
}

}  // namespace termwerk::ui

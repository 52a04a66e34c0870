#pragma once
// Makes the in-place editor of a StringGrid and routes the editor's events to
// the grid before the editor sees them.
//
// The base delegate's own event handling is never used: it commits and
// closes the editor on Enter, Tab, Escape and focus loss and moves to the
// next cell, none of which fits an editor that is always shown and whose
// text reaches the cell on every change.

#include <QStyledItemDelegate>

class StringGrid;

class GridEditorDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit GridEditorDelegate(StringGrid* grid);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    // Edits are stored as they happen; nothing is left to commit.
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    StringGrid* grid_;
};

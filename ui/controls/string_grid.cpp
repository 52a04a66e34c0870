#include "string_grid.hpp"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <algorithm>
#include <stdexcept>

#include "grid_header.hpp"
#include "grid_model.hpp"
#include "key_codes.hpp"

namespace termwerk::ui {

StringGrid::StringGrid(QWidget* parent)
    : QTableView(parent), model_(new GridModel(this)), delegate_(new GridEditorDelegate(this, this))
{
    setHorizontalHeader(new GridHeader(Qt::Horizontal, this));
    setVerticalHeader(new GridHeader(Qt::Vertical, this));
    setModel(model_);
    setItemDelegate(delegate_);

    // The editor is opened by the grid itself, on the current cell only.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCornerButtonEnabled(false);

    // QTableView draws the corner as an empty button; cell (0, 0) has a text.
    corner_ = findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
    if (corner_)
        corner_->installEventFilter(this);
    connect(model_, &GridModel::cornerTextChanged, this, [this] {
        if (corner_)
            corner_->update();
    });
    ApplyCurrentCell();
}

int StringGrid::ColCount() const { return model_->ColCount(); }

int StringGrid::RowCount() const { return model_->RowCount(); }

void StringGrid::SetColCount(int cols) { Reshape(cols, RowCount()); }

void StringGrid::SetRowCount(int rows) { Reshape(ColCount(), rows); }

void StringGrid::SetDefaultColWidth(int width)
{
    horizontalHeader()->setDefaultSectionSize(width);
    verticalHeader()->setFixedWidth(width);
}

void StringGrid::SetDefaultRowHeight(int height)
{
    verticalHeader()->setDefaultSectionSize(height);
    horizontalHeader()->setFixedHeight(height);
}

QString StringGrid::Cell(int col, int row) const { return model_->Cell(col, row); }

void StringGrid::SetCell(int col, int row, const QString& text) { model_->SetCell(col, row, text); }

StringGrid::Update::Update(StringGrid& grid) : grid_(grid) { grid_.model_->BeginUpdate(); }

StringGrid::Update::~Update() { grid_.model_->EndUpdate(); }

void StringGrid::SetCol(int col)
{
    if (col < 1 || col >= ColCount())
        throw std::out_of_range("Tabellenspalte außerhalb des gültigen Bereichs");
    col_ = col;
    ApplyCurrentCell();
}

void StringGrid::SetRow(int row)
{
    if (row < 1 || row >= RowCount())
        throw std::out_of_range("Tabellenzeile außerhalb des gültigen Bereichs");
    row_ = row;
    ApplyCurrentCell();
}

void StringGrid::SetFocus()
{
    if (editor_ && editor_->isVisible())
        editor_->setFocus(Qt::OtherFocusReason);
    else
        setFocus(Qt::OtherFocusReason);
}

QRect StringGrid::ShowCell(int col, int row)
{
    const QModelIndex index = model_->IndexOf(col, row);
    scrollTo(index);
    return visualRect(index);
}

void StringGrid::Reshape(int cols, int rows)
{
    if (cols == ColCount() && rows == RowCount())
        return;
    // The editor goes first, while its cell still exists; a focused editor
    // hidden by the model's reset would pass the focus on to another control.
    const bool focusWanted = FocusInGrid();
    MoveEditorTo(QModelIndex());
    model_->SetShape(cols, rows);
    col_ = std::clamp(col_, 1, cols - 1);
    row_ = std::clamp(row_, 1, rows - 1);
    ApplyCurrentCell();
    FocusEditorIfVisible(focusWanted);
}

void StringGrid::ApplyCurrentCell()
{
    const QModelIndex index = model_->IndexOf(col_, row_);
    if (index != currentIndex())
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    else if (!editor_)
        MoveEditorTo(index);
}

void StringGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    if (current.isValid()) {
        col_ = current.column() + 1;
        row_ = current.row() + 1;
    }
    MoveEditorTo(current);
}

bool StringGrid::FocusInGrid() const
{
    // The window's own focus widget, not the application's: a window that
    // the window system never activated (no window manager) still gets keys.
    const QWidget* focus = window()->focusWidget();
    return focus && (focus == this || isAncestorOf(focus));
}

void StringGrid::ParkFocus()
{
    // Focus goes to the view itself; keys typed meanwhile are passed on to
    // the editor by keyPressEvent.
    setFocusProxy(nullptr);
    setFocus(Qt::OtherFocusReason);
}

void StringGrid::FocusEditorIfVisible(bool focusWanted)
{
    if (!editor_ || !editor_->isVisibleTo(this)) {
        setFocusProxy(nullptr);
        return;
    }
    setFocusProxy(editor_);
    if (focusWanted)
        editor_->setFocus(Qt::OtherFocusReason);
}

void StringGrid::MoveEditorTo(const QModelIndex& index)
{
    if (editor_ && editorIndex_ == index)
        return;
    const bool focusWanted = FocusInGrid();
    QLineEdit* old = editor_;
    const QPersistentModelIndex oldIndex = editorIndex_;
    editor_ = nullptr;
    editorIndex_ = QPersistentModelIndex();

    // The new editor takes the focus before the old one is hidden; hiding a
    // focused editor would move the focus on as if Tab had been pressed.
    if (index.isValid())
        openPersistentEditor(index);  // the delegate calls AttachEditor
    FocusEditorIfVisible(focusWanted);
    if (old) {
        if (old->hasFocus())
            ParkFocus();
        closePersistentEditor(oldIndex);
    }
}

void StringGrid::AttachEditor(QLineEdit* editor, const QModelIndex& index)
{
    editor_ = editor;
    editorIndex_ = index;
}

void StringGrid::updateEditorGeometries()
{
    // Scrolling the current cell out of view hides its editor; take the
    // focus off it first (see MoveEditorTo), and give it back when it shows.
    const bool focusWanted = FocusInGrid();
    if (editor_ && editor_->hasFocus()) {
        const QRect cell = visualRect(editorIndex_);
        if (!viewport()->rect().intersects(cell))
            ParkFocus();
    }
    QTableView::updateEditorGeometries();
    FocusEditorIfVisible(focusWanted);
}

bool StringGrid::EditorKeyPress(QLineEdit* editor, QKeyEvent* event)
{
    if (replaying_)
        return false;
    // Remembered for the release: a key pressed as keypad "1" stays that key
    // even if Num Lock changes before it goes up.
    if (event->nativeScanCode() != 0)
        pressedCodes_[event->nativeScanCode()] = VirtualKeyCode(*event);
    lastPressAt_[KeyIdentity(*event)] = event->timestamp();
    if (event->matches(QKeySequence::Paste)) {
        TextArrived(editor, QGuiApplication::clipboard()->text(QClipboard::Clipboard));
        return true;
    }
    switch (event->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return false;  // the editor passes the focus on to the next control
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: QTableView::keyPressEvent(event); return true;
    case Qt::Key_Delete:
        // Not a character (some systems give it the text DEL): the editor
        // deletes the cell's text, and the edit reaches the handlers as any
        // other. A cell holds at most one character, so all of it goes.
        editor->selectAll();
        replaying_ = true;
        QCoreApplication::sendEvent(editor, event);
        replaying_ = false;
        return true;
    default: break;
    }
    QString typed = event->text();
    // The keypad's Enter types no text on some systems; it is still Enter.
    if (typed.isEmpty() && (event->key() == Qt::Key_Enter || event->key() == Qt::Key_Return))
        typed = QStringLiteral("\r");
    if (typed.isEmpty())
        return false;  // not a character: Delete, Left, Home, ... edit the text

    QString kept;
    for (const QChar typedChar : typed) {
        QChar key = typedChar;
        if (!guard_([&] {
                if (OnKeyPress)
                    OnKeyPress(this, key);
            }))
            return true;
        // Enter ends with the handlers; it writes nothing into the cell.
        if (!key.isNull() && key != QLatin1Char('\r'))
            kept += key;
    }
    if (kept.isEmpty() || !editor_)
        return true;

    // The kept characters go to the editor that is current now (the handler
    // may have moved the cell), replayed when they were replaced. They take
    // the place of the cell's text wherever the text cursor stood: typed
    // before the old text, a new character would otherwise be cut away by a
    // handler that keeps the last one.
    const bool asTyped = editor == editor_ && kept == typed;
    QKeyEvent replay(QEvent::KeyPress, static_cast<Qt::Key>(kept.at(0).toUpper().unicode()),
                     event->modifiers() & Qt::KeypadModifier, kept, event->isAutoRepeat());
    editor_->selectAll();
    replaying_ = true;
    QCoreApplication::sendEvent(editor_, asTyped ? event : &replay);
    replaying_ = false;
    return true;
}

bool StringGrid::EditorKeyRelease(QKeyEvent* event)
{
    const quint32 identity = KeyIdentity(*event);
    // Qt calls a release auto-repeat when the next press of the same key
    // carries the same time stamp. A key held down repeats at the keyboard's
    // rate, at least some milliseconds after its last press; a program that
    // sends the key again and again at once ("xdotool key --delay 0", remote
    // desktops, assistive tools) releases it within a millisecond, and each
    // of its presses is a key of its own.
    if (event->isAutoRepeat()) {
        const auto pressed = lastPressAt_.find(identity);
        const bool sentAtOnce =
            pressed != lastPressAt_.end() && event->timestamp() - pressed->second < kShortestRepeatIntervalMs;
        // Held keys repeat presses; the key goes up once, when it is let go.
        if (!sentAtOnce)
            return true;
    }
    int key = VirtualKeyCode(*event);
    if (const auto pressed = pressedCodes_.find(event->nativeScanCode()); pressed != pressedCodes_.end()) {
        key = pressed->second;
        pressedCodes_.erase(pressed);
    }
    if (!guard_([&] {
            if (OnKeyUp)
                OnKeyUp(this, key, event->modifiers());
        }))
        return true;
    return key == 0;
}

quint32 StringGrid::KeyIdentity(const QKeyEvent& event)
{
    // The scan code names the physical key whatever Num Lock makes of it.
    return event.nativeScanCode() != 0 ? event.nativeScanCode() : 0x80000000u | static_cast<quint32>(event.key());
}

void StringGrid::EditorClicked()
{
    guard_([this] {
        if (OnClick)
            OnClick(this);
    });
}

void StringGrid::EditorTextEdited(QLineEdit* editor, const QString& text)
{
    if (editor != editor_ || !editorIndex_.isValid())
        return;
    const int col = editorIndex_.column() + 1;
    const int row = editorIndex_.row() + 1;
    if (!replaying_ && text != model_->Cell(col, row)) {
        // A change that came neither by a typed key nor by a paste (those
        // are caught before they reach the editor): an undo or redo.
        QMetaObject::invokeMethod(
            this, [this, target = QPointer<QLineEdit>(editor)] { TakeBackText(target); }, Qt::QueuedConnection);
        return;
    }
    model_->SetCell(col, row, text);
    guard_([&] {
        if (OnSetEditText)
            OnSetEditText(this, col, row, text);
    });
}

void StringGrid::TakeBackText(QLineEdit* editor)
{
    if (editor && editor == editor_ && editorIndex_.isValid())
        editor->setText(model_->Cell(editorIndex_.column() + 1, editorIndex_.row() + 1));
}

void StringGrid::TextArrived(QLineEdit* editor, const QString& text)
{
    if (!editor || editor != editor_ || !editorIndex_.isValid())
        return;
    // Whatever way it came, text is what could have been typed: one value
    // of the column, which meets the key handlers as that key would.
    if (text != QLatin1String("0") && text != QLatin1String("1"))
        return;
    const auto key = static_cast<Qt::Key>(text.at(0).unicode());
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(editor, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    if (editor_)
        QCoreApplication::sendEvent(editor_, &release);
}

void StringGrid::keyPressEvent(QKeyEvent* event)
{
    // With the focus on the view itself a key would open no editor and the
    // character would be lost; the editor takes it. Keys the editor passed
    // up (focus already on it) are the view's own.
    if (editor_ && window()->focusWidget() == this) {
        QCoreApplication::sendEvent(editor_, event);
        return;
    }
    QTableView::keyPressEvent(event);
}

void StringGrid::keyReleaseEvent(QKeyEvent* event)
{
    if (editor_ && window()->focusWidget() == this) {
        if (EditorKeyRelease(event))
            return;
    }
    QTableView::keyReleaseEvent(event);
}

void StringGrid::mousePressEvent(QMouseEvent* event)
{
    if (!window()->isActiveWindow())
        guard_([this] {
            if (OnMouseActivate)
                OnMouseActivate(this);
        });
    guard_([this] {
        if (OnMouseDown)
            OnMouseDown(this);
    });
    pressOnCell_ = event->button() == Qt::LeftButton && indexAt(event->position().toPoint()).isValid();
    QTableView::mousePressEvent(event);
}

void StringGrid::mouseReleaseEvent(QMouseEvent* event)
{
    QTableView::mouseReleaseEvent(event);
    if (pressOnCell_ && event->button() == Qt::LeftButton) {
        pressOnCell_ = false;
        guard_([this] {
            if (OnClick)
                OnClick(this);
        });
    }
}

void StringGrid::enterEvent(QEnterEvent* event)
{
    QTableView::enterEvent(event);
    guard_([this] {
        if (OnMouseEnter)
            OnMouseEnter(this);
    });
}

bool StringGrid::eventFilter(QObject* object, QEvent* event)
{
    if (object == corner_ && event->type() == QEvent::Paint) {
        QPainter painter(corner_);
        PaintFixedCell(painter, *corner_, corner_->rect(), model_->Cell(0, 0));
        return true;
    }
    return QTableView::eventFilter(object, event);
}

}  // namespace termwerk::ui

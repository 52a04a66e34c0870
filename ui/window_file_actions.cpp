// Opening and saving the window's function as a PLA file: the shortcuts,
// dropping a file on the window, the question before a changed function is
// left, and the title that names the file. What is read and written is
// decided in pages/window_file.hpp; this file moves bytes and asks.

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

#include "Main_unit.hpp"
#include "exception_display.hpp"
#include "files/whole_file.hpp"
#include "kv/kv_page.hpp"
#include "minimise/free_row.hpp"
#include "multi/multi_output_page.hpp"
#include "pla/pla_reader.hpp"
#include "table_function.hpp"
#include "text/quoted.hpp"

namespace termwerk::ui {

namespace {

const QString kOpenTitle = QStringLiteral("Funktion öffnen");
const QString kSaveTitle = QStringLiteral("Funktion speichern");
const std::string kBaseTitle = "Termwerk:   Gleichungen minimieren";

QString Shown(const QString& path) { return QString::fromStdString(text::QuotedGerman(path.toStdString(), 200)); }

// The local file a drag carries, if it carries exactly one.
QString DroppedFile(const QMimeData* data)
{
    if (data == nullptr || !data->hasUrls() || data->urls().size() != 1 || !data->urls().front().isLocalFile())
        return {};
    return data->urls().front().toLocalFile();
}

// The page "Mehrere Ausgänge"'s table written to `path` through the same
// safe write as the table page's.
bool WriteOutputsFile(TForm1& form, const QString& path)
{
    pla::Pla pla = form.MultiPage->PlaToSave();
    if (const auto problem = files::WriteWholeFile(QFile::encodeName(path).toStdString(), pages::PlaText(pla))) {
        form.Prompter->ShowFault(
            &form, kSaveTitle,
            QStringLiteral("%1 konnte nicht geschrieben werden: %2. Die Tabelle bleibt im Fenster.")
                .arg(Shown(path), QString::fromStdString(files::WriteProblemCause(*problem))));
        return false;
    }
    form.MultiPage->Saved(path.toStdString(), std::move(pla));
    return true;
}

// The notebook's page that holds `page`.
QWidget* TabOf(const QTabWidget& notebook, const QWidget* page)
{
    for (int i = 0; i < notebook.count(); ++i)
        if (notebook.widget(i)->isAncestorOf(page))
            return notebook.widget(i);
    return nullptr;
}

}  // namespace

void TForm1::CreateFileActions()
{
    Prompter = MakeDialogPrompter();
    const auto add = [this](const QKeySequence& keys, bool (TForm1::*handler)()) {
        auto* action = new QAction(this);
        action->setShortcut(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, [this, handler] { RunGuarded([&] { (this->*handler)(); }); });
        addAction(action);
    };
    add(QKeySequence(Qt::CTRL | Qt::Key_O), &TForm1::OpenFile);
    add(QKeySequence(Qt::CTRL | Qt::Key_S), &TForm1::SaveFile);
    add(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), &TForm1::SaveFileAs);
    // Quitting goes through closeEvent, so a changed function is asked about.
    auto* quit = new QAction(this);
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    quit->setShortcutContext(Qt::WindowShortcut);
    connect(quit, &QAction::triggered, this, &QWidget::close);
    addAction(quit);

    // A file dropped anywhere on the window opens; the text fields that take
    // drops of their own hand a file on to the window.
    setAcceptDrops(true);
    for (QWidget* child : findChildren<QWidget*>())
        if (child->acceptDrops())
            child->installEventFilter(this);
    WatchTableFunction(*StringGrid_DCBA, this, [this] { UpdateTitle(); });

    // The KV page has room for the two as buttons; the table page keeps its layout.
    if (auto* kv = findChild<KvPage*>()) {
        connect(kv->OpenFileButton, &QPushButton::clicked, this, [this] { RunGuarded([this] { OpenFile(); }); });
        connect(kv->SaveFileButton, &QPushButton::clicked, this, [this] { RunGuarded([this] { SaveFile(); }); });
    }
    if (MultiPage != nullptr) {
        connect(MultiPage->OpenFileButton, &QPushButton::clicked, this, [this] { RunGuarded([this] { OpenFile(); }); });
        connect(MultiPage->SaveFileButton, &QPushButton::clicked, this,
                [this] { RunGuarded([this] { SaveOutputsFile(); }); });
        connect(MultiPage->ToTableButton, &QPushButton::clicked, this,
                [this] { RunGuarded([this] { OutputToTable(); }); });
    }
}

bool TForm1::FileChanged() const { return pages::Changed(File, TableFunction(*StringGrid_DCBA)); }

void TForm1::UpdateTitle()
{
    setWindowTitle(QString::fromStdString(pages::WindowTitle(File, kBaseTitle)));
    setWindowModified(FileChanged());
}

bool TForm1::MayLeaveFunction()
{
    if (!pages::WouldLoseWork(File, GeneratedFunction, TableFunction(*StringGrid_DCBA)))
        return true;
    const QString where =
        File ? Shown(QFileInfo(QString::fromStdString(File->path)).fileName()) : QStringLiteral("der Tabelle");
    switch (Prompter->AskUnsaved(this, where)) {
    case FilePrompter::Unsaved::Save: return SaveFile();
    case FilePrompter::Unsaved::Discard: return true;
    case FilePrompter::Unsaved::Cancel: break;
    }
    return false;
}

bool TForm1::OpenFile()
{
    if (!MayLeaveFunction())
        return false;
    const QString folder = File ? QFileInfo(QString::fromStdString(File->path)).absolutePath() : QDir::homePath();
    const QString path = Prompter->OpenName(this, folder);
    return !path.isEmpty() && LoadFile(path);
}

bool TForm1::OpenPath(const QString& path) { return MayLeaveFunction() && LoadFile(path); }

bool TForm1::LoadFile(const QString& path)
{
    // Only a regular file, opened without waiting: a FIFO would hold the
    // window before its first paint.
    const auto bytes = files::ReadRegularFile(QFile::encodeName(path).toStdString(), pla::kPlaMaxSize);
    if (const auto* problem = std::get_if<files::FileProblem>(&bytes)) {
        Prompter->ShowFault(this, kOpenTitle,
                            QString::fromStdString(files::ReadProblemText(*problem, Shown(path).toStdString())));
        return false;
    }
    auto read = pages::ReadWindowPla(std::get<std::string>(bytes), path.toStdString());
    if (const auto* fault = std::get_if<pages::FileFault>(&read)) {
        Prompter->ShowFault(this, kOpenTitle, QString::fromStdString(fault->message));
        return false;
    }
    pla::Pla pla = std::get<pla::Pla>(std::move(read));
    // A file with several outputs opens with all of them on the page
    // "Mehrere Ausgänge"; one with more than its table holds, one output at
    // a time as before.
    if (pla.outputs.size() > 1 && MultiPage != nullptr && termwerk::pages::TableOfPla(pla)) {
        if (!MayLeaveOutputs())
            return false;
        MultiPage->ShowFile(path.toStdString(), std::move(pla));
        TabbedNotebook1->setCurrentWidget(TabOf(*TabbedNotebook1, MultiPage));
        return true;
    }
    int output = 0;
    if (pla.outputs.size() > 1) {
        QStringList names;
        for (const std::string& name : pla.output_names)
            names << QString::fromStdString(name);
        output = Prompter->ChooseOutput(this, Shown(QFileInfo(path).fileName()), names);
        if (output < 0 || output >= static_cast<int>(pla.outputs.size()))
            return false;
    }
    const exact::TruthFunction shown = pla.outputs[static_cast<std::size_t>(output)];
    ShowFunction(shown);
    File = pages::OpenedFile(path.toStdString(), std::move(pla), output);
    UpdateTitle();
    return true;
}

void TForm1::ShowFunction(const exact::TruthFunction& f)
{
    const StringGrid::Update gridUpdate(*StringGrid_DCBA);
    // Through the radio group, as the examples do: a new count rebuilds the table.
    AnzahlVar_RadioGroup->SetItemIndex(f.n - 1);
    const int q = StringGrid_DCBA->ColCount() - 1;
    const QString free = QString::fromUtf8(minimise::kFreeCellText);
    for (int v = 0; v < (1 << f.n); ++v)
        StringGrid_DCBA->SetCell(q, v + 1,
                                 f.ones.Test(v)   ? QStringLiteral("1")
                                 : f.free.Test(v) ? free
                                                  : QStringLiteral("0"));
    // The list and the report were about the function before.
    ListBox1->clear();
    AusgabeMemo->clear();
}

bool TForm1::SaveFile()
{
    // On the page "Mehrere Ausgänge", its table is what the user saves.
    if (MultiPage != nullptr && TabbedNotebook1->currentWidget() == TabOf(*TabbedNotebook1, MultiPage))
        return SaveOutputsFile();
    return File ? WriteFile(QString::fromStdString(File->path)) : SaveFileAs();
}

bool TForm1::SaveFileAs()
{
    if (MultiPage != nullptr && TabbedNotebook1->currentWidget() == TabOf(*TabbedNotebook1, MultiPage))
        return SaveOutputsFileAs();
    const QString suggested =
        File ? QString::fromStdString(File->path) : QDir::home().filePath(QStringLiteral("funktion.pla"));
    QString path = Prompter->SaveName(this, suggested);
    if (path.isEmpty())
        return false;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".pla");
    return WriteFile(path);
}

bool TForm1::WriteFile(const QString& path)
{
    auto toSave = pages::PlaToSave(File, TableFunction(*StringGrid_DCBA));
    if (const auto* fault = std::get_if<pages::FileFault>(&toSave)) {
        Prompter->ShowFault(this, kSaveTitle, QString::fromStdString(fault->message));
        return false;
    }
    pla::Pla pla = std::get<pla::Pla>(std::move(toSave));
    const std::string text = pages::PlaText(pla);
    // The same safe write as termwerk-cli's: the old file stays whole until
    // the new one is complete on the disk.
    if (const auto problem = files::WriteWholeFile(QFile::encodeName(path).toStdString(), text)) {
        Prompter->ShowFault(this, kSaveTitle,
                            QStringLiteral("%1 konnte nicht geschrieben werden: %2. Die Funktion bleibt im Fenster.")
                                .arg(Shown(path), QString::fromStdString(files::WriteProblemCause(*problem))));
        return false;
    }
    File = pages::SavedFile(File, path.toStdString(), std::move(pla));
    UpdateTitle();
    return true;
}

bool TForm1::SaveOutputsFile()
{
    if (!MultiPage->File())
        return SaveOutputsFileAs();
    return WriteOutputsFile(*this, QString::fromStdString(MultiPage->File()->path));
}

bool TForm1::SaveOutputsFileAs()
{
    const QString suggested = MultiPage->File() ? QString::fromStdString(MultiPage->File()->path)
                                                : QDir::home().filePath(QStringLiteral("ausgaenge.pla"));
    QString path = Prompter->SaveName(this, suggested);
    if (path.isEmpty())
        return false;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".pla");
    return WriteOutputsFile(*this, path);
}

bool TForm1::MayLeaveOutputs()
{
    if (MultiPage == nullptr || !MultiPage->Changed())
        return true;
    const QString where = MultiPage->File()
                              ? Shown(QFileInfo(QString::fromStdString(MultiPage->File()->path)).fileName())
                              : QStringLiteral("der Tabelle mit mehreren Ausgängen");
    switch (Prompter->AskUnsaved(this, where)) {
    case FilePrompter::Unsaved::Save: return SaveOutputsFile();
    case FilePrompter::Unsaved::Discard: return true;
    case FilePrompter::Unsaved::Cancel: break;
    }
    return false;
}

bool TForm1::OutputToTable()
{
    if (!MayLeaveFunction())
        return false;
    const int output = MultiPage->CurrentOutput();
    const exact::TruthFunction f = MultiPage->Values().outputs.at(static_cast<std::size_t>(output));
    ShowFunction(f);
    // From a file, the table page saves the column back into it among the
    // others, as when it opened that output of the file itself.
    if (MultiPage->File())
        File = pages::OpenedFile(MultiPage->File()->path, MultiPage->PlaToSave(), output);
    else
        File.reset();
    GeneratedFunction = f;
    UpdateTitle();
    TabbedNotebook1->setCurrentIndex(0);
    return true;
}

void TForm1::closeEvent(QCloseEvent* event)
{
    bool leave = true;
    RunGuarded([&] { leave = MayLeaveFunction() && MayLeaveOutputs(); });
    if (leave)
        event->accept();
    else
        event->ignore();
}

void TForm1::dragEnterEvent(QDragEnterEvent* event)
{
    if (!DroppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent* event)
{
    const QString path = DroppedFile(event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    RunGuarded([&] { OpenPath(path); });
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
        if (!DroppedFile(static_cast<QDropEvent*>(event)->mimeData()).isEmpty()) {
            static_cast<QDropEvent*>(event)->acceptProposedAction();
            return true;
        }
        break;
    case QEvent::Drop:
        if (!DroppedFile(static_cast<QDropEvent*>(event)->mimeData()).isEmpty()) {
            dropEvent(static_cast<QDropEvent*>(event));
            return true;
        }
        break;
    default: break;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace termwerk::ui

/*
 * Puts the window's questions about files to the user through Qt's modal dialogs. Each call blocks
 * until the dialog is closed and turns its result into the interface's own terms. The class keeps
 * no state, and callers get it only as a FilePrompter that they own.
 */
#include "file_prompter.hpp"

#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace termwerk::ui {

namespace {

const QString kPlaFilter = QStringLiteral("PLA-Dateien (*.pla);;Alle Dateien (*)");

class DialogPrompter : public FilePrompter {
public:
    QString OpenName(QWidget* parent, const QString& folder) override
    {
        return QFileDialog::getOpenFileName(parent, QStringLiteral("Funktion öffnen"), folder, kPlaFilter);
    }

    QString SaveName(QWidget* parent, const QString& suggested) override
    {
        return QFileDialog::getSaveFileName(parent, QStringLiteral("Funktion speichern"), suggested, kPlaFilter);
    }

    int ChooseOutput(QWidget* parent, const QString& file, const QStringList& outputs) override
    {
        // getItem returns a text even after a cancel, so only `ok` tells the two apart. An
        // accepted text is turned back into its place in `outputs`: the second name gives 1.
        bool ok = false;
        const QString chosen =
            QInputDialog::getItem(parent, QStringLiteral("Ausgang wählen"),
                                  QStringLiteral("%1 hat mehrere Ausgänge. Welchen wollen Sie bearbeiten?").arg(file),
                                  outputs, 0, false, &ok);
        return ok ? static_cast<int>(outputs.indexOf(chosen)) : -1;
    }

    Unsaved AskUnsaved(QWidget* parent, const QString& what) override
    {
        const auto answer = QMessageBox::question(
            parent, QStringLiteral("Änderungen speichern?"),
            QStringLiteral("Die Funktion in %1 ist nicht gespeichert. Wollen Sie sie speichern?").arg(what),
            QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
        // Escape and the window's close button count as Cancel, so nothing is discarded without a
        // click on Discard.
        return answer == QMessageBox::Save      ? Unsaved::Save
               : answer == QMessageBox::Discard ? Unsaved::Discard
                                                : Unsaved::Cancel;
    }

    void ShowFault(QWidget* parent, const QString& title, const QString& message) override
    {
        QMessageBox::warning(parent, title, message);
    }
};

}  // namespace

std::unique_ptr<FilePrompter> MakeDialogPrompter() { return std::make_unique<DialogPrompter>(); }

}  // namespace termwerk::ui

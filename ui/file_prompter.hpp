#pragma once
// What opening and saving a file asks of the user, as one small interface:
// the window calls it, Qt's dialogs answer it in the program, and tests
// answer it themselves, since a modal dialog would stop an offscreen test.

#include <QString>
#include <QStringList>
#include <memory>

class QWidget;

namespace termwerk::ui {

class FilePrompter {
public:
    virtual ~FilePrompter() = default;

    // A file to open or to save to; empty when the user cancels.
    virtual QString OpenName(QWidget* parent, const QString& folder) = 0;
    virtual QString SaveName(QWidget* parent, const QString& suggested) = 0;
    // Which output of a file with several to show, by its name; -1 cancels.
    virtual int ChooseOutput(QWidget* parent, const QString& file, const QStringList& outputs) = 0;
    // The function in `what` (a file name, or the table) is not saved.
    enum class Unsaved { Save, Discard, Cancel };
    virtual Unsaved AskUnsaved(QWidget* parent, const QString& what) = 0;
    // A file could not be read or written: one German message.
    virtual void ShowFault(QWidget* parent, const QString& title, const QString& message) = 0;
};

// The one the program uses: Qt's file dialog, an item choice and message boxes.
std::unique_ptr<FilePrompter> MakeDialogPrompter();

}  // namespace termwerk::ui

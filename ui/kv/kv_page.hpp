#pragma once
// The page "KV-Diagramm": the function of the table's output column as a
// KV map with the terms of its minimal (or the table's) cover drawn in, the
// choice of DNF/KNF and of the cover, the comparison with the table's
// result, editing the column from the map, copying the expression and
// saving the picture.
//
// It reads the column whenever it changes but only computes while it is
// shown: a change on a hidden page marks it out of date, and showing it
// brings it up to date. It changes nothing in the window but output cells,
// and those only on a click into the map.

#include <QIcon>
#include <QWidget>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "pages/kv_cover.hpp"

class QButtonGroup;
class QCheckBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QThread;

namespace termwerk::ui {

class KvModel;
class KvView;
class StringGrid;

class KvPage : public QWidget {
    Q_OBJECT
public:
    KvPage(StringGrid& grid, pages::KvCovers::MinimumSource minimum, QWidget* parent = nullptr);
    ~KvPage() override;

    // Controls; the page owns them.
    KvView* Map = nullptr;
    QRadioButton* DnfButton = nullptr;
    QRadioButton* KnfButton = nullptr;
    QRadioButton* MinimumButton = nullptr;
    QRadioButton* TableButton = nullptr;
    QLabel* CountsLabel = nullptr;    // "6 Terme, 14 Literale – bewiesen minimal"
    QLabel* SolutionLabel = nullptr;  // "Lösung 2 von 5"
    QPushButton* NextSolutionButton = nullptr;
    // With "Minimum": the minimal cover without static hazards, its
    // consensus terms dashed; the terms list names after its terms the
    // static hazards of the plain minimum that they close, a line each.
    QCheckBox* HazardFreeBox = nullptr;
    QLabel* ComparisonLabel = nullptr;  // "Die Tabelle liefert 7 Terme, das Minimum hat 6."
    QListWidget* Legend = nullptr;
    QLabel* EntryHint = nullptr;  // how a cell's value is changed
    QPlainTextEdit* ExpressionText = nullptr;
    QPushButton* CopyButton = nullptr;
    QPushButton* SaveButton = nullptr;
    // The window's Ctrl+O and Ctrl+S as buttons; the window connects them.
    QPushButton* OpenFileButton = nullptr;
    QPushButton* SaveFileButton = nullptr;
    QPushButton* LatexButton = nullptr;  // "Als LaTeX kopieren"

    const KvModel& Model() const { return *model_; }
    // The shown "Q = ..." line.
    QString Expression() const;
    bool OutOfDate() const { return dirty_; }
    // Minimal solutions are still being searched for the shown form.
    bool SearchingSolutions() const;
    // The hazard-free cover of the shown form is still being computed.
    bool ComputingHazardFree() const;

    // The shown map with its loops as a TikZ picture (kv_latex.cpp).
    QString Latex() const;

    // Writes the picture; the suffix .svg gives SVG, anything else PNG.
    // False when the file cannot be written.
    bool SaveImage(const QString& path) const;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls();
    void BindControls();

    void ColumnChanged();
    void Refresh();                         // reads the column, then ShowCover()
    void ShowCover();                       // the chosen form, source and solution
    void ToggleRow(int rowValue);           // 0 -> 1 -> free -> 0
    void SetRow(int rowValue, char value);  // '0', '1' or '-' (free)
    void CopyExpression();
    void SaveImageAs();
    void CopyLatex();
    void UpdateHighlight();
    void UpdateSolutionControls();
    void SearchSolutionsInBackground(exact::Form form);
    void ComputeHazardFreeInBackground(exact::Form form);
    // `work` on a worker thread, then `done` on this one unless the
    // function changed meanwhile.
    void RunInBackground(std::function<void()> work, std::function<void()> done);
    exact::Form ChosenForm() const;
    pages::KvSource ChosenSource() const;
    const QIcon& Swatch(int term, bool dashed);

    StringGrid& grid_;
    pages::KvCovers::MinimumSource minimum_;
    // The legend's colour swatch of the i-th term, made once: Qt keeps every
    // icon it has drawn in its pixmap cache under the icon's own key, so a
    // new icon per shown cover would fill that cache round after round.
    // At most one per term of the largest cover shown (128 at eight
    // variables), solid and dashed (a consensus term).
    std::vector<QIcon> swatches_[2];
    KvModel* model_;
    std::unique_ptr<pages::KvCovers> covers_;
    pages::KvShownCover shown_;
    int solution_ = 0;
    int hoveredTerm_ = -1;
    bool dirty_ = true;
    // Searches for minimal solutions and hazard-free covers run on worker
    // threads; a result whose generation is not the current one belongs to
    // an older function.
    std::uint64_t generation_ = 0;
    // Set when the function changes or the page closes: a hazard-free
    // cover still being computed for it is no longer wanted, and its
    // search stops (it can take seconds at eight variables).
    std::shared_ptr<std::atomic<bool>> stale_ = std::make_shared<std::atomic<bool>>(false);
    std::vector<QThread*> searches_;
    bool searching_[2] = {false, false};
    bool computingHazardFree_[2] = {false, false};
};

// The file types "Bild speichern" offers.
inline const char* const kPngFilter = "PNG-Bild (*.png)";
inline const char* const kSvgFilter = "SVG-Grafik (*.svg)";

// The name to write to: a name without a suffix gets the suffix of the file
// type chosen in the dialog, so that the file says what it holds.
QString WithImageSuffix(const QString& path, const QString& chosenFilter);

// Adds the page to the window's notebook, after the pages already there.
KvPage* CreateKvPage(QTabWidget& notebook, StringGrid& grid, pages::KvCovers::MinimumSource minimum);

}  // namespace termwerk::ui

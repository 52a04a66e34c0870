// "Als LaTeX kopieren": the map as the page shows it, with the loops of the
// shown cover, as a TikZ picture to paste into a document that loads tikz.

#include <QApplication>
#include <QClipboard>

#include "exercise/kv_tikz.hpp"
#include "kv_model.hpp"
#include "kv_page.hpp"

namespace termwerk::ui {

QString KvPage::Latex() const
{
    std::vector<exact::Cube> loops;
    for (const KvTerm& term : model_->Terms())
        loops.push_back(term.cube);
    exercise::TikzMapStyle style;
    style.cellCm = model_->Layout().n <= 4 ? 0.8 : model_->Layout().n <= 6 ? 0.6 : 0.45;
    const std::string expression = Expression().toStdString();
    return QString::fromStdString("% " + expression + "  (\\usepackage{tikz})\n" +
                                  exercise::KvTikzPicture(model_->Function(), loops, style));
}

void KvPage::CopyLatex() { QApplication::clipboard()->setText(Latex()); }

}  // namespace termwerk::ui

#pragma once
// A check box whose whole rectangle is the control: a click anywhere on it
// toggles it, and assistive technologies report its full size and place.
// Qt's own check box answers only on its indicator and text, and reports that
// smaller rectangle as its extent.

#include <QCheckBox>
#include <memory>

class QProxyStyle;

namespace termwerk::ui {

class CheckBox : public QCheckBox {
    Q_OBJECT
public:
    CheckBox(const QString& caption, QWidget* parent);
    ~CheckBox() override;

private:
    std::unique_ptr<QProxyStyle> style_;
};

}  // namespace termwerk::ui

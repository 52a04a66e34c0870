#include "check_box.hpp"

#include <QApplication>
#include <QProxyStyle>
#include <QStyleFactory>

namespace termwerk::ui {

namespace {

class WholeRectClickStyle : public QProxyStyle {
public:
    // A fresh instance of the style the application uses, owned by the proxy.
    WholeRectClickStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

    QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override
    {
        if (element == SE_CheckBoxClickRect && widget)
            return widget->rect();
        return QProxyStyle::subElementRect(element, option, widget);
    }
};

}  // namespace

CheckBox::CheckBox(const QString& caption, QWidget* parent)
    : QCheckBox(caption, parent), style_(std::make_unique<WholeRectClickStyle>())
{
    setStyle(style_.get());
}

CheckBox::~CheckBox()
{
    // The widget must not point at its style while the style goes away.
    setStyle(QApplication::style());
}

}  // namespace termwerk::ui

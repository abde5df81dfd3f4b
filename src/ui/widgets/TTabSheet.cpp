#include "ui/widgets/TTabSheet.h"

#include <QShowEvent>

void TTabSheet::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A window restored from the taskbar shows its pages again without their becoming visible.
    if (!event->spontaneous())
        emit shown();
}

QBoxLayout* TTabSheet::CreateContentsLayout(QBoxLayout::Direction direction) {
    auto* layout = new QBoxLayout(direction, this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

void TTabSheet::ShowContents(std::initializer_list<QWidget*> contents) {
    if (!isVisible())
        return;
    for (QWidget* content : contents)
        content->show();
    layout()->activate();
}

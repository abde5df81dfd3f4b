#pragma once

#include <QBoxLayout>
#include <QWidget>

#include <initializer_list>

// A page of the window's tabs that tells when it becomes visible: when its tab is selected, and
// when the window first shows it. A page may build its contents at its first use.
class TTabSheet : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;

signals:
    void shown();

protected:
    void showEvent(QShowEvent* event) override;

    // A layout that fills the page edge to edge, for the contents built at the page's first use.
    QBoxLayout* CreateContentsLayout(QBoxLayout::Direction direction);
    // Contents built into a page already on screen are laid out and shown with it at once, not
    // at the next turn of the event loop.
    void ShowContents(std::initializer_list<QWidget*> contents);
};

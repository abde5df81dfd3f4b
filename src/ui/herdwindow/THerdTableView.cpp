/*
 * Keeps the herd table's first column in place while the other columns scroll sideways, by laying
 * a second QTableView over that column. The constructor ties the two views together: a resize of
 * column 0 resizes the overlay, the vertical scroll bars follow each other, and a click on the
 * overlay's header sorts this view, whose sort indicator the overlay then mirrors. setModel gives
 * the overlay the same model and selection model and hides every column of it but the first, again
 * after each model reset. PlaceNameView runs after each resize and geometry update, while
 * moveCursor, scrollTo and edit keep the covered part of the table out of the way and send name
 * edits to the overlay.
 */
#include "ui/herdwindow/THerdTableView.h"

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>

THerdTableView::THerdTableView(QWidget* parent)
    : QTableView(parent), FNameView(new QTableView(this)) {
    FNameView->setObjectName(QStringLiteral("NameView"));
    FNameView->setFocusPolicy(Qt::StrongFocus);
    FNameView->verticalHeader()->hide();
    FNameView->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    FNameView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FNameView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FNameView->setVerticalScrollMode(ScrollPerPixel);
    FNameView->setFrameShape(QFrame::NoFrame);
    FNameView->setStyleSheet(
        QStringLiteral("QTableView { border-right: 1px solid palette(mid); }"));
    // The viewport goes below the overlay; otherwise the scrolling cells would be drawn over the
    // fixed name column.
    viewport()->stackUnder(FNameView);
    setHorizontalScrollMode(ScrollPerPixel);
    setVerticalScrollMode(ScrollPerPixel);

    // Only section 0 matters to the overlay; the widths of the other columns leave it as it is.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int section, int, int size) {
                if (section == 0) {
                    FNameView->setColumnWidth(0, size);
                    PlaceNameView();
                }
            });
    // The bars are linked both ways; QAbstractSlider::setValue emits nothing when the value is
    // unchanged, so the two connections do not feed each other without end.
    connect(FNameView->verticalScrollBar(), &QAbstractSlider::valueChanged, verticalScrollBar(),
            &QAbstractSlider::setValue);
    connect(verticalScrollBar(), &QAbstractSlider::valueChanged, FNameView->verticalScrollBar(),
            &QAbstractSlider::setValue);
    // The name's header sorts as the others do, and shows the same order.
    connect(FNameView->horizontalHeader(), &QHeaderView::sectionClicked, this, [this] {
        const QHeaderView* header = horizontalHeader();
        // A click toggles the name's order: ascending on column 0 becomes descending, while a sort
        // on another column, or a descending one on column 0, starts ascending.
        const Qt::SortOrder order = header->sortIndicatorSection() == 0 &&
                                            header->sortIndicatorOrder() == Qt::AscendingOrder
                                        ? Qt::DescendingOrder
                                        : Qt::AscendingOrder;
        if (isSortingEnabled())
            sortByColumn(0, order);
    });
    connect(horizontalHeader(), &QHeaderView::sortIndicatorChanged, this,
            [this](int section, Qt::SortOrder order) {
                // The overlay shows the indicator only while column 0 is the sorted one; section
                // -1 clears it otherwise.
                FNameView->horizontalHeader()->setSortIndicatorShown(section == 0);
                FNameView->horizontalHeader()->setSortIndicator(section == 0 ? 0 : -1, order);
            });
}

void THerdTableView::setModel(QAbstractItemModel* model) {
    QTableView::setModel(model);
    FNameView->setModel(model);
    // Must follow QTableView::setModel, which makes a new selection model; sharing it means a row
    // selected in either view is selected in both.
    FNameView->setSelectionModel(selectionModel());
    FNameView->setSelectionBehavior(selectionBehavior());
    FNameView->setSelectionMode(selectionMode());
    FNameView->verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
    // The overlay shows column 0 alone, at this view's width. This runs again on every reset,
    // because a reset can change the columns and show hidden ones again.
    const auto hideOthers = [this] {
        for (int column = 1; column < FNameView->model()->columnCount(); ++column)
            FNameView->setColumnHidden(column, true);
        FNameView->setColumnWidth(0, columnWidth(0));
    };
    hideOthers();
    connect(model, &QAbstractItemModel::modelReset, this, hideOthers);
    PlaceNameView();
}

void THerdTableView::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    PlaceNameView();
}

void THerdTableView::updateGeometries() {
    QTableView::updateGeometries();
    PlaceNameView();
}

// Over the first column, from the top of the header to the bottom of the rows shown.
void THerdTableView::PlaceNameView() {
    // The overlay's header takes this header's height, and its rows this view's row height, so
    // that its cells line up with the cells beneath it. It starts after the row header and the
    // frame, and it is as tall as the header plus the viewport. The scroll value is copied because
    // a change of size can reset it.
    FNameView->horizontalHeader()->setFixedHeight(horizontalHeader()->height());
    FNameView->verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
    FNameView->setGeometry(verticalHeader()->width() + frameWidth(), frameWidth(), columnWidth(0),
                           viewport()->height() + horizontalHeader()->height());
    FNameView->verticalScrollBar()->setValue(verticalScrollBar()->value());
}

// Moving left from the second column shows that column whole beside the name.
QModelIndex THerdTableView::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) {
    // Column 0 is drawn by the overlay, so a column whose left edge lies under the overlay is
    // partly hidden. Moving the scroll bar by x minus the overlay's width brings that edge to the
    // overlay's right side. Example: edge at x = 40 with a name column 120 wide; the bar moves
    // back 80 and the column starts at 120.
    const QModelIndex current = QTableView::moveCursor(cursorAction, modifiers);
    if (cursorAction == MoveLeft && current.column() > 0 &&
        visualRect(current).topLeft().x() < FNameView->columnWidth(0))
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() +
                                        visualRect(current).topLeft().x() -
                                        FNameView->columnWidth(0));
    return current;
}

void THerdTableView::scrollTo(const QModelIndex& index, ScrollHint hint) {
    if (index.column() > 0) {
        QTableView::scrollTo(index, hint);
        return;
    }
    // The name column never scrolls sideways; only the row is brought into view.
    const int scroll = horizontalScrollBar()->value();
    // The base call may scroll sideways to show column 0; putting the old value back keeps the
    // columns where they were.
    QTableView::scrollTo(index, hint);
    horizontalScrollBar()->setValue(scroll);
}

bool THerdTableView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    // Cells outside the name column, and calls that allow no edit, are handled as usual.
    if (index.column() != 0 || trigger == NoEditTriggers)
        return QTableView::edit(index, trigger, event);
    // Edits of a name follow the overlay's triggers, not this view's; AllEditTriggers is what a
    // programmatic edit(index) passes, and it is always let through.
    if (!(FNameView->editTriggers() & trigger) && trigger != AllEditTriggers)
        return false;
    // Focus and the current index move to the overlay first, so the editor opens there, over the
    // name that is shown.
    FNameView->setFocus();
    FNameView->setCurrentIndex(index);
    FNameView->edit(index);
    QWidget* editor = FNameView->indexWidget(index);
    // The key that started the edit goes into the editor, as it would in this view.
    if (editor && trigger == AnyKeyPressed && event && event->type() == QEvent::KeyPress)
        QApplication::sendEvent(editor->focusProxy() ? editor->focusProxy() : editor, event);
    // True only when the overlay actually opened an editor for the cell.
    return editor != nullptr;
}

void THerdTableView::keyboardSearch(const QString&) {}

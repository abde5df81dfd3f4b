#pragma once

#include <QTableView>

// The herd table's view: its first column, the name, stays in place while the other columns
// scroll sideways. It is drawn by a second view over the first column, which shares the model,
// the selection and the vertical scrolling.
class THerdTableView : public QTableView {
    Q_OBJECT

public:
    explicit THerdTableView(QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;
    // The view of the name column, over this one.
    QTableView* NameView() const { return FNameView; }
    // A row brought into view keeps the columns as they are scrolled when it is the name shown.
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    // Typing edits; it never moves to a row named alike.
    void keyboardSearch(const QString& search) override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    // A name is edited in the view of the name column, where it shows.
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void updateGeometries() override;

private:
    void PlaceNameView();

    QTableView* FNameView;
};

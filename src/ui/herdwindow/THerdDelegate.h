#pragma once

#include <QStyledItemDelegate>

// The editors of the herd table's cells: the name in a line of text, a choice in a list of its
// items, a number in the numeric input of the window with the input's kind, limits, step and
// decimals, so that a typed value is always one the window accepts.
class THerdDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;
};

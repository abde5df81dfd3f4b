/*
 * Picks a cell's editor from its column's input: the default line edit for the name, a combo box
 * for a choice, and a TNumericEdit bounded by the input's limits for a number. setEditorData and
 * setModelData tell the editor by its type, and they exchange numbers as doubles and choices as
 * item indexes with the model's edit role.
 */
#include "ui/herdwindow/THerdDelegate.h"

#include "model/AnimalInputs.h"
#include "ui/herdwindow/THerdTableModel.h"
#include "ui/widgets/TNumericEdit.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

// The input of the column, with nothing for the name.
std::optional<TInput> Input(const QModelIndex& index) {
    // Gives nothing for the name column and for the result columns.
    return THerdTableModel::ColumnInput(index.column());
}

} // namespace

// A choice is taken as soon as it is picked.
QWidget* THerdDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const {
    const auto input = Input(index);
    if (!input)
        return QStyledItemDelegate::createEditor(parent, option, index);
    // Only input columns reach this point.
    const TAnimalInput& key = AnimalInputs[*input];
    if (!IsChoice(key)) {
        auto* editor = new TNumericEdit(key.Limits, parent);
        editor->setFrame(false);
        return editor;
    }
    auto* editor = new QComboBox(parent);
    for (int item = 0; item < static_cast<int>(key.Items.size()); ++item)
        editor->addItem(THerdTableModel::ChoiceText(*input, item));
    // activated comes only from the user's pick, not from setCurrentIndex in setEditorData, so
    // filling the editor commits nothing. The signals are not const, hence the cast.
    connect(editor, &QComboBox::activated, this, [this, editor] {
        auto* self = const_cast<THerdDelegate*>(this);
        emit self->commitData(editor);
        emit self->closeEditor(editor);
    });
    return editor;
}

void THerdDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    if (auto* number = qobject_cast<TNumericEdit*>(editor)) {
        number->SetValue(index.data(Qt::EditRole).toDouble());
        number->selectAll();
    } else if (auto* choice = qobject_cast<QComboBox*>(editor)) {
        // The edit role holds the stored value, which ChoiceIndex turns into the item to select.
        choice->setCurrentIndex(
            THerdTableModel::ChoiceIndex(*Input(index), index.data(Qt::EditRole).toDouble()));
    } else {
        QStyledItemDelegate::setEditorData(editor, index);
    }
}

void THerdDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                 const QModelIndex& index) const {
    // The model receives a double whatever type Value returns; a choice is sent as its item index.
    if (auto* number = qobject_cast<TNumericEdit*>(editor))
        model->setData(index, static_cast<double>(number->Value()));
    else if (auto* choice = qobject_cast<QComboBox*>(editor))
        model->setData(index, choice->currentIndex());
    else
        QStyledItemDelegate::setModelData(editor, model, index);
}

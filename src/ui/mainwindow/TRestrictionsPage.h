#pragma once

#include "ui/widgets/TTabSheet.h"

class QAction;
class QToolBar;
class TAnimalDocument;
class TDBGrid;
class TRestrictionsTable;

// The page "Restricciones": the grid over the document's restrictions table and, beside it, the
// toolbar of the table's edit, post and cancel. The grid and the toolbar are made when the page is
// first shown.
class TRestrictionsPage : public TTabSheet {
    Q_OBJECT

public:
    // The window's actions that act on the table; the page runs them.
    struct TActions {
        QAction* DataSetEdit1;
        QAction* DataSetPost1;
        QAction* DataSetCancel1;
    };

    TRestrictionsPage(TAnimalDocument& document, const TActions& actions, QWidget* parent);

    // Gives the text of an open cell editor to its field; false when the field refuses it.
    bool UpdateGridData();
    // The grid, once the page was shown; null before.
    QWidget* Grid() const;

private:
    void CreateContents();
    void CreateGrid();
    void DataSetEdit1Execute();
    void DataSetPost1Execute();
    void DataSetCancel1Execute();
    // Follows the table's state.
    void UpdateTableActions();

    TRestrictionsTable& mt;
    TActions FActions;
    TDBGrid* DBGrid1 = nullptr;
    QToolBar* ToolBar2 = nullptr;
};

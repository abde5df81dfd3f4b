/*
 * Builds and runs the restrictions page. The first time the page is shown, it lays out a grid over
 * the document's restrictions table with a vertical toolbar of edit, post and cancel beside it.
 * Those three actions act on the table directly. Post and cancel first deal with any open cell
 * editor in the grid, when the grid exists. Whether each action is enabled follows the table's
 * state through its stateChanged signal, so the actions are right even while the page has never
 * been shown.
 */
#include "ui/mainwindow/TRestrictionsPage.h"

#include "ui/document/TAnimalDocument.h"
#include "ui/document/TRestrictionsTable.h"
#include "ui/widgets/ErrorReport.h"
#include "ui/widgets/Fonts.h"
#include "ui/widgets/TDBGrid.h"
#include "ui/widgets/ToolBars.h"

#include <QAction>
#include <QHeaderView>
#include <QToolBar>

TRestrictionsPage::TRestrictionsPage(TAnimalDocument& document, const TActions& actions,
                                     QWidget* parent)
    : TTabSheet(parent), mt(document.Restrictions()), FActions(actions) {
    setObjectName(QStringLiteral("tsGird"));
    // Later shows find DBGrid1 already set and build nothing, so the grid and toolbar are made
    // only once.
    connect(this, &TTabSheet::shown, this, [this] {
        if (!DBGrid1)
            CreateContents();
    });
    ConnectReported(FActions.DataSetEdit1, &QAction::triggered, this,
                    &TRestrictionsPage::DataSetEdit1Execute);
    ConnectReported(FActions.DataSetPost1, &QAction::triggered, this,
                    &TRestrictionsPage::DataSetPost1Execute);
    ConnectReported(FActions.DataSetCancel1, &QAction::triggered, this,
                    &TRestrictionsPage::DataSetCancel1Execute);
    // The connection is made here rather than in CreateContents, so the window's actions follow
    // the table even if this page is never opened.
    connect(&mt, &TTableModel::stateChanged, this, &TRestrictionsPage::UpdateTableActions);
    // Sets the actions once now, before the table reports any change of state.
    UpdateTableActions();
}

QWidget* TRestrictionsPage::Grid() const {
    return DBGrid1;
}

void TRestrictionsPage::CreateContents() {
    QBoxLayout* restrictions = CreateContentsLayout(QBoxLayout::LeftToRight);
    CreateGrid();
    // Stretch factor 1 gives the grid all the width the fixed-size toolbar leaves.
    restrictions->addWidget(DBGrid1, 1);
    ToolBar2 = CreateToolBar(this, "ToolBar2", Qt::ToolButtonTextBesideIcon);
    ToolBar2->setOrientation(Qt::Vertical);
    for (QAction* action : {FActions.DataSetEdit1, FActions.DataSetPost1, FActions.DataSetCancel1})
        AddButton(ToolBar2, action, QSize(103, 38));
    restrictions->addWidget(ToolBar2);
    ShowContents({DBGrid1, ToolBar2});
}

void TRestrictionsPage::CreateGrid() {
    DBGrid1 = new TDBGrid(mt, this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setFont(SansFont(8, false));
    QHeaderView* titles = DBGrid1->horizontalHeader();
    titles->setFont(SansFont(8, true));
    // One width in pixels for each column, in column order; the loop below picks them by column
    // index.
    const int widths[] = {50, 163, 52, 55, 55, 48};
    for (int column = 0; column < mt.FieldCount(); ++column)
        titles->resizeSection(column, widths[column]);
    QHeaderView* indicator = DBGrid1->verticalHeader();
    // Rows 18 pixels high and an indicator column only 12 pixels wide, to fit the fixed client
    // area.
    indicator->setDefaultSectionSize(18);
    indicator->setFixedWidth(12);
}

// The grid exists once its page was shown; before that no cell can be open.
bool TRestrictionsPage::UpdateGridData() {
    return !DBGrid1 || DBGrid1->UpdateData();
}

void TRestrictionsPage::DataSetEdit1Execute() {
    mt.Edit();
}

// The text of an open cell editor goes to its field before the row is stored.
void TRestrictionsPage::DataSetPost1Execute() {
    if (UpdateGridData())
        mt.Post();
}

void TRestrictionsPage::DataSetCancel1Execute() {
    // With no grid yet, no cell editor can be open, so only the table is cancelled.
    if (DBGrid1)
        DBGrid1->CancelEditor();
    mt.Cancel();
}

// The table's state decides, as the storage's standard actions do.
void TRestrictionsPage::UpdateTableActions() {
    const TTableState state = mt.State();
    // Edit is enabled only while browsing, and post and cancel only while editing or inserting;
    // any other state disables all three.
    const bool changing = state == TTableState::Edit || state == TTableState::Insert;
    FActions.DataSetEdit1->setEnabled(state == TTableState::Browse);
    FActions.DataSetPost1->setEnabled(changing);
    FActions.DataSetCancel1->setEnabled(changing);
}

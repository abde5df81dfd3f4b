#include "modal_answer.h"
#include "ui/herdwindow/THerdTableModel.h"
#include "ui/herdwindow/THerdTableView.h"
#include "ui/herdwindow/THerdWindow.h"
#include "window_test.h"

#include <QAbstractItemView>
#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTextEdit>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// Where a key runs what it is bound to, as Qt's shortcut map decides it: anywhere in the program,
// while the focus lies within a widget (a window shortcut's widget is its window), while the focus
// is on the widget itself, or while a menu is open.
struct TScope {
    enum TKind { Program, Within, On, Menu } Kind;
    const QWidget* Widget;
};

// Whether some focus makes both scopes active at once.
bool Overlap(const TScope& a, const TScope& b) {
    if (a.Kind == TScope::Menu || b.Kind == TScope::Menu)
        return a.Kind == b.Kind && a.Widget == b.Widget;
    if (a.Kind == TScope::Program || b.Kind == TScope::Program)
        return true;
    const auto holds = [](const TScope& scope, const QWidget* focus) {
        return scope.Widget == focus ||
               (scope.Kind == TScope::Within && scope.Widget->isAncestorOf(focus));
    };
    if (a.Kind == TScope::On)
        return holds(b, a.Widget);
    if (b.Kind == TScope::On)
        return holds(a, b.Widget);
    return holds(a, b.Widget) || holds(b, a.Widget);
}

// The scopes of a shortcut of the action in context: one per widget that the action was added
// to, where a menu stands for the widgets that its own menu action was added to.
void AddScopes(const QAction& action, Qt::ShortcutContext context, std::vector<TScope>& scopes) {
    for (QObject* object : action.associatedObjects()) {
        if (const auto* menu = qobject_cast<const QMenu*>(object)) {
            AddScopes(*menu->menuAction(), context, scopes);
            continue;
        }
        const auto* widget = qobject_cast<const QWidget*>(object);
        if (widget == nullptr)
            continue;
        switch (context) {
        case Qt::ApplicationShortcut:
            scopes.push_back({TScope::Program, widget});
            break;
        case Qt::WindowShortcut:
            scopes.push_back({TScope::Within, widget->window()});
            break;
        case Qt::WidgetWithChildrenShortcut:
            scopes.push_back({TScope::Within, widget});
            break;
        case Qt::WidgetShortcut:
            scopes.push_back({TScope::On, widget});
            break;
        }
    }
}

// Every action of the windows: their children, and whatever their widgets were given.
std::vector<QAction*> Actions(const std::vector<QWidget*>& windows) {
    std::vector<QAction*> actions;
    std::set<const QAction*> seen;
    const auto add = [&](const QList<QAction*>& found) {
        for (QAction* action : found)
            if (seen.insert(action).second)
                actions.push_back(action);
    };
    for (QWidget* window : windows) {
        add(window->findChildren<QAction*>());
        add(window->actions());
        for (const QWidget* widget : window->findChildren<QWidget*>())
            add(widget->actions());
    }
    return actions;
}

QString Name(const QAction& action) {
    return action.objectName().isEmpty() ? action.text() : action.objectName();
}

// A key sequence that runs an action, named for the messages, and where it does.
struct TBinding {
    QString Owner;
    QKeySequence Keys;
    std::vector<TScope> Scopes;
};

// Every key that runs an action of the windows: each shortcut of each action, the access key of
// each menu on a menu bar, and those of the items of each menu.
std::vector<TBinding> Bindings(const std::vector<QWidget*>& windows) {
    std::vector<TBinding> bindings;
    for (const QAction* action : Actions(windows)) {
        std::vector<TScope> scopes;
        AddScopes(*action, action->shortcutContext(), scopes);
        for (const QKeySequence& keys : action->shortcuts())
            bindings.push_back({Name(*action), keys, scopes});
    }
    for (const QWidget* window : windows) {
        for (const QMenuBar* bar : window->findChildren<QMenuBar*>())
            for (const QAction* menu : bar->actions())
                bindings.push_back({QStringLiteral("menu %1").arg(menu->text()),
                                    QKeySequence::mnemonic(menu->text()),
                                    {{TScope::Within, bar->window()}}});
        for (const QMenu* menu : window->findChildren<QMenu*>())
            for (const QAction* item : menu->actions())
                bindings.push_back({QStringLiteral("%1 in menu %2").arg(Name(*item), menu->title()),
                                    QKeySequence::mnemonic(item->text()),
                                    {{TScope::Menu, menu}}});
    }
    return bindings;
}

// Whether one sequence is the other, or begins it, so that the shorter one never runs alone.
bool Share(const QKeySequence& a, const QKeySequence& b) {
    return !a.isEmpty() && !b.isEmpty() &&
           (a.matches(b) != QKeySequence::NoMatch || b.matches(a) != QKeySequence::NoMatch);
}

bool Overlap(const std::vector<TScope>& a, const std::vector<TScope>& b) {
    for (const TScope& x : a)
        for (const TScope& y : b)
            if (Overlap(x, y))
                return true;
    return false;
}

// The pairs of bindings that share keys where both are active, one line each.
std::vector<std::string> Clashes(const std::vector<TBinding>& bindings) {
    std::vector<std::string> clashes;
    for (std::size_t i = 0; i < bindings.size(); ++i)
        for (std::size_t j = i + 1; j < bindings.size(); ++j) {
            const TBinding& a = bindings[i];
            const TBinding& b = bindings[j];
            if (Share(a.Keys, b.Keys) && Overlap(a.Scopes, b.Scopes))
                clashes.push_back(QStringLiteral("%1 (%2) and %3 (%4)")
                                      .arg(a.Owner, a.Keys.toString(), b.Owner, b.Keys.toString())
                                      .toStdString());
        }
    return clashes;
}

// The actions of the window that have shortcuts, by name, with their shortcuts.
std::vector<std::pair<QString, QList<QKeySequence>>> Shortcuts(QWidget& window) {
    std::vector<std::pair<QString, QList<QKeySequence>>> shortcuts;
    for (const QAction* action : Actions({&window}))
        if (!action->shortcuts().isEmpty()) {
            EXPECT_FALSE(action->objectName().isEmpty()) << action->text().toStdString();
            shortcuts.emplace_back(action->objectName(), action->shortcuts());
        }
    return shortcuts;
}

// A place where the user presses keys: its name, and how the focus gets there.
struct TPlace {
    const char* Name;
    std::function<void()> Focus;
};

// Presses the keys on the focused widget, with Cancel for any dialog that the action opens;
// whether the action ran, once.
bool Runs(QAction& action, const QKeySequence& keys) {
    QSignalSpy triggered(&action, &QAction::triggered);
    QWidget* focus = QApplication::focusWidget();
    EXPECT_NE(focus, nullptr);
    if (focus == nullptr)
        return false;
    AnswerDialog<QDialog>([&] { QTest::keySequence(focus, keys); },
                          [](QDialog& dialog) { dialog.reject(); });
    return triggered.count() == 1;
}

// Both windows, fresh for each key pressed, so that no key's work changes the next one's start.
class TShortcutsTest : public TWindowTest {
protected:
    void Start() {
        FWindow.reset();
        Create();
        FWindow->SetSheetOpener([](const std::string&) { return true; });
        Show();
    }

    // The herd window with rows to act on: two animals, and a third added and undone, so that
    // undo and redo both have work.
    THerdWindow* OpenHerd() {
        Find<QAction>("acAnimales")->trigger();
        THerdWindow* herd = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* window = qobject_cast<THerdWindow*>(widget); window && window->isVisible())
                herd = window;
        EXPECT_NE(herd, nullptr);
        if (herd == nullptr)
            return nullptr;
        auto* add = herd->findChild<QAction*>(QStringLiteral("acAnadirActual"));
        for (int i = 0; i < 3; ++i)
            add->trigger();
        herd->findChild<QAction*>(QStringLiteral("acDeshacer"))->trigger();
        EXPECT_TRUE(QTest::qWaitForWindowActive(herd));
        return herd;
    }

    // Clicks a cell of the herd table in the view that shows it: a name, or a weight.
    void ClickCell(THerdWindow& herd, bool name) {
        auto* table = herd.findChild<THerdTableView*>(QStringLiteral("tvLote"));
        QTableView* view = name ? table->NameView() : table;
        const QModelIndex index = table->model()->index(
            0, name ? THerdTableModel::NameColumn : THerdTableModel::InputColumn(inPeso));
        table->scrollTo(index);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
        ASSERT_EQ(QApplication::focusWidget(), view);
    }

    // Presses every shortcut of every action of the window at every place where the action is
    // enabled, on windows made afresh by start, which gives the window whose actions are pressed;
    // each action must be enabled at one place at least.
    void PressEveryShortcut(const std::function<QWidget*()>& start,
                            const std::vector<TPlace>& places) {
        QWidget* window = start();
        ASSERT_NE(window, nullptr);
        std::set<QString> pressed;
        const auto shortcuts = Shortcuts(*window);
        EXPECT_FALSE(shortcuts.empty());
        for (const auto& [name, sequences] : shortcuts)
            for (const QKeySequence& keys : sequences)
                for (const TPlace& place : places) {
                    SCOPED_TRACE(QStringLiteral("%1, %2, in %3")
                                     .arg(name, keys.toString(), QLatin1String(place.Name))
                                     .toStdString());
                    window = start();
                    ASSERT_NE(window, nullptr);
                    place.Focus();
                    ASSERT_FALSE(HasFatalFailure());
                    Idle();
                    auto* action = window->findChild<QAction*>(name);
                    ASSERT_NE(action, nullptr);
                    if (!action->isEnabled())
                        continue;
                    pressed.insert(name);
                    EXPECT_TRUE(Runs(*action, keys));
                }
        for (const auto& shortcut : shortcuts)
            EXPECT_EQ(pressed.count(shortcut.first), 1u)
                << shortcut.first.toStdString() << " is enabled at none of the places";
    }
};

// Two windows with a menu each, and two fields within a panel of the first: where the actions
// of the clash cases are placed.
struct TClashWindows {
    TClashWindows() {
        First.setCentralWidget(Panel);
        FirstMenu = First.menuBar()->addMenu(QStringLiteral("Lote"));
        SecondMenu = Second.menuBar()->addMenu(QStringLiteral("Lote"));
    }

    QMainWindow First;
    QMainWindow Second;
    QWidget* Panel = new QWidget;
    QLineEdit* One = new QLineEdit(Panel);
    QLineEdit* Two = new QLineEdit(Panel);
    QMenu* FirstMenu = nullptr;
    QMenu* SecondMenu = nullptr;
};

// Two actions a and b, both bound to Ctrl+K, placed in the windows; whether their keys clash.
struct TPlacing {
    const char* Name;
    void (*Place)(TClashWindows& windows, QAction& a, QAction& b);
    bool Clash;
};

void PrintTo(const TPlacing& placing, std::ostream* os) {
    *os << placing.Name;
}

const TPlacing Placings[] = {
    {"TwoWindows",
     [](TClashWindows& w, QAction& a, QAction& b) {
         w.First.addAction(&a);
         w.Second.addAction(&b);
     },
     false},
    {"OneWindow",
     [](TClashWindows& w, QAction& a, QAction& b) {
         w.First.addActions({&a, &b});
     },
     true},
    {"FieldAndItsWindow",
     [](TClashWindows& w, QAction& a, QAction& b) {
         a.setShortcutContext(Qt::WidgetShortcut);
         w.One->addAction(&a);
         w.First.addAction(&b);
     },
     true},
    {"TwoFields",
     [](TClashWindows& w, QAction& a, QAction& b) {
         for (QAction* action : {&a, &b})
             action->setShortcutContext(Qt::WidgetShortcut);
         w.One->addAction(&a);
         w.Two->addAction(&b);
     },
     false},
    {"PanelAndItsField",
     [](TClashWindows& w, QAction& a, QAction& b) {
         a.setShortcutContext(Qt::WidgetWithChildrenShortcut);
         b.setShortcutContext(Qt::WidgetShortcut);
         w.Panel->addAction(&a);
         w.Two->addAction(&b);
     },
     true},
    {"ProgramAndAnotherWindow",
     [](TClashWindows& w, QAction& a, QAction& b) {
         a.setShortcutContext(Qt::ApplicationShortcut);
         w.First.addAction(&a);
         w.Second.addAction(&b);
     },
     true},
    {"MenusOfBothWindows",
     [](TClashWindows& w, QAction& a, QAction& b) {
         w.FirstMenu->addAction(&a);
         w.SecondMenu->addAction(&a);
         w.Second.addAction(&b);
     },
     true},
    {"SequenceThatBeginsAnother",
     [](TClashWindows& w, QAction& a, QAction& b) {
         b.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K, Qt::CTRL | Qt::Key_C));
         w.First.addActions({&a, &b});
     },
     true},
    {"AccessLetterOfOneMenu",
     [](TClashWindows& w, QAction& a, QAction& b) {
         a.setShortcuts({});
         b.setShortcuts({});
         a.setText(QStringLiteral("&Guardar"));
         b.setText(QStringLiteral("&Guardar como"));
         w.FirstMenu->addActions({&a, &b});
     },
     true},
    {"AccessLetterOfTwoMenus",
     [](TClashWindows& w, QAction& a, QAction& b) {
         a.setShortcuts({});
         b.setShortcuts({});
         a.setText(QStringLiteral("&Guardar"));
         b.setText(QStringLiteral("&Guardar como"));
         w.FirstMenu->addAction(&a);
         w.SecondMenu->addAction(&b);
     },
     false},
};

class TClashes : public testing::TestWithParam<TPlacing> {};

TEST_P(TClashes, FoundWhereBothKeysRun) {
    TClashWindows windows;
    QAction a(QStringLiteral("a"));
    QAction b(QStringLiteral("b"));
    for (QAction* action : {&a, &b})
        action->setShortcut(Qt::CTRL | Qt::Key_K);
    GetParam().Place(windows, a, b);
    EXPECT_EQ(Clashes(Bindings({&windows.First, &windows.Second})).size(),
              GetParam().Clash ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Placings, TClashes, testing::ValuesIn(Placings),
                         [](const testing::TestParamInfo<TPlacing>& info) {
                             return std::string(info.param.Name);
                         });

TEST_F(TShortcutsTest, NoTwoKeysShareWhereBothRun) {
    Start();
    THerdWindow* herd = OpenHerd();
    ASSERT_NE(herd, nullptr);
    // Every page once shown, so that what the window builds at a page's first showing is there.
    auto* pages = Find<QTabWidget>("pc");
    for (int page = 0; page < pages->count(); ++page)
        pages->setCurrentIndex(page);
    const std::vector<TBinding> bindings = Bindings({FWindow.get(), herd});
    EXPECT_FALSE(bindings.empty());
    EXPECT_THAT(Clashes(bindings), testing::IsEmpty());
}

// The main window's keys from its inputs on the page "Modelo", from the restrictions' grid, and
// from the report's text, where the report's styles apply.
TEST_F(TShortcutsTest, MainWindowKeysRunTheirActions) {
    const std::vector<TPlace> places = {
        {"ilPeso", [this] { ClickInto("ilPeso"); }},
        {"rgTipo",
         [this] {
             ClickItem("rgTipo", 0);
             ASSERT_EQ(QApplication::focusWidget(), Find<TRadioGroup>("rgTipo")->Item(0));
         }},
        {"Modelo",
         [this] {
             auto* name = Find<QLineEdit>("Modelo");
             QTest::mouseClick(name, Qt::LeftButton, {}, QPoint(8, name->height() / 2));
             ASSERT_TRUE(name->hasFocus());
         }},
        {"DBGrid1",
         [this] {
             ClickTab("tsGird");
             auto* grid = Find<QAbstractItemView>("DBGrid1");
             const QModelIndex cell = grid->model()->index(0, 0);
             QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                               grid->visualRect(cell).center());
             ASSERT_EQ(QApplication::focusWidget(), grid);
         }},
        {"M",
         [this] {
             ClickTab("tsRes");
             auto* report = Find<QTextEdit>("M");
             QTest::mouseClick(report->viewport(), Qt::LeftButton, {}, QPoint(8, 8));
             ASSERT_TRUE(report->hasFocus());
         }},
    };
    PressEveryShortcut(
        [this] {
            Start();
            return FWindow.get();
        },
        places);
}

// The herd window's keys from its table with a cell selected and no editor open, in the scrolled
// columns and in the name column that stays in place.
TEST_F(TShortcutsTest, HerdWindowKeysRunTheirActions) {
    THerdWindow* herd = nullptr;
    const std::vector<TPlace> places = {
        {"tvLote", [&] { ClickCell(*herd, false); }},
        {"name column", [&] { ClickCell(*herd, true); }},
    };
    PressEveryShortcut(
        [&] {
            Start();
            herd = OpenHerd();
            return herd;
        },
        places);
}

} // namespace

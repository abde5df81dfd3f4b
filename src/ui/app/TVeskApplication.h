#pragma once

#include <QApplication>
#include <QTranslator>

// The application object, titled "Rumiva - Vesk". Its event dispatch is the default error
// report: a failure that leaves any event handler is shown in a message box (ShowException) and
// the program goes on with the next event. Qt's own texts (dialogs, standard buttons, context
// menus) are in the user's language from the start.
class TVeskApplication : public QApplication {
    Q_OBJECT

public:
    TVeskApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

private:
    QTranslator FQtTranslator;
};

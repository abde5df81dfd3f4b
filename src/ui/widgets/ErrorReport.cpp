#include "ui/widgets/ErrorReport.h"

#include "platform/error_text.h"

#include <QApplication>
#include <QMessageBox>

// The application's name is its title, the one its taskbar button shows.
void ShowException(const std::exception& failure) {
    QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(),
                    QString::fromStdString(ErrorReportText(failure.what())), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

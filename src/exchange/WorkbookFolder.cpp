/*
 * Creates a new temporary folder for workbook files; a system failure becomes an EWorkbookError
 * that keeps the system's message.
 */
#include "exchange/WorkbookFolder.h"

#include "platform/files.h"
#include "platform/workbook.h"

#include <system_error>

std::string NewWorkbookFolder() {
    try {
        return NewTemporaryFolder("vesk-");
    } catch (const std::system_error& error) {
        throw EWorkbookError(std::string("Cannot create a folder for the workbook files: ") +
                             error.what());
    }
}

/*
 * Enters the five directory worksheets in the worksheet factory, each under its group, type and
 * version.
 */
#include "directories/DirectoryApplications.h"

#include "directories/AddressesWorksheet.h"
#include "directories/BillListWorksheet.h"
#include "directories/DocumentStoreWorksheet.h"
#include "directories/LibraryWorksheet.h"
#include "directories/ToDoWorksheet.h"
#include "shell/WorksheetFactory.h"

namespace {

// Kind needs the three static Class functions and a constructor taking the owner; the lambda
// captures nothing and creates a new worksheet per call.
template <typename Kind> void Register() {
    (void)RegisterWorksheetKind(
        Kind::ClassGroup(), Kind::ClassType(), Kind::ClassVersion(),
        [](MainWindow* owner) -> std::unique_ptr<Worksheet> { return std::make_unique<Kind>(owner); });
}

} // namespace

void RegisterDirectoryApplications() {
    Register<AddressesWorksheet>();
    Register<DocumentStoreWorksheet>();
    Register<LibraryWorksheet>();
    Register<ToDoWorksheet>();
    Register<BillListWorksheet>();
}

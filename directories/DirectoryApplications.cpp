#include "directories/DirectoryApplications.h"

#include "directories/AddressesWorksheet.h"
#include "shell/WorksheetFactory.h"

void RegisterDirectoryApplications() {
    (void)RegisterWorksheetKind(AddressesWorksheet::ClassGroup(), AddressesWorksheet::ClassType(),
                                AddressesWorksheet::ClassVersion(),
                                [](MainWindow* owner) -> std::unique_ptr<Worksheet> {
                                    return std::make_unique<AddressesWorksheet>(owner);
                                });
}

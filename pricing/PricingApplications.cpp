/*
 * Ties the offer and the pricing to the worksheet factory by group, type and version, each with a
 * function that builds it for a given main window.
 */
#include "pricing/PricingApplications.h"

#include "pricing/OfferWorksheet.h"
#include "pricing/PricingWorksheet.h"
#include "shell/WorksheetFactory.h"

namespace {

// Application needs static ClassGroup, ClassType and ClassVersion, and a constructor taking a
// MainWindow pointer.
template <class Application> void Register() {
    (void)RegisterWorksheetKind(Application::ClassGroup(), Application::ClassType(), Application::ClassVersion(),
                                [](MainWindow* owner) -> std::unique_ptr<Worksheet> {
                                    return std::make_unique<Application>(owner);
                                });
}

} // namespace

void RegisterPricingApplications() {
    Register<OfferWorksheet>();
    Register<PricingWorksheet>();
}

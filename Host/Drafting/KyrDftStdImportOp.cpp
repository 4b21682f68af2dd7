#include "KyrDftStdImportOp.h"

#include "KyrAnnModelToolbox.h"

KyrDftStdImportOp::KyrDftStdImportOp(KyrIContainer* container) : _container(container) {}

KyrDftStdImportOp::~KyrDftStdImportOp() = default;

KyrIDrwStandard_var KyrDftStdImportOp::GetDrwStandard() const {
    KyrBaseUnknown_var standard = KyrAnnModelToolbox::GetStandard(_container);
    return KyrIDrwStandard_var(standard.get());
}

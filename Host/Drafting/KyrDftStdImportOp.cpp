#include "KyrDftStdImportOp.h"

#include "KyrIDrwAccessContainer.h"

KyrDftStdImportOp::KyrDftStdImportOp(KyrIContainer* container) : _container(container) {}

KyrDftStdImportOp::~KyrDftStdImportOp() = default;

KyrIDrwStandard_var KyrDftStdImportOp::GetDrwStandard() const {
    KyrIDrwAccessContainer_var access(_container.get());
    if (!access) return nullptr;
    KyrIDrawing_var drawing = KyrAdopt(access->GetDrawing());
    if (!drawing) return nullptr;
    KyrISpecObject_var standard = KyrAdopt(drawing->GetStandard());
    return KyrIDrwStandard_var(standard.get());
}

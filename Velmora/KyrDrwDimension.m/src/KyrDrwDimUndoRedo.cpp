#include "KyrDrwDimUndoRedo.h"

#include "KyrAnnModelToolbox.h"
#include "KyrDrwAnnComponentServices.h"
#include "KyrExtensionClass.h"
#include "KyrIDrwDimDimension.h"
#include "KyrIDrwDimDimensionMdl.h"
#include "KyrInternalCheck.h"

KyrImplementExtension(KyrDrwDimUndoRedo, CacheExtension, KyrBaseUnknown, "DrwDimension");

namespace {
KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\KyrDrwDimUndoRedo");

constexpr int kFullUpdate = 10;
constexpr int kFallbackUpdate = 20;
constexpr int kRecomputeMultiTol = -1;
}  // namespace

void KyrDrwDimUndoRedo::UndoRedo() {
    KyrBaseUnknown* object = GetImpl();
    KyrIDrwDimDimension_var dimension(object);
    if (!KyrCheckBool(dimension && !dimension.IsNull(), "")) return;
    KyrIDrwDimDimensionMdl_var model(object);
    if (!KyrCheckPointer(model.get(), "")) return;
    KyrAnnModelToolbox::DeactivateComponent(object);
    KyrAnnModelToolbox::ActivateComponent(object);
    // The legacy element goes with its link: the rebuild links a new one, and an element left unlinked would
    // stay alive, linked by nothing.
    KyrDrwAnnComponentServices::DestroyLgcObject(KyrIDrwAnnotationComponent_var(object), 1);
    model->SetMultiTolStatus(kRecomputeMultiTol);
    if (model->Build(kFullUpdate) != S_OK) model->Build(kFallbackUpdate);
}

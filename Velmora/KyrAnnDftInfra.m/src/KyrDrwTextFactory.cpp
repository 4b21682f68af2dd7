#include "KyrDrwTextFactory.h"

#include "KyrAnnModelToolbox.h"
#include "KyrDftVisPropertiesToolbox.h"
#include "KyrDrwAnnotVersioningToolbox.h"
#include "KyrIDrwSubscriber.h"
#include "KyrIPnxParmFactory.h"
#include "KyrISpecAttrAccess.h"
#include "KyrInternalCheck.h"
#include "KyrKeySetDraftCatalog.h"
#include "KyrOsmSUHandler.h"

KyrCheckSource("Velmora\\KyrAnnDftInfra.m\\src\\KyrDrwTextFactory");

namespace {
// The text setting that holds the annotation version the text was made in.
constexpr int kVersionSetting = 17;

void StampVersion(KyrIDrwText* text) {
    int version = 0;
    KyrDrwAnnotVersioningToolbox::GetCurrentAnnotVersion(version);
    text->SetIntParameter(kVersionSetting, version);
}

// The new text, or null; a feature made before a later step fails is removed again.
KyrIDrwText_var MakeText(KyrISpecObject* made, KyrBaseUnknown* container) {
    KyrIDrwText_var text(made);
    if (!KyrCheckPointer(text.get(), KYR_CHECK_NULL_HANDLER)) return nullptr;
    StampVersion(text);
    KyrIPnxParmFactory_var factory(container);
    if (!KyrCheckPointer(factory.get(), KYR_CHECK_NULL_HANDLER)) return nullptr;
    KyrISpecObject_var activity = KyrAdopt(factory->CreateBoolean("Activity", true));
    if (!KyrCheckPointer(activity.get(), KYR_CHECK_NULL_HANDLER)) return nullptr;
    KyrISpecAttrAccess_var access(made);
    if (!KyrCheckPointer(access.get(), KYR_CHECK_NULL_HANDLER)) {
        activity->remove(0);
        return nullptr;
    }
    access->SetSpecObject(KyrKeySetDraftCatalog::GetKeyDrwAnnotationComponentInactivationFlag(), activity);
    KyrIDrwSubscriber_var subscriber(made);
    if (!KyrCheckPointer(subscriber.get(), KYR_CHECK_NULL_HANDLER)) return nullptr;
    subscriber->Subscribe();
    return text;
}
}  // namespace

KyrDrwTextFactory::KyrDrwTextFactory(KyrBaseUnknown*) {}

KyrDrwTextFactory::~KyrDrwTextFactory() = default;

KyrIDrwText_var KyrDrwTextFactory::CreateIsolatedText(KyrBaseUnknown* object) {
    if (!KyrCheckPointer(object, "")) return nullptr;
    KyrISpecObject_var feature(object);
    if (!KyrCheckPointer(feature.get(), KYR_CHECK_NULL_HANDLER)) return nullptr;
    KyrBaseUnknown_var container = KyrAdopt(feature->GetFeatContainer());
    if (!KyrCheckPointer(container.get(), KYR_CHECK_NULL_HANDLER)) return nullptr;
    KyrOsmSUHandler handler(DfDrwText, "", "DraftCatalog.feat");
    if (!KyrCheckBool(handler.IsValid(), "")) return nullptr;
    KyrISpecObject_var made;
    if (!KyrCheckBool(SUCCEEDED(handler.Instanciate(made, container, "")), "")) return nullptr;
    if (!KyrCheckPointer(made.get(), KYR_CHECK_NULL_HANDLER)) return nullptr;
    KyrIDrwText_var text = MakeText(made, container);
    // A text that could not be completed is not left in the container.
    if (!text) KyrAnnModelToolbox::DeleteSpec(made);
    return text;
}

KyrIDrwText_var KyrDrwTextFactory::CreateCpxText(KyrIView_var view) {
    if (!view) return nullptr;
    KyrIDrwText_var text = CreateIsolatedText(view);
    if (!text) return nullptr;
    // The view holds its annotations itself.
    KyrISpecObject_var feature(text.get());
    if (!feature) return text;
    view->AddComponent(feature);
    StampVersion(text);
    KyrDftVisPropertiesToolbox::SetLayer(feature, 0, 0, 0);
    KyrAnnModelToolbox::ConnectME(feature);
    KyrAnnModelToolbox::DispatchCreate(feature);
    return text;
}

void KyrDrwTextFactory::SendEvent(KyrISpecObject_var feature, int mode) {
    if (!feature) return;
    if (mode == 0) {
        KyrAnnModelToolbox::ConnectME(feature);
        KyrAnnModelToolbox::DispatchCreate(feature);
    } else {
        KyrAnnModelToolbox::DispatchModify(feature);
    }
}

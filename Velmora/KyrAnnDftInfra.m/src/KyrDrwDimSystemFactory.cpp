/*
 * Builds a dimension system from one existing dimension and a definition. CreateDimSystem makes
 * the feature, places it in context, sets its type, applies the style, writes the definition's
 * settings over it and finally has the system create its dimensions. A failure after the feature
 * exists deletes it again, so the caller gets either a complete system or null. ApplyStyle and
 * ManageModelEvents handle the standard's name and the connection of a feature to its father's
 * events.
 */
#include "KyrDrwDimSystemFactory.h"

#include "KyrAnnModelToolbox.h"
#include "KyrAnnViewContAccessTool.h"
#include "KyrCreate.h"
#include "KyrDftStyleToolbox.h"
#include "KyrDimSystemDefinition.h"
#include "KyrIAnnDimension.h"
#include "KyrIAnnotationStandard.h"
#include "KyrIDrwAccessContainer.h"
#include "KyrIDrwDimLineUp.h"
#include "KyrIDrwDimSystemMdl.h"
#include "KyrIModelEvents.h"
#include "KyrISpecObject.h"
#include "KyrNotificationDispatcher.h"

namespace {
// The dimension types a system can start from: distance, offset distance, angle.
bool StartsASystem(int type) {
    return type == 0 || type == 1 || type == 4;
}

// The settings a system type takes from its definition. A setting is written when the definition holds it or
// when the style did not apply; the stacked system's value alignment only when the definition holds it. Each
// value starts at 0, so a setting the definition does not hold is written as 0, never as what its getter left.
void WriteSettings(KyrIDrwDimSystemMdl* model, const KyrDimSystemDefinition& definition, bool styled) {
    const int type = definition.GetSystemType();
    // Type 1 gets a fixed value alignment and reads nothing more from the definition.
    if (type == 1) {
        model->SetValueAlignment(1);
        return;
    }
    // Any other type than 2 and 3 keeps what the style or the model gave it.
    if (type != 2 && type != 3) return;
    if (type == 2) {
        int offsetMode = 0;
        // GetOffsetMode must run before styled is looked at, because it also fills the value. With
        // styled true and no held mode, the write is skipped and the style's mode stays.
        if (SUCCEEDED(definition.GetOffsetMode(offsetMode)) || !styled)
            model->SetOffsetMode(static_cast<unsigned char>(offsetMode));
        double valueOffset = 0.0;
        if (SUCCEEDED(definition.GetValueOffset(valueOffset)) || !styled) model->SetPositioningGap(valueOffset);
    }
    int alignment = 0;
    const bool held = SUCCEEDED(definition.GetValueAlignmentMode(alignment));
    // Types 2 and 3 differ here. With no style applied and no alignment held, type 3 is written as
    // 0, while type 2 keeps the alignment of its model.
    if (held || (type == 3 && !styled)) model->SetValueAlignment(alignment);
    double alignmentOffset = 0.0;
    if (SUCCEEDED(definition.GetValueAlignmentOffset(alignmentOffset)) || !styled)
        model->SetValueOffset(alignmentOffset);
    int funnel = 0;
    if (SUCCEEDED(definition.GetAutoFunnelMode(funnel)) || !styled)
        model->SetFunnelMode(static_cast<unsigned char>(funnel));
}
}  // namespace

KyrDrwDimSystemFactory::KyrDrwDimSystemFactory(KyrBaseUnknown* view)
    : KyrDrwGenericFactory(view), _type("DrwDimSystem"), _client(""), _catalogue("DraftCatalog.feat") {}

void KyrDrwDimSystemFactory::GetInitSUH(KyrString& type, KyrString& client, KyrString& catalogue) {
    type = _type;
    client = _client;
    catalogue = _catalogue;
}

KyrIDrwDimSystem_var KyrDrwDimSystemFactory::CreateDimSystem(KyrIDrwDimDimension* first,
                                                             KyrDimSystemDefinition* definition) {
    // These refusals come before any feature is created, so they leave nothing to delete.
    if (!first || !definition) return nullptr;
    // A dimension that also answers KyrIAnnDimension cannot start a system here.
    if (KyrIAnnDimension_var(first)) return nullptr;
    if (!StartsASystem(first->GetDimType())) return nullptr;
    if (definition->GetSystemType() == 4) return nullptr;

    KyrISpecObject_var feature = CreateNewFeatInstance();
    if (!feature) return nullptr;
    KyrIDrwDimSystem_var system(feature.get());
    KyrIDrwDimSystemMdl_var model(feature.get());
    // A feature that is no working system (no system object or model) is not left behind either.
    if (!system || !model) {
        KyrAnnModelToolbox::DeleteSpec(feature.get());
        return nullptr;
    }
    SetInContext(feature.get(), 1);
    // The type is set before the style is applied, and the settings are written after it, so that
    // values held by the definition win over those of the style.
    model->SetSystemType(static_cast<unsigned char>(definition->GetSystemType()));
    // A style that fails does not end the creation; it only makes WriteSettings write more of the
    // values itself.
    const bool styled = SUCCEEDED(KyrDftStyleToolbox::ApplyStyle(model.get(), "DimensionsSystem", "",
                                                                 DftStyleApplyMode(0), DftStyleApplyContext(0), ""));
    WriteSettings(model.get(), *definition, styled);

    KyrBaseUnknown_var component(static_cast<KyrBaseUnknown*>(first));
    if (!component) {
        KyrAnnModelToolbox::DeleteSpec(feature.get());
        return nullptr;
    }
    // The call may hand back an object that is not needed here. Its reference is given up on
    // success and on failure alike, and on failure before the feature is deleted.
    KyrBaseUnknown* created = nullptr;
    if (FAILED(system->CreateSystemDimensions(component.get(), &created, 0, false, 1))) {
        if (created) created->Release();
        KyrAnnModelToolbox::DeleteSpec(feature.get());
        return nullptr;
    }
    if (created) created->Release();
    // Aligning the values is optional: a system without the line-up interface is still returned as
    // created.
    if (KyrIDrwDimLineUp_var lineUp(system.get()); lineUp) lineUp->AlignValues();
    return system;
}

HRESULT KyrDrwDimSystemFactory::ApplyStyle(KyrBaseUnknown*) {
    KyrIDrwAccessContainer_var access(GetContextContainer().get());
    if (!access) return S_OK;
    void* answered = nullptr;
    // A failed call may have left something in the pointer; clearing it keeps KyrAdopt from taking
    // over a reference that was never given.
    if (FAILED(access->GetLgcContainer(IID_KyrIAnnotationStandard, &answered))) answered = nullptr;
    KyrIAnnotationStandard_var standard = KyrAdopt(static_cast<KyrIAnnotationStandard*>(answered));
    // Without a standard the name is not set and the answer is still S_OK, as it is without a
    // container.
    if (standard) {
        KyrUnicodeString name = KyrAnnViewContAccessTool::GetDrwStandardName(GetFactoryTargetView().get());
        standard->SetStandardName(name);
    }
    return S_OK;
}

HRESULT KyrDrwDimSystemFactory::ManageModelEvents(KyrBaseUnknown* feature) {
    if (!feature) return E_INVALIDARG;
    KyrISpecObject_var spec(feature);
    KyrISpecObject* father = spec ? spec->GetFather() : nullptr;
    // A feature with no father has no events to join, which counts as success. A father that lacks
    // the events interface gives E_FAIL instead.
    if (!father) return S_OK;
    KyrISpecObject_var held = KyrAdopt(father);
    KyrIModelEvents_var events(held.get());
    if (!events) return E_FAIL;
    // The feature is connected before its creation is dispatched, so the connection already exists
    // when the event goes out.
    events->ConnectTo(feature);
    // The dispatcher is optional; without one the feature stays connected and no creation event is
    // sent.
    if (KyrNotificationDispatcher* dispatcher = events->GetDispatcher()) {
        KyrSmartPtr<KyrCreate> created = KyrAdopt(new KyrCreate(feature, held.get(), 0));
        dispatcher->Dispatch(created.get());
    }
    return S_OK;
}

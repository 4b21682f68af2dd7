/*
 * Displays a dimension system as one bag holding its members' representations, and keeps the bag
 * in step with them. BuildRep fills it with the representations the members' own extensions give;
 * BuildDittoRep has ditto ones built and registers each under its member, so that UpdateMemberRep
 * can find it later. In ModifyRep, a change of one member touches only that member's child, while
 * property and show changes are sent on to the members. DecodeGraphic turns a pick into the
 * system, with or without the member under it.
 */
#include "KyrDimSystemVisu.h"

#include "KyrAnnSelectionHelper.h"
#include "KyrDelete.h"
#include "KyrDibVisuEventsToolbox.h"
#include "KyrDrwDimSystemRep.h"
#include "KyrExtensionClass.h"
#include "KyrIDrwDimDimension.h"
#include "KyrIDrwDimSystem.h"
#include "KyrInternalCheck.h"
#include "KyrModelNotification.h"
#include "KyrModifyShowAttribut.h"
#include "KyrModifySystemChild.h"
#include "KyrModifyVisProperties.h"
#include "KyrSysSettingRepository.h"
#include "KyrVisManager.h"

KyrCheckSource("Velmora\\KyrDrwDimensionSystem.m\\src\\KyrDimSystemVisu");

KyrImplementExtension(KyrDimSystemVisu, DataExtension, KyrExtIVisu, "DrwDimSystem");

namespace {
// The members of the system, false when they cannot be listed.
bool MembersOf(KyrBaseUnknown* system, KyrListValKyrBaseUnknown_var& members) {
    KyrIDrwDimSystem_var object(system);
    return object && SUCCEEDED(object->GetDimensions(members));
}

// The visualisation extension of a member, null when it has none of the host's kind.
KyrExtIVisu* VisuOf(KyrBaseUnknown* member, KyrI2DGeoVisu_var& held) {
    // The pointer returned carries no reference of its own: the caller's held variable must live
    // as long as it is used.
    held = KyrI2DGeoVisu_var(member);
    return dynamic_cast<KyrExtIVisu*>(held.get());
}

// Whether a system-child modification carries an entity notification; its object and whether it is a deletion.
bool MemberChange(KyrNotification* notification, KyrBaseUnknown*& member, bool& deletion) {
    auto* change = dynamic_cast<KyrModifySystemChild*>(notification);
    // A system-child modification may hold no notification; the cast of null then gives null, and
    // the answer is false with both outputs unchanged.
    auto* entity = change ? dynamic_cast<KyrModelEntityNotification*>(change->GetChildNotification()) : nullptr;
    if (!entity) return false;
    member = entity->GetObject();
    deletion = entity->IsAKindOf("KyrDelete") != 0;
    return true;
}

// The selection preference: 1 unless the drafting session's repository holds a readable integer.
int SelectionPreference() {
    int preference = 1;
    if (KyrSysSettingRepository* repository = KyrSysSettingRepository::GetRepository("DraftingSession")) {
        int value = 1;
        // Only an answer of 1 replaces the default, so without a repository or a readable value
        // the preference stays 1 and DecodeGraphic selects the system as a whole.
        if (repository->ReadSetting("DrwPrefDimSystemSel", &value, 1) == 1) preference = value;
    }
    return preference;
}
}  // namespace

KyrDimSystemVisu::KyrDimSystemVisu() : KyrExtIVisu(IID_KyrI2DGeoVisu) {}

KyrRep* KyrDimSystemVisu::BuildRep() {
    KyrListValKyrBaseUnknown_var members;
    // A system whose members cannot be listed still gets a representation, a plain one without
    // children.
    if (!MembersOf(GetImpl(), members)) return Kyr2DRep::CreateRep();
    auto* rep = new KyrDrwDimSystemRep();
    for (const KyrBaseUnknown_var& member : members) {
        if (!KyrIDrwDimDimension_var(member.get())) continue;
        KyrI2DGeoVisu_var held;
        KyrExtIVisu* visu = VisuOf(member.get(), held);
        // The child belongs to the member's own extension and is not released here, unlike the
        // ones BuildDittoRep has built for itself.
        if (KyrRep* child = visu ? visu->GiveRep() : nullptr) rep->AddChild(child);
    }
    return rep;
}

KyrRep* KyrDimSystemVisu::BuildDittoRep(KyrBaseUnknown* context, const Kyr3x3Matrix* matrix, int parameter) {
    KyrListValKyrBaseUnknown_var members;
    if (!MembersOf(GetImpl(), members)) return Kyr2DRep::CreateRep();
    auto* rep = new KyrDrwDimSystemRep();
    for (const KyrBaseUnknown_var& member : members) {
        KyrIDftDittoVisu_var ditto(member.get());
        if (!KyrIDrwDimDimension_var(member.get()) || !ditto) continue;
        KyrRep* child = ditto->BuildDittoRep(context, matrix, parameter);
        if (!child) continue;
        rep->AddChild(child);
        // The key is the implementation object, so the entry does not depend on which interface
        // the member list holds.
        rep->RegisterMemberRep(member->GetImpl(), child);
        child->Release();
    }
    return rep;
}

int KyrDimSystemVisu::ModifyRep(KyrNotification* notification) {
    if (!notification) return 0;
    KyrBaseUnknown* member = nullptr;
    bool deletion = false;
    if (MemberChange(notification, member, deletion)) {
        auto* rep = dynamic_cast<KyrDrwDimSystemRep*>(GiveRep());
        KyrI2DGeoVisu_var held;
        KyrExtIVisu* visu = member ? VisuOf(member, held) : nullptr;
        if (rep && visu) {
            // A member without a representation so far has nothing to take out. Otherwise the bag
            // drops the old child first and the member's extension lets go of it second, before
            // GiveRep is asked again.
            if (KyrRep* current = visu->GetRep()) {
                rep->RemoveChild(current);
                visu->UnreferenceRep();
            }
            if (!deletion) {
                if (KyrRep* again = visu->GiveRep()) {
                    rep->AddChild(again);
                    // The new child may cover another area than the old one, so the bag's bounds
                    // are computed again.
                    rep->ComputeBoundingElement(1);
                }
            }
        }
        // A member's change ends here, even when there was nothing to replace, and does not reach
        // the base extension.
        return 1;
    }
    auto* properties = dynamic_cast<KyrModifyVisProperties*>(notification);
    auto* show = dynamic_cast<KyrModifyShowAttribut*>(notification);
    if (properties || show) {
        KyrListValKyrBaseUnknown_var members;
        MembersOf(GetImpl(), members);
        for (const KyrBaseUnknown_var& each : members) {
            if (!KyrIDrwDimDimension_var(each.get())) continue;
            KyrBaseUnknown* canonical = each->GetImpl();
            if (properties) {
                KyrDibVisuEventsToolbox::DispatchModifyVisProperties(
                    canonical, properties->GetPropertyKind(), properties->GetPropertyType(), properties->GetValues());
            } else {
                // A show notification names the object it is about, so each member gets one of its
                // own with the system's settings copied into it.
                auto memberShow = KyrAdopt(new KyrModifyShowAttribut(canonical, show->GetShowAttribut(),
                                                                     show->GetForcedWriting(), show->GetUndoFlag()));
                KyrDibVisuEventsToolbox::DispatchNotification(canonical, memberShow.get());
            }
        }
    }
    // The base extension comes after the members and also takes the notifications not recognised
    // above.
    return KyrExtIVisu::ModifyRep(notification);
}

// Does for a ditto what ModifyRep does for the normal display, but finds the old child in the
// bag's register instead of the member's extension. It answers 0 when the representation is no
// system bag or the notification concerns no member, and 1 otherwise, even when no child was found
// or built.
int KyrDimSystemVisu::UpdateMemberRep(KyrBaseUnknown* context, KyrRep* rep, const Kyr3x3Matrix* matrix,
                                      KyrNotification* notification, int flag) {
    KyrBaseUnknown* member = nullptr;
    bool deletion = false;
    auto* system = dynamic_cast<KyrDrwDimSystemRep*>(rep);
    if (!system || !MemberChange(notification, member, deletion) || !member) return 0;
    KyrRep* former = nullptr;
    if (SUCCEEDED(system->GetMemberRep(member, former)) && former) {
        // The bag's reference keeps it until it is taken out.
        former->AddRef();
        system->RemoveChild(former);
        // The entry is cleared before the child is destroyed, so the register does not go on
        // pointing to it.
        system->RegisterMemberRep(member, nullptr);
        former->Destroy();
    }
    if (!deletion) {
        KyrIDftDittoVisu_var ditto(member);
        if (KyrRep* child = ditto ? ditto->BuildDittoRep(context, matrix, flag) : nullptr) {
            system->AddChild(child);
            system->RegisterMemberRep(member, child);
            child->Release();
        }
    }
    return 1;
}

HRESULT KyrDimSystemVisu::DecodeGraphic(const KyrPickPath& path, KyrPathElement& element) {
    KyrVisManager* manager = KyrVisManager::GetVisManager();
    if (!KyrCheckPointer(manager, "")) return E_FAIL;
    const int cursor = path.GetCursor();
    // At least one element must follow the cursor: in a path of size 3, cursors 0 and 1 pass and 2
    // fails.
    if (!KyrCheckBool(cursor >= 0 && cursor < path.GetSize() - 1, "")) return E_FAIL;
    // The system goes in before anything below it is decoded, so it precedes the member or the
    // helper in the path.
    element.AddChildElement(GetImpl());
    // With preference 0 the member is decoded into the same path, right after the system.
    if (SelectionPreference() == 0) return manager->DecodeNextGraphicElement(path, element);
    // The system is selected as a whole; the member picked rides along in a selection helper.
    if (!path.HasSubElement()) return S_OK;
    KyrPickPath copy(path);
    // The member is decoded into a nested element to keep it out of the main path, which gets only
    // the helper. If none can be created, the selection is the system alone and still succeeds.
    KyrPathElement* nested = element.CreateNestedElement();
    if (!KyrCheckPointer(nested, "")) return S_OK;
    const HRESULT status = manager->DecodeNextGraphicElement(copy, *nested);
    auto helper = KyrAdopt(new KyrAnnSelectionHelper(nested));
    // The helper is added whatever the decoding gave; a failure shows only in the status returned.
    element.AddChildElement(helper.get());
    return status;
}

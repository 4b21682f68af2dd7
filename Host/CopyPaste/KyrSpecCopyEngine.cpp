/*
 * Copies features in two passes: CopyTree builds the copies with the components below them, then
 * Paste redirects the links among them, which needs the finished map from source to copy.
 * CompleteBoundary walks the same component structure without copying. Paste also records each
 * source and copy in session state, where SourceOf looks them up, and Associate builds the paste
 * table from that.
 */
#include "KyrSpecCopyEngine.h"

#include <typeinfo>
#include <utility>
#include <vector>

#include "KyrHostSession.h"
#include "KyrOsmEarlySpec.h"
#include "KyrSpecContainer.h"
#include "KyrSpecObject.h"

namespace {
struct CopySources : KyrSessionState {
    std::vector<std::pair<KyrBaseUnknown_WR, KyrBaseUnknown_WR>> pairs;  // (source, copy)
};

bool Holds(const KyrListValKyrBaseUnknown_var& list, KyrBaseUnknown* object) {
    // Tests COM identity, since one object may be reached through different interface pointers.
    for (const KyrBaseUnknown_var& entry : list)
        if (entry && KyrOmxAreCOMEqual(entry, object)) return true;
    return false;
}

KyrBaseUnknown* AsComponent(KyrSpecObject* feature) {
    return static_cast<KyrISpecObject*>(feature);
}
}  // namespace

bool KyrSpecCopyEngine::IsCopyable(KyrSpecObject* feature) {
    if (!feature || feature->IsRemoved()) return false;
    // The exact type is compared because a dynamic_cast would also accept derived classes, which
    // CopyTree would rebuild as one of these two, dropping what they add.
    const std::type_info& type = typeid(*feature);
    return type == typeid(KyrSpecObject) || type == typeid(KyrOsmEarlySpec);
}

int KyrSpecCopyEngine::CompleteBoundary(KyrListValKyrBaseUnknown_var& boundary,
                                        const KyrListValKyrBaseUnknown_var& objects) {
    int added = 0;
    std::vector<KyrBaseUnknown_var> pending(objects.begin(), objects.end());
    // Depth first, so that each holder comes before its components.
    while (!pending.empty()) {
        KyrBaseUnknown_var object = pending.front();
        pending.erase(pending.begin());
        // An object already in the boundary is skipped together with what lies below it, which
        // also ends the walk should components lead back to a holder.
        if (!object || Holds(boundary, object)) continue;
        boundary.Append(object);
        ++added;
        KyrSpecObject* feature = KyrSpecObject::FromComponent(object);
        if (!feature) continue;
        std::vector<KyrSpecValue*> values;
        feature->CollectValues(values);
        std::vector<KyrBaseUnknown_var> below;
        for (KyrSpecValue* value : values)
            if (value->component && KyrSpecObject::FromComponent(value->component)) below.push_back(value->component);
        // Inserted at the front to go deep first: with A holding B and C, and B holding D, pending
        // runs A, then B C, then D C, then C, so the boundary becomes A B D C and the answer is 4.
        pending.insert(pending.begin(), below.begin(), below.end());
    }
    return added;
}

KyrSpecObject* KyrSpecCopyEngine::CopyTree(KyrSpecObject* source, KyrSpecContainer* target, CopyMap& copies) {
    KyrSpecObject* copy = nullptr;
    auto* sourceEarly = dynamic_cast<KyrOsmEarlySpec*>(source);
    KyrOsmEarlySpec* copyEarly = nullptr;
    if (sourceEarly) {
        copyEarly = new KyrOsmEarlySpec(source->_type.c_str(), source->_name.c_str());
        copy = copyEarly;
    } else {
        copy = new KyrSpecObject(source->_type.c_str(), source->_name.c_str());
    }
    target->AddFeature(copy);
    // The map entry carries the reference from creation, which Paste releases once it no longer
    // needs the map.
    copies[source] = copy;
    copy->_reference = source->_reference;
    copy->_shortProperties = source->_shortProperties;
    copy->_valueProperties = source->_valueProperties;

    // A stored value: plain values and links as they are, a component copied below the copy. False when the
    // value holds a component that does not travel (no feature, or one of a host class not copied).
    auto copyValue = [&](const KyrSpecValue& from, KyrSpecValue& to) {
        to.valued = from.valued;
        to.i = from.i;
        to.d = from.d;
        to.s = from.s;
        // Still points to the source's object at this stage; Paste redirects it if that object is
        // copied too.
        to.link = from.link;
        if (!from.component) return true;
        KyrSpecObject* child = KyrSpecObject::FromComponent(from.component);
        KyrSpecObject* childCopy = IsCopyable(child) ? CopyTree(child, target, copies) : nullptr;
        if (!childCopy) {
            // Matters for a single attribute, whose value is kept in place but marked as not
            // valued.
            to.valued = false;
            return false;
        }
        // Fathers are set only for copies made below another copy; this code gives none to the
        // root of a copied tree.
        childCopy->_father.Set(AsComponent(copy));
        to.component = AsComponent(childCopy);
        return true;
    };
    for (const KyrSpecObject::Attribute& attribute : source->_attributes) {
        KyrSpecObject::Attribute made;
        made.name = attribute.name;
        made.key = attribute.key;
        made.kind = attribute.kind;
        made.elementKind = attribute.elementKind;
        made.quality = attribute.quality;
        made.local = attribute.local;
        // Decides what a component that cannot travel leaves behind: a list of three with one such
        // element ends up with two values, while a single attribute still has one.
        const bool list = attribute.kind == KyrSpecKindList;
        for (const KyrSpecValue& value : attribute.values) {
            KyrSpecValue stored;
            // A list leaves out the elements that do not travel; a single attribute keeps its one value.
            if (copyValue(value, stored) || !list) made.values.push_back(std::move(stored));
        }
        copy->_attributes.push_back(std::move(made));
    }
    // The attributes were written straight into the vector, so the copy has to be told that they
    // changed.
    copy->AttributesChanged();
    if (sourceEarly) {
        for (const KyrOsmEarlySpec::Block& block : sourceEarly->_blocks) {
            KyrOsmEarlySpec::Block made;
            made.name = block.name;
            made.catalogue = block.catalogue;
            made.size = block.size;
            made.count = block.count;
            // Indexing creates the slot before copyValue fills it, so a slot whose component does
            // not travel is erased again.
            for (const auto& [kind, slots] : block.slots)
                for (const auto& [slot, value] : slots)
                    if (!copyValue(value, made.slots[kind][slot])) made.slots[kind].erase(slot);
            copyEarly->_blocks.push_back(std::move(made));
        }
        // As with the attributes, the blocks were filled directly, so whatever the copy remembers
        // of earlier lookups must go.
        copyEarly->ForgetFound();
    }
    return copy;
}

KyrListValKyrBaseUnknown_var* KyrSpecCopyEngine::Paste(const KyrListValKyrBaseUnknown_var& objects,
                                                       KyrSpecContainer* target) {
    if (!target) return nullptr;
    CopyMap copies;
    for (const KyrBaseUnknown_var& object : objects) {
        KyrSpecObject* feature = KyrSpecObject::FromComponent(object);
        // An object listed twice already has its copy in the map and is not copied again.
        if (!IsCopyable(feature) || copies.count(feature)) continue;
        // A component listed with its holder travels with it.
        bool withHolder = false;
        // Looks at every ancestor, not just the direct holder: with A over B over C, all copyable,
        // and only A and C listed, C is left to the copying of A. Otherwise it would be copied
        // twice. An ancestor that is not copyable does not count.
        for (KyrSpecObject* up = feature->Father(); up && !withHolder; up = up->Father())
            withHolder = Holds(objects, AsComponent(up)) && IsCopyable(up);
        if (!withHolder) CopyTree(feature, target, copies);
    }
    // Links to objects copied along point to their copies.
    for (auto& entry : copies) {
        std::vector<KyrSpecValue*> values;
        entry.second->CollectValues(values);
        for (KyrSpecValue* value : values) {
            KyrSpecObject* linked = KyrSpecObject::FromComponent(value->link.Raw());
            auto found = linked ? copies.find(linked) : copies.end();
            if (found != copies.end()) value->link.Set(AsComponent(found->second));
        }
    }
    auto* pasted = new KyrListValKyrBaseUnknown_var;
    for (const KyrBaseUnknown_var& object : objects) {
        // A component listed beside its holder is found here as well, through the map. Copies of
        // components that were not listed are left out of the answer.
        auto found = copies.find(KyrSpecObject::FromComponent(object));
        if (found != copies.end() && !Holds(*pasted, AsComponent(found->second)))
            pasted->Append(KyrBaseUnknown_var(AsComponent(found->second)));
    }
    CopySources& sources = KyrHostSession::State<CopySources>();
    // Records every copy, including components missing from the answered list, so SourceOf can
    // find their sources too.
    for (auto& entry : copies) sources.pairs.emplace_back(AsComponent(entry.first), AsComponent(entry.second));
    // The container holds the copies now; the creation references go.
    for (auto& entry : copies) entry.second->Release();
    if (pasted->Size() == 0) {
        delete pasted;
        return nullptr;
    }
    return pasted;
}

KyrBaseUnknown_var KyrSpecCopyEngine::SourceOf(KyrBaseUnknown* copy) {
    if (!copy) return nullptr;
    // Pairs whose copy side is null are passed over; the first match answers.
    for (const auto& pair : KyrHostSession::State<CopySources>().pairs)
        if (pair.second.Raw() && KyrOmxAreCOMEqual(pair.second.Raw(), copy)) return pair.first.Get();
    return nullptr;
}

void KyrSpecCopyEngine::Associate(const KyrListValKyrBaseUnknown_var& pasted,
                                  KyrBaseUnknown_Associations& associations) {
    // Objects without a recorded source get no entry in the table.
    for (const KyrBaseUnknown_var& copy : pasted)
        if (KyrBaseUnknown_var source = SourceOf(copy)) associations.Associate(source, copy);
}

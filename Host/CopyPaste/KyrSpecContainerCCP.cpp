/*
 * Pastes features into a container by way of KyrSpecCopyEngine, once the requested format is found
 * in the list the container gives. That list and the refusal mark live in session state under the
 * implementation pointer, so what the setters store for a container is found again from its
 * extension. KyrSpecContainerPastable is the way in: it turns a refusing container down, otherwise
 * it answers the extension kept on the container.
 */
#include "KyrSpecContainerCCP.h"

#include <map>
#include <set>

#include "KyrHostSession.h"
#include "KyrIView.h"
#include "KyrPathElement.h"
#include "KyrSpecContainer.h"
#include "KyrSpecCopyEngine.h"
#include "KyrSpecObject.h"

KyrImplementClass(KyrSpecContainerCCP, Implementation, ObjectCCP_SPEC, KyrNull);

namespace {
struct ContainerFormats : KyrSessionState {
    std::map<const void*, std::vector<std::string>> formats;
    std::set<const void*> refusing;
};

const void* Key(KyrBaseUnknown* container) {
    return container ? container->GetImpl() : nullptr;
}
}  // namespace

int KyrSpecContainerCCP::ListExtractFormats(KyrListValKyrFormat& formats) {
    return ListPasteFormats(formats);
}

int KyrSpecContainerCCP::ListPasteFormats(KyrListValKyrFormat& formats) {
    auto& set = KyrHostSession::State<ContainerFormats>().formats;
    auto found = set.find(Key(this));
    // An entry with an empty list still counts as found: the container then lists nothing and
    // answers 0. Without an entry, the defaults of the base class apply.
    if (found == set.end()) return ObjectCCP_SPEC::ListPasteFormats(formats);
    for (const std::string& name : found->second) formats.Append(KyrFormat::Get(name.c_str()));
    return static_cast<int>(found->second.size());
}

bool KyrSpecContainerCCP::Lists(const KyrFormat* format) {
    if (!format) return false;
    KyrListValKyrFormat formats;
    ListPasteFormats(formats);
    // Compares addresses, which relies on KyrFormat::Get answering the same object for the same
    // name.
    for (const KyrFormat* listed : formats)
        if (listed == format) return true;
    return false;
}

int KyrSpecContainerCCP::BoundaryExtract(KyrListValKyrBaseUnknown_var& boundary,
                                         const KyrListValKyrBaseUnknown_var* objects, const KyrFormat* format) {
    if (!objects || !Lists(format)) return 0;
    return KyrSpecCopyEngine::CompleteBoundary(boundary, *objects);
}

KyrListValKyrBaseUnknown_var* KyrSpecContainerCCP::Paste(KyrListValKyrBaseUnknown_var& objects,
                                                         KyrListValKyrBaseUnknown_var* target,
                                                         const KyrFormat* format) {
    if (!Lists(format)) return nullptr;
    KyrSpecContainer* into = KyrSpecContainer::FromComponent(GetImpl());
    KyrPathElement* path = nullptr;
    KyrIView_var view;
    if (target && target->Size() > 0) {
        // The list counts from 1, and its first entry alone decides where the copies go.
        KyrBaseUnknown* first = (*target)[1].get();
        path = first ? dynamic_cast<KyrPathElement*>(first->GetImpl()) : nullptr;
        if (path) {
            view = KyrIView_var(path->GetLeaf());
            // Refused before the engine runs, so a path that does not end in a view leaves no
            // copies behind.
            if (!view) return nullptr;
            first = path->GetLeaf();
        }
        KyrSpecObject* feature = KyrSpecObject::FromComponent(first);
        // A feature stands for the container that holds it. If no container comes out of the
        // target, into is null and the engine answers null.
        into = feature ? feature->Container() : KyrSpecContainer::FromComponent(first);
    }
    KyrListValKyrBaseUnknown_var* copies = KyrSpecCopyEngine::Paste(objects, into);
    if (!copies || !path) return copies;
    auto* paths = new KyrListValKyrBaseUnknown_var;
    for (const KyrBaseUnknown_var& copy : *copies) {
        if (!copy) continue;
        view->AddComponent(copy.get());
        auto* made = new KyrPathElement;
        // Each copy gets a path of its own, rebuilt element by element with the modes kept: a
        // target path (root, view) and two copies give (root, view, copy1) and (root, view,
        // copy2).
        for (int i = 1; i <= path->GetSize(); ++i) made->AddChildElement(path->GetElement(i), path->GetMode(i));
        made->AddChildElement(copy.get());
        paths->Append(KyrBaseUnknown_var(static_cast<KyrBaseUnknown*>(made)));
        // The list entry holds its own reference, so the one from creation is given back.
        made->Release();
    }
    // Deletes the engine's list only; the container still holds the copies.
    delete copies;
    return paths;
}

KyrICutAndPastable* KyrSpecContainerPastable(KyrSpecContainer* container) {
    if (!container || KyrHostSession::State<ContainerFormats>().refusing.count(Key(container))) return nullptr;
    KyrBaseUnknown* extension =
        container->GetOrCreateExtension(KyrSpecContainerCCP::MetaObject(), [] { return new KyrSpecContainerCCP; });
    return dynamic_cast<KyrICutAndPastable*>(extension);
}

void KyrSpecSetPasteFormats(KyrBaseUnknown* container, const std::vector<std::string>& formats) {
    if (container) KyrHostSession::State<ContainerFormats>().formats[Key(container)] = formats;
}

void KyrSpecSetPastable(KyrBaseUnknown* container, bool pastable) {
    if (!container) return;
    auto& refusing = KyrHostSession::State<ContainerFormats>().refusing;
    if (pastable)
        refusing.erase(Key(container));
    else
        refusing.insert(Key(container));
}

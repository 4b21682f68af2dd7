// What the selection-set facade reads of one to four selections: each a target descriptor (none, an edge of a
// part placed in a product, deeper in a sub-assembly, a publication, empty or not, a descriptor without root, a
// path through something that is no instance, an object of the drawing, an edge under another product), a context
// descriptor (none, the product's, through a sub-assembly, without root) and its view (the drawing's or another
// drawing's). The facade made is the one an oracle gives (null or the set type from the rules on kinds, roots,
// views and contexts), and releasing it leaves as many live components as there were before.
#include <vector>

#include "FuzzCheck.h"
#include "FuzzSession.h"
#include "KyrAnnSelection.h"
#include "KyrAnnSelectionSetFacade.h"
#include "KyrPLMStructure.h"
#include "KyrSpecContainer.h"
#include "KyrSpecDocument.h"
#include "KyrSpecObject.h"

namespace {
enum Target { NoTarget, EdgeA1, EdgeA2, EdgeS1A3, Publication, EmptyPublication, Rootless, NotAnInstance, Local,
              OtherProduct, TargetKinds };
enum Context { NoContext, ProductContext, SubContext, RootlessContext, ContextKinds };

struct Pick {
    int target, context;
    bool otherView;
};

// The set type the rules give, 0 for a refused set.
int Oracle(const std::vector<Pick>& picks) {
    auto reads = [](const Pick& p) {
        if (p.context == RootlessContext || p.target == Rootless || p.target == NotAnInstance) return false;
        return !(p.context != NoContext && p.target == OtherProduct);
    };
    // Local: no target, or a target in the document the view is the root of (an object of the drawing seen in the
    // drawing's own view); an object of the drawing seen in another drawing's view is external.
    auto kind = [](const Pick& p) { return p.target == NoTarget || (p.target == Local && !p.otherView) ? 1 : 2; };
    auto root = [](const Pick& p) { return p.target == NoTarget ? 0 : p.target == OtherProduct ? 2 : 1; };
    const Pick& first = picks[0];
    if (!reads(first)) return 0;
    int type = kind(first);
    for (size_t i = 1; i < picks.size(); ++i) {
        const Pick& p = picks[i];
        if (!reads(p)) return 0;
        if (root(first) && root(p) && root(first) != root(p)) return 0;
        if (p.otherView != first.otherView) return 0;
        if (p.context != NoContext && p.context != first.context) return 0;
        if (type != 3 && type != kind(p)) type = 3;
        if (p.context != NoContext && type == 3) return 0;
    }
    return type;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput input(data, size);
    const int count = 1 + input.Take<uint8_t>() % 4;
    std::vector<Pick> picks;
    for (int i = 0; i < count; ++i) {
        const auto byte = input.Take<uint8_t>();
        picks.push_back({byte % TargetKinds, (byte / TargetKinds) % ContextKinds, (byte & 0x80) != 0});
    }

    FuzzInputSession own;
    TestDrawing other("Other");
    KyrBaseUnknown_var product = KyrPLMStructure::NewReference("Product1");
    KyrBaseUnknown_var elsewhere = KyrPLMStructure::NewReference("Product2");
    KyrBaseUnknown_var part = KyrPLMStructure::NewReference("PartA");
    KyrBaseUnknown_var sub = KyrPLMStructure::NewReference("SubS");
    KyrBaseUnknown_var a1 = KyrPLMStructure::NewInstance(product.get(), part.get(), "A.1");
    KyrBaseUnknown_var a2 = KyrPLMStructure::NewInstance(product.get(), part.get(), "A.2");
    KyrBaseUnknown_var s1 = KyrPLMStructure::NewInstance(product.get(), sub.get(), "S.1");
    KyrBaseUnknown_var a3 = KyrPLMStructure::NewInstance(sub.get(), part.get(), "A.3");
    KyrBaseUnknown_var a9 = KyrPLMStructure::NewInstance(elsewhere.get(), part.get(), "A.9");
    KyrSmartPtr<KyrSpecDocument> document = KyrSpecDocument::New("PartA", "KyrPart");
    auto edge = KyrAdopt(new KyrSpecObject("Edge", "Edge1"));
    document->CreateContainer("KyrPrtCont", "Part")->AddFeature(edge.get());
    KyrPLMStructure::AddRepresentation(part.get(), document.get());
    KyrBaseUnknown_var published = KyrPLMStructure::NewPublication("Face", edge.get());
    KyrBaseUnknown_var empty = KyrPLMStructure::NewPublication("Nothing", nullptr);
    KyrISpecObject_var local = own.drawing.Instanciate("AnnReferencedGeometryDatum", nullptr, false);
    KyrBaseUnknown* const anEdge = static_cast<KyrISpecObject*>(edge.get());

    std::vector<PLMIOmbVirtualObjectDescriptor_var> descriptors;
    std::vector<KyrAnnSelection> made;
    made.reserve(picks.size());
    KyrListPtrKyrAnnSelection selections;
    for (const Pick& p : picks) {
        KyrIView_var view = p.otherView ? other.view : own.drawing.view;
        PLMIOmbVirtualObjectDescriptor_var target;
        switch (p.target) {
            case EdgeA1: target = KyrPLMStructure::NewDescriptor({a1.get()}, anEdge); break;
            case EdgeA2: target = KyrPLMStructure::NewDescriptor({a2.get()}, anEdge); break;
            case EdgeS1A3: target = KyrPLMStructure::NewDescriptor({s1.get(), a3.get()}, anEdge); break;
            case Publication: target = KyrPLMStructure::NewDescriptor({a1.get()}, published.get()); break;
            case EmptyPublication: target = KyrPLMStructure::NewDescriptor({a1.get()}, empty.get()); break;
            case Rootless: target = KyrPLMStructure::NewDescriptor({}, anEdge); break;
            case NotAnInstance: target = KyrPLMStructure::NewDescriptor({part.get()}, anEdge); break;
            case Local: target = KyrPLMStructure::NewDescriptor({}, local.get(), product.get()); break;
            case OtherProduct: target = KyrPLMStructure::NewDescriptor({a9.get()}, anEdge); break;
            default: break;
        }
        PLMIOmbVirtualObjectDescriptor_var context;
        if (p.context == ProductContext) context = KyrPLMStructure::NewDescriptor({}, view.get(), product.get());
        if (p.context == SubContext) context = KyrPLMStructure::NewDescriptor({s1.get()}, view.get());
        if (p.context == RootlessContext) context = KyrPLMStructure::NewDescriptor({}, view.get());
        descriptors.push_back(target);
        descriptors.push_back(context);
        made.emplace_back(KyrIAnn2DPresentationContext_var(view.get()).get(), local.get(), nullptr, 0);
        made.back().SetTarget(target.get());
        made.back().SetContextVOD(context.get());
        selections.Append(&made.back());
    }

    const long live = KyrBaseUnknown::LiveCount();
    const int expected = Oracle(picks);
    {
        KyrIAnnSelectionSetFacade_var facade = KyrAdopt(KyrAnnSelectionSetFacade::s_CreateInstance(selections));
        FUZZ_REQUIRE((facade != nullptr) == (expected != 0));
        if (facade) FUZZ_REQUIRE(facade->GetSelectionSetType() == expected);
    }
    FUZZ_REQUIRE(KyrBaseUnknown::LiveCount() == live);
    return 0;
}

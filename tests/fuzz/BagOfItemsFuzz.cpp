// The bag of the draw items behind a connector from draw items, kind letters, products and reference versions
// the library did not write: any number of items with any letter and segment, in any of the generated-item
// sets, any position version, any view status, usability and lock. The bag never holds a silhouette ('s'),
// and the answer is S_FALSE only with an empty bag. A last byte gives the view a hidden-line result holding the
// items (by connector, by product and in all), takes an associative orientation of the same version as the
// reference, and puts the reference under a roughness symbol, a balloon or a leader of a balloon.
#include <vector>

#include "FuzzCheck.h"
#include "FuzzSession.h"
#include "KyrAnn3DGeometry.h"
#include "KyrAnnAnnotable.h"
#include "KyrBagOfItemToolbox.h"
#include "KyrDrawItemStandIn.h"
#include "KyrDrwAssociativeOrientation.h"
#include "KyrDrwAssociativePosition.h"
#include "KyrDrwConnector.h"
#include "KyrDrwHlrViewStandIn.h"
#include "KyrIDftRough.h"
#include "KyrISpecAttrAccess.h"
#include "KyrSpecKinds.h"
#include "TestAnnotations.h"
#include "TestDrawing.h"
#include "ViewServicesWithoutBags.h"
#include "contracts/TestBuildDoubles.h"
#include "GeneratedViews.h"
#include "KyrDbiUpdateToolbox.h"

namespace {
class Roughness : public KyrSpecObject, public KyrIDftRough {
public:
    Roughness() : KyrSpecObject("DrwRough", "Roughness") {}
    void* QueryOwnInterface(const KyrIID& iid) override {
        if (iid == IID_KyrIDftRough) return static_cast<KyrIDftRough*>(this);
        return KyrSpecObject::QueryOwnInterface(iid);
    }
};

// The child becomes a component of the owner, which becomes its father.
void StoreAsComponent(KyrBaseUnknown* owner, KyrISpecObject* child) {
    KyrISpecObject_var father(owner);
    KyrAdopt(father->AddAttribute("Reference", KyrSpecKindComponent, 1));
    KyrISpecAttrAccess_var access(owner);
    KyrISpecAttrKey_var key = KyrAdopt(access->GetAttrKey("Reference"));
    access->SetSpecObject(key, child);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSession();
    KyrHostSession session;
    {
        FuzzInput input(data, size);
        const uint8_t setup = input.Take<uint8_t>();
        const int version = input.Take<int8_t>();
        const int status = input.Take<uint8_t>() % 8;
        const int count = input.Take<uint8_t>() % 33;

        TestDrawing drawing("Fuzz");
        TestBuildDoubles::Attach();
        KyrDbiUpdateToolbox::SetViewUpdateStatus(drawing.view.get(), status);
        // An unusable result says so through its hidden-line view.
        auto unusable = KyrAdopt(new KyrDrwHlrViewStandIn);
        unusable->SetFlag(false);
        if (setup & 1) GeneratedViews::ViewOf(drawing.view.get())->SetHlrView(unusable.get());
        TestBuildDoubles::LockOf(drawing.view.get()).locked = (setup & 2) != 0;
        if (setup & 4) {
            // A drafting view's own services always make a bag: services that make none.
            ViewServicesWithoutBags::Attach();
        }

        auto product = KyrAdopt(new KyrSpecObject("Product", "A"));
        auto connector = KyrAdopt(new KyrDrwConnector(3));
        if (setup & 8) connector->product = product.get();
        if (setup & 16) {
            const double x = input.Take<double>(), y = input.Take<double>();
            KyrAnnAnnotable::ScriptGeometry(connector.get(), KyrAnn2DGeometry(2, {{0, 0}, {x, y}}), KyrAnn3DGeometry());
        }
        std::vector<KyrBaseUnknown_var> sets[3];
        std::vector<KyrSmartPtr<KyrDrawItemStandIn>> items;
        for (int k = 0; k < count; ++k) {
            auto item = KyrAdopt(new KyrDrawItemStandIn("KyrDrwItemLine"));
            const uint8_t letter = input.Take<uint8_t>();
            item->kind = static_cast<char>(letter & 0x7f);
            double p[4];
            for (double& coordinate : p) coordinate = input.Take<double>();
            item->start = KyrMathPoint2D(p[0], p[1]);
            item->end = KyrMathPoint2D(p[2], p[3]);
            if (letter & 0x80) item->product = product.get();
            sets[input.Take<uint8_t>() % 3].emplace_back(static_cast<KyrIDrawItem*>(item.get()));
            items.push_back(item);
        }
        connector->SetGenItemsOfFilter(0xF3, sets[0]);
        connector->SetGenItemsOfFilter(3, sets[1]);
        connector->SetGenItemsOfFilter(7, sets[2]);
        auto position =
            KyrAdopt(new KyrDrwAssociativePosition(nullptr, KyrAssPositioningBehavior(0), KyrAssProjectingMode(0)));
        position->version = version;
        const uint8_t more = input.Take<uint8_t>();
        if (more & 1) {
            auto hlr = KyrAdopt(new KyrDrwHlrViewStandIn);
            for (const KyrSmartPtr<KyrDrawItemStandIn>& item : items) {
                const KyrIDrawItem_var drawn(static_cast<KyrIDrawItem*>(item.get()));
                hlr->all.push_back(drawn);
                hlr->byConnector[KyrIDrwConnector_var(static_cast<KyrIDrwConnector*>(connector.get()))->GetImpl()]
                    .push_back(drawn);
                hlr->byProduct[product->GetImpl()].push_back(drawn);
            }
            hlr->SetFlag((setup & 1) == 0);
            GeneratedViews::ViewOf(drawing.view.get())->SetHlrView(hlr.get());
        }
        auto orientation = KyrAdopt(new KyrDrwAssociativeOrientation(nullptr, 0));
        orientation->version = version;
        KyrSpecObject* reference =
            (more & 2) ? static_cast<KyrSpecObject*>(orientation.get()) : static_cast<KyrSpecObject*>(position.get());
        auto roughness = KyrAdopt(new Roughness);
        TestAnnotations annotations(drawing);
        switch ((more >> 2) & 3) {
            case 1:
                StoreAsComponent(static_cast<KyrSpecObject*>(roughness.get()), reference);
                break;
            case 2:
            case 3: {
                KyrDrwAnnotationStandIn::Attach("DrwBalloon", TestAnnotations::kAnnotation | KyrStandInBalloon);
                KyrISpecObject_var balloon = drawing.MakeFeature("DrwBalloon", "Balloon");
                if (!balloon) break;
                KyrBaseUnknown* owner = balloon.get();
                KyrISpecObject_var leader;
                if (((more >> 2) & 3) == 3) {
                    leader = annotations.AddLeader(balloon.get(), {{0, 0}, {1, 1}});
                    if (leader) {
                        StoreAsComponent(balloon.get(), leader.get());
                        owner = leader.get();
                    }
                }
                StoreAsComponent(owner, reference);
                break;
            }
            default:
                break;
        }

        KyrIDrwBagOfItems_var bag;
        const HRESULT answer = KyrBagOfItemToolbox::ComputeBagOfItemsFromConnector(
            reference, KyrIAnnViewSpec_var(drawing.view.get()),
            KyrIDrwConnector_var(static_cast<KyrIDrwConnector*>(connector.get())), bag);
        FUZZ_REQUIRE(answer == S_OK || answer == S_FALSE || answer == E_FAIL || answer == E_UNEXPECTED);
        if (answer == S_OK || answer == S_FALSE) {
            FUZZ_REQUIRE(bag != nullptr);
            for (int k = 1; k <= bag->GetNumberOfItems(); ++k) {
                KyrIDrawItem_var item = bag->GetItem(k);
                FUZZ_REQUIRE(item && item->GetItemKind() != 's');
            }
            if (answer == S_FALSE) FUZZ_REQUIRE(bag->GetNumberOfItems() == 0);
        } else {
            FUZZ_REQUIRE(bag == nullptr);
        }
    }
    return 0;
}

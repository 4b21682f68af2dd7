// A ditto in a view of its own, with leaders made as the host makes them: leaders live in the view, owned by the
// element they are leaders of, subscribed, with their geometry connection on the annotation modeler's side.
#pragma once
#include <vector>

#include "KyrAnnModelToolbox.h"
#include "KyrDrwAnnotationStandIn.h"
#include "KyrDrwDittoStandIn.h"
#include "KyrIDrwEltWithLeader.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"

class DittoTest : public VelmoraTest {
protected:
    explicit DittoTest(int leaderInterfaces = KyrStandInLeader | KyrStandInSubscriber) {
        KyrDrwDittoStandIn::Attach();
        KyrDrwAnnotationStandIn::Attach("DrwLeader", leaderInterfaces);
        view = KyrAdopt(drawing.sheet->CreateView("ditto view"));
        ditto = NewDitto();
    }
    KyrISpecObject_var NewDitto() {
        KyrISpecObject_var made = drawing.MakeFeature("DrwDetail", "ditto", false);
        view->AddComponent(made.get());
        return made;
    }
    // A leader in the view, owned by the element given (none: by no one).
    KyrIDrwLeader_var LeaderInView(KyrBaseUnknown* owner) {
        KyrISpecObject_var feature = drawing.MakeFeature("DrwLeader", "leader", false);
        view->AddComponent(feature.get());
        KyrIDrwLeader_var leader(feature.get());
        if (owner) leader->SetOwnerElement(owner);
        return leader;
    }
    KyrIDrwEltWithLeader_var Leaders(KyrBaseUnknown* of = nullptr) {
        return KyrIDrwEltWithLeader_var(of ? of : ditto.get());
    }
    std::vector<KyrBaseUnknown*> LeadersOf(KyrBaseUnknown* of = nullptr) {
        std::vector<KyrBaseUnknown*> leaders;
        KyrIDrwEltWithLeader_var withLeader = Leaders(of);
        for (int i = 1, n = withLeader->GetNbLeader(); i <= n; ++i)
            leaders.push_back(withLeader->GetLeader(i)->GetImpl());
        return leaders;
    }
    static std::vector<std::string> Dispatched(KyrBaseUnknown* object) {
        std::vector<std::string> kinds;
        for (const KyrAnnDispatchRecord& record : KyrAnnModelToolbox::Dispatched())
            if (record.object == object->GetImpl()) kinds.push_back(record.kind);
        return kinds;
    }
    // The reports of the ditto's leaders but those of the walks over the view (its components that are no leaders,
    // the dittos among them), in order.
    std::vector<CheckReport> RefusalChecks() const {
        std::vector<CheckReport> of;
        for (const CheckReport& report : ChecksOf("KyrDrwDittoWithLeader"))
            if (report.kind != "ON POINTER ") of.push_back(report);
        return of;
    }
    // The reports of one source, in order.
    std::vector<CheckReport> ChecksOf(const char* cls) const {
        std::vector<CheckReport> of;
        for (const CheckReport& report : Checks())
            if (report.source == std::string("Velmora\\Quillmark.m\\src\\") + cls) of.push_back(report);
        return of;
    }

    TestDrawing drawing;
    KyrIView_var view;
    KyrISpecObject_var ditto;
};

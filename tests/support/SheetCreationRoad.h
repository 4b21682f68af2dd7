// What the view's creation from selections needs in this process, as the end-to-end creation tests give it: the
// dimension's contracts, the views' legacy services (whose constraints keep the records the expert gave the
// selections and compute their dimension through the library's representation in the view, journalled), data
// sets, sketch and update listener. Attached for the dimensioned sheet of the demonstration host.
#pragma once
#include <vector>

#include "CCPTestDoubles.h"
#include "DimensionedSheet.h"
#include "KyrDrwDimExpertToolbox.h"
#include "KyrIDrwUpdateListener.h"
#include "TestDrawing.h"
#include "contracts/TestDimensionContracts.h"
#include "contracts/TestDimensionalDataSet.h"
#include "contracts/TestRepresentationJournal.h"
#include "contracts/TestViewLegacyServices.h"
#include "contracts/TestViewSketch.h"

// The host's dimension takes part in drafting updates.
class SheetCreationListener : public KyrIDrwUpdateListener {};

class SheetCreationRoad {
public:
    SheetCreationRoad(TestDrawing& drawing, DimensionedSheet::Sheet& sheet) {
        AttachDimensionContracts();
        TestViewLegacyServices::Attach();
        TestDimensionalDataSet::Attach();
        TestViewSketch::Attach();
        ccp::Attach<KyrIDrwUpdateListener, SheetCreationListener>("DrwDimension");
        TestRepresentationJournal::Attach(drawing.view.get());
        sheet.beforeCreation = [this](int type, const KyrListPtrKyrAnnSelection& selections) {
            requested = type;
            current.clear();
            for (int i = 1; i <= selections.Size(); ++i) current.push_back(selections[i]);
        };
        // A constraint made keeps the records the expert gave the selections: a distance on two selections
        // both, anything else the first.
        TestViewLegacyServices::OnMade() = [this](KyrBaseUnknown* constraint) {
            if (current.empty()) return;
            KyrAnnAssociativity first, second;
            current.front()->GetAssociativity(first);
            if (requested == 0 && current.size() >= 2) {
                current[1]->GetAssociativity(second);
                KyrDrwDimExpertToolbox::PutTwoAssoDataToCst(first, second, constraint);
            } else {
                KyrDrwDimExpertToolbox::PutAssoDataToCst(first, constraint);
            }
        };
    }
    ~SheetCreationRoad() { TestViewLegacyServices::OnMade() = nullptr; }
    SheetCreationRoad(const SheetCreationRoad&) = delete;
    SheetCreationRoad& operator=(const SheetCreationRoad&) = delete;

private:
    int requested = -1;
    std::vector<KyrAnnSelection*> current;
};

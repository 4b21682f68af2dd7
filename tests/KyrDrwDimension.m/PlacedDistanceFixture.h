// A built distance placed by picks: the host's drafting element tells its associative observers and refreshes its
// graphic properties, the dimension sees its view (and its scales) as the drafting annotations do, and its auto
// mode is 1.
#pragma once
#include "BuiltDistanceFixture.h"
#include "CCPTestDoubles.h"
#include "KyrDrwAnnotationStandIn.h"
#include "KyrEDrwAnnotationEltInView.h"
#include "KyrIDrwDrwDimMdl.h"
#include "KyrILgcDimension.h"

class PlacedDistanceFixture : public BuiltDistanceFixture {
protected:
    void SetUp() override {
        ASSERT_EQ(S_OK, KyrDrwAnnotationStandIn::Attach("DrwDimension",
                                                        KyrStandInAssociativeObservable | KyrStandInProperties));
        ASSERT_EQ(S_OK, (ccp::Attach<KyrIDrwEltInView, KyrEDrwAnnotationEltInView>("DrwDimension")));
        ASSERT_NO_FATAL_FAILURE(BuiltDistanceFixture::SetUp());
        ASSERT_EQ(S_OK, object->SetAutoMode(1));
    }
    // The legacy element the dimension links now (a rebuild links a new one); the built one without.
    KyrLgcElement* Current() {
        KyrILgcDimension_var legacy;
        drwModel->GetLgcDimension(legacy);
        KyrLgcElement* element = legacy ? drawing.LegacyModel()->GetElement(legacy->GetJele()) : nullptr;
        return element ? element : Element();
    }
};
